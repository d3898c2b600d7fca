// The NULL marks of the current record through edits that are given up and through moves that
// read only some columns: a column that holds NULL stays NULL in the file unless a member of it
// is changed.
#include <string>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

class DaoNullMarksTest : public DaoTest {
 protected:
  void SetUp() override {
    DaoTest::SetUp();
    set_.Open();
    nullRow_ = AddRow(set_, 1, 10, 0, "one");
    AddRow(set_, 2, 20, 0, "two");
    db_.Execute(
        "UPDATE \"Sample Data\" SET Description = NULL, \"Parallel Factor\" = NULL "
        "WHERE ID = " +
        std::to_string(nullRow_));
    set_.Requery();
    set_.SetBookmark(nullRow_);
  }

  // Changes From of the current record and answers what the file then holds for its NULLs.
  std::string EditFromAndRead() {
    set_.Edit();
    set_.m_From += 1;
    set_.Update();
    return Scalar(
        "SELECT quote(Description) || '/' || quote(\"Parallel Factor\") || '/' || "
        "\"From\" FROM \"Sample Data\" WHERE ID = " +
        std::to_string(nullRow_));
  }

  SampleSet set_{&db_};
  int32_t nullRow_ = 0;
};

// A given-up AddNew or Edit used to bring back the marks without the member values they were
// taken with, so the record no longer knew its NULLs and the next edit wrote "" and 0 over them.
TEST_F(DaoNullMarksTest, AnEditGivenUpLeavesTheRecordsNullsKnown) {
  struct Case {
    const char* name;
    void (*giveUp)(SampleSet&);
  };
  const Case cases[] = {
      {"AddNew then CancelUpdate",
       [](SampleSet& s) {
         s.AddNew();
         s.m_Description = "new";
         s.CancelUpdate();
       }},
      {"AddNew then Edit",
       [](SampleSet& s) {
         s.AddNew();
         s.SetFieldNull(&s.m_ParallelFactor);
         s.Edit();  // of the current record: the add is given up
       }},
      {"Edit, marks taken off, CancelUpdate",
       [](SampleSet& s) {
         s.Edit();
         s.SetFieldNull(&s.m_Description, false);
         s.SetFieldNull(&s.m_ParallelFactor, false);
         s.CancelUpdate();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_.SetBookmark(nullRow_);
    c.giveUp(set_);
    EXPECT_TRUE(set_.IsFieldNull(&set_.m_Description));
    EXPECT_TRUE(set_.IsFieldNull(&set_.m_ParallelFactor));
    const std::string held = EditFromAndRead();
    EXPECT_EQ(held.substr(0, held.rfind('/')), "NULL/NULL");
  }
}

// A narrow walk knows the NULLs of the columns it reads only; going back to whole reads makes
// the current record's marks whole again, so that an edit after the walk keeps its NULLs.
TEST_F(DaoNullMarksTest, WholeReadsAfterANarrowWalkKnowTheCurrentRecordsNulls) {
  set_.SetReadColumns({"ID", "From"});
  set_.SetBookmark(nullRow_);
  EXPECT_FALSE(set_.IsFieldNull(&set_.m_Description));  // not read: stands for no column
  EXPECT_EQ(EditFromAndRead(), "NULL/NULL/11");         // and not written
  set_.SetReadColumns({});
  EXPECT_TRUE(set_.IsFieldNull(&set_.m_Description));
  EXPECT_TRUE(set_.IsFieldNull(&set_.m_ParallelFactor));
  EXPECT_EQ(EditFromAndRead(), "NULL/NULL/12");
}

}  // namespace
}  // namespace galv::test
