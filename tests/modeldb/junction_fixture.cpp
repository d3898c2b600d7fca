/*
 * Builds a DAO database file in a temporary directory, gives it the junction table with the later
 * schema columns, and opens a recordset on it for each test. SetUp takes these steps in that
 * order, so the recordset opens on the finished table. The helpers share that one recordset, and
 * renewing it drops what the old object held in memory.
 */
#include "tests/modeldb/junction_fixture.h"

#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_helpers.h"
#include "tests/support/sql_query.h"

namespace galv::test {

void CreateCurrentJunctionTable(CDaoDatabase& db) {
  ASSERT_TRUE(CreateJunctionDataTable(db));
  CDaoTableDef def(&db);
  def.Open("JunctionData");
  for (const ColumnDefinition& column : LaterColumnsOf("JunctionData"))
    ASSERT_TRUE(CreateDaoField(def, FieldInfoOf(column))) << column.name;
}

void JunctionTableTest::SetUp() {
  db_.Create(dir_ / "model.gmd");
  CreateCurrentJunctionTable(db_);
  ReopenSet();
}

void JunctionTableTest::ReopenSet() {
  // The assignment destroys the old recordset only after the new one is constructed, so both exist
  // on the database for a moment.
  set_ = std::make_unique<CJunctionDataSet>(&db_);
  set_->Open();
}

void JunctionTableTest::Add(std::int32_t number, double x, double y, double z) {
  ASSERT_EQ(set_->AddJunction(number, x, y, z, -1), number);
}

void JunctionTableTest::AddRange(std::int32_t first, std::int32_t last) {
  for (std::int32_t number = first; number <= last; ++number) Add(number);
}

std::string JunctionTableTest::Scalar(const std::string& sql) { return QueryText(db_, sql); }

std::vector<std::string> JunctionTableTest::Snapshot(std::int32_t number) {
  std::vector<std::string> columns;
  if (!set_->FindJunction(number)) return columns;
  for (const ModelColumn& column : set_->Columns())
    columns.push_back(column.Name() + "=" + column.LogText());
  return columns;
}

void JunctionTableTest::SetThreeGroups() {
  set_->SetChoiceLists({11, 12, 13}, {1, 2, 3}, {"Intake", "Return", "Shaft"},
                       {"100.500000", "-20.000000", "0.000000"}, 12, -20.0);
}

}  // namespace galv::test
