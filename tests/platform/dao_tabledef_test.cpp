/*
 * Checks how table definitions create, extend, describe and drop tables. A definition started with
 * Create gathers its fields and makes the table on Append, while one opened on an existing table
 * adds each column at once. Results are checked from two sides: through the field information the
 * layer gives back, and through plain SQL on what the database holds. Refusals are compared by
 * error code, often followed by a check that the table or definition was left as it was.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

class DaoTableDefTest : public DaoTest {
 protected:
  // Answers the code of the CDaoException the action throws, or 0 when it throws nothing, so an
  // expected refusal that does not come fails the comparison. Exceptions of other types pass
  // through and fail the test.
  int ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const CDaoException& e) {
      return e.GetErrorCode();
    }
    return 0;
  }
};

TEST_F(DaoTableDefTest, FieldInformationReportsHowEachColumnWasCreated) {
  struct Expected {
    const char* name;
    short type;
    long size;
    bool required;
    const char* defaultValue;
    long attribute;
  };
  // Defaults come back as text in the words of the definition, such as "No" rather than 0. A
  // number may be written differently: Cost of Power is created with ".04" and reported as "0.04".
  const Expected expected[] = {
      {"ID", dbLong, 4, true, "", dbAutoIncrField},
      {"Row", dbLong, 4, true, "-1", dbFixedField},
      {"Type", dbByte, 1, true, "0", dbFixedField},
      {"Column Width", dbInteger, 2, true, "100", dbFixedField},
      {"Parallel Factor", dbDouble, 8, false, "1.0", dbFixedField},
      {"Cost of Power", dbDouble, 8, true, "0.04", dbFixedField},
      {"Description", dbText, 255, false, "", dbVariableField},
      {"Comments", dbMemo, 0, false, "", dbVariableField},
      {"Excluded", dbBoolean, 1, true, "No", dbFixedField},
  };
  CDaoTableDef def(&db_);
  def.Open("Sample Data");
  EXPECT_EQ(def.GetFieldCount(), 13);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    CDaoFieldInfo info;
    def.GetFieldInfo(e.name, info, AFX_DAO_PRIMARY_INFO);
    EXPECT_EQ(info.m_strName, e.name);
    EXPECT_EQ(info.m_nType, e.type);
    EXPECT_EQ(info.m_lSize, e.size);
    EXPECT_EQ(info.m_bRequired, e.required);
    EXPECT_EQ(info.m_strDefaultValue, e.defaultValue);
    // Tests one bit only, so a column may carry further attributes.
    EXPECT_TRUE(info.m_lAttributes & e.attribute);
  }
  CDaoFieldInfo info;
  def.GetFieldInfo("[column width]", info);  // names compare without regard to case
  EXPECT_EQ(info.m_strName, "Column Width");
  // Positions count from 0: ID, Row, From, To and Type take 0 to 4, so Column Width is at 5.
  EXPECT_EQ(info.m_nOrdinalPosition, 5);
}

TEST_F(DaoTableDefTest, AMissingColumnOrTableIsItemNotFound) {
  CDaoTableDef def(&db_);
  def.Open("[Sample Data]");
  CDaoFieldInfo info;
  try {
    def.GetFieldInfo("Shock Loss Factor", info);
    FAIL() << "the probe of a missing column must raise";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kItemNotFound);
    EXPECT_EQ(e.GetErrorMessage(), "Item not found in this collection.");
  }
  // The 13 columns have the indexes 0 to 12, so 13 is the first one past the end.
  EXPECT_EQ(ErrorOf([&] { def.GetFieldInfo(13, info); }), dao_error::kItemNotFound);
  CDaoTableDef other(&db_);
  EXPECT_EQ(ErrorOf([&] { other.Open("SorvaPhaseData"); }), dao_error::kItemNotFound);
  // A failed Open leaves the definition closed.
  EXPECT_FALSE(other.IsOpen());
  EXPECT_EQ(ErrorOf([&] { db_.GetFieldInfo(kSampleTable, "Nope", info); }),
            dao_error::kItemNotFound);
  EXPECT_EQ(db_.GetTableFieldCount(kSampleTable), 13);
  EXPECT_TRUE(db_.TableExists("sample data"));
  // The whole name has to match; the beginning of one is not enough.
  EXPECT_FALSE(db_.TableExists("Sample"));
}

TEST_F(DaoTableDefTest, AColumnAddedToATableWithRowsGivesThemItsDefault) {
  SampleSet set(&db_);
  set.Open();
  // The rows must exist before the columns are added, since the test is about what those rows then
  // hold.
  AddRow(set, 1, 0, 0);
  AddRow(set, 2, 0, 0);
  set.Close();

  CDaoTableDef def(&db_);
  def.Open("Sample Data");
  // The definition is open on an existing table, so each CreateField changes that table directly
  // and no Append follows.
  def.CreateField(MakeFieldInfo("Arch Factor", dbDouble, true, "93.0"));
  def.CreateField(MakeFieldInfo("Auto Area", dbByte, true, "1"));
  def.CreateField(MakeFieldInfo("Airway Backflow", dbBoolean, true, "Yes"));
  def.CreateField(MakeFieldInfo("Execute Date", dbText, false, "Not yet run"));
  def.CreateField(MakeFieldInfo("Saved Air Density", dbDouble, true, "0.075"));
  def.CreateField(MakeFieldInfo("Note", dbText, false, ""));
  EXPECT_EQ(def.GetFieldCount(), 19);
  // The Yes/No default "Yes" is stored as 1, and Note, which has no default, is NULL. Without
  // ifnull that NULL would make the whole joined text of its row NULL.
  EXPECT_EQ(Scalar("SELECT group_concat(\"Arch Factor\" || '/' || \"Auto Area\" || '/' || "
                   "\"Airway Backflow\" || '/' || \"Execute Date\" || '/' || "
                   "\"Saved Air Density\" || '/' || ifnull(Note, 'null'), ';') "
                   "FROM \"Sample Data\""),
            "93.0/1/1/Not yet run/0.075/null;93.0/1/1/Not yet run/0.075/null");
  // A new row gets the new defaults too.
  db_.Execute("INSERT INTO [Sample Data] ([Row]) VALUES (3)");
  EXPECT_EQ(Scalar("SELECT \"Execute Date\" FROM \"Sample Data\" WHERE \"Row\" = 3"),
            "Not yet run");
  CDaoFieldInfo info;
  def.GetFieldInfo("Airway Backflow", info);
  // The definition still gives the word "Yes", although the rows hold 1.
  EXPECT_EQ(info.m_strDefaultValue, "Yes");
}

TEST_F(DaoTableDefTest, DefaultTextsAreTakenAsTheSchemaGivesThem) {
  struct Case {
    short type;
    const char* text;
    const char* stored;  // as SQLite hands the value back
  };
  // Yes/No words become 1 or 0, and a pair of double quotes around a text is taken off. An
  // apostrophe or a piece of SQL inside a default is stored as plain text.
  const Case cases[] = {
      {dbDouble, "0.0", "0.0"},
      {dbDouble, ".04", "0.04"},
      {dbLong, "-1", "-1"},
      {dbLong, "2047", "2047"},
      {dbDouble, "0.0002", "0.0002"},
      {dbDouble, "65.0", "65.0"},
      {dbLong, "60", "60"},
      {dbDouble, "1.2", "1.2"},
      {dbBoolean, "No", "0"},
      {dbBoolean, "Yes", "1"},
      {dbBoolean, "true", "1"},
      {dbText, "Name's", "Name's"},
      {dbText, "\"quoted\"", "quoted"},
      {dbMemo, "'); DROP TABLE x; --", "'); DROP TABLE x; --"},
      {dbDouble, "1e-3", "0.001"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case has its own table, T0 to T14, so that no default can be mistaken for another's.
    std::string table = "T" + std::to_string(n++);
    CDaoTableDef def(&db_);
    def.Create(table);
    def.CreateField(MakeFieldInfo("Key", dbLong, false, ""));
    def.CreateField(MakeFieldInfo("Value", c.type, false, c.text));
    def.Append();
    // Value is left out of the INSERT, so what is read back can only come from the column's
    // default.
    db_.Execute("INSERT INTO " + table + " (Key) VALUES (1)");
    EXPECT_EQ(Scalar("SELECT Value FROM " + table), c.stored);
  }
  // T13 belongs to the case whose default contains DROP TABLE; the table exists and the text was
  // kept as a value.
  EXPECT_TRUE(db_.TableExists("T13"));
}

TEST_F(DaoTableDefTest, UnsuitableDefinitionsAreRefused) {
  CDaoTableDef def(&db_);
  def.Create("Bad");
  // A default that does not fit the type is refused by CreateField already, before any table is
  // made.
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("A", dbLong, false, "abc")); }),
            dao_error::kInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("B", dbBoolean, false, "maybe")); }),
            dao_error::kInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("C", 8 /* date */, false, "")); }),
            dao_error::kInvalidFieldType);
  // A closing bracket would end a name written in brackets too early, so it is not accepted within
  // one.
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("Bad]Name", dbLong, false, "")); }),
            dao_error::kInvalidName);
  def.CreateField(MakeFieldInfo("D", dbLong, false, ""));
  // Names clash without regard to case, and a different type does not make "d" another field than
  // "D".
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("d", dbDouble, false, "")); }),
            dao_error::kFieldDefinedTwice);
  CDaoFieldInfo text = MakeFieldInfo("E", dbText, false, "");
  text.m_lSize = 300;
  EXPECT_EQ(ErrorOf([&] { def.CreateField(text); }), dao_error::kInvalidArgument);
  // Only D was accepted; the refused fields left nothing in the definition, which can still be
  // appended.
  EXPECT_EQ(def.GetFieldCount(), 1);
  def.Append();
  EXPECT_EQ(db_.GetTableFieldCount("Bad"), 1);

  CDaoTableDef empty(&db_);
  empty.Create("Empty");
  // A table needs at least one field before it can be appended.
  EXPECT_EQ(ErrorOf([&] { empty.Append(); }), dao_error::kInvalidOperation);
  EXPECT_EQ(ErrorOf([&] { empty.Create("a.b"); }), dao_error::kInvalidName);
}

TEST_F(DaoTableDefTest, AddingToAnExistingTableHasItsLimits) {
  CDaoTableDef def(&db_);
  def.Open("Sample Data");
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("Row", dbLong, false, "")); }),
            dao_error::kFieldDefinedTwice);
  // A required column without a default would leave existing rows with no value, and it is refused
  // even though the table has no rows here.
  EXPECT_EQ(ErrorOf([&] { def.CreateField(MakeFieldInfo("Required Later", dbLong, true, "")); }),
            dao_error::kInvalidOperation);
  CDaoFieldInfo counter = MakeFieldInfo("Second Key", dbLong, true, "");
  counter.m_lAttributes |= dbAutoIncrField;
  EXPECT_EQ(ErrorOf([&] { def.CreateField(counter); }), dao_error::kInvalidOperation);
  // Neither the definition's own count nor the table in the database has changed after the
  // refusals.
  EXPECT_EQ(def.GetFieldCount(), 13);
  EXPECT_EQ(db_.GetTableFieldCount(kSampleTable), 13);
}

TEST_F(DaoTableDefTest, AppendingATableThatExistsIsReported) {
  CDaoTableDef def(&db_);
  // A name already in use is not refused here but on Append, when the table would be made.
  def.Create("Sample Data");
  def.CreateField(MakeFieldInfo("X", dbLong, false, ""));
  try {
    def.Append();
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kTableExists);
    EXPECT_EQ(e.GetErrorMessage(), "Table 'Sample Data' already exists.");
  }
  // The existing table keeps its 13 columns and is not replaced by the one with X.
  EXPECT_EQ(db_.GetTableFieldCount(kSampleTable), 13);
}

TEST_F(DaoTableDefTest, DroppingATable) {
  CreateSampleTable(db_, "FanCurvePointTable3");
  {
    // The block ends the life of the recordset: while it is open the table cannot be dropped, and
    // the DeleteTableDef after the block needs it gone.
    SampleSet set(&db_);
    set.Open(dbOpenDynaset, "[FanCurvePointTable3]");
    EXPECT_EQ(ErrorOf([&] { db_.DeleteTableDef("FanCurvePointTable3"); }), dao_error::kTableInUse);
  }
  db_.DeleteTableDef("[FanCurvePointTable3]");
  EXPECT_FALSE(db_.TableExists("FanCurvePointTable3"));
  EXPECT_EQ(ErrorOf([&] { db_.DeleteTableDef("FanCurvePointTable3"); }), dao_error::kItemNotFound);
  EXPECT_TRUE(db_.TableExists(kSampleTable));
}

TEST_F(DaoTableDefTest, TableNamesWithQuotesStayNames) {
  CDaoTableDef def(&db_);
  // Both kinds of quotes are part of the name and must not end it in the SQL built from it.
  def.Create("Odd \"Name\" 'here'");
  def.CreateField(MakeFieldInfo("Value \"x\"", dbLong, false, "5"));
  def.Append();
  EXPECT_TRUE(db_.TableExists("Odd \"Name\" 'here'"));
  EXPECT_EQ(db_.GetTableFieldCount("Odd \"Name\" 'here'"), 1);
  EXPECT_TRUE(db_.TableExists(kSampleTable));
}

}  // namespace
}  // namespace galv::test
