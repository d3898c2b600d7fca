// The working copy: made privately, opened exclusively, removed with the document; the model
// file untouched until a save.
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

TEST_F(DocumentTest, TheWorkingCopyIsAPrivateCopyRemovedWithTheDocument) {
  std::filesystem::path copy;
  {
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    copy = doc.GetWorkingCopyPath();
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(copy.parent_path(), model_.parent_path());
    struct stat folder {};
    ASSERT_EQ(stat(copy.parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(copy));
  }
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_FALSE(std::filesystem::exists(copy.parent_path()));
}

TEST_F(DocumentTest, TheModelFileIsUntouchedUntilSaved) {
  const std::string before = ReadBytes(model_);
  const auto stamp = std::filesystem::last_write_time(model_);
  {
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    ASSERT_TRUE(doc.SetMiscString("Grid", "changed", true));
    ASSERT_TRUE(doc.GetModelInfoSet()->SetUnits(1));
    EXPECT_EQ(ReadBytes(model_), before);
  }
  EXPECT_EQ(ReadBytes(model_), before);
  EXPECT_EQ(std::filesystem::last_write_time(model_), stamp);
}

TEST_F(DocumentTest, TheWorkingCopyIsHeldExclusively) {
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  CDaoDatabase other;
  try {
    other.Open(doc.GetWorkingCopyPath(), false, true);
    ADD_FAILURE() << "a second connection opened the working copy";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kFileInUse);
  }
}

TEST_F(DocumentTest, AReadOnlyModelFileGivesAWritableWorkingCopy) {
  std::filesystem::permissions(model_, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  EXPECT_EQ(std::filesystem::status(doc.GetWorkingCopyPath()).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(doc.SetMiscInt("AxisView", -1, true));
}

TEST_F(DocumentTest, AMissingSourceMakesNoWorkingCopy) {
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.CreateWorkingCopy(dir_ / "absent.gmd", true));
  EXPECT_TRUE(doc.GetWorkingCopyPath().empty());
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_WORKING_COPY_FAILED});
  EXPECT_NE(host_.messages[0].text.find("absent.gmd"), std::string::npos);
}

TEST_F(DocumentTest, AFileThatIsNotADatabaseIsNotOpened) {
  const std::filesystem::path text = dir_ / "notes.gmd";
  {
    std::ofstream out(text);
    out << "this is not a model\n";
  }
  CGalvwinDoc doc;
  ASSERT_TRUE(doc.CreateWorkingCopy(text, true));
  EXPECT_FALSE(doc.OpenDatabase(doc.GetWorkingCopyPath(), false));
  EXPECT_EQ(doc.GetDatabase(), nullptr);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  EXPECT_EQ(doc.GetModelInfoSet(), nullptr);
}

TEST_F(DocumentTest, ANewModelIsCreatedInTheWorkingCopy) {
  CGalvwinDoc doc;
  ASSERT_TRUE(NewModel(doc));
  EXPECT_EQ(doc.GetDatabase()->GetName(), doc.GetWorkingCopyPath().string());
  ASSERT_NE(doc.GetModelInfoSet(), nullptr);
  EXPECT_EQ(doc.GetUnits(), 0);
}

}  // namespace
}  // namespace galv::test
