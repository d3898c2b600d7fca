// The branch data dialog in a window, opened by the document's branch edit on an open model,
// and the template data dialog through the dialog seam.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "dialogs/model/airway_dialog_ids.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/template_dialog_data.h"
#include "platform/host/dialogs.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace id = airway_ids;

class AirwayDialogTest : public EditingDialogTest {
 protected:
  // The stored branch.
  CBranchInputDataSet& Branch(int branch) {
    CBranchInputDataSet* set = Doc().GetBranchInputDataSet();
    EXPECT_TRUE(set->FindBranch(branch));
    return *set;
  }
  static bool Shown(wxDialog& dialog, unsigned control) {
    wxWindow* window = dialog.FindWindow(WxId(control));
    return window != nullptr && window->IsShown();
  }
};

TEST_F(AirwayDialogTest, TypedDimensionsReachTheBranchWithTheirAreaAndPerimeter) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.AddBranch(12, 15);
  ASSERT_GT(branch, 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, id::kFrom), "12");
        EXPECT_EQ(TextOf(dialog, id::kTo), "15");
        Choose(dialog, id::kType, 2);
        EXPECT_TRUE(Shown(dialog, id::kKFactor));
        EXPECT_FALSE(Shown(dialog, id::kResistance));
        Type(dialog, id::kKFactor, "0.0185");
        Choose(dialog, id::kProfile, 0);
        Tick(dialog, id::kAutoArea, true);
        Type(dialog, id::kWidth, "4");
        Type(dialog, id::kRectangleHeight, "3");
        Type(dialog, id::kParallelFactor, "2");
        EXPECT_EQ(TextOf(dialog, id::kArea), "24.00");
        EXPECT_EQ(TextOf(dialog, id::kPerimeter), "28.00");
        Type(dialog, id::kDescription, "Main intake");
        Picture(dialog, "branch-dialog-rectangle");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.EditBranchData(branch));
  CBranchInputDataSet& stored = Branch(branch);
  EXPECT_EQ(stored.m_byType, 2);
  EXPECT_EQ(stored.m_dKFactor, 0.0185);
  EXPECT_EQ(stored.m_dWidth, 4.0);
  EXPECT_EQ(stored.m_dHeight, 3.0);
  EXPECT_EQ(stored.m_dParallelFactor, 2.0);
  EXPECT_EQ(stored.m_dArea, 24.0);
  EXPECT_EQ(stored.m_dPerimeter, 28.0);
  EXPECT_EQ(stored.m_strDescription, "Main intake");
}

TEST_F(AirwayDialogTest, AnAreaAboveItsLimitKeepsTheDialogOpenWithTheAreaSelected) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.AddBranch(3, 4);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Tick(dialog, id::kAutoArea, false);
        Type(dialog, id::kArea, "601");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          galv::test::Pump(50);
          auto* area = Control<wxTextCtrl>(dialog, id::kArea);
          EXPECT_EQ(dialog.FindFocus(), area);
          long from = 0, to = 0;
          area->GetSelection(&from, &to);
          EXPECT_EQ(to - from, 3);
          Picture(dialog, "branch-dialog-area-refused");
          Type(dialog, id::kArea, "60");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "branch-dialog-area-message");
  EXPECT_TRUE(doc.EditBranchData(branch));
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0 and 600.");
  EXPECT_EQ(Branch(branch).m_dArea, 60.0);
  EXPECT_EQ(Branch(branch).m_byAutoArea, 0);
}

TEST_F(AirwayDialogTest, AnArchShowsItsSearchedRibHeightAndItsPicture) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.AddBranch(1, 2);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Choose(dialog, id::kProfile, 2);
        Tick(dialog, id::kAutoArea, true);
        Tick(dialog, id::kAutoRibHeight, true);
        Type(dialog, id::kWidth, "4");
        Type(dialog, id::kArchHeight, "3");
        Type(dialog, id::kArchFactor, "93");
        EXPECT_TRUE(Shown(dialog, id::kArchHeight));
        EXPECT_FALSE(Shown(dialog, id::kRectangleHeight));
        EXPECT_EQ(TextOf(dialog, id::kRibHeight), "2.34");
        EXPECT_FALSE(Control<wxTextCtrl>(dialog, id::kRibHeight)->IsEnabled());
        Picture(dialog, "branch-dialog-arch");
        // Below what any ideal arch of these dimensions fills: the conflict shows.
        Type(dialog, id::kArchFactor, "85");
        EXPECT_TRUE(Shown(dialog, id::kConflict));
        Picture(dialog, "branch-dialog-arch-conflict");
        Type(dialog, id::kArchFactor, "93");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.EditBranchData(branch));
  CBranchInputDataSet& stored = Branch(branch);
  EXPECT_EQ(stored.m_nAirwayProfile, 2);
  EXPECT_NEAR(stored.m_dRibHeight, 2.343, 0.0005);
  EXPECT_NEAR(stored.m_dArea, 0.9301 * 12, 0.001);
}

TEST_F(AirwayDialogTest, EachTypeLaysTheDialogOut) {
  CGalvwinDoc& doc = OpenModel(0);
  const int branch = doc.AddBranch(1, 2);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        const char* pictures[] = {"branch-dialog-type-resistance", "branch-dialog-type-measured",
                                  "branch-dialog-type-kfactor", "branch-dialog-type-rperl"};
        for (int type = 0; type < 4; ++type) {
          Choose(dialog, id::kType, type);
          EXPECT_EQ(Shown(dialog, id::kResistance), type == 0) << type;
          EXPECT_EQ(Shown(dialog, id::kPressureDrop), type == 1) << type;
          EXPECT_EQ(Shown(dialog, id::kKFactor), type == 2) << type;
          EXPECT_EQ(Shown(dialog, id::kRPerL), type == 3) << type;
          EXPECT_EQ(Shown(dialog, id::kEquivalentLength), type == 2 || type == 3) << type;
          Picture(dialog, pictures[type]);
        }
        Choose(dialog, id::kProfile, 1);
        Type(dialog, id::kDiameter, "4");
        Type(dialog, id::kInvertHeight, "1");
        Picture(dialog, "branch-dialog-circle");
        Click(dialog, 2);
      },
      "");
  EXPECT_FALSE(doc.EditBranchData(branch));
}

TEST_F(AirwayDialogTest, TheTemplateDialogHandsBackItsMasksAndValues) {
  OpenModel(1);
  CTemplateDataDlgData data;
  data.units = 1;
  data.templateName = "Drift";
  data.type = 2;
  data.kFactor = 0.012;
  data.typeChoices = {"Resistance", "Pressure and quantity", "K factor", "R per length"};
  data.profileChoices = {"Rectangular", "Circular", "Arched"};
  data.width = 4;
  data.height = 3;
  data.autoArea = 1;
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_FALSE(dialog.FindWindow(WxId(id::kReverse)));
        Click(dialog, id::kApplyAll);
        EXPECT_TRUE(Control<wxCheckBox>(dialog, 1995)->GetValue());
        Choose(dialog, id::kNoteSelector, 2);
        EXPECT_TRUE(Shown(dialog, 1985));
        EXPECT_FALSE(Shown(dialog, 1983));
        Type(dialog, id::kTemplateName, "Drift 4 x 3");
        Tick(dialog, 1968, false);  // Length not applied
        Picture(dialog, "template-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_EQ(DoModalDialog(IDD_TEMPLATE_DATA_LAYOUT, data), IDOK);
  EXPECT_EQ(data.templateName, "Drift 4 x 3");
  EXPECT_EQ(static_cast<std::uint32_t>(data.apply), 0x3FFFFFFEu & ~(1u << 8));
  EXPECT_EQ(data.apply2, 31);
  EXPECT_EQ(data.area, 12.0);
}

}  // namespace
}  // namespace galv::test
