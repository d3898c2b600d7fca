// Transit times over a stored model: the branch data and the last run's flows the document
// hands the calculation, and a path through junctions that exist and junctions that do not.
#include <sqlite3.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/network_edit_strings.h"
#include "document/transit_time_area.h"
#include "document/undo_action.h"

#include "network/transit_time.h"
#include "network/transit_time_dialog_data.h"
#include "tests/document/current_model_fixture.h"

namespace galv::test {
namespace {

class TransitTimeDocTest : public CurrentModelTest {
 protected:
  void SetUp() override {
    CurrentModelTest::SetUp();
    FileSql("UPDATE ModelInfo SET Units = 1");
    FileSql("INSERT INTO JunctionData ([Junction Number]) VALUES (1), (2), (3), (4)");
    // 1 -> 2 and 3 -> 2 were simulated (the air of the second goes from 2 to 3); 3 -> 4 not.
    FileSql(
        "INSERT INTO BranchData (Row, [From], [To], Length, Area) VALUES (1, 1, 2, 100.0, 10.0), "
        "(2, 3, 2, 300.0, 4.0), (3, 3, 4, 80.0, 6.0)");
    FileSql(
        "INSERT INTO BranchResults (BranchID, [From], [To], Quantity) VALUES (1, 1, 2, 20.0), "
        "(2, 3, 2, -24.0)");
    Open();
  }
};

TEST_F(TransitTimeDocTest, TheBranchDataAndTheLastRunsFlowReachTheStep) {
  CTTCalc step;
  step.m_dQuantity = -7.0;
  EXPECT_EQ(doc_.TransitTimes().GetBranchFlowData(2, &step), 1);
  EXPECT_EQ(step.m_dArea, 4.0);
  EXPECT_EQ(step.m_dLength, 300.0);
  EXPECT_EQ(step.m_dQuantity, -24.0);

  // Without a result the branch data still arrives; the quantity is left alone.
  EXPECT_EQ(doc_.TransitTimes().GetBranchFlowData(3, &step), 2);
  EXPECT_EQ(step.m_dArea, 6.0);
  EXPECT_EQ(step.m_dLength, 80.0);
  EXPECT_EQ(step.m_dQuantity, -24.0);
}

TEST_F(TransitTimeDocTest, APathOverTheModel) {
  // The dialog's calculate button: the calculation over the model the document hands the
  // dialog.
  const auto calculate = [this](std::string sequence) {
    TransitTimeResult result;
    host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [&](TransitTimeDialogData& d) {
      result = CalculateTransitTimes(*d.model, sequence);
      return static_cast<int>(IDCANCEL);
    });
    EXPECT_FALSE(doc_.TransitTimes().OnTransitTime());
    return result;
  };
  const TransitTimeResult result = calculate("1,2,3,4");
  ASSERT_EQ(result.outcome, TransitTimeResult::kCalculated);
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_DOUBLE_EQ(result.rows[0].m_dTime, 50.0);
  EXPECT_DOUBLE_EQ(result.rows[1].m_dTime, 50.0);  // 4 x 300 / 24 along 3 -> 2 stored backwards
  EXPECT_EQ(result.rows[2].m_byStatus, TT_NO_RESULT);
  EXPECT_EQ(result.totalText, "Error");
  EXPECT_EQ(calculate("1,2,3").totalText, "00:01:40");
  EXPECT_TRUE(host_.messages.empty());

  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [](TransitTimeDialogData& d) {
    EXPECT_EQ(CalculateTransitTimes(*d.model, "1,5,0").outcome,
              TransitTimeResult::kMissingJunctions);
    return static_cast<int>(IDCANCEL);
  });
  host_.ExpectDialog<JunctionsNotFoundDialogData>(IDD_JUNCTIONS_NOT_FOUND,
                                                  [](JunctionsNotFoundDialogData& d) {
                                                    EXPECT_EQ(d.junctions, "5,0");
                                                    return static_cast<int>(IDOK);
                                                  });
  EXPECT_FALSE(doc_.TransitTimes().OnTransitTime());
  EXPECT_FALSE(doc_.IsModified());
}

// The schematic's selection seeds the dialog with the path it makes, in the direction the air ran
// in the last run (branch 2 is stored from 3 to 2 and ran from 2 to 3).
TEST_F(TransitTimeDocTest, TheSelectedBranchesSeedTheDialogWithTheirPath) {
  doc_.SetMiscString("CurrentSequenceComments", "intake", true);
  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [](TransitTimeDialogData& d) {
    EXPECT_EQ(d.sequence, "1,2,3,4");
    // The stored comment named the stored sequence, not this one.
    EXPECT_EQ(d.comment, "");
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.TransitTimes().OnTransitTime(std::vector<std::int32_t>{3, 1, 2, 1}));
  EXPECT_TRUE(host_.messages.empty());
  std::string stored;
  doc_.GetMiscString("CurrentSequenceList", stored, nullptr);
  EXPECT_EQ(stored, "1,2,3,4");

  // Branches that make no single path: said, and the dialog opens on the stored sequence;
  // Cancel stores nothing.
  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [](TransitTimeDialogData& d) {
    EXPECT_EQ(d.sequence, "1,2,3,4");
    EXPECT_EQ(d.comment, "");
    d.sequence = "4,3";
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.TransitTimes().OnTransitTime(std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TRANSIT_NOT_ONE_PATH});
  doc_.GetMiscString("CurrentSequenceList", stored, nullptr);
  EXPECT_EQ(stored, "1,2,3,4");
  // No branches at all: the stored sequence, without a word.
  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [](TransitTimeDialogData& d) {
    EXPECT_EQ(d.sequence, "1,2,3,4");
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.TransitTimes().OnTransitTime(std::vector<std::int32_t>{}));
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

// ---- the transit-time command ------------------------------------------------------------------

class TransitTimeCommandTest : public CurrentModelTest {
 protected:
  // A metric model with a stored sequence, its comment, the entry mode on and two stored
  // sequences.
  void OpenWithStoredSequences() {
    FileSql("UPDATE ModelInfo SET Units = 1");
    FileSql(
        "INSERT INTO MiscData ([Item Name], [Item Value]) VALUES "
        "('CurrentSequenceList', '1,2,3'), ('CurrentSequenceComments', 'intake'), "
        "('TTEntryMode', '1')");
    FileSql(
        "INSERT INTO OKARTTSequenceLists (Row, [Sequence List], Comments) VALUES "
        "(1, '1,2', 'first'), (2, '2,3,4', 'second')");
    Open();
  }
  std::string Setting(const std::string& name) {
    return Query("SELECT [Item Value] FROM MiscData WHERE [Item Name] = '" + name + "'");
  }
  std::string Library() {
    return Query(
        "SELECT group_concat([Sequence List] || '/' || ifnull(Comments, ''), ';') FROM "
        "(SELECT * FROM OKARTTSequenceLists ORDER BY Row)");
  }
  std::string Query(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }
  // The kinds of the change records the views were sent.
  std::vector<int> ChangeKinds() const {
    std::vector<int> kinds;
    for (const ViewEvent& event : view_.events)
      for (const std::vector<int>& record : event.records) kinds.push_back(record[0]);
    return kinds;
  }
};

TEST_F(TransitTimeCommandTest, TheDialogShowsTheStoredSequenceAndCancelStoresNothing) {
  OpenWithStoredSequences();
  const std::string ids = Query("SELECT group_concat(SequenceID) FROM OKARTTSequenceLists");
  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [](TransitTimeDialogData& d) {
    EXPECT_EQ(d.sequence, "1,2,3");
    EXPECT_EQ(d.comment, "intake");
    EXPECT_EQ(d.entryMode, 1);
    EXPECT_EQ(d.units, 1);
    EXPECT_NE(d.model, nullptr);
    EXPECT_EQ(d.lists, (std::vector<std::string>{"1,2", "2,3,4"}));
    EXPECT_EQ(d.comments, (std::vector<std::string>{"first", "second"}));
    d.sequence = "3,2,1";
    d.entryMode = 0;
    d.lists.clear();
    d.comments.clear();
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.TransitTimes().OnTransitTime());
  EXPECT_EQ(Setting("CurrentSequenceList"), "1,2,3");
  EXPECT_EQ(Setting("TTEntryMode"), "1");
  EXPECT_EQ(Library(), "1,2/first;2,3,4/second");
  EXPECT_EQ(Query("SELECT group_concat(SequenceID) FROM OKARTTSequenceLists"), ids);
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
}

// Used to: the dialog opened on the defaults of the settings the model lacked and added none of
// them. Opening it adds the three settings, the sequence and its comment empty and the entry
// mode "0", also when it is then cancelled; nothing is announced and the model is not marked
// modified.
TEST_F(TransitTimeCommandTest, AModelWithoutTheSettingsGetsThemWithTheirDefaultsAsTheDialogOpens) {
  Open();
  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [this](TransitTimeDialogData& d) {
    EXPECT_EQ(d.sequence, "");
    EXPECT_EQ(d.comment, "");
    EXPECT_EQ(d.entryMode, 0);
    EXPECT_TRUE(d.lists.empty());
    // Added before the dialog shows.
    EXPECT_EQ(Query("SELECT group_concat([Item Name] || '=' || [Item Value], ';') FROM (SELECT * "
                    "FROM MiscData WHERE [Item Name] IN ('CurrentSequenceList', "
                    "'CurrentSequenceComments', 'TTEntryMode') ORDER BY [Item Name])"),
              "CurrentSequenceComments=;CurrentSequenceList=;TTEntryMode=0");
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.TransitTimes().OnTransitTime());
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(Query("SELECT count(*) FROM MiscData WHERE [Item Name] IN ('CurrentSequenceList', "
                  "'CurrentSequenceComments', 'TTEntryMode')"),
            "3");
  EXPECT_EQ(Setting("TTEntryMode"), "0");
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_FALSE(doc_.TransitTimes().GetTTEntryMode());
}

// The entry mode is on only for the text "1" exactly; reading it adds nothing.
TEST_F(TransitTimeCommandTest, TheEntryModeIsOnOnlyForExactlyOne) {
  Open();
  EXPECT_FALSE(doc_.TransitTimes().GetTTEntryMode());
  EXPECT_EQ(Query("SELECT count(*) FROM MiscData WHERE [Item Name] = 'TTEntryMode'"), "0");
  for (const auto& [text, on] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"0", false}, {"01", false}, {" 1", false}, {"1 ", false}, {"", false}}) {
    doc_.SetMiscString("TTEntryMode", text, true);
    EXPECT_EQ(doc_.TransitTimes().GetTTEntryMode(), on) << "\"" << text << "\"";
  }
}

// OK writes the sequence and its comment and the entry mode where they changed, each kind of
// change with its own record, and rewrites the library of stored sequences whole: whenever the
// model holds stored sequences or the dialog gives some, the library's record comes too, also
// for a dialog confirmed without a change (it used to store nothing then, and to write the
// library only when the dialog had changed it).
struct OKCase {
  const char* name;
  std::function<void(TransitTimeDialogData&)> edit;
  std::vector<int> kinds;
  const char* sequence;
  const char* comment;
  const char* entryMode;
  const char* library;
};
void PrintTo(const OKCase& c, std::ostream* out) { *out << c.name; }

const OKCase kOKCases[] = {
    {"nothing",
     [](TransitTimeDialogData&) {},
     {CHANGE_TT_SEQUENCE_LISTS},
     "1,2,3",
     "intake",
     "1",
     "1,2/first;2,3,4/second"},
    {"sequence",
     [](TransitTimeDialogData& d) { d.sequence = "3,2"; },
     {CHANGE_TT_SEQUENCE, CHANGE_TT_SEQUENCE_LISTS},
     "3,2",
     "intake",
     "1",
     "1,2/first;2,3,4/second"},
    {"comment",
     [](TransitTimeDialogData& d) { d.comment = "return"; },
     {CHANGE_TT_SEQUENCE, CHANGE_TT_SEQUENCE_LISTS},
     "1,2,3",
     "return",
     "1",
     "1,2/first;2,3,4/second"},
    {"entry mode",
     [](TransitTimeDialogData& d) { d.entryMode = 0; },
     {CHANGE_TT_ENTRY_MODE, CHANGE_TT_SEQUENCE_LISTS},
     "1,2,3",
     "intake",
     "0",
     "1,2/first;2,3,4/second"},
    {"library emptied",
     [](TransitTimeDialogData& d) {
       d.lists.clear();
       d.comments.clear();
     },
     {CHANGE_TT_SEQUENCE_LISTS},
     "1,2,3",
     "intake",
     "1",
     ""},
    {"a comment of the library",
     [](TransitTimeDialogData& d) { d.comments[1] = "changed"; },
     {CHANGE_TT_SEQUENCE_LISTS},
     "1,2,3",
     "intake",
     "1",
     "1,2/first;2,3,4/changed"},
    {"everything",
     [](TransitTimeDialogData& d) {
       d.sequence = "4,3";
       d.entryMode = 0;
       d.lists.push_back("4,3");
       d.comments.push_back("back");
     },
     {CHANGE_TT_SEQUENCE, CHANGE_TT_ENTRY_MODE, CHANGE_TT_SEQUENCE_LISTS},
     "4,3",
     "intake",
     "0",
     "1,2/first;2,3,4/second;4,3/back"},
};

class TransitTimeOKTest : public TransitTimeCommandTest,
                          public ::testing::WithParamInterface<OKCase> {};

TEST_P(TransitTimeOKTest, StoresOnlyWhatChangedWithItsChangeRecord) {
  const OKCase& c = GetParam();
  OpenWithStoredSequences();
  host_.ExpectDialog<TransitTimeDialogData>(IDD_TRANSIT_TIME, [&c](TransitTimeDialogData& d) {
    c.edit(d);
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(doc_.TransitTimes().OnTransitTime(), !c.kinds.empty());
  EXPECT_EQ(ChangeKinds(), c.kinds);
  EXPECT_EQ(doc_.IsModified(), !c.kinds.empty());
  EXPECT_EQ(Setting("CurrentSequenceList"), c.sequence);
  EXPECT_EQ(Setting("CurrentSequenceComments"), c.comment);
  EXPECT_EQ(Setting("TTEntryMode"), c.entryMode);
  EXPECT_EQ(Library(), c.library);
  // Nothing of it is undoable.
  EXPECT_EQ(doc_.GetUndoRedo()->GetUndoCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, TransitTimeOKTest, ::testing::ValuesIn(kOKCases));

// The library is rewritten whole: confirmed unchanged, its rows are written anew (new ids) in
// their order.
TEST_F(TransitTimeCommandTest, AnUnchangedOKWritesTheStoredSequencesAnew) {
  OpenWithStoredSequences();
  const std::string ids = Query("SELECT group_concat(SequenceID) FROM OKARTTSequenceLists");
  host_.ExpectDialog<TransitTimeDialogData>(
      IDD_TRANSIT_TIME, [](TransitTimeDialogData&) { return static_cast<int>(IDOK); });
  EXPECT_TRUE(doc_.TransitTimes().OnTransitTime());
  EXPECT_EQ(Library(), "1,2/first;2,3,4/second");
  EXPECT_EQ(Query("SELECT group_concat(Row) FROM OKARTTSequenceLists"), "1,2");
  EXPECT_NE(Query("SELECT group_concat(SequenceID) FROM OKARTTSequenceLists"), ids);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(ChangeKinds(), std::vector<int>{CHANGE_TT_SEQUENCE_LISTS});
}

// Without stored sequences, a dialog confirmed without a change records nothing, changes
// nothing (the settings it opened on are stored already) and leaves the model unmodified.
TEST_F(TransitTimeCommandTest, AnUnchangedOKWithoutStoredSequencesRecordsNothing) {
  FileSql(
      "INSERT INTO MiscData ([Item Name], [Item Value]) VALUES "
      "('CurrentSequenceList', '1,2'), ('CurrentSequenceComments', ''), ('TTEntryMode', '0')");
  Open();
  const long long changes = sqlite3_total_changes(doc_.GetDatabase()->Connection());
  host_.ExpectDialog<TransitTimeDialogData>(
      IDD_TRANSIT_TIME, [](TransitTimeDialogData&) { return static_cast<int>(IDOK); });
  EXPECT_FALSE(doc_.TransitTimes().OnTransitTime());
  EXPECT_EQ(sqlite3_total_changes(doc_.GetDatabase()->Connection()), changes);
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
}

}  // namespace
}  // namespace galv::test
