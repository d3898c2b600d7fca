// The keys of rows named by their row ids: in the order asked, none for a row that is gone; and
// with their places.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modeldb/row_keys.h"
#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

class RowKeysTest : public ModelTablesTest {
 protected:
  // A junction row; answers its row id.
  std::int64_t AddJunction(int number) {
    // The row id is looked up again by the junction number, so a test must give each junction a
    // different number.
    db_.Execute("INSERT INTO JunctionData ([Junction Number]) VALUES (" + std::to_string(number) +
                ")");
    return std::stoll(Scalar("SELECT rowid FROM JunctionData WHERE [Junction Number] = " +
                             std::to_string(number)));
  }
};

TEST_F(RowKeysTest, EachRowGivesItsKeyInTheOrderAskedAndARowGoneGivesNone) {
  // The rows are added as 7, 3, 12 and asked for as 12, 7, 3, so an answer in the order of adding
  // or of rising keys would fail.
  const std::int64_t seven = AddJunction(7), three = AddJunction(3), twelve = AddJunction(12);
  const std::vector<std::int64_t> rows = {twelve, seven, three};
  EXPECT_EQ(KeysOfRows(db_, "JunctionData", "Junction Number", rows),
            (std::vector<std::int64_t>{12, 7, 3}));
  // Asking for no rows gives an empty list, which is not the same as the missing answer given
  // below.
  EXPECT_EQ(KeysOfRows(db_, "JunctionData", "Junction Number", {}), std::vector<std::int64_t>{});
  db_.Execute("DELETE FROM JunctionData WHERE [Junction Number] = 7");
  // One row gone makes the whole answer absent, although 12 and 3 are still there. A shorter list
  // would no longer match the row ids by position.
  EXPECT_EQ(KeysOfRows(db_, "JunctionData", "Junction Number", rows), std::nullopt);
}

TEST_F(RowKeysTest, EachRowGivesItsKeyAndPlaceAndARowGoneGivesNone) {
  const std::int64_t seven = AddJunction(7), three = AddJunction(3);
  db_.Execute("UPDATE JunctionData SET [Row] = 2 WHERE [Junction Number] = 7");
  db_.Execute("UPDATE JunctionData SET [Row] = 1 WHERE [Junction Number] = 3");
  // Each entry is the row id, the key and the place. The whole table is not sorted by place or
  // key: junction 7 at place 2 comes before junction 3 at place 1.
  const std::vector<KeyAndPlace> whole = {{seven, 7, 2}, {three, 3, 1}};
  EXPECT_EQ(KeysAndPlacesOfTable(db_, "JunctionData", "Junction Number", "Row"), whole);
  const std::vector<std::int64_t> asked = {three};
  EXPECT_EQ(KeysAndPlacesOfRows(db_, "JunctionData", "Junction Number", "Row", asked),
            (std::vector<KeyAndPlace>{{three, 3, 1}}));
  // The row for junction 7 remains, but it was not asked for, so the answer is absent here too.
  db_.Execute("DELETE FROM JunctionData WHERE [Junction Number] = 3");
  EXPECT_EQ(KeysAndPlacesOfRows(db_, "JunctionData", "Junction Number", "Row", asked),
            std::nullopt);
}

}  // namespace
}  // namespace galv::test
