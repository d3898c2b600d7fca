// The undo/redo property: whatever sequence of edits, undos and redos a user makes, undoing
// everything gives back the starting tables exactly and redoing everything the final ones. Each
// seed makes its own random sequence over the operations of undo_property_ops.h on a fresh copy
// of one small model.
#include <gtest/gtest.h>

#include "tests/document/fan_document_fixture.h"
#include "tests/document/model_snapshot.h"
#include "tests/document/undo_property_ops.h"

namespace galv::test {
namespace {

constexpr int kSeeds = 300;
constexpr int kSteps = 24;  // below the undo depth, so that nothing falls off the stack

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

  // One seed's run; the log of what it did, with the first difference found, when it fails.
  std::string RunSeed(unsigned seed) {
    CGalvwinDoc doc;
    if (!OpenModel(doc, model_)) return "the model did not open";
    std::mt19937 random(seed);
    PropertyRun run{doc, random, {}};
    const TablesText start = SnapshotModel(*doc.GetDatabase());
    const std::vector<PropertyOperation>& operations = PropertyOperations();
    for (int step = 0; step < kSteps; ++step) {
      const int choice = run.Pick(0, 99);
      if (choice < 12) {
        const int times = run.Pick(1, 3);
        run.log.push_back("undo x" + std::to_string(times));
        for (int i = 0; i < times; ++i) doc.UndoLast();
      } else if (choice < 20) {
        const int times = run.Pick(1, 3);
        run.log.push_back("redo x" + std::to_string(times));
        for (int i = 0; i < times; ++i) doc.RedoLast();
      } else {
        const PropertyOperation& operation =
            operations[static_cast<size_t>(run.Pick(0, static_cast<int>(operations.size()) - 1))];
        const size_t logged = run.log.size();
        if (!operation.run(run)) {
          if (run.log.size() == logged) run.log.push_back(operation.name);
          run.log.back() += " (nothing done)";
        }
      }
    }
    // The end: the sequence with whatever it left undone done again.
    while (doc.RedoLast()) {
    }
    const TablesText end = SnapshotModel(*doc.GetDatabase());
    std::string failure;
    while (doc.UndoLast()) {
    }
    if (const std::string diff = DescribeDifferences(start, SnapshotModel(*doc.GetDatabase()));
        !diff.empty())
      failure = "undo of everything:\n" + diff;
    while (doc.RedoLast()) {
    }
    if (const std::string diff = DescribeDifferences(end, SnapshotModel(*doc.GetDatabase()));
        failure.empty() && !diff.empty())
      failure = "redo of everything:\n" + diff;
    if (!host_.messages.empty()) failure += "a message: " + host_.messages.front().text + "\n";
    if (failure.empty()) return failure;
    std::string text = "seed " + std::to_string(seed) + ":\n";
    for (const std::string& line : run.log) text += "  " + line + "\n";
    return text + failure;
  }
};

TEST_F(UndoPropertyTest, UndoOfEverythingGivesTheStartAndRedoOfEverythingTheEnd) {
  int failures = 0;
  for (unsigned seed = 1; seed <= kSeeds && failures < 3; ++seed) {
    const std::string failure = RunSeed(seed);
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure;
    }
  }
}

}  // namespace
}  // namespace galv::test
