/*
 * Puts branches and junctions into the test's open model and reads them back as numbers or short
 * texts. A single junction goes in through its record set, while the bulk fills write SQL to the
 * database and then requery the set, which would otherwise not know the new rows. The readers
 * query the tables by SQL, so they show what is stored and not what a record set holds in memory.
 */
#include "tests/document/network_edit_fixture.h"

#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "document/model_tables.h"

namespace galv::test {

void NetworkEditTest::PlaceJunction(std::int32_t number, double x, double y, double z) {
  CJunctionDataSet& junctions = *doc_.Tables().GetJunctionDataSet();
  // The set must hand back the number asked for. A failed ASSERT leaves only this helper, so the
  // calling test runs on.
  ASSERT_EQ(junctions.AddJunction(number, x, y, z, -1), number);
}

void NetworkEditTest::FillBranches(int count) {
  // The seed row comes whatever the count is, so count must be at least 1; 3 gives Row 1, 2 and 3,
  // each branch with both ends 0.
  doc_.GetDatabase()->Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      FormatInt(count) + ") INSERT INTO BranchData ([From], [To], Row) SELECT 0, 0, i FROM n");
  doc_.Tables().GetBranchInputDataSet()->Requery();
}

void NetworkEditTest::FillJunctions(int count, std::int32_t firstNumber) {
  // Here i starts at 0, so count 3 with firstNumber 10 gives junctions 10, 11 and 12 in rows 1, 2
  // and 3.
  doc_.GetDatabase()->Execute(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      FormatInt(count - 1) + ") INSERT INTO JunctionData ([Junction Number], Row) SELECT i + " +
      FormatInt(firstNumber) + ", i + 1 FROM n");
  doc_.Tables().GetJunctionDataSet()->Requery();
}

int NetworkEditTest::Attached(std::int32_t junction) {
  const std::string text = Scalar(
      "SELECT [Branches Attached] FROM JunctionData WHERE "
      "[Junction Number] = " +
      FormatInt(junction));
  return text.empty() ? -1 : Atoi(text);
}

std::string NetworkEditTest::Ends(std::int32_t branch) {
  return Scalar("SELECT [From] || '-' || [To] FROM BranchData WHERE BranchID = " +
                FormatInt(branch));
}

std::string NetworkEditTest::BranchValue(std::int32_t branch, const std::string& column) {
  return Scalar("SELECT [" + column + "] FROM BranchData WHERE BranchID = " + FormatInt(branch));
}

std::string NetworkEditTest::JunctionValue(std::int32_t junction, const std::string& column) {
  return Scalar("SELECT [" + column +
                "] FROM JunctionData WHERE [Junction Number] = " + FormatInt(junction));
}

std::string NetworkEditTest::JunctionRow(std::int32_t junction) {
  // In SQL a NULL operand makes the whole || chain NULL; quote() turns it into the word NULL, so
  // one unset column does not swallow the others.
  return Scalar(
      "SELECT quote([Junction Number]) || '/' || quote([X Coord]) || '/' || quote([Y Coord]) || "
      "'/' || quote([Z Coord]) || '/' || quote(GroupID) || '/' || quote([Branches Attached]) || "
      "'/' || quote([Relative Pressure]) || '/' || quote([Junction Flag]) || '/' || "
      "quote(Temperature) || '/' || quote(Methane) || '/' || quote([In Atmosphere]) || '/' || "
      "quote(Visible) || '/' || quote(Row) FROM JunctionData WHERE [Junction Number] = " +
      FormatInt(junction));
}

long NetworkEditTest::Rows(const std::string& table) {
  return Atol(Scalar("SELECT COUNT(*) FROM [" + table + "]"));
}

std::vector<std::vector<int>> NetworkEditTest::ChangeRecords() const {
  std::vector<std::vector<int>> records;
  // Records are joined in the order the events came; which event a record belonged to is lost.
  for (const ViewEvent& event : view_.events)
    records.insert(records.end(), event.records.begin(), event.records.end());
  return records;
}

}  // namespace galv::test
