// The schematic's and the 3-D view's records after a run, which reads again only the rows written
// since the records were read (networkviews/records_in_step.h), must be those both maps read
// whole give, every value of every branch (its results, gas values and fire values) and of every
// junction, in the same order: after each edit a user makes between runs (also undone, and
// undone and redone) and every other write to the tables, after a run and after a second one;
// and after a fire run, whose common data the whole read lays over the results (also for a branch
// read alone after its own change). A rerun that wrote no row the records read reads nothing, one
// after a typed resistance only the rows it wrote, and one after a branch was added both maps
// whole.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/change_records.h"
#include "networkviews/branch_fetch.h"
#include "networkviews/network_records.h"
#include "schematic/schematic_view.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/document/rerun_mine.h"
#include "tests/view3d/held_views.h"
#include "tests/view3d/view3d_fixture.h"
#include "view3d/view3d_view.h"

namespace galv::test {
namespace {

class RecordsAfterRunTest : public RerunMineTest {
 protected:
  void SetUp() override {
    RerunMineTest::SetUp();
    Open();
    BuildMine();
    PlaceEachJunction();
  }
  // Execute Simulation; answers the wait cursors shown beside the run's own: two for each view
  // that read its maps whole.
  int RunAndCountWholeReads() {
    const int before = host_.waitCursorCount;
    doc_.OnExecuteSimulation();
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    host_.messages.clear();
    return host_.waitCursorCount - before - 1;
  }
};

TEST_F(RecordsAfterRunTest, EachViewHoldsWhatItsMapsReadWholeHoldAfterEveryRun) {
  OpenViews views(doc_);
  RunAndCountWholeReads();
  RunAndCountWholeReads();
  views.ExpectAsReadWhole();
  for (const rerun::Between& between : rerun::EverythingBetween()) {
    SCOPED_TRACE(between.name);
    between.act(doc_, Model(), 0);
    host_.messages.clear();
    RunAndCountWholeReads();
    views.ExpectAsReadWhole();
    RunAndCountWholeReads();
    views.ExpectAsReadWhole();
  }
}

TEST_F(RecordsAfterRunTest, ARerunReadsOnlyTheRowsWrittenSinceTheViewsRead) {
  OpenViews views(doc_);
  RunAndCountWholeReads();
  RunAndCountWholeReads();
  // A branch selected in the schematic stays selected: its record is the one it was.
  BranchRecord* selected = views.Schematic().Branches().Find(edited_);
  ASSERT_NE(selected, nullptr);
  selected->view.selected = true;
  EXPECT_EQ(RunAndCountWholeReads(), 0) << "nothing changed";
  views.ExpectAsReadWhole();
  const double quantity = selected->data.m_dQuantity;
  ASSERT_GE(doc_.Branches().SetBranchCellText("Resistance", edited_, "1.35"), 1);
  EXPECT_EQ(RunAndCountWholeReads(), 0) << "a resistance typed";
  views.ExpectAsReadWhole();
  EXPECT_EQ(views.Schematic().Branches().Find(edited_), selected);
  EXPECT_TRUE(selected->view.selected);
  EXPECT_NE(selected->data.m_dQuantity, quantity);
  // A branch added: rows added, which the views read whole.
  ASSERT_GT(doc_.Branches().AddBranch(5, 7), 0);
  EXPECT_EQ(RunAndCountWholeReads(), 4) << "a branch added";
  views.ExpectAsReadWhole();
}

// Writes the run does not make, each by SQL out of the views' sight and then announced as a run
// announces its results: read row by row where the record can place them, else both maps whole.
TEST_F(RecordsAfterRunTest, WritesOfEveryKindAnnouncedAsResultsAreReadAsTheWholeReadReadsThem) {
  struct Case {
    const char* name;
    std::string sql;
    int wholeReads;  // in each view
  };
  const std::string edited = std::to_string(edited_), intake = std::to_string(intake_);
  // Every result row written sixty times: more writes than a few hundred, as a rerun of a large
  // model makes, but fewer than the record keeps.
  std::string resultsRewritten;
  for (int i = 0; i < 60; ++i)
    resultsRewritten += "UPDATE BranchResults SET [Pressure Drop] = [Pressure Drop] + 0.5;";
  resultsRewritten.pop_back();
  const Case cases[] = {
      // With the velocity that goes with it (10 m2): the 3-D view's scene takes the velocity
      // from the quantity and the area.
      {"a result",
       "UPDATE BranchResults SET Quantity = 3.5, Velocity = 0.35 WHERE BranchID = " + edited, 0},
      {"every result written over and over", resultsRewritten, 0},
      {"a gas result",
       "UPDATE Contaminants SET [Gas Flow Result] = 0.25, [Gas Concentration] = 0.5 WHERE "
       "BranchID = " +
           edited,
       0},
      {"a junction's pressure",
       "UPDATE JunctionData SET [Relative Pressure] = 12.5 WHERE [Junction Number] = 3", 0},
      {"a junction moved", "UPDATE JunctionData SET [X Coord] = 75 WHERE [Junction Number] = 3", 0},
      {"a description",
       "UPDATE BranchData SET Description = 'Belt road' WHERE BranchID = " + edited, 0},
      {"a branch's end", "UPDATE BranchData SET [To] = 7 WHERE BranchID = " + edited, 0},
      {"a branch's group", "UPDATE BranchData SET GroupID = 3 WHERE BranchID = " + edited, 0},
      // The branches without a group of their own show their From junction's.
      {"a junction's group",
       "UPDATE BranchData SET GroupID = -1; UPDATE JunctionData SET GroupID = 3 WHERE "
       "[Junction Number] = 2",
       1},
      {"a branch's place in the order",
       "UPDATE BranchData SET [Row] = 1000 WHERE BranchID = " + intake, 1},
      {"a result row deleted", "DELETE FROM BranchResults WHERE BranchID = " + edited, 1},
      {"the groups", "UPDATE GroupData SET Status = 0", 1},
  };
  doc_.OnExecuteSimulation();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenViews views(doc_);
    for (std::size_t from = 0, to; from < c.sql.size(); from = to + 1) {
      to = c.sql.find(';', from);
      if (to == std::string::npos) to = c.sql.size();
      doc_.GetDatabase()->Execute(c.sql.substr(from, to - from));
    }
    CKTRMultiAction batch;
    batch.AddAction(CHANGE_RESULTS, -1, -1);
    const int waits = host_.waitCursorCount;
    doc_.UpdateAllViews(nullptr, HINT_CHANGES, &batch);
    EXPECT_EQ(host_.waitCursorCount - waits, 4 * c.wholeReads);
    views.ExpectAsReadWhole();
  }
}

class RecordsAfterFireRunTest : public FireRunTest {
 protected:
  // Where each of the views' branch records shows the airflow of the fire input (Show: Fire
  // input, Airflow) otherwise than it should, and where a held view's records differ from those
  // of the views opened now: by branch, every value (apart from the running number a record read
  // alone keeps, and from its fire airway while no branch shows the fire input), its gas and its
  // fire values. Empty when they do not. fireInput: the run's airflow of each of its branches (the others show the
  // solver's), or none for the solver's airflows on every branch.
  std::string FireInputDifference(OpenViews& held,
                                  const std::map<std::int32_t, double>* fireInput) {
    RecordingSchematicWindow schematicWindow;
    RecordingVisualWindow visualWindow;
    const std::unique_ptr<CSchematicView> schematic = OpenSchematicOn(doc_, schematicWindow);
    const std::unique_ptr<CVisualView> visual = OpenVisualOn(doc_, visualWindow);
    // A frame of the view held, as the view opened now drew one (its scene takes each branch's
    // velocity from the quantity shown).
    held.Visual().PrepareFrame(1.0);
    struct View {
      const char* name;
      const BranchRecordMap* records;
      const BranchRecordMap* opened;  // those of the view of its kind opened now
    };
    const View views[] = {
        {"the schematic held", &held.Schematic().Branches(), &schematic->Branches()},
        {"the 3-D view held", &held.Visual().Branches(), &visual->Branches()},
        {"a schematic opened now", &schematic->Branches(), &schematic->Branches()},
        {"a 3-D view opened now", &visual->Branches(), &visual->Branches()}};
    std::string difference;
    for (const auto& [name, records, opened] : views) {
      if (records->Size() != opened->Size())
        return std::string(name) + " holds " + std::to_string(records->Size()) + " branches";
      records->ForEach([&, name = name, opened = opened](const BranchRecord& record) {
        if (!difference.empty()) return;
        const std::int32_t id = record.data.m_nBranchID;
        const std::string branch = std::string(name) + ": branch " + std::to_string(id);
        double airflow = 0.0;
        if (fireInput != nullptr && fireInput->count(id) != 0) {
          airflow = fireInput->at(id);
        } else {
          const std::string results =
              Text("SELECT Quantity FROM BranchResults WHERE BranchID = " + std::to_string(id));
          airflow = results.empty() ? 0.0 : std::stod(results);
        }
        if (std::abs(record.fire.airflow - airflow) > 1e-9 * std::max(1.0, std::abs(airflow)))
          difference = branch + " shows an airflow of " + std::to_string(record.fire.airflow) +
                       ", not " + std::to_string(airflow);
        const BranchRecord* fresh = opened->Find(id);
        if (!difference.empty() || fresh == nullptr) {
          if (fresh == nullptr) difference = branch + " is not in the model";
          return;
        }
        CBranch kept = record.data;
        kept.m_nSequence = fresh->data.m_nSequence;
        if (fireInput == nullptr) kept.fireAirway_ = fresh->data.fireAirway_;
        if (!(kept == fresh->data))
          difference = branch + ": other values than the views opened now";
        else if (!(record.fire == fresh->fire) || record.gasFlow != fresh->gasFlow ||
                 record.gasConcentration != fresh->gasConcentration)
          difference = branch + ": other fire or gas values than the views opened now";
      });
      if (!difference.empty()) return difference;
    }
    return difference;
  }
};

// The whole read lays the fire run's common data (its airflows among them) over the results of
// the last run: so must a branch read again alone, after its own change or after a run. Mended:
// a branch changed in the model after a fire run showed the results of the last run in the
// schematic, where every other branch showed the fire run's airflow.
TEST_F(RecordsAfterFireRunTest, ABranchReadAgainAloneTakesTheFireRunsCommonDataOverItsResults) {
  doc_.OnExecuteSimulation();
  RunWithAFireSource();
  OpenViews views(doc_);
  views.ExpectAsReadWhole();
  // A branch's own change read alone, as a whole read reads it.
  const auto portal =
      static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [To] = 4"));
  ASSERT_GE(doc_.Branches().SetBranchCellText("Description", portal, "Portal drift"), 1);
  views.ExpectAsReadWhole();
  for (const char* resistance : {"0.3", "0.45"}) {
    SCOPED_TRACE(resistance);
    const auto branch =
        static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [From] = 2"));
    ASSERT_GE(doc_.Branches().SetBranchCellText("Resistance", branch, resistance), 1);
    doc_.OnExecuteSimulation();
    views.ExpectAsReadWhole();
  }
}

// Mended fault: after a fire run, a branch split or deleted, or an undo, put the fire input of
// the run's airways, kept by the running numbers of the branches in [Row] order, on other
// branches (beside the solver's airflows of the rest). Each of the run's branches shows its own
// airway's while every one is there with its ends (a branch added takes none), none once one is
// gone or split, and a view held open shows what one opened after the change shows.
TEST_F(RecordsAfterFireRunTest, TheFireInputIsShownOnlyWhileTheRunsBranchesAreThere) {
  // Each junction placed, so that a branch can be split at a point.
  doc_.GetDatabase()->Execute(
      "UPDATE JunctionData SET [X Coord] = 100 * [Junction Number], [Y Coord] = 0, [Z Coord] = "
      "0, [Junction Flag] = [Junction Flag] | 7");
  doc_.OnExecuteSimulation();
  RunWithAFireSource();
  std::map<std::int32_t, double> run;
  for (int row = 1; row <= 3; ++row)
    run[static_cast<std::int32_t>(
        Number("SELECT BranchID FROM BranchData ORDER BY [Row] LIMIT 1 "
               "OFFSET " +
               std::to_string(row - 1)))] =
        Number("SELECT Airflow FROM SorvaCommonData WHERE AirwayID = " + std::to_string(row)) *
        0.472;
  const auto middle =
      static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [From] = 2"));
  const auto portal =
      static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [To] = 4"));
  OpenViews views(doc_);
  struct Step {
    const char* what;
    std::function<bool()> make;
    bool fireInputShown;
  };
  const Step steps[] = {
      {"a resistance typed",
       [&] { return doc_.Branches().SetBranchCellText("Resistance", middle, "0.25") >= 1; }, true},
      {"a branch split", [&] { return doc_.Branches().CreateJunctionOnBranch(middle, 250, 0) > 0; },
       false},
      {"the split undone", [&] { return doc_.UndoLast(); }, true},
      {"a branch added", [&] { return doc_.Branches().AddBranch(4, 1) > 0; }, true},
      {"the addition undone", [&] { return doc_.UndoLast(); }, true},
      {"the addition redone", [&] { return doc_.RedoLast(); }, true},
      {"and undone again", [&] { return doc_.UndoLast(); }, true},
      {"a junction renumbered",
       [&] { return doc_.Junctions().SetJunctionCellText("Junction Number", 3, "9"); }, false},
      {"the renumbering undone", [&] { return doc_.UndoLast(); }, true},
      {"a branch deleted", [&] { return doc_.Branches().DeleteBranch(portal); }, false},
      // The branch comes back under a new key: the results were cleared with its deletion.
      {"the deletion undone", [&] { return doc_.UndoLast(); }, false},
  };
  ASSERT_EQ(FireInputDifference(views, &run), "");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(step.make());
    host_.messages.clear();
    EXPECT_EQ(FireInputDifference(views, step.fireInputShown ? &run : nullptr), "");
  }
}

}  // namespace
}  // namespace galv::test
