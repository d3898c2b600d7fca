// The fire time table: events added, exchanged with the event dialog, deleted and loaded.
#include <gtest/gtest.h>

#include "fire/sorva_time_table_data_set.h"
#include "tests/fire/fire_tables_fixture.h"

namespace galv::test {
namespace {

// The data set works on db_, which comes from the base fixture, so the base SetUp has to run
// before Open. Each test gets its own set_.
class TimeTableTest : public FireTablesTest {
 protected:
  void SetUp() override {
    FireTablesTest::SetUp();
    set_.Open();
  }

  CSorvaTimeTableDataSet set_{&db_};
};

TEST_F(TimeTableTest, AnEventRoundTripsThroughTheDialogWithoutItsRowAndDescription) {
  const std::int32_t id = set_.AddNew(9);
  // These two columns are written directly through db_, so the last query can show that
  // UpdateRecord leaves them alone.
  db_.Execute("UPDATE [Sorvanta Time Table] SET Row = 4, Description = 'kept' WHERE RecordID = " +
              std::to_string(id));
  SREditTimeTableData event;
  ASSERT_EQ(set_.GetRecord(id, event), 1);
  EXPECT_EQ(event.recordID, id);
  EXPECT_EQ(event.branchID, 9);
  EXPECT_EQ(event.airwayID, -1);
  // An event equal to the stored one gives 0, the same answer as a missing record further down.
  EXPECT_EQ(set_.UpdateRecord(id, event), 0);  // unchanged
  event.eventType = 1;
  event.eventTime = 120;
  event.airwayID = 4;
  // The arrays count from 0 and the columns from 1, so qf[4] lands in QF5 and pf[0] in PF1.
  event.qf[4] = 55.5;
  event.pf[0] = 1.25;
  event.referenceQ = 7.0;
  event.recordID = id + 50;  // not an exchanged column
  EXPECT_EQ(set_.UpdateRecord(id, event), 1);
  EXPECT_EQ(Scalar("SELECT RecordID || ' ' || [Event Type] || ' ' || [Event Time] || ' ' ||"
                   " AirwayID || ' ' || QF5 || ' ' || PF1 || ' ' || [Reference Q] || ' ' || Row ||"
                   " ' ' || Description FROM [Sorvanta Time Table]"),
            std::to_string(id) + " 1 120 4 55.5 1.25 7.0 4 kept");
  SREditTimeTableData missing;
  EXPECT_EQ(set_.GetRecord(id + 1, missing), 0);
  EXPECT_EQ(set_.UpdateRecord(id + 1, event), 0);
}

TEST_F(TimeTableTest, EventsLoadInTheirOrderAndDeleteOneByOne) {
  std::vector<CSRTimeTable> none;
  // The 1 reports that the load worked, not how many events it found: an empty table gives it too.
  EXPECT_EQ(set_.LoadTimeTable(none), 1);
  EXPECT_TRUE(none.empty());
  const std::int32_t first = set_.AddNew(1);
  const std::int32_t second = set_.AddNew(2);
  SREditTimeTableData event;
  // Reading the event first makes the two assignments below the only differences that UpdateRecord
  // sees.
  set_.GetRecord(second, event);
  event.eventType = 4;
  event.timeIncrement = 15;
  set_.UpdateRecord(second, event);
  EXPECT_EQ(set_.DeleteRecord(first), 1);
  // The row is already gone, so a second deletion gives 0.
  EXPECT_EQ(set_.DeleteRecord(first), 0);
  std::vector<CSRTimeTable> events;
  EXPECT_EQ(set_.LoadTimeTable(events), 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].m_nRecordID, second);
  EXPECT_EQ(events[0].m_nEventType, 4);
  EXPECT_EQ(events[0].m_nTimeIncrement, 15);
  EXPECT_EQ(events[0].m_nBranchID, 2);
}

}  // namespace
}  // namespace galv::test
