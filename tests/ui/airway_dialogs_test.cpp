// The branch data dialog in a window, opened by the document's branch edit on an open model,
// and the template data dialog through the dialog seam.
#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "dialogs/airway_dialog_ids.h"
#include "dialogs/ui/grid_dialogs.h"
#include "document/branch_area.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/template_dialog_data.h"
#include "platform/host/dialogs.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace aid = airway_ids;

class AirwayDialogTest : public EditingDialogTest {
 protected:
  // The stored branch.
  CBranchInputDataSet& Branch(int branch) {
    CBranchInputDataSet* set = Doc().Tables().GetBranchInputDataSet();
    EXPECT_TRUE(set->FindBranch(branch));
    return *set;
  }
  static bool Shown(wxDialog& dialog, unsigned control) {
    wxWindow* window = dialog.FindWindow(WxId(control));
    return window != nullptr && window->IsShown();
  }
  // The dialog has opened with the focus in the description and no text of it selected: what the
  // dialog shows once the window system has given the focus and the windows have settled.
  static void ExpectTheDescriptionFocusedNothingSelected(wxDialog& dialog) {
    wxWindow* description = dialog.FindWindow(WxId(aid::kDescription));
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == description; }));
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), description);
    EXPECT_EQ(SelectedTexts(dialog), std::vector<std::string>{});
  }
};

TEST_F(AirwayDialogTest, TypedDimensionsReachTheBranchWithTheirAreaAndPerimeter) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(12, 15);
  ASSERT_GT(branch, 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, aid::kFrom), "12");
        EXPECT_EQ(TextOf(dialog, aid::kTo), "15");
        Choose(dialog, aid::kType, 2);
        EXPECT_TRUE(Shown(dialog, aid::kKFactor));
        EXPECT_FALSE(Shown(dialog, aid::kResistance));
        Type(dialog, aid::kKFactor, "0.0185");
        Choose(dialog, aid::kProfile, 0);
        Tick(dialog, aid::kAutoArea, true);
        Type(dialog, aid::kWidth, "4");
        Type(dialog, aid::kRectangleHeight, "3");
        Type(dialog, aid::kParallelFactor, "2");
        EXPECT_EQ(TextOf(dialog, aid::kArea), "24.00");
        EXPECT_EQ(TextOf(dialog, aid::kPerimeter), "28.00");
        Type(dialog, aid::kDescription, "Main intake");
        Picture(dialog, "branch-dialog-rectangle");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.Branches().EditBranchData(branch));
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
  const int branch = doc.Branches().AddBranch(3, 4);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Tick(dialog, aid::kAutoArea, false);
        Type(dialog, aid::kArea, "601");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          auto* area = Control<wxTextCtrl>(dialog, aid::kArea);
          // The focus and the selection together, as the window system gives the focus back
          // from the message and the dialog selects the area again after it.
          long from = 0, to = 0;
          PumpUntil([&] {
            area->GetSelection(&from, &to);
            return dialog.FindFocus() == area && to - from == 3;
          });
          Settle();
          EXPECT_EQ(dialog.FindFocus(), area);
          area->GetSelection(&from, &to);
          EXPECT_EQ(to - from, 3);
          Picture(dialog, "branch-dialog-area-refused");
          Type(dialog, aid::kArea, "60");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "branch-dialog-area-message");
  EXPECT_TRUE(doc.Branches().EditBranchData(branch));
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0 and 600.");
  EXPECT_EQ(Branch(branch).m_dArea, 60.0);
  EXPECT_EQ(Branch(branch).m_byAutoArea, 0);
}

TEST_F(AirwayDialogTest, JunctionsAnotherBranchJoinsAreRefused) {
  CGalvwinDoc& doc = OpenModel(0);
  const int branch = doc.Branches().AddBranch(12, 15);
  ASSERT_GT(doc.Branches().AddBranch(20, 12), 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Type(dialog, aid::kTo, "20");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          EXPECT_EQ(TextOf(dialog, aid::kTo), "15");
          Click(dialog, 2);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "branch-dialog-pair-taken");
  EXPECT_FALSE(doc.Branches().EditBranchData(branch));
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_NE(shownDialogs[1].message.find("already joins"), std::string::npos);
  EXPECT_EQ(Branch(branch).m_nTo, 15);
}

TEST_F(AirwayDialogTest, AnArchShowsItsSearchedRibHeightAndItsPicture) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(1, 2);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Choose(dialog, aid::kProfile, 2);
        // The arch's percent label after a change to the arch, and its factor without decimals.
        EXPECT_EQ(TextOf(dialog, 1941), "( % )");
        EXPECT_EQ(TextOf(dialog, aid::kArchFactor), "93");
        Tick(dialog, aid::kAutoArea, true);
        Tick(dialog, aid::kAutoRibHeight, true);
        Type(dialog, aid::kWidth, "4");
        Type(dialog, aid::kArchHeight, "3");
        Type(dialog, aid::kArchFactor, "93");
        EXPECT_TRUE(Shown(dialog, aid::kArchHeight));
        EXPECT_FALSE(Shown(dialog, aid::kRectangleHeight));
        EXPECT_EQ(TextOf(dialog, aid::kRibHeight), "2.34");
        EXPECT_FALSE(Control<wxTextCtrl>(dialog, aid::kRibHeight)->IsEnabled());
        Picture(dialog, "branch-dialog-arch");
        // Below what any ideal arch of these dimensions fills: the conflict shows.
        Type(dialog, aid::kArchFactor, "85");
        EXPECT_TRUE(Shown(dialog, aid::kConflict));
        Picture(dialog, "branch-dialog-arch-conflict");
        Type(dialog, aid::kArchFactor, "93");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.Branches().EditBranchData(branch));
  CBranchInputDataSet& stored = Branch(branch);
  EXPECT_EQ(stored.m_nAirwayProfile, 2);
  EXPECT_NEAR(stored.m_dRibHeight, 2.343, 0.0005);
  EXPECT_NEAR(stored.m_dArea, 0.9301 * 12, 0.001);
}

TEST_F(AirwayDialogTest, EachTypeLaysTheDialogOut) {
  CGalvwinDoc& doc = OpenModel(0);
  const int branch = doc.Branches().AddBranch(1, 2);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        const char* pictures[] = {"branch-dialog-type-resistance", "branch-dialog-type-measured",
                                  "branch-dialog-type-kfactor", "branch-dialog-type-rperl"};
        for (int type = 0; type < 4; ++type) {
          Choose(dialog, aid::kType, type);
          EXPECT_EQ(Shown(dialog, aid::kResistance), type == 0) << type;
          EXPECT_EQ(Shown(dialog, aid::kPressureDrop), type == 1) << type;
          EXPECT_EQ(Shown(dialog, aid::kKFactor), type == 2) << type;
          EXPECT_EQ(Shown(dialog, aid::kRPerL), type == 3) << type;
          EXPECT_EQ(Shown(dialog, aid::kEquivalentLength), type == 2 || type == 3) << type;
          Picture(dialog, pictures[type]);
        }
        Choose(dialog, aid::kProfile, 1);
        Type(dialog, aid::kDiameter, "4");
        Type(dialog, aid::kInvertHeight, "1");
        Picture(dialog, "branch-dialog-circle");
        Click(dialog, 2);
      },
      "");
  EXPECT_FALSE(doc.Branches().EditBranchData(branch));
}

// The cross-section picture as the dialog draws it: the square of its control framed black on
// its first and last pixel, the profile 10 pixels inside (the drawing stopped a pixel short of
// that on the right and at the bottom); a circle whose invert height reaches its diameter is
// drawn with the conflict shown beside it (it used to vanish).
TEST_F(AirwayDialogTest, TheCrossSectionFillsTheSquareOfItsControlTenPixelsInside) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(1, 2);
  HandleNextDialog(
      [](wxDialog& dialog) {
        wxWindow* control = dialog.FindWindow(WxId(aid::kPicture));
        ASSERT_NE(control, nullptr);
        const wxSize size = control->GetClientSize();
        const int side = std::min(size.x, size.y);
        const int middle = side / 2;
        ASSERT_GT(side, 40);
        const auto white = [](const wxImage& image, int x, int y) {
          return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 &&
                 image.GetBlue(x, y) == 255;
        };
        const auto dark = [](const wxImage& image, int x, int y) {
          return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 &&
                 image.GetBlue(x, y) < 128;
        };
        // 4 wide and 3 high: the rectangle spans the drawing width.
        Choose(dialog, aid::kProfile, 0);
        Type(dialog, aid::kWidth, "4");
        Type(dialog, aid::kRectangleHeight, "3");
        wxImage drawn;
        EXPECT_TRUE(PumpUntil([&] {
          drawn = DrawnImage(control);
          return drawn.IsOk() && dark(drawn, 10, middle);
        }));
        ASSERT_TRUE(drawn.IsOk());
        EXPECT_TRUE(dark(drawn, 0, middle));
        EXPECT_TRUE(white(drawn, 1, middle));
        EXPECT_TRUE(white(drawn, side - 2, middle));
        EXPECT_TRUE(dark(drawn, side - 1, middle));
        EXPECT_TRUE(white(drawn, 9, middle));
        EXPECT_TRUE(dark(drawn, 10, middle));
        EXPECT_TRUE(dark(drawn, side - 11, middle));
        EXPECT_TRUE(white(drawn, side - 10, middle));
        // 3 of 4 high, centred: the top edge at the middle less half of trunc(3 / 4 x drawing).
        const int top = middle - (side - 20) * 3 / 4 / 2;
        EXPECT_TRUE(dark(drawn, middle, top));
        EXPECT_TRUE(white(drawn, middle, top - 1));

        Choose(dialog, aid::kProfile, 1);
        Type(dialog, aid::kDiameter, "4");
        Type(dialog, aid::kInvertHeight, "4");
        EXPECT_TRUE(PumpUntil([&] { return Shown(dialog, aid::kConflict); }));
        Settle();
        ASSERT_TRUE(Shown(dialog, aid::kConflict));
        const wxImage conflict = DrawnImage(control);
        ASSERT_TRUE(conflict.IsOk());
        // The circle inscribed in the drawing square: its leftmost, rightmost, highest and lowest
        // pixels, and nothing outside them.
        EXPECT_TRUE(dark(conflict, 10, middle));
        EXPECT_TRUE(dark(conflict, side - 11, middle));
        EXPECT_TRUE(dark(conflict, middle, 10));
        EXPECT_TRUE(dark(conflict, middle, side - 11));
        EXPECT_TRUE(white(conflict, 9, middle));
        EXPECT_TRUE(white(conflict, side - 10, middle));
        EXPECT_TRUE(white(conflict, middle, 9));
        EXPECT_TRUE(white(conflict, middle, side - 10));
        EXPECT_TRUE(white(conflict, middle, middle)) << "no floor across it";
        Click(dialog, 2);
      },
      "");
  EXPECT_FALSE(doc.Branches().EditBranchData(branch));
}

TEST_F(AirwayDialogTest, ANewTemplateIsNamedAndEditedThroughItsDialogs) {
  CGalvwinDoc& doc = OpenModel(1);
  // The name of the new template.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Type(dialog, 355, "Drift 4 x 3");
        Picture(dialog, "template-title-dialog");
        Click(dialog, 1);
      },
      "");
  const std::int32_t id = doc.Templates().NewTemplateFromBranch(-1, false);
  ASSERT_GT(id, 0);
  CBranchTemplateDataSet& templates = *doc.Tables().GetBranchTemplateDataSet();
  ASSERT_TRUE(templates.FindTemplate(id));
  EXPECT_EQ(templates.m_strTemplateName, "Drift 4 x 3");
  // Its values and what it applies.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, aid::kTemplateName), "Drift 4 x 3");
        // A template edited opens with the focus in its description.
        ExpectTheDescriptionFocusedNothingSelected(dialog);
        EXPECT_EQ(dialog.FindWindow(WxId(aid::kReverse)), nullptr);
        Click(dialog, aid::kApplyNone);
        // The template applies (and keeps) its description, type, K factor and CH4 emission rate.
        Tick(dialog, 1974, true);
        Tick(dialog, 1976, true);
        Tick(dialog, 1995, true);
        Tick(dialog, 1999, true);
        Choose(dialog, aid::kType, 2);
        Type(dialog, aid::kKFactor, "0.012");
        Type(dialog, aid::kDescription, "Standard drift");
        Choose(dialog, aid::kNoteSelector, 2);
        EXPECT_TRUE(Shown(dialog, 1985));
        EXPECT_FALSE(Shown(dialog, 1983));
        Picture(dialog, "template-dialog");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.Templates().EditTemplateData(id));
  ASSERT_TRUE(templates.FindTemplate(id));
  EXPECT_EQ(templates.m_strDescription, "Standard drift");
  EXPECT_EQ(templates.m_byType, 2);
  EXPECT_EQ(templates.m_dKFactor, 0.012);
  EXPECT_EQ(static_cast<std::uint32_t>(templates.m_nApply), (1u << 1) | (1u << 2) | (1u << 6));
  EXPECT_EQ(templates.m_nApply2, 1 << 3);
}

// Every road opens the branch dialog and the template dialog alike: the focus in the description,
// no text selected. The template dialog once opened with its name (its first field) selected, and
// either dialog with the whole description selected as it took the focus.
TEST_F(AirwayDialogTest, EveryRoadOpensItsDialogInTheDescriptionWithNothingSelected) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(12, 15);
  ASSERT_GT(branch, 0);
  ASSERT_GT(doc.Branches().SetBranchCellText("Description", branch, "Main intake"), 0);
  std::vector<std::string> opened;
  const auto look = [&](wxDialog& dialog, const std::string& road) {
    SCOPED_TRACE(road);
    opened.push_back(road);
    EXPECT_EQ(TextOf(dialog, aid::kDescription), "Main intake");
    ExpectTheDescriptionFocusedNothingSelected(dialog);
  };
  // Edit Branch, then Make Template from its dialog.
  HandleNextDialog(
      [&](wxDialog& dialog) {
        look(dialog, "edit branch");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, aid::kMakeTemplate);
          Click(dialog, 2);
        });
      },
      "");
  HandleNextDialog(
      [&](wxDialog& dialog) {
        look(dialog, "make template");
        Click(dialog, 1);
      },
      "");
  EXPECT_FALSE(doc.Branches().EditBranchData(branch));
  // New Template from a branch of a table or drawing, then Edit Template Data.
  HandleNextDialog(
      [&](wxDialog& dialog) {
        look(dialog, "new template");
        Click(dialog, 1);
      },
      "");
  doc.Templates().NewTemplate(branch);
  std::vector<std::int32_t> ids;
  doc.Tables().GetBranchTemplateDataSet()->GetTemplateIDsByRow(ids);
  ASSERT_EQ(ids.size(), 2u);
  HandleNextDialog(
      [&](wxDialog& dialog) {
        look(dialog, "edit template data");
        Click(dialog, 2);
      },
      "");
  doc.Templates().EditTemplateData(ids[0]);
  EXPECT_EQ(opened, (std::vector<std::string>{"edit branch", "make template", "new template",
                                              "edit template data"}));
}

TEST_F(AirwayDialogTest, ATemplateMadeFromTheBranchAndAppliedBackThroughTheChooser) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(12, 15);
  // Make Template: the template dialog opens on the new template, named after the junctions.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Type(dialog, aid::kDescription, "Made here");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, aid::kMakeTemplate);
          Click(dialog, 2);
        });
      },
      "");
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, aid::kTemplateName), "Made from Branch 12/15");
        EXPECT_EQ(TextOf(dialog, aid::kDescription), "Made here");
        Type(dialog, aid::kDescription, "From the template");
        Click(dialog, 1);
      },
      "");
  EXPECT_FALSE(doc.Branches().EditBranchData(branch));
  std::vector<std::int32_t> ids;
  doc.Tables().GetBranchTemplateDataSet()->GetTemplateIDsByRow(ids);
  ASSERT_EQ(ids.size(), 1u);
  // Apply Template: the chooser, then the template's values in the dialog.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        dialog.CallAfter([this, &dialog] {
          Click(dialog, aid::kApplyTemplate);
          EXPECT_EQ(TextOf(dialog, aid::kDescription), "From the template");
          Click(dialog, 1);
        });
      },
      "");
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_FALSE(dialog.FindWindow(WxId(744))->IsShown());  // no count from this dialog
        Picture(dialog, "select-template-dialog");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.Branches().EditBranchData(branch));
  EXPECT_EQ(Branch(branch).m_strDescription, "From the template");
}

TEST_F(AirwayDialogTest, TheLibraryButtonHandsOverAndTheChosenValueComesBack) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(1, 2);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Choose(dialog, aid::kType, 3);
        dialog.CallAfter([this, &dialog] {
          Click(dialog, aid::kSelectRPerL);
          EXPECT_EQ(TextOf(dialog, aid::kRPerL), "0.75000");
          Click(dialog, 1);
        });
      },
      "");
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& library = dynamic_cast<CSelectKFactorDlg&>(dialog);
        library.Grid()->SetCurrentCell(1, 1);
        library.Grid()->EnableCellEditControl();
        library.Grid()->SetEditText("0.75");
        Click(dialog, 1);
      },
      "");
  EXPECT_TRUE(doc.Branches().EditBranchData(branch));
  EXPECT_EQ(Branch(branch).m_dRPerL, 0.75);
  EXPECT_EQ(Branch(branch).m_byType, 3);
}

}  // namespace
}  // namespace galv::test
