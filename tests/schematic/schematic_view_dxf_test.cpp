// The schematic's DXF commands: enabled only while the fire feature is off; the export's file
// dialog, its parameter dialog and the file written with the view's display settings, message
// 868 for a model without branches, Cancel in the file dialog ending the export and Cancel in
// the parameter dialog going on with its first values; the import of a drawing's layer
// into the open model in one batch this view sends, the view and the other views reloaded.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/change_records.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "importers/dxf_import_dialog_data.h"
#include "importers/dxf_export.h"
#include "importers/dxf_import.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/resources/command_ids.h"
#include "schematic/dxf_select_dialog_data.h"
#include "schematic/schematic_strings.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

class FireFlagMainFrame : public ForwardingMainFrame {
 public:
  bool IsSorvaEnabled() override { return sorvaEnabled; }
  bool sorvaEnabled = false;
};

// The batches the document sends to another window of the model: their sender and the kinds of
// their records.
class BatchRecorder : public CViewBase {
 public:
  explicit BatchRecorder(CDocumentBase& doc) : doc_(doc) { doc_.AddView(this); }
  ~BatchRecorder() override { doc_.RemoveView(this); }
  void OnUpdate(CViewBase*, long, CObject* object) override {
    if (const auto* batch = dynamic_cast<const CKTRMultiAction*>(object)) {
      senders.push_back(batch->m_pSender);
      std::vector<int> kinds;
      for (int i = 0; i < batch->GetSize(); ++i) kinds.push_back(batch->GetAt(i)->m_nKind);
      records.push_back(kinds);
    }
  }
  std::vector<CViewBase*> senders;
  std::vector<std::vector<int>> records;

 private:
  CDocumentBase& doc_;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// How many entities of each "TYPE|layer" the drawing's ENTITIES section holds.
std::map<std::string, int> EntityCounts(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::map<std::string, int> counts;
  bool inEntities = false;
  std::string type;
  auto close = [&](std::string layer) {
    if (inEntities && !type.empty()) ++counts[type + "|" + layer];
    type.clear();
  };
  std::string layer;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::stoi(lines[i]);
    const std::string& value = lines[i + 1];
    if (code == 0) {
      close(layer);
      layer.clear();
      if (value == "ENDSEC") inEntities = false;
      if (inEntities) type = value;
    } else if (code == 2 && value == "ENTITIES") {
      inEntities = true;
    } else if (code == 8) {
      layer = value;
    }
  }
  return counts;
}

class SchematicViewDxfTest : public SchematicViewTest {
 protected:
  void SetUp() override { RegisterDxfImporter(); }

  SchematicCommandState State(unsigned id) {
    SchematicCommandState state;
    EXPECT_TRUE(view_->OnUpdateCommand(id, state)) << id;
    return state;
  }
  std::filesystem::path Drawing(const std::string& bytes) {
    const std::filesystem::path path = files_.path() / "drift.dxf";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The parameter dialog answered with OK and these entries, after checking how it opened.
  void AnswerSelect(int parameterIndex, bool junctionNumbers) {
    host_.ExpectDialog<DxfSelectDialogData>(IDD_DXF_SELECT, [=](DxfSelectDialogData& data) {
      EXPECT_EQ(data.parameterIndex, 0);
      EXPECT_FALSE(data.junctionNumbers);
      data.parameterIndex = parameterIndex;
      data.junctionNumbers = junctionNumbers;
      return static_cast<int>(IDOK);
    });
  }
  // The layer dialog answered with the first layer, drawn in the model's units.
  void AnswerFirstLayer() {
    host_.ExpectDialog<LoadDxfDialogData>(IDD_LOAD_DXF, [](LoadDxfDialogData& data) {
      data.layer = 0;
      data.drawingUnits = 1;
      return static_cast<int>(IDOK);
    });
  }

  FireFlagMainFrame frame_;
  TempDir files_;
};

TEST_F(SchematicViewDxfTest, BothCommandsAreEnabledOnlyWhileTheFireFeatureIsOff) {
  OpenView();
  for (bool fireOn : {true, false})
    for (unsigned id : {ID_IMPORT_DXF, ID_EXPORT_DXF}) {
      frame_.sorvaEnabled = fireOn;
      EXPECT_EQ(State(id).enabled, !fireOn) << id << " with the fire feature " << fireOn;
      EXPECT_FALSE(State(id).checked.has_value());
    }
}

TEST_F(SchematicViewDxfTest, TheOptionsAreTheDialogsChoiceWithTheViewsSettings) {
  CSchematicView& view = OpenView();
  struct Case {
    int currentParam, showIR, showSymbols, ignoreRange, rangeMin, rangeMax;
  };
  for (const Case& c : {Case{5, 0, 1, 0, 2, 4}, Case{13, 1, 0, 1, 1, 10000}}) {
    SchematicSettings& s = view.Settings();
    s.currentParam = c.currentParam;
    s.showIRBranches = c.showIR;
    s.showSymbols = c.showSymbols;
    s.ignoreJRange = c.ignoreRange;
    s.jRangeMin = c.rangeMin;
    s.jRangeMax = c.rangeMax;
    const DxfExportOptions options = view.Dxf().DxfOptions(7, true);
    EXPECT_EQ(options.parameterIndex, 7);
    EXPECT_TRUE(options.junctionNumbers);
    EXPECT_EQ(options.currentParam, c.currentParam);
    EXPECT_EQ(options.showIRBranches, c.showIR != 0);
    EXPECT_EQ(options.showSymbols, c.showSymbols != 0);
    EXPECT_EQ(options.ignoreJRange, c.ignoreRange != 0);
    EXPECT_EQ(options.jRangeMin, c.rangeMin);
    EXPECT_EQ(options.jRangeMax, c.rangeMax);
  }
}

TEST_F(SchematicViewDxfTest, ExportAsksForTheFileThenTheValuesAndWritesWhatTheViewShows) {
  CSchematicView& view = OpenView();
  // Only junctions 2 to 3 shown: the east drift (in the model's group "Default") and its two
  // junctions.
  view.Settings().ignoreJRange = 0;
  view.Settings().jRangeMin = 2;
  view.Settings().jRangeMax = 3;
  // A selected branch: the export reads the view's branch records again, which selects none.
  view.Branches().Find(model_->east)->view.selected = true;
  const std::filesystem::path path = files_.path() / "mine.dxf";
  window_.fileAnswers.push_back(path);
  AnswerSelect(6, true);
  ASSERT_TRUE(view.OnCommand(ID_EXPORT_DXF));
  ASSERT_EQ(window_.fileAsks.size(), 1u);
  EXPECT_TRUE(window_.fileAsks[0].save);
  EXPECT_EQ(window_.fileAsks[0].extension, ".dxf");
  EXPECT_EQ(window_.fileAsks[0].filter, "DXF (*.dxf) |*.dxf| All Files (*.*) |*");
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(view.Branches().Find(model_->east)->view.selected);

  const std::string bytes = ReadFile(path);
  EXPECT_EQ(bytes, ComposeDxfExport(Doc(), view.Dxf().DxfOptions(6, true)));
  const std::map<std::string, int> counts = EntityCounts(bytes);
  EXPECT_EQ(counts.at("LINE|Default"), 1);
  EXPECT_EQ(counts.at("CIRCLE|Schematic"), 2);
  // The junction numbers; beside the line its arrow and its branch number.
  EXPECT_EQ(counts.at("TEXT|Schematic"), 2);
  EXPECT_EQ(counts.at("TEXT|Default"), 2);
  EXPECT_EQ(counts.size(), 4u);
}

TEST_F(SchematicViewDxfTest, SaveAsCancelledEndsTheExportAndTheParameterDialogsCancelGoesOn) {
  CSchematicView& view = OpenView();
  const std::filesystem::path path = files_.path() / "kept.dxf";
  std::ofstream(path, std::ios::binary) << "what the user had";
  // Save As cancelled: no parameter dialog, the file as it was.
  window_.fileAnswers.push_back({});
  EXPECT_EQ(view.Dxf().ExportDxf(), 0);
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(ReadFile(path), "what the user had");
  // The parameter dialog cancelled: the drawing written with the values it opened on.
  window_.fileAnswers.push_back(path);
  host_.ExpectDialog<DxfSelectDialogData>(IDD_DXF_SELECT, [](DxfSelectDialogData& data) {
    data.parameterIndex = 6;
    data.junctionNumbers = true;
    return int{IDCANCEL};
  });
  EXPECT_EQ(view.Dxf().ExportDxf(), 1);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(ReadFile(path), ComposeDxfExport(Doc(), view.Dxf().DxfOptions(0, false)));
  EXPECT_EQ(window_.fileAsks.size(), 2u);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(SchematicViewDxfTest, AFileThatCannotBeOpenedIsReportedBeforeTheParameterDialog) {
  CSchematicView& view = OpenView();
  window_.fileAnswers.push_back(files_.path() / "no such folder" / "mine.dxf");
  EXPECT_EQ(view.Dxf().ExportDxf(), 0);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(host_.messages[0].text,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(ENOENT));
  EXPECT_TRUE(host_.dialogsShown.empty());
}

// Mended fault: a drawing that could not be written on a full disk was reported as a file that
// could not be opened. The message says that the file could not be written, which, and why.
TEST_F(SchematicViewDxfTest, AFullDiskWasReportedAsAFileThatCouldNotBeOpened) {
  CSchematicView& view = OpenView();
  // A first export keeps what it stores in the model before the disk fills.
  window_.fileAnswers.push_back(files_.path() / "first.dxf");
  AnswerSelect(1, false);
  ASSERT_TRUE(view.OnCommand(ID_EXPORT_DXF));
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  const std::filesystem::path path = files_.path() / "mine.dxf";
  window_.fileAnswers.push_back(path);
  AnswerSelect(1, false);
  {
    FileSizeLimit full(100);
    ASSERT_TRUE(view.OnCommand(ID_EXPORT_DXF));
  }
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_WRITE_FAILED});
  EXPECT_EQ(host_.messages[0].text, FormatString1(LoadResString(IDS_FILE_WRITE_FAILED),
                                                  path.string() + ": " + std::strerror(EFBIG)));
  // The file as the export opened it before the parameter dialog: made, and empty.
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(SchematicViewDxfTest, AModelWithoutBranchesGetsMessage868AndNoDialog) {
  TestModelDocument empty;
  CSchematicView view(empty.doc());
  view.SetWindow(&window_);
  view.OnClientResized(800, 600);
  view.OnInitialUpdate();
  ASSERT_TRUE(view.OnCommand(ID_EXPORT_DXF));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_NO_BRANCHES});
  // A plain message: OK, no icon.
  EXPECT_EQ(host_.messages.front().type, static_cast<unsigned>(MB_OK));
  EXPECT_TRUE(window_.fileAsks.empty());
  EXPECT_TRUE(host_.dialogsShown.empty());
}

TEST_F(SchematicViewDxfTest, ImportAddsTheLayerInOneBatchOfThisViewAndReloadsTheView) {
  CSchematicView& view = OpenView();
  BatchRecorder other(Doc());
  const int repaints = view.RepaintRequests();
  window_.fileAnswers.push_back(Drawing(DxfDrawingBuilder()
                                            .Line("Drift", {0, 0, -100}, {0, -150, -100})
                                            .Line("Drift", {0, -150, -100}, {80, -150, -100})
                                            .Text("Drift", 10, -140, 0, "Refuge")
                                            .Bytes()));
  AnswerFirstLayer();
  ASSERT_TRUE(view.Dxf().OnImportDxf());
  ASSERT_EQ(window_.fileAsks.size(), 1u);
  EXPECT_FALSE(window_.fileAsks[0].save);
  // Used to read "All Files" without the blank before it.
  EXPECT_EQ(window_.fileAsks[0].filter, "DXF Files (*.dxf)|*.dxf| All Files (*.*)|*");
  // One batch, sent by the view, with the import's one record.
  ASSERT_EQ(other.senders.size(), 1u);
  EXPECT_EQ(other.senders[0], &view);
  EXPECT_EQ(other.records[0], std::vector<int>{CHANGE_IMPORT});
  // The view holds the new branches, junctions, label and group.
  EXPECT_EQ(Doc().Branches().GetBranchCount(), 6);
  EXPECT_EQ(view.Branches().Size(), 6u);
  EXPECT_EQ(view.Junctions().size(), 8u);
  ASSERT_EQ(view.Labels().All().size(), 1u);
  EXPECT_EQ(view.Labels().All()[0].label.text, "Refuge");
  EXPECT_NE(std::find(window_.levelEntries.begin(), window_.levelEntries.end(), "2: Drift"),
            window_.levelEntries.end());
  EXPECT_GT(view.RepaintRequests(), repaints);
}

TEST_F(SchematicViewDxfTest, ImportCancelledChangesNothing) {
  CSchematicView& view = OpenView();
  BatchRecorder other(Doc());
  // The file dialog cancelled: no layer dialog.
  window_.fileAnswers.push_back({});
  EXPECT_TRUE(view.OnCommand(ID_IMPORT_DXF));
  EXPECT_EQ(window_.fileAsks.size(), 1u);
  EXPECT_TRUE(host_.dialogsShown.empty());
  // The layer dialog cancelled.
  window_.fileAnswers.push_back(
      Drawing(DxfDrawingBuilder().Line("Drift", {0, 0, -100}, {0, -150, -100}).Bytes()));
  host_.ExpectDialog<LoadDxfDialogData>(IDD_LOAD_DXF,
                                        [](LoadDxfDialogData&) { return int{IDCANCEL}; });
  EXPECT_FALSE(view.Dxf().OnImportDxf());
  EXPECT_EQ(Doc().Branches().GetBranchCount(), 4);
  EXPECT_EQ(view.Branches().Size(), 4u);
  EXPECT_TRUE(other.records.empty());
}

// Guards: a schematic did not follow an import made in another window of the model (the
// import's change record was passed over), and kept drawing the network without it.
TEST_F(SchematicViewDxfTest, AnotherSchematicOfTheModelFollowsTheImport) {
  CSchematicView& view = OpenView();
  RecordingSchematicWindow otherWindow;
  CSchematicView other(Doc());
  other.SetWindow(&otherWindow);
  other.OnClientResized(800, 600);
  other.OnInitialUpdate();
  window_.fileAnswers.push_back(
      Drawing(DxfDrawingBuilder().Line("Drift", {0, 0, -100}, {0, -150, -100}).Bytes()));
  AnswerFirstLayer();
  ASSERT_TRUE(view.Dxf().OnImportDxf());
  EXPECT_EQ(other.Branches().Size(), 5u);
  EXPECT_EQ(other.Junctions().size(), 7u);
  EXPECT_NE(std::find(otherWindow.levelEntries.begin(), otherWindow.levelEntries.end(), "2: Drift"),
            otherWindow.levelEntries.end());
}

}  // namespace
}  // namespace galv::test
