#pragma once
// The window tests of a value typed into a table that the model's working copy could not store
// (tests/ui/unstored_cell_window_test.cpp, tests/ui/waiting_value_window_test.cpp): each table a
// value is typed into, the program started on a copy of the example model (or on a fan-curve file)
// with the table in front, and what a test asks of the table and of the file.
#include <filesystem>
#include <ostream>
#include <string>

#include <wx/uiaction.h>

#include "document/model_tables.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "gridkit/ui/grid_window.h"
#include "modeldb/fan_input_data_set.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {

// A table a value is typed into: the model's window of the kind, the column of its first row, and
// where the file keeps the column; or the fan-curve file's list.
struct UnstoredCellTable {
  const char* name;
  unsigned command;  // the View menu's item (0: the fan-curve file's list)
  const char* column;
  const char* table;  // the table of the file that keeps the column
  const char* field;
};

inline void PrintTo(const UnstoredCellTable& t, std::ostream* out) { *out << t.name; }

inline const UnstoredCellTable kUnstoredCellTables[] = {
    {"BranchInput", ID_VIEW_BRANCH_INPUT, "Resistance", "BranchData", "Resistance"},
    {"Junctions", ID_VIEW_JUNCTION_DATA, "X Coord", "JunctionData", "X Coord"},
    {"FanInput", ID_VIEW_FAN_INPUT, "Description", "FanData", "Description"},
    {"FixedQuantities", ID_VIEW_FIXED_QUANTITIES, "Fixed Quantity", "FixedQData", "Fixed Quantity"},
    {"BranchTemplates", ID_VIEW_BRANCH_TEMPLATE, "Resistance", "BranchTemplateData", "Resistance"},
    {"FanCurveList", 0, "Comments", "FanCurveData", "Comments"},
};

class UnstoredCellFixture : public ModelFileFaultTest {
 protected:
  // The program on the example's copy with the table of the case in front (a fan and a template
  // added where the example has none, and saved), or on a fan-curve file of three curves: its
  // grid window, and the document's file.
  ui::CKTRGridWindow* OpenTable(const UnstoredCellTable& t) {
    if (t.command == 0) {
      file_ = dir_ / "curves.fdb";
      MakeMetricFanCurveFile(file_, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}},
                                     {"Beta", "25 deg", "", {{"10", "3", "70", "", ""}}},
                                     {"Gamma", "30 deg", "", {{"10", "3", "70", "", ""}}}});
      Start();
      files_.openAnswers.push_back(file_);
      Command(ID_FILE_OPEN);
      Settle();
      auto* fanDoc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
      if (fanDoc == nullptr) return nullptr;
      document_ = fanDoc;
      workingCopy_ = fanDoc->GetWorkingCopyPath();
      auto* shell =
          ActiveFrame() ? dynamic_cast<ui::CFanFileShellView*>(ActiveFrame()->GetView()) : nullptr;
      return shell != nullptr ? shell->Window() : nullptr;
    }
    if (StartOnTheExampleCopy() == nullptr) return nullptr;
    document_ = doc_;
    workingCopy_ = doc_->GetWorkingCopyPath();
    form_ = ActiveFrame();
    if (t.command == ID_VIEW_FAN_INPUT) {
      // A fan on the first branch, as the model's own fan table adds it.
      CFanInputDataSet& fans = *doc_->Tables().GetFanInputDataSet();
      fans.AddRecord([&] {
        fans.m_nBranchID = 1;
        fans.m_nFrom = 1;
        fans.m_nTo = 3;
        fans.m_nRow = 1;
      });
    }
    Command(t.command);
    Settle();
    if (t.command == ID_VIEW_BRANCH_TEMPLATE) {
      // A template under the name the dialog proposes.
      AnswerNextDialog(wxID_OK);
      Command(ID_ADD_TEMPLATE);
      Settle();
    }
    Command(ID_FILE_SAVE);
    Settle();
    return ActiveTable();
  }
  // Brings the table back to the front with the focus in it, as a click on its tab does.
  void BackToTheTable(CChildFrame& frame, ui::CKTRGridWindow& grid) {
    if (ActiveFrame() != &frame) {
      ClickViewTab(Frame(), frame);
      EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == &frame; }));
    }
    EXPECT_TRUE(FocusOn(grid)) << "the table did not get the keyboard";
  }
  std::string Messages() const {
    std::string text;
    for (const ShownDialog& shown : shownDialogs) text += "[" + shown.message + "] ";
    return text;
  }
  // How often the file holds a value (a number or a text) in the column of the case.
  std::string InFileTimes(const UnstoredCellTable& t, const std::string& value) {
    // (The model's file: Save As wrote it elsewhere where it could.)
    return InFile(document_->GetPathName(), std::string("SELECT count(*) FROM [") + t.table +
                                                "] WHERE [" + t.field + "] = '" + value + "' OR [" +
                                                t.field + "] = " + value);
  }

  CDocumentBase* document_ = nullptr;
  std::filesystem::path workingCopy_;
  CChildFrame* form_ = nullptr;
};

}  // namespace galv::test
