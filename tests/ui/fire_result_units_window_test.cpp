// The fire result dialogs of a branch in the program's own windows, chosen from the branch's
// menu as a user opens it with a right click: its critical conditions from the schematic show
// the temperature of the branch's record (in the model's units), from the 3-D view the stored
// one (as the kernel wrote it), the headloss as the kernel wrote it, each with its unit beside it,
// in fields wide enough for them; its fume front shows its position and temperature in the
// model's units, its heat and contaminant parameters their flows and heats as the kernel wrote
// them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "dialogs/fire_record_forms.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/branch_menu_choice.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"
#include "view3d/ui/view3d_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

namespace fr = fire_record_ids;

// What the branch's critical-conditions dialog showed.
struct CriticalShown {
  std::string airway, temperature, unit, headloss, headlossUnit;
  bool fits = false;  // the values' fields and their units' labels hold their whole texts
};

class FireResultUnitsWindowTest : public TableWindowTest {
 protected:
  // A metric model of three level branches 200 long, 100 apart: A from (0, 0) east to (200, 0),
  // B 100 north of it, C 100 south; with the results of a fire run of two time steps in which
  // B (airway 2) is in a critical condition at step 1, at 82 °F as the kernel wrote it, and
  // holds the fume front 100 ft from its From end at 212 °F, and the kernel was given a source
  // in B of 2119 ft³/min (1 m³/s) at 28435 Btu/min (500 kW). Saved, opened through File Open;
  // the same model in imperial units when asked.
  CGalvwinDoc* OpenModelWithResults(bool imperial = false) {
    const std::filesystem::path path = dir_ / (imperial ? "imperial.gmd" : "critical.gmd");
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      if (imperial) {
        EXPECT_TRUE(doc.Tables().GetModelInfoSet()->SetUnits(0));
      }
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES (1, 0, 0, 0, -1, 7, 1),"
          " (2, 200, 0, 0, -1, 7, 2), (3, 0, 100, 0, -1, 7, 3), (4, 200, 100, 0, -1, 7, 4),"
          " (5, 0, -100, 0, -1, 7, 5), (6, 200, -100, 0, -1, 7, 6)");
      doc.Tables().GetJunctionDataSet()->Rescan();
      model.AddBranch(1, 2);
      b_ = model.AddBranch(3, 4);
      model.AddBranch(5, 6);
      doc.GetDatabase()->Execute(
          "UPDATE [BranchData] SET [Width] = 20, [Height] = 20, [Area] = 400");
      for (int airway = 1; airway <= 3; ++airway)
        for (int step = 0; step <= 2; ++step)
          doc.GetDatabase()->Execute(
              "INSERT INTO [SorvaPhaseData] ([AirwayID], [Time Index], [Airflow]) VALUES (" +
              FormatInt(airway) + ", " + FormatInt(step) + ", 10)");
      doc.GetDatabase()->Execute(
          "UPDATE [SorvaPhaseData] SET [Airway Critical Condition] = 1, [ACC FromID] = 3,"
          " [ACC ToID] = 4, [ACC CH4 Pct] = 1.5, [ACC Temperature] = 82, [ACC Headloss] = 0.5"
          " WHERE [AirwayID] = 2 AND [Time Index] = 1");
      doc.GetDatabase()->Execute(
          "UPDATE [SorvaPhaseData] SET [Is Fume Front] = 1, [FFD FromID] = 3, [FFD Position] = 100,"
          " [FFD Temperature] = 212 WHERE [AirwayID] = 2 AND [Time Index] = 1");
      doc.GetDatabase()->Execute(
          "INSERT INTO [SorvaFumeFrontData] ([AirwayID], [From], [Time Index], [Position],"
          " [Temp]) VALUES (2, 3, 1, 100, 212)");
      doc.GetDatabase()->Execute(
          "INSERT INTO [SorvaHeatContamParamData] ([AirwayID], [FixedFlux], [FixedPctConc],"
          " [FixedHeat], [O2RichPctO2], [FuelRichFumes], [FuelRichHeat], [LeadingT], [RefQ])"
          " VALUES (2, 2119, 2.5, 28435, 21, 3, 46, 10, 1059)");
      doc.SetMiscInt("Max Time Index", 2, true);
      doc.SetMiscInt("Sorva Time Incr", 15, true);
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    // The model just opened (the last of those open).
    const auto documents = App().GetDocuments();
    return documents.empty() ? nullptr : dynamic_cast<CGalvwinDoc*>(documents.back());
  }
  // The active window's view, of type T.
  template <class T>
  T* ActiveView() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<T*>(frame->GetView()) : nullptr;
  }
  // Results by time step from the menu, then the next step: step 1.
  void ShowStepOne() {
    Command(ID_FIRE_RESULT_MODE1);
    Command(ID_TIME_INDEX_NEXT);
    galv::test::Pump(100);
  }
  // A right click at a point of the view's window and the branch menu's item `command` chosen
  // (branch_menu_choice.h); the dialog it opens is read by `read` and saved as `picture`.
  void ChooseFromBranchMenuAt(wxWindow& window, const wxPoint& at, unsigned command,
                              const std::function<void(wxDialog&)>& read,
                              const std::string& picture) {
    HandleNextDialog(
        [&](wxDialog& dialog) {
          read(dialog);
          EXPECT_EQ(TextsCutShort(dialog), std::vector<std::string>()) << picture;
          PressButton(dialog, wxID_OK);
        },
        picture);
    const std::size_t dialogsBefore = shownDialogs.size();
    EXPECT_TRUE(galv::test::ChooseFromBranchMenuAt(window, at, command, picture));
    EXPECT_EQ(shownDialogs.size(), dialogsBefore + 1) << picture << ": no dialog";
  }
  // The branch's critical conditions chosen so.
  CriticalShown ChooseCriticalConditionsAt(wxWindow& window, const wxPoint& at,
                                           const std::string& picture) {
    CriticalShown shown;
    ChooseFromBranchMenuAt(
        window, at, ID_BRANCH_CRITICAL_CONDITIONS,
        [&](wxDialog& dialog) {
          shown.airway = TextOf(dialog, fr::kBranchAirway);
          shown.temperature = TextOf(dialog, fr::kBranchTemperature);
          shown.unit = TextOf(dialog, fr::kBranchTemperatureUnit);
          shown.headloss = TextOf(dialog, fr::kBranchHeadloss);
          shown.headlossUnit = TextOf(dialog, fr::kBranchHeadlossUnit);
          shown.fits = Holds(dialog, fr::kBranchTemperature, shown.temperature) &&
                       Holds(dialog, fr::kBranchTemperatureUnit, shown.unit) &&
                       Holds(dialog, fr::kBranchHeadloss, shown.headloss) &&
                       Holds(dialog, fr::kBranchHeadlossUnit, shown.headlossUnit);
        },
        picture);
    return shown;
  }
  static std::string TextOf(wxDialog& dialog, unsigned id) {
    wxWindow* control = dialog.FindWindow(WxId(id));
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().utf8_string();
    return control != nullptr ? control->GetLabel().utf8_string() : std::string("(no control)");
  }
  // Whether the control's client area is wide enough for the text in its font.
  static bool Holds(wxDialog& dialog, unsigned id, const std::string& text) {
    wxWindow* control = dialog.FindWindow(WxId(id));
    if (control == nullptr) return false;
    const int width = control->GetTextExtent(wxString::FromUTF8(text)).GetWidth();
    const bool holds = width <= control->GetClientSize().GetWidth();
    EXPECT_TRUE(holds) << "control " << id << " is " << control->GetClientSize().GetWidth()
                       << " wide for \"" << text << "\" of " << width;
    return holds;
  }

  std::int32_t b_ = 0;
};

// A branch's critical temperature shows the kernel's Fahrenheit ("82") in the 3-D view and
// Celsius with its significant digits in the schematic, each with its unit, whole in its field.
TEST_F(FireResultUnitsWindowTest, TheBranchsTemperatureShowsAsEachViewGivesIt) {
  Start();
  CGalvwinDoc* doc = OpenModelWithResults();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->GetUnits(), 1);
  const std::string stored =
      QueryText(*doc->GetDatabase(),
                "SELECT [ACC Temperature] FROM [SorvaPhaseData] WHERE [AirwayID] = 2 AND"
                " [Time Index] = 1");

  // The schematic (View > Schematic) at step 1: a right click on the middle of B.
  Command(ID_VIEW_SCHEMATIC);
  galv::test::Pump(200);
  auto* schematic = ActiveView<ui::CSchematicWindow>();
  ASSERT_NE(schematic, nullptr);
  ShowStepOne();
  CSchematicView& plan = schematic->GetSchematicView();
  ASSERT_EQ(plan.Marks().timeIndex, 1);
  const DevicePoint onB = plan.Transform().ToDevice(100, 100);
  const CriticalShown fromSchematic = ChooseCriticalConditionsAt(
      *schematic, wxPoint(onB.x, onB.y), "fire-units-schematic-branch-critical");
  EXPECT_EQ(plan.Marks().currentBranch, b_);

  // The 3-D view (View > 3-D View) at step 1: a right click on the middle of B.
  Command(ID_VIEW_3D);
  galv::test::Pump(300);
  auto* visual = ActiveView<ui::CVisualWindow>();
  ASSERT_NE(visual, nullptr);
  ShowStepOne();
  CVisualView& view = visual->GetVisualView();
  ASSERT_EQ(view.Fire().State().timeIndex, 1);
  visual->Render();
  const SceneOrigin& o = view.Origin();
  const VisualCamera::WindowPoint p = view.Camera().Project(C3DVector(
      static_cast<float>(100 - o.x), static_cast<float>(100 - o.y), static_cast<float>(0 - o.z)));
  ASSERT_TRUE(p.visible);
  const CriticalShown fromThreeD =
      ChooseCriticalConditionsAt(*visual, wxPoint(static_cast<int>(p.x), static_cast<int>(p.y)),
                                 "fire-units-3d-branch-critical");

  // The schematic: 82 °F in °C; the 3-D view: the stored 82 °F. The headloss as the kernel
  // wrote it, from both.
  EXPECT_EQ(fromSchematic.temperature, "27.7777777777778");
  EXPECT_EQ(fromSchematic.unit, "(\u00b0C)");
  EXPECT_EQ(fromThreeD.temperature, "82");
  EXPECT_EQ(fromThreeD.unit, "(\u00b0F)");
  for (const CriticalShown& shown : {fromSchematic, fromThreeD}) {
    EXPECT_EQ(shown.airway, "2");
    EXPECT_EQ(shown.headloss, "0.5");
    EXPECT_EQ(shown.headlossUnit, "(in. w.g.)");
    EXPECT_TRUE(shown.fits);
  }
  // Only shown: the stored result keeps the kernel's value.
  EXPECT_EQ(stored, "82.0");
  EXPECT_EQ(QueryText(*doc->GetDatabase(),
                      "SELECT [ACC Temperature] FROM [SorvaPhaseData] WHERE [AirwayID] = 2 AND"
                      " [Time Index] = 1"),
            stored);
}

// The fume front's position and temperature show in the model's units, with one decimal and
// their units.
TEST_F(FireResultUnitsWindowTest, TheFumeFrontsPositionAndTemperatureShowWithUnits) {
  Start();
  CGalvwinDoc* doc = OpenModelWithResults();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_SCHEMATIC);
  galv::test::Pump(200);
  auto* schematic = ActiveView<ui::CSchematicWindow>();
  ASSERT_NE(schematic, nullptr);
  ShowStepOne();
  const DevicePoint onB = schematic->GetSchematicView().Transform().ToDevice(100, 100);
  std::string position, positionUnit, temperature, temperatureUnit;
  ChooseFromBranchMenuAt(
      *schematic, wxPoint(onB.x, onB.y), ID_SHOW_FUME_FRONT,
      [&](wxDialog& dialog) {
        position = TextOf(dialog, fr::kFumePosition);
        positionUnit = TextOf(dialog, fr::kFumePositionUnit);
        temperature = TextOf(dialog, fr::kFumeTemperature);
        temperatureUnit = TextOf(dialog, fr::kFumeTemperatureUnit);
      },
      "fire-units-schematic-fume-front");
  EXPECT_EQ(position, "30.5");
  EXPECT_EQ(positionUnit, "(m)");
  EXPECT_EQ(temperature, "100.0");
  EXPECT_EQ(temperatureUnit, "(\u00b0C)");
}

// The heat and contaminant parameters show the kernel's ft³/min and Btu/min on either model
// ("2119" for 1 m³/s, "28435" for 500 kW), with those units.
TEST_F(FireResultUnitsWindowTest, TheSourcesFlowsAndHeatsShowInTheKernelsUnits) {
  Start();
  const struct {
    bool imperial;
    std::vector<std::string> shown;  // each value with its unit
  } cases[] = {
      {false, {"2119 (ft\u00b3/min)", "28435 (Btu/min)", "46 (Btu/min)", "1059 (ft\u00b3/min)"}},
      {true, {"2119 (ft\u00b3/min)", "28435 (Btu/min)", "46 (Btu/min)", "1059 (ft\u00b3/min)"}},
  };
  const unsigned first = fr::kHeatFirst;
  const std::pair<unsigned, unsigned> measures[] = {{first, fr::kHeatFluxUnit},
                                                    {first + 2, fr::kHeatFixedHeatUnit},
                                                    {first + 5, fr::kHeatFuelRichHeatUnit},
                                                    {first + 7, fr::kHeatRefQUnit}};
  for (const auto& c : cases) {
    const std::string name = c.imperial ? "imperial" : "metric";
    CGalvwinDoc* doc = OpenModelWithResults(c.imperial);
    ASSERT_NE(doc, nullptr) << name;
    ASSERT_EQ(doc->GetUnits(), c.imperial ? 0 : 1);
    Command(ID_VIEW_SCHEMATIC);
    galv::test::Pump(200);
    auto* schematic = ActiveView<ui::CSchematicWindow>();
    ASSERT_NE(schematic, nullptr) << name;
    ShowStepOne();
    const DevicePoint onB = schematic->GetSchematicView().Transform().ToDevice(100, 100);
    // Each value with its unit, as the dialog shows them; whether every one fits.
    std::vector<std::string> shown;
    bool fits = true;
    ChooseFromBranchMenuAt(
        *schematic, wxPoint(onB.x, onB.y), ID_SHOW_HEAT_CONTAM,
        [&](wxDialog& dialog) {
          for (const auto& [value, unit] : measures) {
            shown.push_back(TextOf(dialog, value) + " " + TextOf(dialog, unit));
            fits = Holds(dialog, value, TextOf(dialog, value)) &&
                   Holds(dialog, unit, TextOf(dialog, unit)) && fits;
          }
        },
        "fire-units-" + name + "-heat-contam");
    EXPECT_EQ(shown, c.shown) << name;
    EXPECT_TRUE(fits) << name;
  }
}

}  // namespace
}  // namespace galv::test
