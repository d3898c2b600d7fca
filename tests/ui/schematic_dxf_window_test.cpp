// The schematic's DXF commands in the running program: a drawing opened by File Open, shown in
// its schematic and exported from there with the fire feature off (the file read back by an
// independent reader); a drawing imported into the open model from its schematic. With the fire
// feature on, as the program runs, neither command can be chosen.
#include <fstream>
#include <memory>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>

#include "app/main_frame.h"
#include "document/branch_area.h"
#include "windowkit/child_frame.h"
#include "document/galvwin_doc.h"
#include "importers/dxf_import_dialog_data.h"
#include "platform/resources/command_ids.h"
#include "schematic/dxf_select_dialog_data.h"
#include "schematic/ui/schematic_window.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/support/ezdxf_read_back.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

// The main frame's services with the fire feature off.
class FireOffMainFrame : public ForwardingMainFrame {
 public:
  bool IsSorvaEnabled() override { return false; }
};

class SchematicDxfWindowTest : public EditingDialogTest {
 protected:
  void TearDown() override {
    fireOff_.reset();
    EditingDialogTest::TearDown();
  }
  std::filesystem::path Drawing(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The layer dialog answered with that layer, drawn in SI units.
  void AnswerLayer(int layer, const std::string& picture) {
    HandleNextDialog(
        [layer, picture](wxDialog& dialog) {
          Choose(dialog, LoadDxfDialogData::kLayerCombo, layer);
          Choose(dialog, LoadDxfDialogData::kDrawingUnitsCombo, 1);
          if (!picture.empty()) Picture(dialog, picture);
          Click(dialog, 1);
        },
        "");
  }
  ui::CSchematicWindow* ShowSchematic() {
    Command(ID_VIEW_SCHEMATIC);
    galv::test::Pump(200);
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<ui::CSchematicWindow*>(frame->GetView()) : nullptr;
  }
  // Neither DXF command can be chosen while the fire feature is on; both once it is off.
  void TurnTheFireFeatureOff() {
    for (unsigned id : {ID_IMPORT_DXF, ID_EXPORT_DXF}) {
      std::string refusal;
      EXPECT_FALSE(ChooseAsUser(id, refusal)) << id;
    }
    fireOff_ = std::make_unique<FireOffMainFrame>();
    Pump();
    EXPECT_TRUE(CanChoose(ID_IMPORT_DXF));
    EXPECT_TRUE(CanChoose(ID_EXPORT_DXF));
  }

  std::unique_ptr<FireOffMainFrame> fireOff_;
};

TEST_F(SchematicDxfWindowTest, ADrawingOpenedByFileOpenIsExportedFromItsSchematic) {
  const std::filesystem::path drawing =
      Drawing("plan.dxf", DxfDrawingBuilder()
                              .Line("Ventilation", {0, 0, 0}, {100, 0, 0})
                              .Line("Ventilation", {100, 0, 0}, {100, 100, -30})
                              .Line("Ventilation", {100, 100, -30}, {250, 100, -30})
                              .Line("Services", {0, 50, 0}, {60, 50, 0})
                              .Text("Ventilation", 40, 10, 0, "Intake")
                              .Bytes());
  Start();
  HandleNextDialog(
      [](wxDialog& dialog) {
        Control<wxRadioBox>(dialog, 1212)->SetSelection(1);  // a metric model
        PressButton(dialog, wxID_OK);
      },
      "");
  AnswerLayer(0, "");  // "Ventilation", listed before "Services"
  files_.openAnswers.push_back(drawing);
  Command(ID_FILE_OPEN);
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->Branches().GetBranchCount(), 3);

  ui::CSchematicWindow* window = ShowSchematic();
  ASSERT_NE(window, nullptr);
  SaveSnapshot(&Frame(), "schematic-dxf-opened-drawing");
  TurnTheFireFeatureOff();

  const std::filesystem::path exported = dir_ / "exported.dxf";
  files_.pickAnswers.push_back(exported);
  using Select = DxfSelectDialogData;
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Export DXF Drawing");
        auto* parameters = Control<wxChoice>(dialog, Select::kParameterCombo);
        ASSERT_NE(parameters, nullptr);
        EXPECT_EQ(parameters->GetCount(), 9u);
        EXPECT_EQ(parameters->GetSelection(), 0);
        EXPECT_EQ(parameters->GetString(6), "Branch Number");
        EXPECT_FALSE(Control<wxCheckBox>(dialog, Select::kJunctionNumbersCheck)->GetValue());
        Choose(dialog, Select::kParameterCombo, 6);
        Tick(dialog, Select::kJunctionNumbersCheck, true);
        Picture(dialog, "schematic-dxf-export-dialog");
        Click(dialog, 1);
      },
      "");
  Command(ID_EXPORT_DXF);
  ASSERT_EQ(files_.picks.size(), 1u);
  EXPECT_TRUE(files_.picks[0].save);
  EXPECT_TRUE(files_.picks[0].confirmReplace);
  EXPECT_EQ(files_.picks[0].extension, ".dxf");

  const EzdxfReadBack read = ReadBackWithEzdxf(exported);
  ASSERT_TRUE(read.loaded) << read.output;
  // Three lines with their arrows and branch numbers on the drawing's layer, four junctions
  // with their numbers; the label of the new group.
  const std::map<std::pair<std::string, std::string>, int> counts = read.Counts();
  EXPECT_EQ(counts.at({"Ventilation", "LINE"}), 3) << read.output;
  EXPECT_EQ(counts.at({"Ventilation", "TEXT"}), 3 + 3) << read.output;
  EXPECT_EQ(counts.at({"Schematic", "CIRCLE"}), 4) << read.output;
  EXPECT_EQ(counts.at({"Schematic", "TEXT"}), 4) << read.output;
  // The groups' layers are declared, each with "text" after it; the junctions' is used
  // undeclared; the table counts 12.
  for (const std::string& layer : read.UsedLayers())
    EXPECT_EQ(read.DeclaredLayers().count(layer), layer == "schematic" ? 0u : 1u) << layer;
  EXPECT_EQ(read.tableCount, 12);
}

TEST_F(SchematicDxfWindowTest, ADrawingIsImportedIntoTheOpenModelFromItsSchematic) {
  CGalvwinDoc& doc = OpenModel(1);
  ui::CSchematicWindow* window = ShowSchematic();
  ASSERT_NE(window, nullptr);
  TurnTheFireFeatureOff();

  files_.pickAnswers.push_back(
      Drawing("level.dxf", DxfDrawingBuilder()
                               .Line("Level 2", {0, 0, -200}, {300, 0, -200})
                               .Line("Level 2", {300, 0, -200}, {300, 200, -200})
                               .Line("Level 2", {300, 200, -200}, {0, 0, -200})
                               .Text("Level 2", 150, 20, 0, "Workshop")
                               .Bytes()));
  AnswerLayer(0, "schematic-dxf-import-layer");
  Command(ID_IMPORT_DXF);
  ASSERT_EQ(files_.picks.size(), 1u);
  EXPECT_FALSE(files_.picks[0].save);
  galv::test::Pump(200);
  SaveSnapshot(&Frame(), "schematic-dxf-imported");

  EXPECT_EQ(doc.Branches().GetBranchCount(), 3);
  // The schematic shows what was added: its branches, junctions and label.
  CSchematicView& view = window->GetSchematicView();
  EXPECT_EQ(view.Branches().Size(), 3u);
  EXPECT_EQ(view.Junctions().size(), 3u);
  ASSERT_EQ(view.Labels().All().size(), 1u);
  EXPECT_EQ(view.Labels().All()[0].label.text, "Workshop");
}

}  // namespace
}  // namespace galv::test
