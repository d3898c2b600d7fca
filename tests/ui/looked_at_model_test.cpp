// A model only looked at: its tables, the schematic and the 3-D view opened from the View menu
// on a model file that holds none of their settings, then closed. The views store the defaults of
// their settings in the working copy, but that is not the user's change: closing asks nothing and
// the file stays as it was. A zoom is the user's change and is offered for saving, with the
// defaults stored beside it.
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_checks.h"
#include "tests/support/sql_query.h"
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

// Mended fault: a model only opened and looked at asked to be saved on closing, because the
// schematic stored its first fit of the network (and the default of every missing setting came
// with it) as if the user had changed them.
TEST_F(LookedAtModelTest, AModelOnlyLookedAtClosesWithoutAskingToSave) {
  const std::filesystem::path model = MineFile();
  const std::string before = ReadBytes(model);
  const int settingsBefore = SettingsCount(model);
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  LookAtEverything();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  SaveSnapshot(&Frame(), "looked-at-model");
  // The views' settings are in the working copy...
  EXPECT_EQ(Setting(*doc, "SVFirst"), "0");
  EXPECT_NE(Setting(*doc, "PlanExtentX"), "(missing)");
  EXPECT_EQ(Setting(*doc, "VV_ShowSymbols"), "1");
  // ...but the model is as the user left it.
  EXPECT_FALSE(doc->IsModified());
  Command(ID_FILE_CLOSE);  // a question would fail the test: none is scripted
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(ReadBytes(model), before) << "the file was written";
  EXPECT_EQ(SettingsCount(model), settingsBefore);
}

// A zoom is the user's change: closing asks, and the file saved holds the zoomed window with the
// settings the views added.
TEST_F(LookedAtModelTest, AZoomInTheSchematicIsOfferedForSavingWithTheDefaults) {
  const std::filesystem::path model = MineFile();
  const int settingsBefore = SettingsCount(model);
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  LookAtEverything();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  ASSERT_FALSE(doc->IsModified());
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

// A table's zoom is the user's change too.
TEST_F(LookedAtModelTest, AZoomInATableIsOfferedForSaving) {
  const std::filesystem::path model = MineFile();
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  LookAtEverything();
  Command(ID_VIEW_JUNCTION_DATA);
  Pump();
  ASSERT_FALSE(doc->IsModified());
  Command(ID_ZOOM_IN);
  Pump();
  EXPECT_TRUE(doc->IsModified());
  AnswerNextDialog(wxID_NO);
  Command(ID_FILE_CLOSE);
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().message, "Save the changes to mine.gmd?");
}

}  // namespace
}  // namespace galv::test
