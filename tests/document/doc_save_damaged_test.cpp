// Saving while the model's working copy is damaged in place, and once its bytes are written back
// as they were: the save says why it cannot while the damage holds, and saves the model, edits and
// all, once the file is sound again. And a read of the model after its opening meets the damage.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/misc_data_set.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_damage.h"

namespace galv::test {
namespace {

class SaveDamagedTest : public DocumentTest, public ::testing::WithParamInterface<FileDamage> {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    {
      // Settings rows enough for many pages, saved.
      CGalvwinDoc writer;
      ASSERT_TRUE(OpenModel(writer, model_));
      CMiscDataSet* misc = writer.Tables().GetMiscDataSet();
      {
        CUpdateBatch batch(writer);
        for (int i = 0; i < 200; ++i)
          misc->AddItem("Item " + std::to_string(i), std::string(200, 'x'));
        writer.AddChange(CHANGE_IMPORT, -1, -1, 1, true);
      }
      ASSERT_TRUE(writer.OnFileSave());
    }
    // Opened again: the working copy's pages are read from the file as they are first needed.
    ASSERT_TRUE(OpenModel(doc_, model_));
    ForgetHostRecords();
  }

  CGalvwinDoc doc_;
};

// Used to: once the working copy had been damaged, Save and Save As said "Cannot open database
// ... may be damaged" for the rest of the session, after its bytes were written back as they were
// too, and every edit since the last save was lost.
TEST_P(SaveDamagedTest, SaveSaysWhyWhileTheWorkingCopyIsDamagedAndSavesOnceItIsSound) {
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 8, true));
  const std::filesystem::path workingCopy = doc_.GetWorkingCopyPath();
  const std::string bytes = ReadBytes(workingCopy);
  const std::string saved = ReadBytes(model_);
  host_.messages.clear();

  GetParam().apply(workingCopy);
  EXPECT_FALSE(doc_.OnFileSave());
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_SAVE_FAILED});
  // The damaged file is named as the user knows it: the model's, never its working copy, which
  // is the one damaged.
  EXPECT_NE(host_.messages[0].text.find("The copy of '" + model_.string() +
                                        "' that the program works on cannot be read"),
            std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(host_.messages[0].text.find(workingCopy.string()), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(ReadBytes(model_), saved);
  EXPECT_TRUE(doc_.IsModified());

  // Written back as they were, in place.
  WriteBackInPlace(workingCopy, bytes);
  ASSERT_EQ(ReadBytes(workingCopy), bytes);
  host_.messages.clear();
  ASSERT_TRUE(doc_.OnFileSave()) << host_.messages.at(0).text;
  EXPECT_EQ(StoredAxisView(model_), "8");
  const std::filesystem::path elsewhere = dir_ / "elsewhere" / "other.gmd";
  std::filesystem::create_directory(elsewhere.parent_path());
  frame_.savePath = elsewhere;
  ASSERT_TRUE(doc_.OnFileSaveAs()) << host_.messages.at(0).text;
  EXPECT_TRUE(host_.messages.empty());
  for (const std::filesystem::path& file : {model_, elsewhere}) {
    EXPECT_EQ(QueryFileText(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(QueryFileText(file, "SELECT count(*) FROM MiscData WHERE [Item Name] LIKE 'Item %'"),
              "200");
  }
  // And the model takes edits again.
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 9, true));
  ASSERT_TRUE(doc_.OnFileSave());
  EXPECT_EQ(StoredAxisView(elsewhere), "9");
}

// Used to: the opening made the working copy's look-up indexes by reading the indexed tables
// whole, and the connection answered every later read of them from memory: a copy damaged after
// the opening was met by no command of the model (F5 ran and said nothing), only by a save.
TEST_P(SaveDamagedTest, TheModelsNextReadAfterTheOpeningMeetsADamagedWorkingCopy) {
  GetParam().apply(doc_.GetWorkingCopyPath());
  // The branches that end at a junction, found as the run finds them: through a look-up index.
  try {
    doc_.GetDatabase()->Execute("SELECT count(*) FROM BranchData WHERE [To] = 1");
    ADD_FAILURE() << "the damaged working copy was read without a word";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.m_scode, dao_error::kCorruptDatabase) << e.GetErrorMessage();
    EXPECT_NE(e.GetErrorMessage().find("The copy of '" + model_.string() +
                                       "' that the program works on cannot be read"),
              std::string::npos)
        << e.GetErrorMessage();
  }
}

INSTANTIATE_TEST_SUITE_P(EachDamage, SaveDamagedTest, ::testing::ValuesIn(kFileDamages),
                         [](const ::testing::TestParamInfo<FileDamage>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace galv::test
