#pragma once
// The tests of the grid framework: a model document on a real file with a few junctions, the
// junction test view over it in a headless grid, and the scripted host that records messages
// and answers dialogs.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "modeldb/junction_data_set.h"
#include "gridkit/headless_grid_kit.h"
#include "tests/support/scripted_host.h"
#include "tests/views_support/junction_test_view.h"
#include "tests/views_support/test_model_document.h"
#include "document/model_tables.h"

namespace galv::test {

class GridViewTest : public ::testing::Test {
 protected:
  static constexpr int kJunctions = 5;

  void SetUp() override {
    model_.AddJunctions(1, kJunctions);
    OpenView();
  }

  // A new view (and grid) on the document, after its first update.
  void OpenView() {
    kit_.reset();
    view_ = std::make_unique<JunctionTestView>(doc());
    kit_ = std::make_unique<HeadlessGridKit>(*view_);
    view_->OnInitialUpdate();
  }

  CGalvwinDoc& doc() { return model_.doc(); }
  JunctionTestView& view() { return *view_; }
  HeadlessGridKit& kit() { return *kit_; }
  int Col(const std::string& name) { return view_->FindColumnByName(name); }
  std::string Text(int row, const std::string& column) {
    return view_->GetCellText(row, Col(column));
  }
  // The stored value of a junction's column, as the undo log writes it.
  std::string Stored(std::int32_t number, const std::string& column) {
    std::string text;
    doc().Tables().GetJunctionDataSet()->GetFieldText(column, number, text);
    return text;
  }
  void GoTo(int row, const std::string& column) { kit_->SetCurrentCell(row, Col(column)); }

  ScriptedHost host_;
  TestModelDocument model_;
  std::unique_ptr<JunctionTestView> view_;
  std::unique_ptr<HeadlessGridKit> kit_;
};

}  // namespace galv::test
