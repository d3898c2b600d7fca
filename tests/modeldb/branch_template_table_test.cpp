// The branch template table: adding, snapshots, applied values, row order, upgrade defaults and
// the template's resistance.
#include <gtest/gtest.h>

#include "modeldb/new_field_flags.h"
#include "tests/modeldb/branch_template_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Ids = std::vector<std::int32_t>;

// The masks, Flag and Row are not set on the record, yet the row is stored with Apply 1073741822
// (bits 1 to 29), Apply2 31 (bits 0 to 4), Flag 0 and Row -1.
TEST_F(TemplateTableTest, ATemplateAddedFromARecordAppliesEverything) {
  CTemplate record;
  record.m_strTemplateName = "From record";
  record.m_byBranchCode = 5;
  record.m_nType = 3;
  record.m_dRPerL = 0.5;
  record.m_nExcluded = 1;
  record.m_dArchFactor = 88.0;
  const std::int32_t id = templates_.AddTemplate(&record);
  // The columns are joined into one text so that a single comparison covers them; a NULL in one of
  // them would make the whole text NULL and fail the test.
  EXPECT_EQ(Scalar("SELECT Apply || '|' || Apply2 || '|' || Flag || '|' || [Branch Code] || '|' || "
                   "Type || '|' || RPerL || '|' || Excluded || '|' || [Arch Factor] || '|' || "
                   "[Row] || '|' || [Template Name] FROM BranchTemplateData WHERE BranchID = " +
                   std::to_string(id)),
            "1073741822|31|0|5|3|0.5|1|88.0|-1|From record");
  // Without a record: the default code and the table's defaults.
  const std::int32_t blank = templates_.AddTemplate(nullptr);
  // Code 2 is the defaultCode that the fixture pushes in with SetBranchCodeLists, so that call has
  // to come before AddTemplate.
  EXPECT_EQ(Scalar("SELECT [Branch Code] || '|' || Apply || '|' || [Row] FROM BranchTemplateData "
                   "WHERE BranchID = " +
                   std::to_string(blank)),
            "2|0|-1");
}

// Fault guarded: the deletion snapshot left out the masks, the profile, its switches, Excluded
// and Display Parameter, so undoing a deletion gave back a different template.
TEST_F(TemplateTableTest, ATemplateDeletedAndReCreatedComesBackWhole) {
  // The three mask pairs apply everything, then only bits 2 and 8 of Apply (0x104), then only bits
  // 0 and 1 of Apply2 (3). Values in columns that the masks do not apply must survive the deletion
  // as well.
  for (const auto& [apply, apply2] :
       {std::pair{kApplyAll, kApply2All}, std::pair{0x00000104, 0}, std::pair{0, 3}}) {
    const std::int32_t id = AddFull(apply, apply2);
    const std::string before = Row(id);
    FieldValueLists element;
    // A null list refuses the deletion and leaves the row in place; the successful call on the
    // same id right after it depends on that.
    EXPECT_FALSE(templates_.DeleteTemplateToFieldList(id, nullptr));
    ASSERT_TRUE(templates_.DeleteTemplateToFieldList(id, &element));
    // 43 is the 36 columns of the fixed part plus the 7 that follow them. BranchID is not among
    // them.
    EXPECT_EQ(element.names.size(), 43u);
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM BranchTemplateData WHERE BranchID = " + std::to_string(id)),
        "0");
    const std::int32_t again = templates_.AddFromFieldList(element.names, element.oldValues);
    // In the first pass the table is empty again when the template is re-created, and still the id
    // must differ: an id is not handed out again once its template is gone.
    EXPECT_NE(again, id);
    EXPECT_EQ(Row(again), before) << apply;
  }
  EXPECT_FALSE(templates_.DeleteTemplateToFieldList(9999, nullptr));
}

// The snapshot's order: the 36 columns a re-created template needs in every case, then the
// masks, the profile, its switches, Excluded and Display Parameter.
TEST_F(TemplateTableTest, ASnapshotListsItsColumnsInItsOwnOrder) {
  const std::int32_t id = AddFull();
  FieldValueLists element;
  ASSERT_TRUE(templates_.DeleteTemplateToFieldList(id, &element));
  // The order is compared exactly because names and values are matched by index. Entry 12, for
  // example, is Calculated Resistance, whose value is checked below by that index.
  const Strings expected = {
      "Flag", "Type", "Resistance", "Pressure Drop", "Quantity", "KFactor", "RPerL", "Length",
      "Equivelent Length", "Area", "Perimeter", "Parallel Factor", "Calculated Resistance",
      "Auto Length", "Branch Code", "Surface State", "Symbol", "Description", "Template Name",
      "Diameter", "Invert Height", "Width", "Height", "Rib Height", "Arch Factor", "Note 1",
      "Note 2", "Note 3", "Note 4", "Conductivity", "Diffusivity", "Avg Rock Temperature",
      "CH4 Emission Rate", "CH4 Emission Per Unit Area", "Row", "GroupID",
      // then the rest in table order
      "Apply", "Display Parameter", "Airway Profile", "Auto Rib Height", "Auto Area", "Excluded",
      "Apply2"};
  EXPECT_EQ(element.names, expected);
  EXPECT_EQ(element.oldValues.size(), expected.size());
  EXPECT_TRUE(element.newValues.empty());
  EXPECT_EQ(element.oldValues[12], "1.2e-07");  // numbers in the form that reads back exactly
}

TEST_F(TemplateTableTest, AListWithoutAMaskAppliesEverythingAndUnknownNamesAreSkipped) {
  // Four names come with three values. "From" is no template column, but its "4" still has to be
  // passed over so that Type gets "1"; BranchID has no value at all, and the new id is the one
  // returned.
  const std::int32_t id =
      templates_.AddFromFieldList({"Template Name", "From", "Type", "BranchID"}, {"T", "4", "1"});
  EXPECT_EQ(Scalar("SELECT Apply || '|' || Type || '|' || [Template Name] FROM BranchTemplateData "
                   "WHERE BranchID = " +
                   std::to_string(id)),
            "1073741822|1|T");
}

TEST_F(TemplateTableTest, TheAppliedFieldListFollowsTheMasks) {
  // Bit 8 of Apply yields Length, but bit 13 set with it (256 + 8192) yields Auto Length alone.
  // Names come from Apply first and Apply2 after it, as the GroupID case shows.
  const struct {
    std::int32_t apply, apply2;
    Strings names;
  } cases[] = {
      {0, 0, {}},
      {1 << 8, 0, {"Length"}},
      {(1 << 8) | (1 << 13), 0, {"Auto Length"}},  // a length of its own with Auto Length
      {(1 << 1) | (1 << 4) | (1 << 28), 0, {"Description", "Note 1", "Note 2"}},
      {1 << 16, (1 << 3) | (1 << 0), {"GroupID", "Conductivity", "CH4 Emission Rate"}},
      {1, 1 << 5, {}},  // bits that belong to no column
  };
  for (const auto& c : cases) {
    const std::int32_t id = AddFull(c.apply, c.apply2);
    // Both lists start with a stale entry to show that the call replaces their contents and does
    // not append; the case with both masks 0 passes only if they end up empty.
    Strings names = {"stale"}, values = {"stale"};
    ASSERT_TRUE(templates_.GetAppliedFieldList(id, names, values));
    EXPECT_EQ(names, c.names) << c.apply;
    EXPECT_EQ(values.size(), names.size());
  }
  // The full masks apply Auto Length, so Length drops out here too. The values checked at 0 and 2
  // are the type and the k-factor that AddFull stores.
  const std::int32_t all = AddFull();
  Strings names, values;
  ASSERT_TRUE(templates_.GetAppliedFieldList(all, names, values));
  ASSERT_EQ(names.size(), 32u);  // every applied column but Length
  EXPECT_EQ(names.front(), "Type");
  EXPECT_EQ(names.back(), "CH4 Emission Per Unit Area");
  EXPECT_EQ(values[0], "2");
  EXPECT_EQ(values[2], "0.0185");
  // An unknown id returns false but still clears the names, so the columns of an earlier template
  // cannot be taken for its own.
  names = {"stale"};
  EXPECT_FALSE(templates_.GetAppliedFieldList(9999, names, values));
  EXPECT_TRUE(names.empty());
}

// The applied values are a field list: doubles with 16 significant digits.
TEST_F(TemplateTableTest, AppliedValuesAreWrittenWithSixteenDigits) {
  const std::int32_t id = AddFull(1 << 3, 0);
  ASSERT_TRUE(templates_.FindTemplate(id));
  templates_.Edit();
  // The sum needs 17 digits to read back exactly; cut to 16 it is 0.3000000000000000, written as
  // 0.3.
  templates_.m_dResistance = 0.1 + 0.2;  // 0.30000000000000004
  templates_.Update();
  Strings names, values;
  ASSERT_TRUE(templates_.GetAppliedFieldList(id, names, values));
  EXPECT_EQ(names, Strings{"Resistance"});
  EXPECT_EQ(values, Strings{"0.3"});
}

TEST_F(TemplateTableTest, MasksAndSmallAccessors) {
  const std::int32_t id = AddFull(5, 6);
  std::int32_t apply = 0, apply2 = 0, row = 0;
  ASSERT_TRUE(templates_.GetApply(id, apply));
  ASSERT_TRUE(templates_.GetApply2(id, apply2));
  EXPECT_EQ(apply, 5);
  EXPECT_EQ(apply2, 6);
  // Writing the mask that is already stored counts as success; false is the answer for an id that
  // is not found, such as 9999 below.
  EXPECT_TRUE(templates_.SetApply(id, 5));
  EXPECT_TRUE(templates_.SetApply2(id, 9));
  EXPECT_EQ(Scalar("SELECT Apply2 FROM BranchTemplateData"), "9");
  EXPECT_FALSE(templates_.SetApply(9999, 1));
  ASSERT_TRUE(templates_.GetRow(id, row));
  EXPECT_EQ(row, 6);
  EXPECT_EQ(templates_.GetType(id), 2);
  // -1 cannot be mistaken for a type, since the type is held in an unsigned byte.
  EXPECT_EQ(templates_.GetType(9999), -1);
  EXPECT_TRUE(templates_.DeleteTemplate(id));
  EXPECT_FALSE(templates_.DeleteTemplate(id));
}

TEST_F(TemplateTableTest, RowOrderNumbersNewTemplatesAfterTheOthers) {
  // An empty table is a success (1) with an empty list, so the 42 put in beforehand must be gone.
  Ids ids = {42};
  ASSERT_EQ(templates_.GetTemplateIDsByRow(ids), 1);
  EXPECT_TRUE(ids.empty());
  const std::int32_t a = AddFull();                        // row 6
  const std::int32_t b = templates_.AddTemplate(nullptr);  // row -1
  const std::int32_t c = templates_.AddTemplate(nullptr);
  ASSERT_EQ(templates_.GetTemplateIDsByRow(ids), 1);
  // Rows ascend, so b and c at -1 come before a at 6, and of the two equal rows the template added
  // first leads.
  EXPECT_EQ(ids, (Ids{b, c, a}));
  ASSERT_EQ(templates_.ReorderRows({a, c, b}), 1);
  // The list still holds b, c, a here, so the order checked next is filled in by RenumberRows.
  ASSERT_EQ(templates_.RenumberRows(ids), 1);
  EXPECT_EQ(ids, (Ids{a, c, b}));
  EXPECT_EQ(QueryColumn(db_, "SELECT [Row] FROM BranchTemplateData ORDER BY [Row]"),
            (Strings{"1", "2", "3"}));
}

TEST_F(TemplateTableTest, UpgradeDefaultsFollowTheBitsGiven) {
  // AddFull's values differ from the defaults expected below, so a column showing its default was
  // set by the call under test.
  const std::int32_t id = AddFull(0, 0);
  ASSERT_EQ(templates_.SetDefaultsForNewFields(NEWFIELDS_HEAT_GAS | NEWFIELDS_GROUP), 1);
  // Display Parameter 0 and Arch Factor 91.0 are still AddFull's values, because the bits for them
  // come only with the second call. Apply2 goes from 0 to 31.
  EXPECT_EQ(Scalar("SELECT Apply2 || '|' || Conductivity || '|' || Diffusivity || '|' || "
                   "[Avg Rock Temperature] || '|' || [CH4 Emission Rate] || '|' || GroupID || "
                   "'|' || [Display Parameter] || '|' || [Arch Factor] FROM BranchTemplateData"),
            "31|3.0|0.1|60.0|0.0|-1|0|91.0");
  ASSERT_EQ(templates_.SetDefaultsForNewFields(NEWFIELDS_DISPLAY_PARAMETER | NEWFIELDS_PROFILE), 1);
  EXPECT_EQ(Scalar("SELECT [Display Parameter] || '|' || [Airway Profile] || '|' || Width || "
                   "'|' || [Arch Factor] || '|' || [Note 1] || '|' || Excluded || '|' || "
                   "[Auto Area] || '|' || [Auto Rib Height] FROM BranchTemplateData "
                   "WHERE BranchID = " +
                   std::to_string(id)),
            "1|0|0.0|0.0||0|1|0");
}

TEST_F(TemplateTableTest, TheTemplatesResistanceFollowsItsType) {
  // Worked by type: 0 takes the entered resistance, 2.5 / 2² = 0.625 with parallel factor 2; 1
  // takes pressure over quantity squared, 100 / 10² = 1, and gives 0 for a zero quantity; 2 takes
  // k-factor x length x perimeter / area³, 0.01 x 100 x 13 / 1000 = 0.013; 3 takes resistance per
  // length over both lengths, 0.5 x (100 + 20) / 1000 / 2² = 0.015.
  const struct {
    int type;
    double resistance, pressureDrop, quantity, kFactor, rPerL, length, equivalentLength, area,
        perimeter, parallelFactor;
    int units;
    double expected;
  } cases[] = {
      {0, 2.5, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 1, 0.625},
      {1, 0, 100, 10, 0, 0, 0, 0, 0, 0, 1.0, 1, 1.0},
      {1, 0, 100, 0, 0, 0, 0, 0, 0, 0, 1.0, 1, 0.0},
      {2, 0, 0, 0, 0.01, 0, 100, 0, 10, 0, 1.0, 1, 0.0},  // no perimeter
      {2, 0, 0, 0, 0.01, 0, 100, 0, 10, 13, 1.0, 1, 0.013},
      {2, 0, 0, 0, 52, 0, 100, 0, 10, 13, 1.0, 0, 1.3},  // imperial: divided by 52
      {3, 0, 0, 0, 0, 0.5, 100, 20, 0, 0, 2.0, 1, 0.015},
      {2, 0, 0, 0, 1e6, 0, 1e6, 0, 1, 1, 1.0, 1, 100000.0},  // capped
  };
  const std::int32_t id = templates_.AddTemplate(nullptr);
  for (const auto& c : cases) {
    // CalcResistance works on the fields in memory and nothing is stored with Update, so each pass
    // loads the row again and sets all the inputs itself.
    ASSERT_TRUE(templates_.FindTemplate(id));
    templates_.m_byType = static_cast<std::uint8_t>(c.type);
    templates_.m_dResistance = c.resistance;
    templates_.m_dPressureDrop = c.pressureDrop;
    templates_.m_dQuantity = c.quantity;
    templates_.m_dKFactor = c.kFactor;
    templates_.m_dRPerL = c.rPerL;
    templates_.m_dLength = c.length;
    templates_.m_dEquivelentLength = c.equivalentLength;
    templates_.m_dArea = c.area;
    templates_.m_dPerimeter = c.perimeter;
    templates_.m_dParallelFactor = c.parallelFactor;
    // With -1.0 in the field, the cases that expect 0.0 pass only if CalcResistance really writes
    // the result.
    templates_.m_dCalculatedResistance = -1.0;
    templates_.CalcResistance(c.units);
    EXPECT_DOUBLE_EQ(templates_.m_dCalculatedResistance, c.expected) << c.type;
  }
}

// A template converted into the other unit system takes the branch table's rules, the one
// dimension limit among them: only the first dimension over it is limited. Each dimension used
// to be limited by itself.
TEST_F(TemplateTableTest, AConversionLimitsOnlyTheFirstDimensionOverTheLimit) {
  const std::int32_t id = templates_.AddTemplate(nullptr);
  ASSERT_TRUE(templates_.FindTemplate(id));
  templates_.Edit();
  // Both dimensions are 70 m, or 70 / 0.3048 = 229.66 ft, so only their order decides which one is
  // limited. Update stores them as given; the limit comes in with the conversion.
  templates_.m_dWidth = 70.0;
  templates_.m_dHeight = 70.0;
  templates_.Update();
  int clamped = 0;
  ASSERT_EQ(templates_.ConvertUnits(0, &clamped), 1);  // to imperial
  const std::string where = " FROM BranchTemplateData WHERE BranchID = " + std::to_string(id);
  EXPECT_EQ(Scalar("SELECT Width" + where), "200.0");   // 229.7, limited
  EXPECT_EQ(Scalar("SELECT Height" + where), "229.7");  // over the limit too, but not the first
  EXPECT_EQ(clamped, 1);
}

}  // namespace
}  // namespace galv::test
