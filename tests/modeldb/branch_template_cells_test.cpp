// The branch template table: the template grid's cells and edits, the dialog and the selection
// grid.
#include <gtest/gtest.h>

#include "tests/modeldb/branch_template_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Gives the mask with bit n set, counted from 0, so Bit(3) is 8. The shift is done on an unsigned
// number to keep the highest bit from overflowing a signed one.
constexpr std::int32_t Bit(int n) { return static_cast<std::int32_t>(1u << n); }

// A column whose bit is missing from the mask shows N/A in place of its value. Most profile
// measures need more: bit 20 for the profile, their own bit, and a profile that has the measure.
// Width therefore disappears for profile 1 although both bits are set.
TEST_F(TemplateTableTest, CellsShowOnlyWhatTheTemplateApplies) {
  // The text and the kind of cell are checked apart because N/A alone doesn't decide the kind:
  // Type without its bit can still be edited, while Area is static. An applied Area with Auto Area
  // on is a third case, empty and read-only, as its value is computed.
  const struct {
    const char* column;
    std::int32_t apply;
    int profile;
    std::uint8_t autoArea;
    const char* text;
    CellKind kind;
  } cases[] = {
      {"Template Name", 0, 0, 0, "Main drift", CellKind::kEdit},
      {"Row", 0, 0, 0, "6", CellKind::kStatic},
      {"Type", Bit(2), 0, 0, "K factor", CellKind::kEdit},
      {"Type", 0, 0, 0, "N/A", CellKind::kEdit},
      {"Length", Bit(8) | Bit(13), 0, 0, "0.3333333333333", CellKind::kEdit},
      {"Area", Bit(10), 0, 0, "12", CellKind::kEdit},
      {"Area", Bit(10), 0, 1, "", CellKind::kReadOnlyEmpty},
      {"Area", 0, 0, 1, "N/A", CellKind::kStatic},
      {"Width", Bit(20) | Bit(23), 1, 0, "N/A", CellKind::kStatic},  // circular
      {"Width", Bit(20) | Bit(23), 2, 0, "4", CellKind::kEdit},
      {"Width", Bit(23), 2, 0, "N/A", CellKind::kStatic},  // profile not applied
      {"Diameter", Bit(20) | Bit(21), 1, 0, "3.5", CellKind::kEdit},
      {"Arch Factor", Bit(20) | Bit(27), 0, 0, "N/A", CellKind::kStatic},
      {"Auto Rib Height", Bit(20) | Bit(19), 2, 0, "On", CellKind::kEdit},
      {"Branch Code", Bit(14), 0, 0, "Belt", CellKind::kEdit},
      {"Group Name", Bit(16), 0, 0, "Lower", CellKind::kEdit},
      {"Group Number", Bit(16), 0, 0, "2", CellKind::kEdit},
      {"Note 2", Bit(4), 0, 0, "n2", CellKind::kEdit},
      {"Note 2", Bit(28), 0, 0, "N/A", CellKind::kStatic},
      {"Excluded", Bit(29), 0, 0, "Yes", CellKind::kEdit},
  };
  for (const auto& c : cases) {
    const std::int32_t id = AddFull(c.apply, 0);
    ASSERT_TRUE(templates_.FindTemplate(id));
    // The profile and the switch are set through the bound members, which puts just these two
    // values into the row. The members may be assigned only between Edit and Update, and after
    // FindTemplate has made the template current.
    templates_.Edit();
    templates_.m_nAirwayProfile = c.profile;
    templates_.m_byAutoArea = c.autoArea;
    templates_.Update();
    CellValue cell;
    ASSERT_TRUE(templates_.GetCellValue(c.column, id, cell)) << c.column;
    EXPECT_EQ(cell.text, c.text) << c.column << " " << c.apply;
    EXPECT_EQ(cell.kind, c.kind) << c.column << " " << c.apply;
  }
  const std::int32_t id = AddFull();
  CellValue cell;
  // Columns the template grid doesn't offer answer false, even when, like Quantity and Apply, they
  // exist in the table. A template that doesn't exist gives the same answer.
  for (const char* column : {"Quantity", "Surface State", "From", "Apply"})
    EXPECT_FALSE(templates_.GetCellValue(column, id, cell)) << column;
  EXPECT_FALSE(templates_.GetCellValue("Type", 9999, cell));
}

// The first group is a fallback for display only. Neither the cell nor the dialog may replace the
// stored -1, because opening a template would otherwise count as changing it. The branch table
// differs here: pushing its choice lists does store a group.
TEST_F(TemplateTableTest, ATemplateWithoutAGroupShowsTheFirstGroupAndStoresNothing) {
  const std::int32_t id = templates_.AddTemplate(nullptr);
  // All bits are set first; without the group's bit the cell would show N/A and the fallback would
  // not be seen.
  ASSERT_TRUE(templates_.SetApply(id, kApplyAll));
  CellValue cell;
  ASSERT_TRUE(templates_.GetCellValue("Group Name", id, cell));
  EXPECT_EQ(cell.text, "Upper");
  ASSERT_NE(cell.choices, nullptr);
  EXPECT_EQ(*cell.choices, (Strings{"Upper", "Lower"}));
  EXPECT_EQ(Scalar("SELECT GroupID FROM BranchTemplateData"), "-1");
  CTemplateDataDlgData dialog;
  ASSERT_TRUE(templates_.FillDialog(id, dialog));
  EXPECT_EQ(dialog.groupName, "Upper");
  EXPECT_EQ(dialog.groupNumberText, "1");
  EXPECT_EQ(Scalar("SELECT GroupID FROM BranchTemplateData"), "-1");
}

// The choices are joined by line breaks, and for Type and Branch Code the position is also the
// number stored: "R per length" is the fourth choice and is stored as 3. A column without choices
// gives an empty text.
TEST_F(TemplateTableTest, ChoiceListsOfTheTemplateGrid) {
  EXPECT_EQ(templates_.GetChoiceList("Type"),
            "Resistance\nPressure and quantity\nK factor\nR per length");
  EXPECT_EQ(templates_.GetChoiceList("Branch Code"), "Default\nIntake\nReturn\nBelt\nE\nF\nG\nH");
  EXPECT_EQ(templates_.GetChoiceList("Group Number"), "1\n2");
  EXPECT_EQ(templates_.GetChoiceList("Excluded"), "No\nYes");
  EXPECT_EQ(templates_.GetChoiceList("Length"), "");
}

// The answer is 2 in the cases that change the resistance or the group, 1 for other stored edits,
// 0 when nothing is stored and -1 when there is no such template. The element names the stored
// column, so editing by group name or number is logged as GroupID.
TEST_F(TemplateTableTest, CellEditsAnswerAndLogTheColumnTypedInto) {
  const struct {
    const char* column;
    const char* text;
    int result;
    Strings names, oldValues, newValues;
    const char* resistance;  // [Calculated Resistance] after the edit
  } cases[] = {
      // (5.5 + 1/3) x 0.3 / 1000 / 2 / 2; the recomputed resistance is not logged.
      {"Type", "R per length", 2, {"Type"}, {"2"}, {"3"}, "0.00044"},
      // (5.5 + 2) x 0.0185 x 14 / 12^3 / 2 / 2
      {"Length", "2", 2, {"Length"}, {"0.3333333333333333"}, {"2"}, "0.00028"},
      {"Width", "5.5", 2, {"Width"}, {"4"}, {"5.5"}, "0.00022"},
      // A group change is logged as GroupID. Kept departure: an edit that logged nothing would
      // leave an undo step that puts nothing back.
      {"Group Name", "Upper", 2, {"GroupID"}, {"22"}, {"21"}, "0.00022"},
      {"Group Number", "1", 2, {"GroupID"}, {"22"}, {"21"}, "0.00022"},
      {"Group Number", "2", 0, {}, {}, {}, "0.00022"},  // already in that group
      // A text that names no group gives group 0, stored like any other.
      {"Group Name", "Nowhere", 2, {"GroupID"}, {"22"}, {"0"}, "0.00022"},
      {"GroupID", "21", 0, {}, {}, {}, "0.00022"},  // the group is edited by number or name
      {"Branch Code", "Intake", 1, {"Branch Code"}, {"3"}, {"1"}, "0.00022"},
      {"Symbol", "Seal", 1, {"Symbol"}, {"4"}, {"5"}, "0.00022"},
      // The three switches are logged like any column typed into (kept departure, as the group).
      {"Auto Area", "On", 1, {"Auto Area"}, {"0"}, {"1"}, "0.00022"},
      {"Auto Rib Height", "Off", 1, {"Auto Rib Height"}, {"1"}, {"0"}, "0.00022"},
      {"Excluded", "No", 1, {"Excluded"}, {"1"}, {"0"}, "0.00022"},
      {"Template Name", "Renamed", 1, {"Template Name"}, {"Main drift"}, {"Renamed"}, "0.00022"},
      {"Conductivity", "2.5", 0, {}, {}, {}, "0.00022"},  // unchanged
      {"From", "4", 0, {}, {}, {}, "0.00022"},            // no such template column
      {"Calculated Resistance", "4", 0, {}, {}, {}, "0.00022"},
      {"Apply", "4", 0, {}, {}, {}, "0.00022"},
  };
  for (const auto& c : cases) {
    const std::int32_t id = AddFull();
    ASSERT_TRUE(templates_.FindTemplate(id));
    templates_.Edit();
    // Computes the resistance before the edit, so that each case starts from 0.00022. AddFull
    // stores 1.2e-07, which would remain after edits that recompute nothing and make the expected
    // values depend on the kind of edit.
    templates_.CalcResistance(1);
    templates_.Update();
    const std::string before = Row(id);
    FieldValueLists element;
    EXPECT_EQ(templates_.SetCellTextLogged(c.column, id, c.text, 1, &element), c.result)
        << c.column;
    EXPECT_EQ(element.names, c.names) << c.column;
    EXPECT_EQ(element.oldValues, c.oldValues) << c.column;
    EXPECT_EQ(element.newValues, c.newValues) << c.column;
    EXPECT_EQ(Scalar("SELECT [Calculated Resistance] FROM BranchTemplateData WHERE BranchID = " +
                     std::to_string(id)),
              c.resistance)
        << c.column;
    // The answer 0 promises an untouched row, so the whole row is compared and not only the edited
    // column.
    if (c.result == 0) {
      EXPECT_EQ(Row(id), before) << c.column;
    } else {
      EXPECT_NE(Row(id), before) << c.column;
    }
  }
  FieldValueLists element;
  EXPECT_EQ(templates_.SetCellTextLogged("Type", 9999, "K factor", 1, &element), -1);
}

// The edit recomputes the resistance without logging it. An undo therefore brings back KFactor but
// leaves the resistance at its recomputed 0.0 instead of the earlier 1.2e-07, and a redo needs no
// computation either.
TEST_F(TemplateTableTest, AnUndoElementOfACellEditSetsTheLoggedColumnAndRecomputesNothing) {
  const std::int32_t id = AddFull();
  // Reads both columns as one text, so each step below checks the edited column and the derived
  // one together.
  const auto values = [&] {
    return Scalar(
        "SELECT KFactor || '|' || [Calculated Resistance] FROM BranchTemplateData "
        "WHERE BranchID = " +
        std::to_string(id));
  };
  ASSERT_EQ(values(), "0.0185|1.2e-07");
  FieldValueLists element;
  // The fourth argument is 0 here, where the other edits pass 1, and the result is divided by 52
  // as well. That gives about 0.0000045, which rounds to 0 at five places.
  ASSERT_EQ(templates_.SetCellTextLogged("KFactor", id, "0.02", 0, &element), 2);
  // (5.5 + 1/3) x 0.02 x 14 / 12^3 / 52 / 2 / 2, rounded to five places
  const std::string after = values();
  ASSERT_EQ(after, "0.02|0.0");
  ASSERT_TRUE(templates_.ApplyElementValues(id, element, true));
  EXPECT_EQ(values(), "0.0185|0.0");
  ASSERT_TRUE(templates_.ApplyElementValues(id, element, false));
  EXPECT_EQ(values(), after);
}

// The masks in the dialog are stored first, and the new masks then decide which of its values are
// taken in the same call. An unchanged dialog must answer false, so that closing it doesn't count
// as an edit.
TEST_F(TemplateTableTest, TheDialogTakesTheMasksFirstAndOnlyTheValuesTheyApply) {
  const std::int32_t id = AddFull();
  CTemplateDataDlgData dialog;
  ASSERT_TRUE(templates_.FillDialog(id, dialog));
  EXPECT_EQ(dialog.templateID, id);
  EXPECT_EQ(dialog.branchCodePosition, 3);
  EXPECT_EQ(dialog.groupNumberText, "2");
  EXPECT_EQ(dialog.typeChoices.size(), 4u);
  EXPECT_EQ(dialog.branchCodeNames.size(), 8u);
  EXPECT_EQ(dialog.groupNames, (Strings{"Upper", "Lower"}));
  // Unchanged: nothing stored.
  EXPECT_FALSE(templates_.UpdateFromDialog(id, dialog));

  dialog.templateName = "Renamed";
  // Clearing a bit and changing the value it covers in the same dialog shows the order: the 99
  // entered for the resistance below must not reach the table, because its bit is already gone.
  dialog.apply = kApplyAll & ~Bit(3);  // the resistance no longer applies
  dialog.apply2 = 1;                   // only the conductivity
  dialog.resistance = 99.0;
  dialog.description = "new description";
  // Group and code arrive as the dialog shows them and are turned into what the table stores:
  // number text "1" becomes group 21, and position 1 becomes code 1.
  dialog.groupNumberText = "1";
  dialog.branchCodePosition = 1;
  dialog.conductivity = 4.0;
  dialog.diffusivity = 9.0;
  dialog.quantity = 77.0;  // shown only
  ASSERT_TRUE(templates_.UpdateFromDialog(id, dialog));
  // The values not taken keep what AddFull stored: resistance 0.125, diffusivity 0.07 and quantity
  // 12.25. The conductivity becomes 4 because its bit in the second mask is set. 1073741814 is the
  // full mask 1073741822 less the 8 of Bit(3).
  EXPECT_EQ(Scalar("SELECT [Template Name] || '|' || Apply || '|' || Apply2 || '|' || Resistance "
                   "|| '|' || Description || '|' || GroupID || '|' || [Branch Code] || '|' || "
                   "Conductivity || '|' || Diffusivity || '|' || Quantity FROM BranchTemplateData"),
            "Renamed|1073741814|1|0.125|new description|21|1|4.0|0.07|12.25");
  EXPECT_FALSE(templates_.UpdateFromDialog(9999, dialog));
}

// The listed keys determine the order. Template b was added second but is listed, so it comes
// first; a isn't in the list and gets the number 2, the list's length of 1 plus 1, which sorts it
// to the end without dropping it.
TEST_F(TemplateTableTest, TheSelectionGridListsTemplatesInRowOrder) {
  const std::int32_t a = AddFull();
  const std::int32_t b = templates_.AddTemplate(nullptr);
  TextGrid grid;
  ASSERT_EQ(templates_.FillGrid(grid, {b}), 1);
  EXPECT_EQ(grid.GetValue(1, TEMPLATE_GRID_ID), std::to_string(b));
  EXPECT_EQ(grid.GetValue(2, TEMPLATE_GRID_ROW), "2");  // not listed: one past the end
  EXPECT_EQ(grid.GetValue(2, TEMPLATE_GRID_NAME), "Main drift");
  EXPECT_EQ(grid.GetValue(2, TEMPLATE_GRID_DESCRIPTION), "Drift 4x3");
  EXPECT_EQ(grid.GetValue(2, TEMPLATE_GRID_ID), std::to_string(a));
}

}  // namespace
}  // namespace galv::test
