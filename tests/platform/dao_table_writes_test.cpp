// The database's record of writes table by table (platform/dao/table_writes.h): each way of
// writing a table names that table, and whatever the record cannot place answers everything.
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

// Two tables of one shape, each with rows, let a test check both sides of an answer: the table
// written is named and its neighbour is not. The setup's own writes come before any mark a test
// takes, so they do not count.
class TableWritesTest : public DaoTest {
 protected:
  void SetUp() override {
    DaoTest::SetUp();
    CreateSampleTable(db_, "Other Data");
    // The tests pick rows by [Row], so [Row] = 1 and [Row] = 2 each match a single row here.
    db_.Execute("INSERT INTO [Sample Data] ([Row], [From], [To]) VALUES (1, 1, 2), (2, 2, 3)");
    db_.Execute("INSERT INTO [Other Data] ([Row], [From], [To]) VALUES (1, 5, 6)");
  }
};

TEST_F(TableWritesTest, NothingWrittenNamesNoTable) {
  // The mark comes first and the answer is asked last; the plain SELECT and the walk through a
  // recordset in between read the table, and reading must not count as writing.
  const TableWritesMark mark = db_.TablesMark();
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sample Data]"), "2");
  SampleSet set(&db_);
  set.Open();
  set.MoveNext();
  const TableWrites writes = db_.WritesSince(mark);
  EXPECT_TRUE(writes.IsNone());
  EXPECT_FALSE(writes.Touched("Sample Data"));
}

// Each way of writing one table names that table alone (its name in any case).
struct OneTableWrite {
  const char* name;
  std::function<void(DaoTest&, CDaoDatabase&)> write;
};

TEST_F(TableWritesTest, EachWayOfWritingATableNamesThatTableAlone) {
  // The cases run in order on one database, so each starts from the rows the earlier ones left.
  // The UPDATE by SQL relies on that: it counts as a write only while a row with [Row] = 2 is
  // still there.
  const OneTableWrite cases[] = {
      {"an edit through a recordset",
       [](DaoTest&, CDaoDatabase& db) {
         // The set is edited without a move first, since opening it already puts it on its first
         // row.
         SampleSet set(&db);
         set.Open();
         set.Edit();
         set.m_ParallelFactor = 2.5;
         set.Update();
       }},
      {"a row added through a recordset",
       [](DaoTest&, CDaoDatabase& db) {
         SampleSet set(&db);
         set.Open();
         set.AddNew();
         set.Update();
       }},
      {"a row deleted through a recordset",
       [](DaoTest&, CDaoDatabase& db) {
         SampleSet set(&db);
         set.Open();
         set.Delete();
       }},
      {"an UPDATE by SQL",
       [](DaoTest&, CDaoDatabase& db) {
         db.Execute("UPDATE [Sample Data] SET [Type] = 3 WHERE [Row] = 2");
       }},
      {"a DELETE with a WHERE by SQL",
       [](DaoTest&, CDaoDatabase& db) { db.Execute("DELETE FROM [sample data] WHERE [Row] = 1"); }},
      {"a REPLACE of a row by SQL",
       [](DaoTest&, CDaoDatabase& db) {
         db.Execute("REPLACE INTO [Sample Data] ([ID], [Row]) VALUES (1, 7)");
       }},
      {"a write rolled back",
       [](DaoTest&, CDaoDatabase& db) {
         // The undone write still counts as a write of the table. The mark is older than the
         // transaction, so the rollback takes nothing from before the mark and the answer stays
         // with one table.
         db.BeginTrans();
         db.Execute("UPDATE [Sample Data] SET [Type] = 4");
         db.Rollback();
       }},
      {"a write rolled back to a savepoint",
       [](DaoTest&, CDaoDatabase& db) {
         // The second BeginTrans opens a savepoint inside the first, so Rollback undoes only the
         // inner level. CommitTrans then closes the outer one, which would otherwise stay open
         // into the next case.
         db.BeginTrans();
         db.BeginTrans();
         db.Execute("UPDATE [Sample Data] SET [Type] = 4");
         db.Rollback();
         db.CommitTrans();
       }},
      {"a write committed",
       [](DaoTest&, CDaoDatabase& db) {
         db.BeginTrans();
         db.Execute("INSERT INTO [Sample Data] ([Row]) VALUES (9)");
         db.CommitTrans();
       }},
  };
  for (const OneTableWrite& write : cases) {
    SCOPED_TRACE(write.name);
    // A fresh mark for each case keeps the writes of the cases before it out of the answer.
    const TableWritesMark mark = db_.TablesMark();
    write.write(*this, db_);
    const TableWrites writes = db_.WritesSince(mark);
    EXPECT_FALSE(writes.IsNone());
    EXPECT_TRUE(writes.Touched("Sample Data"));
    EXPECT_TRUE(writes.Touched("SAMPLE DATA"));
    // This also rules out the answer "everything", which would report Other Data as touched as
    // well.
    EXPECT_FALSE(writes.Touched("Other Data"));
    // TouchedBeyond asks whether a table outside the given list was written. With Sample Data
    // written, the list {Sample Data} gives false and the list {Other Data} gives true.
    EXPECT_FALSE(writes.TouchedBeyond({"Sample Data"}));
    EXPECT_TRUE(writes.TouchedBeyond({"Other Data"}));
  }
}

TEST_F(TableWritesTest, TheRowsWrittenAreKnownWhileTheRecordHoldsThem) {
  // The record tells rows by rowid, not by the [Row] column. With two rows in the table, the
  // smallest and the largest rowid are all of them, in the order they were inserted.
  const std::int64_t first = std::stoll(Scalar("SELECT min(rowid) FROM [Sample Data]"));
  const std::int64_t second = std::stoll(Scalar("SELECT max(rowid) FROM [Sample Data]"));
  TableWritesMark mark = db_.TablesMark();
  // The two statements write three times: the second row, then both rows. The list expected below
  // still has each row once, the smaller rowid first.
  db_.Execute("UPDATE [Sample Data] SET [Type] = 1 WHERE [Row] = 2");
  db_.Execute("UPDATE [Sample Data] SET [Type] = 2");
  TableRowWrites rows = db_.WritesSince(mark).RowsOf("sample data");
  EXPECT_TRUE(rows.known);
  EXPECT_TRUE(rows.onlyChanges);
  EXPECT_EQ(rows.rows, (std::vector<std::int64_t>{first, second}));
  // A table that was not written has an empty list of rows.
  EXPECT_TRUE(db_.WritesSince(mark).RowsOf("Other Data").rows.empty());

  // A row added or deleted is no change in place.
  mark = db_.TablesMark();
  db_.Execute("INSERT INTO [Sample Data] ([Row]) VALUES (3)");
  // The inserted row is still known; what changes is onlyChanges, which tells a caller that
  // updating the rows it already holds is not enough.
  rows = db_.WritesSince(mark).RowsOf("Sample Data");
  EXPECT_TRUE(rows.known);
  EXPECT_FALSE(rows.onlyChanges);
  mark = db_.TablesMark();
  db_.Execute("DELETE FROM [Sample Data] WHERE [Row] = 3");
  EXPECT_FALSE(db_.WritesSince(mark).RowsOf("Sample Data").onlyChanges);

  // More writes than the record holds: only that the table was written is known, to a mark
  // from before them; a mark taken after them knows its rows again.
  mark = db_.TablesMark();
  // Each pass writes one row once, so the loop makes 88 writes more than the record's length.
  for (std::size_t i = 0; i < TableWriteRecord::kLogLength + 88; ++i)
    db_.Execute("UPDATE [Sample Data] SET [Type] = 3 WHERE [Row] = 1");
  const TableWrites many = db_.WritesSince(mark);
  // Running out of room costs only the detail of the rows: the answer still names the table and
  // does not widen to everything.
  EXPECT_FALSE(many.IsAll());
  EXPECT_TRUE(many.Touched("Sample Data"));
  EXPECT_FALSE(many.RowsOf("Sample Data").known);
  mark = db_.TablesMark();
  db_.Execute("UPDATE [Sample Data] SET [Type] = 4 WHERE [Row] = 2");
  rows = db_.WritesSince(mark).RowsOf("Sample Data");
  EXPECT_TRUE(rows.known);
  EXPECT_EQ(rows.rows, (std::vector<std::int64_t>{second}));
}

// However many writes came before a mark, the rows written since it are known up to the
// record's length: the record never forgets the writes of a mark taken shortly before it fills.
TEST_F(TableWritesTest, TheRowsOfTheLatestWritesAreKnownWhateverCameBefore) {
  const std::int64_t first = std::stoll(Scalar("SELECT min(rowid) FROM [Sample Data]"));
  const std::int64_t second = std::stoll(Scalar("SELECT max(rowid) FROM [Sample Data]"));
  const std::size_t length = TableWriteRecord::kLogLength;
  // One row matches, so each pass is one write, and it counts even when the value set is the one
  // already there.
  const auto update = [&](std::size_t times) {
    for (std::size_t i = 0; i < times; ++i)
      db_.Execute("UPDATE [Sample Data] SET [Type] = 5 WHERE [Row] = 1");
  };
  // Writes before the mark: none, just short of the record's length, past it, past twice it.
  for (const std::size_t before : {std::size_t{0}, length - 10, length + 7, 2 * length - 3}) {
    SCOPED_TRACE(before);
    update(before);
    const TableWritesMark mark = db_.TablesMark();
    // The second row is written first after the mark and not again, so its entry is the oldest one
    // since the mark and the list below is complete only while that entry is held.
    db_.Execute("UPDATE [Sample Data] SET [Type] = 6 WHERE [Row] = 2");
    // With the write above this makes length / 2 writes since the mark. Were the length 100, that
    // is 1 + 49 = 50; the next batch adds 100 - 50 = 50 and reaches exactly 100. Taking the
    // difference keeps the sum right for an odd length too.
    update(length / 2 - 1);
    TableRowWrites rows = db_.WritesSince(mark).RowsOf("Sample Data");
    EXPECT_TRUE(rows.known);
    EXPECT_TRUE(rows.onlyChanges);
    EXPECT_EQ(rows.rows, (std::vector<std::int64_t>{first, second}));
    // The record's whole length since the mark is still known; one write more is not.
    update(length - length / 2);
    EXPECT_TRUE(db_.WritesSince(mark).RowsOf("Sample Data").known);
    // This is write length + 1 since the mark, the first that the record cannot hold together with
    // all the others.
    update(1);
    rows = db_.WritesSince(mark).RowsOf("Sample Data");
    EXPECT_FALSE(rows.known);
    EXPECT_TRUE(db_.WritesSince(mark).Touched("Sample Data"));
  }
}

TEST_F(TableWritesTest, WritesToTwoTablesNameBoth) {
  const TableWritesMark mark = db_.TablesMark();
  db_.Execute("UPDATE [Sample Data] SET [Type] = 1");
  db_.Execute("UPDATE [Other Data] SET [Type] = 1");
  const TableWrites writes = db_.WritesSince(mark);
  // Writes to several tables are still placed one by one; they do not turn into the answer
  // "everything".
  EXPECT_FALSE(writes.IsAll());
  EXPECT_TRUE(writes.Touched("Sample Data"));
  EXPECT_TRUE(writes.Touched("Other Data"));
  EXPECT_FALSE(writes.TouchedBeyond({"Sample Data", "Other Data"}));
}

TEST_F(TableWritesTest, AWriteByATriggerNamesTheTableItWrote) {
  // The trigger is created before the mark because a change of the schema after it would itself
  // answer everything, and the test would then show nothing about the trigger's write.
  db_.Execute(
      "CREATE TRIGGER copy AFTER UPDATE ON [Sample Data] BEGIN UPDATE [Other Data] SET [Type] = "
      "NEW.[Type]; END");
  const TableWritesMark mark = db_.TablesMark();
  db_.Execute("UPDATE [Sample Data] SET [Type] = 2 WHERE [Row] = 1");
  const TableWrites writes = db_.WritesSince(mark);
  EXPECT_TRUE(writes.Touched("Sample Data"));
  EXPECT_TRUE(writes.Touched("Other Data"));
}

// What the record cannot place in a table answers everything.
struct UnplacedWrite {
  const char* name;
  std::function<void(const std::filesystem::path&, CDaoDatabase&)> write;
};

TEST_F(TableWritesTest, WhatTheRecordCannotPlaceAnswersEverything) {
  const UnplacedWrite cases[] = {
      {"a table created",
       [](const std::filesystem::path&, CDaoDatabase& db) {
         db.Execute("CREATE TABLE Scratch (Value INTEGER)");
       }},
      {"a table created and dropped",
       [](const std::filesystem::path&, CDaoDatabase& db) {
         // The tables are the same afterwards as before, yet the schema has changed twice in
         // between, and that is enough.
         db.Execute("CREATE TABLE Scratch (Value INTEGER)");
         db.Execute("DROP TABLE Scratch");
       }},
      {"a table created in a transaction rolled back, then another",
       [](const std::filesystem::path&, CDaoDatabase& db) {
         // The rollback puts the schema version back, so the second CREATE TABLE takes the number
         // the first one had. The answer must be everything all the same.
         db.BeginTrans();
         db.Execute("CREATE TABLE Scratch (Value INTEGER)");
         db.Rollback();
         db.Execute("CREATE TABLE Scratch2 (Value INTEGER)");
       }},
      {"an index created",
       [](const std::filesystem::path&, CDaoDatabase& db) {
         // No row of any table changes here; the change of schema alone widens the answer.
         db.Execute("CREATE INDEX Ends ON [Other Data] ([From])");
       }},
      {"a statement aborted part way by a trigger",
       [](const std::filesystem::path&, CDaoDatabase& db) {
         try {
           // The first UPDATE runs through. The second is stopped by the trigger at the row with
           // [Row] = 2, and the exception is swallowed so that the record can be checked
           // afterwards.
           db.Execute("UPDATE [Other Data] SET [Type] = 1; UPDATE [Sample Data] SET [Type] = 1");
         } catch (const CDaoException&) {
         }
       }},
      // The engine empties the table at once, without telling the record of its rows.
      {"a DELETE of every row by SQL",
       [](const std::filesystem::path&, CDaoDatabase& db) {
         // This case has to follow the aborted one, whose trigger needs a row with [Row] = 2 in
         // the table to fire.
         db.Execute("DELETE FROM [Sample Data]");
       }},
  };
  for (const UnplacedWrite& write : cases) {
    SCOPED_TRACE(write.name);
    // Only this case needs the trigger. It is created before the mark, since creating it later
    // would answer everything by itself and hide what the aborted statement does.
    const bool aborting = std::string(write.name).find("aborted") != std::string::npos;
    if (aborting)
      db_.Execute(
          "CREATE TRIGGER refuse AFTER UPDATE ON [Sample Data] WHEN NEW.[Row] = 2 BEGIN SELECT "
          "RAISE(ABORT, 'refused'); END");
    const TableWritesMark mark = db_.TablesMark();
    write.write(file_, db_);
    const TableWrites writes = db_.WritesSince(mark);
    EXPECT_TRUE(writes.IsAll());
    EXPECT_TRUE(writes.Touched("Other Data"));
    // Several cases create Scratch, so a table left behind would make the next CREATE TABLE fail.
    // The drops come after the answer was taken and before the next mark, so they affect neither.
    for (const char* table : {"Scratch", "Scratch2", "Keyed"})
      if (db_.TableExists(table)) db_.Execute(std::string("DROP TABLE ") + table);
    if (aborting) db_.Execute("DROP TRIGGER refuse");
  }
}

// A mark taken inside a transaction stands while the levels open at the mark are not rolled
// back: a rollback of one of them takes writes from before the mark with it.
TEST_F(TableWritesTest, ARollbackOfALevelOpenAtTheMarkAnswersEverything) {
  const auto update = [&](const char* table) {
    db_.Execute(std::string("UPDATE [") + table + "] SET [Type] = [Type] + 1");
  };
  struct Case {
    const char* name;
    // The case takes the mark itself, because the point at which it is taken among the open levels
    // is what is being tested.
    std::function<void(TableWritesMark&)> act;
    bool all;
  };
  const Case cases[] = {
      {"the transaction around the mark rolled back",
       [&](TableWritesMark& mark) {
         // Nothing is written after the mark, yet the rollback undoes the update made before it,
         // so the rows no longer are what they were at the mark.
         db_.BeginTrans();
         update("Sample Data");
         mark = db_.TablesMark();
         db_.Rollback();
       },
       true},
      {"the savepoint around the mark rolled back, the transaction committed",
       [&](TableWritesMark& mark) {
         db_.BeginTrans();
         db_.BeginTrans();
         update("Sample Data");
         mark = db_.TablesMark();
         db_.Rollback();
         db_.CommitTrans();
       },
       true},
      {"the savepoint around the mark committed, then the transaction rolled back",
       [&](TableWritesMark& mark) {
         // Committing the savepoint only hands its work to the transaction around it, which was
         // also open at the mark. Its rollback answers everything even though no row was written.
         db_.BeginTrans();
         db_.BeginTrans();
         mark = db_.TablesMark();
         db_.CommitTrans();
         db_.Rollback();
       },
       true},
      {"the transaction around the mark committed",
       [&](TableWritesMark& mark) {
         db_.BeginTrans();
         update("Sample Data");
         mark = db_.TablesMark();
         update("Other Data");
         db_.CommitTrans();
       },
       false},
      {"a savepoint begun after the mark rolled back",
       [&](TableWritesMark& mark) {
         // The transaction open at the mark is committed and only the later savepoint is undone,
         // so the mark stands and the undone write counts for Other Data alone.
         db_.BeginTrans();
         update("Sample Data");
         mark = db_.TablesMark();
         db_.BeginTrans();
         update("Other Data");
         db_.Rollback();
         db_.CommitTrans();
       },
       false},
      {"a transaction rolled back before the mark",
       [&](TableWritesMark& mark) {
         // This rollback is over before the mark is taken, and the second transaction begins after
         // it, so neither touches a level open at the mark.
         db_.BeginTrans();
         update("Sample Data");
         db_.Rollback();
         mark = db_.TablesMark();
         db_.BeginTrans();
         update("Other Data");
         db_.Rollback();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableWritesMark mark;
    c.act(mark);
    const TableWrites writes = db_.WritesSince(mark);
    EXPECT_EQ(writes.IsAll(), c.all);
    if (!c.all) {
      // The cases that keep their mark write Sample Data before it and Other Data after it, so a
      // write from the wrong side of the mark shows up here.
      EXPECT_FALSE(writes.Touched("Sample Data"));
      EXPECT_TRUE(writes.Touched("Other Data"));
    }
  }
}

TEST_F(TableWritesTest, ATableWithoutRowIdsWrittenAnswersEverything) {
  db_.Execute("CREATE TABLE Keyed (K INTEGER PRIMARY KEY, V) WITHOUT ROWID");
  // The mark follows the CREATE TABLE, so the schema change is not what answers; the INSERT into a
  // table that has no rowids is.
  const TableWritesMark mark = db_.TablesMark();
  db_.Execute("INSERT INTO Keyed (K, V) VALUES (1, 2)");
  EXPECT_TRUE(db_.WritesSince(mark).IsAll());
}

TEST_F(TableWritesTest, AMarkOfAnotherOpenOrDatabaseAnswersEverything) {
  // A mark is good only for the open of the database that gave it. Another database, the same one
  // once closed, and the same file opened again all answer everything, though no row was written.
  const TableWritesMark mark = db_.TablesMark();
  CDaoDatabase other;
  other.Create(dir_ / "other.gmd");
  EXPECT_TRUE(other.WritesSince(mark).IsAll());
  db_.Close();
  EXPECT_TRUE(db_.WritesSince(mark).IsAll());
  db_.Open(file_);
  EXPECT_TRUE(db_.WritesSince(mark).IsAll());
}

TEST_F(TableWritesTest, ACommitByAnotherConnectionAnswersEverything) {
  // Two shared opens of one file: the second's write is not seen by the first's record.
  db_.Close();
  db_.Open(file_);
  CDaoDatabase second;
  second.Open(file_);
  const TableWritesMark mark = db_.TablesMark();
  // Opening the file a second time is no write; it takes the commit below to change the answer.
  EXPECT_TRUE(db_.WritesSince(mark).IsNone());
  second.Execute("UPDATE [Other Data] SET [Type] = 5");
  EXPECT_TRUE(db_.WritesSince(mark).IsAll());
}

}  // namespace
}  // namespace galv::test
