// Closing a model asks before modified changes are lost. The shell closes a model in two steps
// of the document: SaveModified (may it close?), then, when it may, OnCloseDocument; the shell's
// own part (the model stays open on a false answer) is in tests/ui/file_commands_test.cpp.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/model_view_base.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

class CloseTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    before_ = ReadBytes(model_);
  }
  void Modify() { ASSERT_TRUE(doc_.SetMiscInt("AxisView", -2, true)); }
  bool Saved() { return StoredAxisView(model_) == "-2"; }

  CGalvwinDoc doc_;
  std::string before_;
};

TEST_F(CloseTest, AnUnmodifiedModelClosesWithoutAsking) {
  EXPECT_TRUE(doc_.SaveModified());
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(frame_.toolbars.empty());
  doc_.OnCloseDocument();
  EXPECT_EQ(frame_.toolbars, (std::vector<std::pair<unsigned, bool>>{{IDR_MAINFRAME, false}}));
  EXPECT_EQ(ReadBytes(model_), before_);
}

TEST_F(CloseTest, YesSavesThenCloses) {
  Modify();
  host_.Answer(IDYES);
  EXPECT_TRUE(doc_.SaveModified());
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_SAVE_CHANGES_QUESTION});
  EXPECT_EQ(host_.messages[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_NE(host_.messages[0].text.find("model.gmd"), std::string::npos);
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(doc_.IsModified());
  doc_.OnCloseDocument();
  EXPECT_EQ(frame_.toolbars.size(), 1u);
}

TEST_F(CloseTest, NoDiscardsTheChanges) {
  Modify();
  host_.Answer(IDNO);
  EXPECT_TRUE(doc_.SaveModified());
  EXPECT_EQ(ReadBytes(model_), before_);
  doc_.OnCloseDocument();
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(ReadBytes(model_), before_);
}

TEST_F(CloseTest, CancelKeepsTheModelOpenAndModified) {
  Modify();
  host_.Answer(IDCANCEL);
  EXPECT_FALSE(doc_.SaveModified());
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(frame_.toolbars.empty());
  EXPECT_EQ(ReadBytes(model_), before_);
  EXPECT_NE(doc_.Tables().GetMiscDataSet(), nullptr);
}

TEST_F(CloseTest, YesOnAnUntitledModelAsksWhereToSave) {
  CGalvwinDoc doc;
  ASSERT_TRUE(NewModel(doc));
  ASSERT_TRUE(doc.SetMiscInt("AxisView", 0, true));
  const std::filesystem::path target = dir_ / "new.gmd";
  frame_.savePath = target;
  host_.Answer(IDYES);
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_EQ(frame_.savePrompts, 1);
  EXPECT_EQ(doc.GetPathName(), target);
  EXPECT_EQ(StoredAxisView(target), "0");
}

TEST_F(CloseTest, CancellingTheSaveDialogKeepsTheModelOpen) {
  CGalvwinDoc doc;
  ASSERT_TRUE(NewModel(doc));
  ASSERT_TRUE(doc.SetMiscInt("AxisView", 0, true));
  host_.Answer(IDYES);
  EXPECT_FALSE(doc.SaveModified());
  EXPECT_EQ(frame_.savePrompts, 1);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(CloseTest, AFailedSaveKeepsTheModelOpen) {
  Modify();
  std::filesystem::remove(model_);
  std::filesystem::create_directory(model_);  // the target is now a folder: the save fails
  host_.Answer(IDYES);
  EXPECT_FALSE(doc_.SaveModified());
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_SAVE_CHANGES_QUESTION, IDS_SAVE_FAILED}));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(frame_.toolbars.empty());
}

// Used to: every failed save ended "The file was left as it was.", of a file that a Save As to a
// new name had never made too, and Close's or Exit's Yes whose save failed did not say that the
// model stayed open.
TEST_F(CloseTest, AFailedSaveSaysWhatBecameOfTheFileAndOfTheModel) {
  const std::filesystem::path fresh = model_.parent_path() / "fresh.gmd";
  const std::string notClosed = doc_.GetTitle() +
                                " was not closed: it stays open with its changes, to be saved "
                                "once they can be written.";
  const struct {
    const char* name;
    bool closing;  // Close answered Yes; else a save to `target`
    std::filesystem::path target;
    std::string ending;
  } cases[] = {
      {"Save onto the model's file", false, model_, "\n\nThe file was left as it was."},
      {"Save As to a new file", false, fresh, "\n\nNo file was made there."},
      {"Close, Yes", true, model_, "\n\nThe file was left as it was. " + notClosed},
  };
  Modify();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    {
      FileSizeLimit nothing(0);
      if (c.closing) {
        host_.Answer(IDYES);
        EXPECT_FALSE(doc_.SaveModified());
      } else {
        EXPECT_FALSE(doc_.OnSaveDocument(c.target));
      }
    }
    ASSERT_FALSE(host_.messages.empty());
    const std::string& message = host_.messages.back().text;
    EXPECT_EQ(host_.messages.back().stringId, IDS_SAVE_FAILED);
    EXPECT_EQ(message.rfind("The model could not be saved to " + c.target.string() + ".\n\n", 0),
              0u)
        << message;
    EXPECT_TRUE(message.ends_with(c.ending)) << message;
    EXPECT_EQ(message.find("\n\n", message.find("\n\n") + 2), message.size() - c.ending.size())
        << "one paragraph for the engine's reason: " << message;
    EXPECT_TRUE(doc_.IsModified());
  }
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_EQ(ReadBytes(model_), before_);
}

// A view that stores one of its settings again each time it fetches the model after a save, as
// the schematic stores the fit of a network it draws anew.
class StoresOnReopeningView : public CModelViewBase {
 public:
  explicit StoresOnReopeningView(CGalvwinDoc& doc) : doc_(doc) {}

 protected:
  void OnDatabaseReopened() override { doc_.SetMiscInt("PlanExtentX", ++extent_, true); }

 private:
  CGalvwinDoc& doc_;
  int extent_ = 0;
};

// Used to: a setting a view stored as it drew the saved model again marked the model modified,
// which the save took for a value left in a view: Save said the file lacked it, and Close's Yes
// kept the model open for ever.
TEST_F(CloseTest, ASettingAViewStoresAfterTheSaveIsNoValueLeftOut) {
  StoresOnReopeningView view(doc_);
  doc_.AddView(&view);
  Modify();
  EXPECT_TRUE(doc_.OnFileSave());
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(doc_.IsModified()) << "the setting stored after the save is a change of the model";
  host_.Answer(IDYES);
  EXPECT_TRUE(doc_.SaveModified());
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_SAVE_CHANGES_QUESTION});
  doc_.RemoveView(&view);
}

}  // namespace
}  // namespace galv::test
