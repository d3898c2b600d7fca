// The row commands of every editable model table, when the working copy cannot be written at all
// (a file-size limit of nothing): the command says why, its rows neither come nor go, and the
// table shows the model's rows as they are once the database answers again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fan_area.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/galvwin_doc.h"
#include "document/template_area.h"
#include "document/template_choice_dialog_data.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "fire/fire_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/headless_grid_kit.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/branch_template_view.h"
#include "tableviews/fan_input_view.h"
#include "tableviews/fixed_q_view.h"
#include "tableviews/junction_view.h"
#include "tableviews/sr_contaminants_view.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/scripted_host.h"
#include "tests/tableviews/branch_view_fixture.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

class RowCommandsUnwrittenTest;

// One row command of one table: what the model holds before the table opens, the table, the
// row selected (0: none), the dialogs the command opens, answered, and the command.
struct RowCommandCase {
  const char* name;
  std::function<void(RowCommandsUnwrittenTest&)> seed;
  std::function<std::unique_ptr<CEditTableView>(CGalvwinDoc&)> open;
  int selectedRow;
  std::function<void(ScriptedHost&)> dialogs;
  unsigned command;
};

class RowCommandsUnwrittenTest : public BranchViewTest<CEditTableView>,
                                 public ::testing::WithParamInterface<RowCommandCase> {
 public:
  // For the cases' seeds.
  CGalvwinDoc& doc() { return model_.doc(); }
  ScriptedHost& host() { return host_; }
  BranchTestModel& model() { return model_; }
  std::int32_t Branch(int index) const { return branches_[index]; }

 protected:
  // Every cell of the table, row by row.
  std::vector<std::vector<std::string>> Cells() {
    std::vector<std::vector<std::string>> cells;
    for (int row = 1; row <= view_->GetRowCount(); ++row) {
      cells.emplace_back();
      for (int col = 1; col <= view_->GetColCount(); ++col)
        cells.back().push_back(view_->GetCellText(row, col));
    }
    return cells;
  }
};

template <class View>
std::unique_ptr<CEditTableView> Open(CGalvwinDoc& doc) {
  return std::make_unique<View>(doc);
}

// The branch 2-3 chosen by its junctions, as the add commands of fans, fixed quantities and
// contaminant sources ask for it.
void PickBranchTwoThree(ScriptedHost& host) {
  host.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [](AddFanDialogData& d) {
    d.from = 2;
    d.to = 3;
    return static_cast<int>(IDOK);
  });
}

template <class Data>
std::function<void(ScriptedHost&)> PickBranchThen(unsigned dialog) {
  return [dialog](ScriptedHost& host) {
    PickBranchTwoThree(host);
    host.ExpectDialog<Data>(dialog, [](Data&) { return static_cast<int>(IDOK); });
  };
}

void NoDialogs(ScriptedHost&) {}
void NoSeed(RowCommandsUnwrittenTest&) {}

// Used to: a table's insert, new row or delete whose change could not be written was shown as
// failed, yet the command went on as if it were written: the new record's row stayed in the
// table (a record the model does not hold) and the deleted rows left it (records it still holds).
TEST_P(RowCommandsUnwrittenTest, ARowChangeThatCouldNotBeWrittenUsedToBeShownAsDone) {
  const RowCommandCase& c = GetParam();
  c.seed(*this);
  view_ = c.open(doc());
  kit_ = std::make_unique<HeadlessGridKit>(*view_);
  view_->OnInitialUpdate();
  if (c.selectedRow > 0) kit_->Select({c.selectedRow, 1, c.selectedRow, view_->GetColCount()});
  const TablesText before = SnapshotModel(*doc().GetDatabase());
  const std::vector<std::int32_t> rows = view_->m_rowRecordIDs;
  const std::vector<std::vector<std::string>> cells = Cells();
  const int undoActions = doc().GetUndoRedo()->GetUndoCount();
  const bool modified = doc().IsModified();
  c.dialogs(host_);
  {
    // Nothing at all can be written.
    FileSizeLimit nothing(0);
    ASSERT_TRUE(view_->OnCommand(c.command));
  }
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("disk I/O error"), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(view_->m_rowRecordIDs, rows);
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*doc().GetDatabase())), "");
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), undoActions);
  EXPECT_EQ(doc().IsModified(), modified);
  // With room again the same command changes the rows.
  host_.messages.clear();
  c.dialogs(host_);
  ASSERT_TRUE(view_->OnCommand(c.command));
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_NE(view_->m_rowRecordIDs, rows);
}

const RowCommandCase kCases[] = {
    {"BranchAdded", NoSeed, Open<CBranchInputView>, 0, NoDialogs, ID_ADD_BRANCH},
    {"BranchInserted", NoSeed, Open<CBranchInputView>, 2, NoDialogs, grid_commands::kInsertRows},
    {"BranchDeleted", NoSeed, Open<CBranchInputView>, 2, NoDialogs, ID_DELETE_BRANCHES},
    {"JunctionAdded", NoSeed, Open<CJunctionView>, 0, NoDialogs, ID_ADD_JUNCTION},
    {"JunctionDeleted", [](RowCommandsUnwrittenTest& t) { t.model().AddJunctions(7, 7); },
     Open<CJunctionView>, 7, NoDialogs, ID_DELETE_JUNCTIONS},
    {"FanAdded", NoSeed, Open<CFanInputView>, 0, PickBranchThen<FanDataDialogSession>(IDD_FAN_DATA),
     ID_ADD_FAN},
    {"FanDeleted", [](RowCommandsUnwrittenTest& t) { t.model().AddFan(t.Branch(0), 0.5); },
     Open<CFanInputView>, 1, NoDialogs, ID_DELETE_FANS},
    {"FixedQuantityAdded", NoSeed, Open<CFixedQView>, 0,
     PickBranchThen<FixedQDialogData>(IDD_FIXED_QUANTITY), ID_ADD_FIXEDQ},
    {"FixedQuantityDeleted",
     [](RowCommandsUnwrittenTest& t) {
       CUpdateBatch batch(t.doc());
       t.doc().Fans().AddFixedQToBranch(t.Branch(0), 0);
     },
     Open<CFixedQView>, 1, NoDialogs, ID_DELETE_FIXEDQ},
    {"TemplateAdded", NoSeed, Open<CBranchTemplateView>, 0,
     [](ScriptedHost& host) {
       host.ExpectDialog<TemplateTitleDialogData>(IDD_TEMPLATE_TITLE,
                                                  [](TemplateTitleDialogData& data) {
                                                    data.title = "Ramp";
                                                    return static_cast<int>(IDOK);
                                                  });
     },
     ID_ADD_TEMPLATE},
    {"TemplateDeleted",
     [](RowCommandsUnwrittenTest& t) { t.doc().Templates().NewTemplateFromBranch(-1, true); },
     Open<CBranchTemplateView>, 1, NoDialogs, ID_DELETE_TEMPLATES},
    {"ContaminantSourceAdded", NoSeed, Open<CSRContaminantsView>, 0,
     PickBranchThen<SRContaminantsDialog>(IDD_SR_CONTAMINANTS), ID_SORVA_CONTAMINANT_ADD},
    {"ContaminantSourceDeleted",
     [](RowCommandsUnwrittenTest& t) {
       t.host().ExpectDialog<SRContaminantsDialog>(
           IDD_SR_CONTAMINANTS, [](SRContaminantsDialog&) { return static_cast<int>(IDOK); });
       t.doc().Fire().AddSRContaminant(t.Branch(1));
     },
     Open<CSRContaminantsView>, 1, NoDialogs, ID_SORVA_CONTAMINANT_DELETE},
};

INSTANTIATE_TEST_SUITE_P(EveryTable, RowCommandsUnwrittenTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RowCommandCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
