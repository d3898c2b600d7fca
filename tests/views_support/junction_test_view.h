#pragma once
// The program's junction view (its columns, cell rules and the document operations it calls),
// counting the work it is asked to do, for the tests of the grid framework: the framework's
// rules are tested on a view the program has, never on a copy of one.
#include <string>

#include "tableviews/junction_view.h"

namespace galv::test {

class JunctionTestView : public CJunctionView {
 public:
  using CJunctionView::CJunctionView;

  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;

  // How often each part ran (the tests count the work a batch causes).
  int loads = 0;
  int stores = 0;
  int cellsAsked = 0;
  int lowestRowAsked = 0;
  int highestRowAsked = 0;
  void ForgetCellsAsked() { cellsAsked = lowestRowAsked = highestRowAsked = 0; }
};

}  // namespace galv::test
