// The database keeps the tables' schemas it has read until the schema changes: whatever opens a
// table after a change (a table definition, a recordset, a requery) sees the table as it stands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

class DaoSchemaCacheTest : public DaoTest {
 protected:
  // The column names of the sample table, as a table definition opened now gives them.
  std::vector<std::string> Columns() {
    CDaoTableDef def(&db_);
    def.Open("[sample data]");
    std::vector<std::string> names;
    for (short i = 0; i < def.GetFieldCount(); ++i) {
      CDaoFieldInfo info;
      def.GetFieldInfo(i, info);
      names.push_back(info.m_strName);
    }
    return names;
  }
};

TEST_F(DaoSchemaCacheTest, ATableOpenedAfterAChangeSeesItAndARolledBackChangeIsForgotten) {
  const size_t before = Columns().size();
  db_.Execute("ALTER TABLE \"Sample Data\" ADD COLUMN Added INTEGER");
  EXPECT_EQ(Columns().size(), before + 1);
  EXPECT_EQ(Columns().back(), "Added");

  // A change read inside a transaction that is rolled back, then another change before any
  // read: the schema version goes back with the rollback, so the second change takes the number
  // the first had.
  db_.BeginTrans();
  db_.Execute("ALTER TABLE \"Sample Data\" ADD COLUMN Dropped INTEGER");
  EXPECT_EQ(Columns().back(), "Dropped");
  db_.Rollback();
  db_.Execute("ALTER TABLE \"Sample Data\" ADD COLUMN Kept INTEGER");
  EXPECT_EQ(Columns().back(), "Kept");
  EXPECT_EQ(Columns().size(), before + 2);

  // Another file under the same database object.
  db_.Close();
  db_.Create(dir_ / "other.gmd");
  CreateSampleTable(db_);
  EXPECT_EQ(Columns().size(), before);
}

TEST_F(DaoSchemaCacheTest, ARecordsetOfATableThatIsGoneIsRefused) {
  SampleSet set(&db_);
  set.Open();
  set.Close();
  db_.Execute("DROP TABLE \"Sample Data\"");
  try {
    set.Open();
    FAIL() << "a dropped table must not open";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kTableNotFound);
  }
}

}  // namespace
}  // namespace galv::test
