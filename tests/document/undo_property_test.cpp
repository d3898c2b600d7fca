// The undo/redo property: whatever sequence of edits, undos and redos a user makes, every undo
// gives back the whole model exactly as it was before the action it undoes, and every redo the
// model exactly as that action left it. Each seed makes its own random sequence over the
// operations of undo_property_ops.h on a fresh copy of one small model, checking every undo and
// redo on the way; then it goes all the way back one action at a time and all the way forward
// again, checking each step.
//
// A failure names its seed and step; GALV_UNDO_PROPERTY_SEED=<seed> runs that seed alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "tests/document/fan_document_fixture.h"
#include "tests/support/model_snapshot.h"
#include "tests/document/undo_property_ops.h"

namespace galv::test {
namespace {

constexpr unsigned kSeeds = 300;
// Below the undo depth even when each step keeps three actions (a drawn branch and its two new
// junctions), so that nothing falls off the stack.
constexpr int kSteps = 12;

// The whole model is compared until the first edit that no undo gives back (the groups, the
// branch codes, a fan's cell, a fire source added or edited) or gives back only in part (a
// contaminant's cell); from then on without the tables that edit changed.

// The model as compared, without a template's stored resistance: the undo and redo of a template
// cell set the column logged and recompute nothing, so the resistance an edit recomputed stays
// (a template added from a record keeps the table's 0 there, whatever its inputs give). No view
// shows it and no branch takes it. Nor a curve's saved density and frequency: the undo and redo
// of a curve header, and a conversion of the units, leave them; every editor opened on the curve
// takes the actual (or original) values for them, and nothing else reads them.
const SnapshotPlan& PropertyPlan() {
  static const SnapshotPlan plan = [] {
    SnapshotPlan compared = ModelSnapshotPlan();
    compared.ignored.emplace_back("BranchTemplateData", "Calculated Resistance");
    compared.ignored.emplace_back("FanCurveData", "Saved Air Density");
    compared.ignored.emplace_back("FanCurveData", "Saved Frequency");
    // Nor the branches' [Row]: the edits that list every branch in row order (a junction moved
    // with the lengths of its branches, a new air density) number the rows 1 to n on the way,
    // which no undo gives back; the rows' order stays.
    compared.ignored.emplace_back("BranchData", "Row");
    // Nor their [GroupID]: every push of the group lists (the groups dialog) gives a group to each
    // branch that has none (an inserted branch has none), which no undo gives back either.
    compared.ignored.emplace_back("BranchData", "GroupID");
    return compared;
  }();
  return plan;
}

// An edit's actions on one of the stacks (an operation on several rows keeps one action per
// row), with the model before and after them.
struct Entry {
  std::string what;
  int actions = 1;
  TablesText before;
  TablesText after;
};

class UndoPropertyTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // Every table of the current schema: opening the junction table fills the choice lists of
    // the template table too.
    std::filesystem::remove(model_);
    CreateCurrentModelFile(model_);
    GiveLaterColumnsAndIndexes(model_);
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    BuildPropertyModel(doc);
    ASSERT_TRUE(doc.OnSaveDocument(model_));
  }

  // One seed's run; empty when the property held, else the seed, the step, the log of what was
  // done and the first difference found.
  std::string RunSeed(unsigned seed);
};

// The run of one seed: its document, its mirror of the two stacks and the model as it stands.
class SeedRun {
 public:
  SeedRun(CGalvwinDoc& doc, unsigned seed) : random_(seed), run_{doc, random_, {}} {}

  // The random sequence, then all the way back and forward again; false at the first failure.
  bool Run() {
    current_ = Snapshot();
    const std::vector<PropertyOperation>& operations = PropertyOperations();
    for (int step = 1; step <= kSteps; ++step) {
      const int choice = run_.Pick(0, 99);
      if (choice < 12) {
        for (int i = run_.Pick(1, 3); i > 0; --i)
          if (!Undo()) return false;
      } else if (choice < 20) {
        for (int i = run_.Pick(1, 3); i > 0; --i)
          if (!Redo()) return false;
      } else {
        const auto index =
            static_cast<size_t>(run_.Pick(0, static_cast<int>(operations.size()) - 1));
        if (!Edit(operations[index])) return false;
      }
    }
    run_.log.emplace_back();  // the way back and forward again follows
    while (!undo_.empty())
      if (!Undo()) return false;
    while (!redo_.empty())
      if (!Redo()) return false;
    return true;
  }

  // The seed, the steps up to the one that failed (numbered; a blank line before the way back)
  // and the difference.
  std::string Report(unsigned seed) const {
    std::string steps;
    int step = 0;
    for (const std::string& line : run_.log)
      steps += line.empty() ? "\n" : "  " + std::to_string(++step) + ". " + line + "\n";
    return "seed " + std::to_string(seed) + ", step " + std::to_string(step) +
           " (replay: GALV_UNDO_PROPERTY_SEED=" + std::to_string(seed) + "):\n" + steps + failure_;
  }

 private:
  TablesText Snapshot() { return SnapshotTables(*run_.doc.GetDatabase(), PropertyPlan()); }

  // The model now (which becomes the current one) equals `expected`, as far as it is compared
  // (see unrecorded_).
  bool Matches(const TablesText& expected, const std::string& what) {
    current_ = Snapshot();
    TablesText wanted = expected;
    TablesText actual = current_;
    for (const std::string& table : unrecorded_) {
      wanted.erase(table);
      actual.erase(table);
    }
    if (const std::string diff = DescribeDifferences(wanted, actual); !diff.empty()) {
      failure_ = what + ":\n" + diff;
      return false;
    }
    return StacksAgree();
  }

  static int Actions(const std::vector<Entry>& entries) {
    int actions = 0;
    for (const Entry& entry : entries) actions += entry.actions;
    return actions;
  }

  // The document's stacks hold as many actions as the mirror.
  bool StacksAgree() {
    const CKTRUndoRedo& stacks = *run_.doc.GetUndoRedo();
    if (stacks.GetUndoCount() == Actions(undo_) && stacks.GetRedoCount() == Actions(redo_))
      return true;
    failure_ = "the stacks hold " + std::to_string(stacks.GetUndoCount()) + " and " +
               std::to_string(stacks.GetRedoCount()) + " actions, not " +
               std::to_string(Actions(undo_)) + " and " + std::to_string(Actions(redo_)) + "\n";
    return false;
  }

  bool Edit(const PropertyOperation& operation) {
    CKTRUndoRedo& stacks = *run_.doc.GetUndoRedo();
    const CKTRUndoAction* top = stacks.PeekUndo();
    const int count = stacks.GetUndoCount();
    const size_t logged = run_.log.size();
    const bool done = operation.run(run_);
    if (run_.log.size() == logged) run_.Note(operation.name);
    if (!done) run_.log.back() += " (nothing done)";
    if (done && operation.clearsHistory) {
      // Nothing of it or before it can be undone or redone any more.
      undo_.clear();
      redo_.clear();
      current_ = Snapshot();
      return StacksAgree();
    }
    if (stacks.PeekUndo() != top || stacks.GetUndoCount() != count) {
      // New actions: the undone ones are gone.
      unrecorded_.insert(operation.partlyUndone.begin(), operation.partlyUndone.end());
      TablesText after = Snapshot();
      undo_.push_back(
          {run_.log.back(), std::max(stacks.GetUndoCount() - count, 1), current_, after});
      redo_.clear();
      current_ = std::move(after);
      return StacksAgree();
    }
    if (!operation.undoable)
      unrecorded_.insert(operation.unrecorded.begin(), operation.unrecorded.end());
    // Without an action nothing else may change: an undo could not give it back.
    const TablesText before = current_;
    return Matches(before, "\"" + run_.log.back() + "\" changed the model without an undo action");
  }

  bool Undo() { return Replay(undo_, redo_, true); }
  bool Redo() { return Replay(redo_, undo_, false); }

  // Replays the newest entry of one stack (its actions undone, or redone) and moves it onto the
  // other; the model must then be as it was before the entry's actions (after them).
  bool Replay(std::vector<Entry>& from, std::vector<Entry>& to, bool undo) {
    if (from.empty()) return true;
    to.push_back(std::move(from.back()));
    from.pop_back();
    const Entry& entry = to.back();
    const std::string what = std::string(undo ? "undo" : "redo") + " of \"" + entry.what + "\"";
    run_.Note(what);
    for (int i = 0; i < entry.actions; ++i) {
      if (undo)
        run_.doc.UndoLast();
      else
        run_.doc.RedoLast();
    }
    return Matches(undo ? entry.before : entry.after, "the " + what);
  }

  std::mt19937 random_;
  PropertyRun run_;
  std::vector<Entry> undo_;  // newest last, as the document's stacks
  std::vector<Entry> redo_;
  TablesText current_;
  // The tables changed by edits that no undo gives back, or only in part.
  std::set<std::string> unrecorded_;
  std::string failure_;
};

std::string UndoPropertyTest::RunSeed(unsigned seed) {
  CGalvwinDoc doc;
  if (!OpenModel(doc, model_)) return "seed " + std::to_string(seed) + ": the model did not open";
  SeedRun run(doc, seed);
  const bool held = run.Run();
  std::string failure = held ? std::string() : run.Report(seed);
  if (!host_.messages.empty())
    failure +=
        "seed " + std::to_string(seed) + ": a message: " + host_.messages.front().text + "\n";
  return failure;
}

// The seed to replay alone, when one is asked for.
std::optional<unsigned> SeedToReplay() {
  const char* seed = std::getenv("GALV_UNDO_PROPERTY_SEED");
  if (seed == nullptr || *seed == '\0') return std::nullopt;
  return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
}

TEST_F(UndoPropertyTest, EveryUndoGivesBackTheModelBeforeItsActionAndEveryRedoTheModelAfter) {
  const std::optional<unsigned> replay = SeedToReplay();
  const unsigned first = replay.value_or(1), last = replay.value_or(kSeeds);
  int failures = 0;
  for (unsigned seed = first; seed <= last && failures < 3; ++seed) {
    const std::string failure = RunSeed(seed);
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure;
    }
    host_.messages.clear();
  }
}

}  // namespace
}  // namespace galv::test
