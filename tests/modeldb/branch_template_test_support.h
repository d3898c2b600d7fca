/*
 * Stores templates through the recordset's fields and reads them back with plain SQL, so a test
 * can compare what the table holds before and after a call. AddFull does the writing and Row the
 * reading. Both work on the one recordset that SetUp opens, and the lists pushed in there supply
 * the code a blank template gets.
 */
#pragma once
// A template table with its code and group lists pushed in, for the template tests.
#include "modeldb/branch_template_data_set.h"
#include "modeldb/template_apply_mask.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {

class TemplateTableTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    templates_.Open();
    BranchCodeListsData codes;
    codes.names = {"Default", "Intake", "Return", "Belt", "E", "F", "G", "H"};
    // These ids equal their positions in the list, so the default 2 is "Return" and AddFull's code
    // 3 is "Belt".
    codes.codeIDs = {0, 1, 2, 3, 4, 5, 6, 7};
    codes.defaultCode = 2;
    templates_.SetBranchCodeLists(codes);
    templates_.SetChoiceLists({21, 22}, {1, 2}, {"Upper", "Lower"});
  }

  // A template with a value in every column (none at its default), masks as given.
  std::int32_t AddFull(std::int32_t apply = kApplyAll, std::int32_t apply2 = kApply2All) {
    return templates_.AddRecord([&] {
      CBranchTemplateDataSet& t = templates_;
      t.m_strDescription = "Drift 4x3";
      t.m_strTemplateName = "Main drift";
      t.m_byType = 2;
      t.m_dResistance = 0.125;
      t.m_dPressureDrop = 35.5;
      t.m_dQuantity = 12.25;
      t.m_dKFactor = 0.0185;
      t.m_dRPerL = 0.3;
      // A third has no finite decimal form, so a copy equals it only if enough digits are kept.
      t.m_dLength = 1.0 / 3.0;
      t.m_dEquivelentLength = 5.5;
      t.m_dArea = 12.0;
      t.m_dPerimeter = 14.0;
      t.m_dParallelFactor = 2.0;
      t.m_dCalculatedResistance = 1.2e-7;
      t.m_byAutoLength = 1;
      t.m_byBranchCode = 3;
      t.m_bySurfaceState = 2;
      t.m_bySymbol = 4;
      t.m_nFlag = 0;
      t.m_nRow = 6;
      t.m_nApply = apply;
      t.m_nGroupID = 22;
      t.m_byDisplayParameter = 0;
      t.m_nAirwayProfile = 2;
      t.m_dDiameter = 3.5;
      t.m_dInvertHeight = 0.75;
      t.m_dWidth = 4.0;
      t.m_dHeight = 3.0;
      t.m_dRibHeight = 2.25;
      t.m_dArchFactor = 91.0;
      t.m_byAutoRibHeight = 1;
      t.m_strNote1 = "n1";
      t.m_strNote2 = "n2";
      t.m_strNote3 = "n3";
      t.m_strNote4 = "n4";
      t.m_byAutoArea = 0;
      t.m_byExcluded = 1;
      t.m_nApply2 = apply2;
      t.m_dConductivity = 2.5;
      t.m_dDiffusivity = 0.07;
      t.m_dAvgRockTemperature = 71.5;
      t.m_dCH4EmissionPerUnitArea = 0.002;
      t.m_dCH4EmissionRate = 0.04;
    });
  }

  // Every column of a template but its id, as one text.
  std::string Row(std::int32_t id) {
    std::string select;
    for (const ModelColumn& column : templates_.Columns()) {
      // A re-created template has a new id, so two rows could not compare equal with the id in the
      // text.
      if (column.Name() == "BranchID") continue;
      if (!select.empty()) select += " || '|' || ";
      // Without ifnull a single NULL column would turn the whole joined text into NULL. The
      // brackets are needed for names with spaces.
      select += "ifnull([" + column.Name() + "], '')";
    }
    return Scalar("SELECT " + select +
                  " FROM BranchTemplateData WHERE BranchID = " + std::to_string(id));
  }

  // Points to the base fixture's db_, which is constructed before this member and destroyed after
  // it.
  CBranchTemplateDataSet templates_{&db_};
};

}  // namespace galv::test
