// A model only looked at: its tables, the schematic and the 3-D view opened from the View menu
// on a model file that holds none of their settings, then closed. A table view stores its column
// layout as it opens, and the schematic its first fit of the network: each marks the model
// modified, and closing asks whether to save it (No leaves the file as it was). A zoom is a
// change of the model too, saved with what the views stored.
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/doc_template.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_checks.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

class LookedAtModelTest : public ShellTest {
 protected:
  // The fan loop 1-2-3 saved as a model file on which no view ever opened.
  std::filesystem::path MineFile() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    BranchTestModel model;
    model.AddFanLoop();
    EXPECT_TRUE(model.doc().OnSaveDocument(path));
    return path;
  }
  CGalvwinDoc* Open(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  // Every table, the schematic and the 3-D view, from the View menu.
  void LookAtEverything() {
    for (unsigned command :
         {ID_VIEW_BRANCH_INPUT, ID_VIEW_BRANCH_TEMPLATE, ID_VIEW_JUNCTION_DATA, ID_VIEW_FAN_INPUT,
          ID_VIEW_FIXED_QUANTITIES, ID_VIEW_BRANCH_RESULTS, ID_VIEW_FAN_RESULTS,
          ID_SORVA_CONTAMINANTS_VIEW, ID_VIEW_MODEL_INFORMATION, ID_VIEW_SCHEMATIC, ID_VIEW_3D}) {
      Command(command);
      Pump();
    }
  }
  static int SettingsCount(const std::filesystem::path& model) {
    return std::stoi(QueryFileText(model, "SELECT count(*) FROM MiscData"));
  }
  static std::string Setting(CGalvwinDoc& doc, const std::string& name) {
    std::string value;
    return doc.GetMiscString(name, value, nullptr) ? value : "(missing)";
  }
};

// The layouts and the first fit the views stored as they opened are the model's changes: closing
// asks, and No leaves the file as it was.
TEST_F(LookedAtModelTest, AModelOnlyLookedAtAsksToBeSavedAndNoLeavesTheFile) {
  const std::filesystem::path model = MineFile();
  const std::string before = ReadBytes(model);
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  ASSERT_FALSE(doc->IsModified());
  LookAtEverything();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  SaveSnapshot(&Frame(), "looked-at-model");
  EXPECT_EQ(Setting(*doc, "SVFirst"), "0");
  EXPECT_NE(Setting(*doc, "PlanExtentX"), "(missing)");
  EXPECT_EQ(Setting(*doc, "VV_ShowSymbols"), "1");
  EXPECT_NE(QueryText(*doc->GetDatabase(),
                      "SELECT count(*) FROM ColumnData WHERE [View Name] = 'BranchInputView'"),
            "0");
  EXPECT_TRUE(doc->IsModified());
  AnswerNextDialog(wxID_NO);
  Command(ID_FILE_CLOSE);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs.back().message, "Save the changes to mine.gmd?");
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(ReadBytes(model), before) << "the file was written";
}

// A zoom is a change of the model: closing asks, and the file saved holds the zoomed window with
// the settings the views added.
TEST_F(LookedAtModelTest, AZoomInTheSchematicIsOfferedForSavingWithTheDefaults) {
  const std::filesystem::path model = MineFile();
  const int settingsBefore = SettingsCount(model);
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  LookAtEverything();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  const std::string fitted = Setting(*doc, "PlanExtentX");
  Command(ID_ZOOM_IN_DRAWING);
  Pump();
  EXPECT_TRUE(doc->IsModified());
  const std::string zoomed = Setting(*doc, "PlanExtentX");
  EXPECT_NE(zoomed, fitted);
  AnswerNextDialog(wxID_YES);
  Command(ID_FILE_CLOSE);
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().message, "Save the changes to mine.gmd?");
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(QueryFileText(model,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                          "'PlanExtentX'"),
            zoomed);
  EXPECT_EQ(QueryFileText(model,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                          "'VV_ShowSymbols'"),
            "1");
  EXPECT_GT(SettingsCount(model), settingsBefore + 50);
}

// A table's zoom is a change of the model too: saved, the file holds it.
TEST_F(LookedAtModelTest, AZoomInATableIsOfferedForSaving) {
  const std::filesystem::path model = MineFile();
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  LookAtEverything();
  Command(ID_VIEW_JUNCTION_DATA);
  Pump();
  const std::string zoomItems = "SELECT count(*) FROM MiscData WHERE [Item Name] LIKE '%Zoom%'";
  Command(ID_ZOOM_IN);
  Pump();
  EXPECT_TRUE(doc->IsModified());
  AnswerNextDialog(wxID_YES);
  Command(ID_FILE_CLOSE);
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().message, "Save the changes to mine.gmd?");
  EXPECT_NE(QueryFileText(model, zoomItems), "0");
}

// ---- each kind of window on a fresh file -------------------------------------------------------

struct OpenedWindow {
  const char* name;
  unsigned kind;     // the window's template (IDR_FANFILETYPE: the fan-curve file's)
  unsigned command;  // the View command that opens it (0: it opens with its file)
  bool stores;       // it stores a setting as it opens (a table's layout, the first fit)
};

void PrintTo(const OpenedWindow& c, std::ostream* out) { *out << c.name; }

const OpenedWindow kEveryKindOfWindow[] = {
    {"ModelInformation", IDR_MODELTYPE, 0, false},
    {"BranchInput", IDR_BRANCHINPUT, ID_VIEW_BRANCH_INPUT, true},
    {"Junctions", IDR_JUNCTIONS, ID_VIEW_JUNCTION_DATA, true},
    {"FanInput", IDR_FANINPUT, ID_VIEW_FAN_INPUT, true},
    {"FixedQuantities", IDR_FIXEDQ, ID_VIEW_FIXED_QUANTITIES, true},
    {"BranchResults", IDR_BRANCHRESULTS, ID_VIEW_BRANCH_RESULTS, true},
    {"FanResults", IDR_FANRESULTS, ID_VIEW_FAN_RESULTS, true},
    {"Schematic", IDR_SCHEMATIC, ID_VIEW_SCHEMATIC, true},
    {"ThreeDView", IDR_VISUAL, ID_VIEW_3D, false},
    // Its View command is off while the fire feature is on: opened from its template.
    {"Contaminants", IDR_CONTAMINANTS, 0, true},
    {"BranchTemplates", IDR_BRANCHTEMPLATE, ID_VIEW_BRANCH_TEMPLATE, true},
    {"FireContaminants", IDR_SORVACONTAMINANTS, ID_SORVA_CONTAMINANTS_VIEW, true},
    {"FanCurveFile", IDR_FANFILETYPE, 0, false},
};

class EachKindOfWindowTest : public LookedAtModelTest,
                             public testing::WithParamInterface<OpenedWindow> {
 protected:
  // The window of the case on its file, opened as a user opens it; its frame, or null.
  CChildFrame* OpenWindowOf(const OpenedWindow& c, const std::filesystem::path& file) {
    files_.openAnswers.push_back(file);
    Command(ID_FILE_OPEN);
    CDocumentBase* document = OnlyDocument();
    if (document == nullptr) return nullptr;
    if (c.command != 0) Command(c.command);
    if (c.kind == IDR_CONTAMINANTS)
      App().GetTemplates().Find(IDR_CONTAMINANTS)->CreateFrame(Frame(), *document);
    Pump();
    for (CChildFrame* frame : App().GetFrames(*document))
      if (frame->GetView() != nullptr && frame->GetTemplate().GetResourceId() == c.kind)
        return frame;
    return nullptr;
  }
};

// Every kind of window, opened on a file that holds none of its settings: a window that stores one
// as it opens (a table its column layout, the schematic its first fit) marks the model modified,
// and closing asks whether to save it (No leaves the file as it was); the others ask nothing.
TEST_P(EachKindOfWindowTest, OpensOnAFreshFileAndAsksToSaveWhatItStored) {
  const OpenedWindow& c = GetParam();
  std::filesystem::path file;
  if (c.kind == IDR_FANFILETYPE) {
    file = dir_ / "fresh.fdb";
    MakeMetricFanCurveFile(file, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}}});
  } else {
    file = ModelFile("fresh.gmd");
  }
  const std::string before = ReadBytes(file);
  Start();
  CChildFrame* frame = OpenWindowOf(c, file);
  ASSERT_NE(frame, nullptr) << "the window did not open";
  frame->Activate();
  Pump();
  SaveSnapshot(&Frame(), std::string("fresh-file-") + c.name);
  EXPECT_EQ(OnlyDocument()->IsModified(), c.stores);
  if (c.stores) AnswerNextDialog(wxID_NO);
  Command(ID_FILE_CLOSE);  // an unscripted question would fail the test
  EXPECT_TRUE(App().GetDocuments().empty());
  if (c.stores) {
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs.front().message, "Save the changes to fresh.gmd?");
  } else {
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  }
  EXPECT_EQ(ReadBytes(file), before) << "the file was written";
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, EachKindOfWindowTest, testing::ValuesIn(kEveryKindOfWindow),
                         [](const testing::TestParamInfo<OpenedWindow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
