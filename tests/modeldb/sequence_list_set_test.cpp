// The stored transit-time sequences: saved as a whole and read back in order.
#include "modeldb/sequence_list_set.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class SequenceListTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    lists_.Open();
  }
  COKARSequenceListSet lists_{&db_};
};

TEST_F(SequenceListTest, ListsAreReplacedAsAWholeAndReadBackInOrder) {
  EXPECT_FALSE(lists_.SaveLists({}, {}));  // nothing stored, nothing given
  ASSERT_TRUE(lists_.SaveLists({"1,2,3", "7,5", "9,8"}, {"Main", "Short"}));
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT [Row] || '|' || [Sequence List] || '|' || "
                        "ifnull(Comments, '') FROM OKARTTSequenceLists ORDER BY rowid"),
            (Strings{"1|1,2,3|Main", "2|7,5|Short", "3|9,8|"}));
  lists_.Requery();
  Strings lists = {"kept"}, comments = {"kept"};
  ASSERT_TRUE(lists_.GetLists(lists, comments));
  EXPECT_EQ(lists, (Strings{"kept", "1,2,3", "7,5", "9,8"}));  // appended
  EXPECT_EQ(comments, (Strings{"kept", "Main", "Short", ""}));
  // Saving nothing over stored rows deletes them.
  EXPECT_TRUE(lists_.SaveLists({}, {}));
  EXPECT_EQ(Scalar("SELECT count(*) FROM OKARTTSequenceLists"), "0");
  Strings none;
  ASSERT_TRUE(lists_.GetLists(none, none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace galv::test
