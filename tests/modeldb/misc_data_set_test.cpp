/*
 * Checks a table of named text items, kept one per row in MiscData. The fixture creates the table
 * before opening the recordset on it, and the tests compare each answer with what a separate SQL
 * query finds stored. Reading with a fallback and setting with the add flag can both insert a
 * missing item, so the row count matters as much as the value.
 */
#include "modeldb/misc_data_set.h"

#include <gtest/gtest.h>

#include "tests/support/model_files.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

class MiscDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Create(dir_ / "model.gmd");
    CreateMiscDataTable(db_);
    set_.Open();
  }
  std::string Count() { return QueryText(db_, "SELECT count(*) FROM MiscData"); }

  // Members are destroyed in reverse order: the recordset goes before its database, and the
  // database before the directory holding its file.
  TempDir dir_;
  CDaoDatabase db_;
  CMiscDataSet set_{&db_};
};

TEST_F(MiscDataSetTest, GetWithADefaultAddsTheItemOnce) {
  const std::string fallback = "1";
  std::string value = "unchanged";
  // Without a fallback a missing item answers false and leaves the caller's value alone.
  EXPECT_FALSE(set_.GetItem("EnableAutoLength", value, nullptr));
  EXPECT_EQ(value, "unchanged");
  EXPECT_TRUE(set_.GetItem("EnableAutoLength", value, &fallback));
  EXPECT_EQ(value, "1");
  set_.Requery();
  const std::string other = "0";
  // The item now exists with "1", so the fallback "0" is neither returned nor stored.
  EXPECT_TRUE(set_.GetItem("EnableAutoLength", value, &other));
  EXPECT_EQ(value, "1");
  EXPECT_EQ(Count(), "1");
}

TEST_F(MiscDataSetTest, SetWritesOnlyAChangedValue) {
  ASSERT_TRUE(set_.AddItem("ShowParameter", "1"));
  // The false means nothing was written; the add flag has no effect on an item that exists.
  EXPECT_FALSE(set_.SetItem("ShowParameter", "1", true));
  EXPECT_TRUE(set_.SetItem("ShowParameter", "0", false));
  EXPECT_EQ(QueryText(db_, "SELECT [Item Value] FROM MiscData"), "0");
  EXPECT_EQ(Count(), "1");
}

TEST_F(MiscDataSetTest, SetAddsAMissingItemOnlyWhenAsked) {
  EXPECT_FALSE(set_.SetItem("AxisView", "0", false));
  EXPECT_EQ(Count(), "0");
  EXPECT_TRUE(set_.SetItem("AxisView", "0", true));
  EXPECT_EQ(Count(), "1");
}

TEST_F(MiscDataSetTest, AnEmptyNameIsRefusedEverywhere) {
  const std::string fallback = "1";
  std::string value;
  EXPECT_FALSE(set_.FindItem(""));
  EXPECT_FALSE(set_.AddItem("", "1"));
  EXPECT_FALSE(set_.GetItem("", value, &fallback));
  EXPECT_FALSE(set_.SetItem("", "1", true));
  EXPECT_EQ(Count(), "0");
}

TEST_F(MiscDataSetTest, NamesWithQuotesAreSearchedSafely) {
  ASSERT_TRUE(set_.AddItem("O'Brien's view", "a"));
  ASSERT_TRUE(set_.AddItem("x' OR '1'='1", "b"));
  set_.Requery();
  std::string value;
  ASSERT_TRUE(set_.GetItem("O'Brien's view", value, nullptr));
  EXPECT_EQ(value, "a");
  ASSERT_TRUE(set_.GetItem("x' OR '1'='1", value, nullptr));
  EXPECT_EQ(value, "b");
  // Differs from a stored name in one digit, so the name must be compared as a whole text.
  EXPECT_FALSE(set_.FindItem("x' OR '1'='2"));
}

TEST_F(MiscDataSetTest, TheShortcutNeverAnswersForADeletedItem) {
  ASSERT_TRUE(set_.AddItem("AxisView", "0"));
  ASSERT_TRUE(set_.FindItem("AxisView"));
  // The deleted item was the current one, so a match on the current name alone is not enough to
  // answer true.
  set_.Delete();
  EXPECT_FALSE(set_.FindItem("AxisView"));
}

}  // namespace
}  // namespace galv::test
