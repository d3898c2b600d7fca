// Numbers typed into a table that the column under the cell cannot hold (a whole number beyond
// its kind's range, an infinite one in a column of reals), in every cell of a row of every table
// the user types into: refused in the cell's editor with the checks' words, as any value the cell
// cannot take; the model is not asked to store them, no fault is reported and nothing waits to be
// stored.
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
#include "document/update_batch.h"
#include "fire/fire_dialog_data.h"
#include "gridkit/edit_table_view.h"
#include "gridkit/headless_grid_kit.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/value_check_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/branch_template_view.h"
#include "tableviews/fan_input_view.h"
#include "tableviews/fixed_q_view.h"
#include "tableviews/junction_view.h"
#include "tableviews/sr_contaminants_view.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

// A table the user types into: how its first row comes to be, and the view.
struct NumberTable {
  const char* name;
  std::function<void(CGalvwinDoc&, ScriptedHost&, std::int32_t branch)> addRow;
  std::function<std::unique_ptr<CEditTableView>(CGalvwinDoc&)> makeView;
};

void PrintTo(const NumberTable& table, std::ostream* out) { *out << table.name; }

template <class View>
std::unique_ptr<CEditTableView> Make(CGalvwinDoc& doc) {
  return std::make_unique<View>(doc);
}

const NumberTable kNumberTables[] = {
    {"BranchInput", nullptr, Make<CBranchInputView>},
    {"Junctions", nullptr, Make<CJunctionView>},
    {"FanInput",
     [](CGalvwinDoc& doc, ScriptedHost&, std::int32_t branch) {
       CUpdateBatch batch(doc);
       doc.Fans().AddFan(branch);
     },
     Make<CFanInputView>},
    {"FixedQuantities",
     [](CGalvwinDoc& doc, ScriptedHost&, std::int32_t branch) {
       CUpdateBatch batch(doc);
       doc.Fans().AddFixedQToBranch(branch, 0);
     },
     Make<CFixedQView>},
    {"BranchTemplates",
     [](CGalvwinDoc& doc, ScriptedHost&, std::int32_t) {
       doc.Templates().NewTemplateFromBranch(-1, true);
     },
     Make<CBranchTemplateView>},
    {"FireContaminants",
     [](CGalvwinDoc& doc, ScriptedHost& host, std::int32_t branch) {
       host.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
         d.fields.heatProduction = 100;
         return static_cast<int>(IDOK);
       });
       doc.Fire().AddSRContaminant(branch);
     },
     Make<CSRContaminantsView>},
};

// Texts no column of the model holds as a number: beyond 32 bits either way, and infinite.
const char* const kTooLarge[] = {"99999999999", "-3000000000", "1e999"};

class CellNumberLimitsTest : public ::testing::TestWithParam<NumberTable> {
 protected:
  void SetUp() override {
    model_.AddJunctions(1, 3);
    branch_ = model_.AddBranch(1, 2);
    model_.AddBranch(2, 3);
    if (GetParam().addRow) GetParam().addRow(model_.doc(), host_, branch_);
    view_ = GetParam().makeView(model_.doc());
    kit_ = std::make_unique<HeadlessGridKit>(*view_);
    view_->OnInitialUpdate();
  }
  // The row's cells as the model holds them.
  std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (int col = 1; col <= view_->GetColCount(); ++col)
      texts.push_back(view_->GetCellText(1, col));
    return texts;
  }

  ScriptedHost host_;
  BranchTestModel model_;
  std::int32_t branch_ = 0;
  std::unique_ptr<CEditTableView> view_;
  std::unique_ptr<HeadlessGridKit> kit_;
};

// Used to: Fan Input's Fan Status took "99999999999" and "3000000000", and Return said "The value
// ... typed into the table was not stored: it could not be written." with the engine's "Numeric
// field overflow."; the value stayed in its cell as one waiting to be stored, and every later
// command said so again. The fire contaminants' Lead Time and their values did the same.
TEST_P(CellNumberLimitsTest, ANumberTheColumnCannotHoldIsRefusedInItsEditorAndNothingWaits) {
  ASSERT_GE(view_->GetRowCount(), 1);
  int cellsTried = 0;
  for (int col = 1; col <= view_->GetColCount(); ++col) {
    const GridCellStyle style = view_->GetStyleRowCol(1, col);
    if (!style.IsEditable() || style.IsReadOnly()) continue;
    if (style.Control() == GridControl::kChoiceList && !style.IsTypedChoice()) continue;
    ++cellsTried;
    for (const char* typed : kTooLarge) {
      SCOPED_TRACE(view_->m_columnNames[col] + " " + typed);
      const std::vector<std::string> before = RowTexts();
      const int faults = FaultReportsSoFar().reported;
      host_.messages.clear();
      kit_->SetCurrentCell(1, col);
      ASSERT_TRUE(kit_->Type(typed));
      view_->ProcessKeys(GridKey::kTab, 0);
      EXPECT_EQ(FaultReportsSoFar().reported, faults);
      EXPECT_FALSE(view_->HoldsUnstoredEdits());
      for (const RecordedMessage& message : host_.messages) {
        EXPECT_EQ(message.text.find("overflow"), std::string::npos) << message.text;
        EXPECT_EQ(message.text.find("could not be written"), std::string::npos) << message.text;
      }
      // Refused: the editor stays open on the text, and the row is as it was.
      if (kit_->IsEditing()) {
        EXPECT_EQ(kit_->GetEditText(), typed);
        EXPECT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(RowTexts(), before);
        kit_->CancelEdit();
      }
    }
  }
  EXPECT_GT(cellsTried, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTableTypedInto, CellNumberLimitsTest,
                         ::testing::ValuesIn(kNumberTables),
                         [](const ::testing::TestParamInfo<NumberTable>& info) {
                           return std::string(info.param.name);
                         });

// The refusals say the range of the column's kind, as the checks of typed values word theirs.
TEST(CellNumberLimits, TheStatusOfAFanAndTheLeadTimeOfAFireSayTheRangeOfTheirColumns) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CEditTableView>(CGalvwinDoc&)> makeView;
    std::function<void(CGalvwinDoc&, ScriptedHost&, std::int32_t)> addRow;
    const char* column;
    const char* typed;
    std::string message;
  };
  const std::string whole =
      FormatString2(LoadResString(IDS_INTEGER_OUT_OF_RANGE), "-2147483648", "2147483647");
  const Case cases[] = {
      {"FanStatus", Make<CFanInputView>, kNumberTables[2].addRow, "Fan Status", "99999999999",
       whole},
      {"FanStatusJustBeyond", Make<CFanInputView>, kNumberTables[2].addRow, "Fan Status",
       "3000000000", whole},
      {"LeadTime", Make<CSRContaminantsView>, kNumberTables[5].addRow, "Lead Time", "-99999999999",
       whole},
      {"FlowRate", Make<CSRContaminantsView>, kNumberTables[5].addRow, "Flow Rate", "1e999",
       LoadResString(IDS_VALUE_NOT_A_NUMBER)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHost host;
    BranchTestModel model;
    model.AddJunctions(1, 2);
    const std::int32_t branch = model.AddBranch(1, 2);
    c.addRow(model.doc(), host, branch);
    std::unique_ptr<CEditTableView> view = c.makeView(model.doc());
    HeadlessGridKit kit(*view);
    view->OnInitialUpdate();
    kit.SetCurrentCell(1, view->FindColumnByName(c.column));
    ASSERT_TRUE(kit.Type(c.typed));
    view->ProcessKeys(GridKey::kTab, 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_TRUE(kit.IsEditing());
    // A number the column holds is stored.
    kit.SetEditText("2");
    EXPECT_TRUE(view->StoreCurrentCell());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(view->HoldsUnstoredEdits());
  }
}

}  // namespace
}  // namespace galv::test
