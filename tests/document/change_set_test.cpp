// The nesting of the change set's levels: batch levels and undo levels close in the order they
// opened, each inside the other as scopes nest, and none is left open when the document goes. A
// broken nesting stops the program with its message instead of writing, announcing or undoing
// the wrong changes.
#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

class ChangeSetTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
  }
  ChangeSet& Changes() { return doc_.GetChangeSet(); }

  CGalvwinDoc doc_;
};

TEST_F(ChangeSetTest, LevelsNestEitherWayAndTheirDepthsComeBackToZero) {
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
    EXPECT_EQ(Changes().BatchDepth(), 1);
    EXPECT_EQ(Changes().UndoDepth(), 1);
    {
      CUpdateBatch inner(doc_);
      EXPECT_EQ(Changes().BatchDepth(), 2);
    }
    EXPECT_EQ(Changes().BatchDepth(), 1);
  }
  {
    CUndoRecording undo(doc_, IDS_UNDO_COMMENTS);
    CUpdateBatch batch(doc_);
    CUndoRecording inner(doc_, IDS_UNDO_COMMENTS);
    EXPECT_EQ(Changes().UndoDepth(), 2);
  }
  EXPECT_EQ(Changes().BatchDepth(), 0);
  EXPECT_EQ(Changes().UndoDepth(), 0);
  // An end without a level changes nothing.
  EXPECT_EQ(Changes().EndBatch(), 0);
  EXPECT_EQ(doc_.EndUndo(), 0);
}

TEST_F(ChangeSetTest, ALevelClosedBeforeOneOpenedInsideItStopsTheProgram) {
  struct Case {
    const char* name;
    void (*misnest)(CGalvwinDoc& doc);
    const char* message;
  };
  const Case cases[] = {
      {"a batch ended over an undo level",
       [](CGalvwinDoc& doc) {
         doc.GetChangeSet().BeginBatch(nullptr, nullptr, 0);
         doc.BeginUndo(IDS_UNDO_COMMENTS);
         doc.GetChangeSet().EndBatch();
       },
       "a batch ended while an undo recording begun inside it was open"},
      {"a batch abandoned over an undo level",
       [](CGalvwinDoc& doc) {
         doc.GetChangeSet().BeginBatch(nullptr, nullptr, 0);
         doc.BeginUndo(IDS_UNDO_COMMENTS);
         doc.GetChangeSet().AbortBatch();
       },
       "a batch was abandoned while an undo recording begun inside it was open"},
      {"an undo level ended over a batch",
       [](CGalvwinDoc& doc) {
         doc.BeginUndo(IDS_UNDO_COMMENTS);
         doc.GetChangeSet().BeginBatch(nullptr, nullptr, 0);
         doc.EndUndo();
       },
       "an undo recording ended while a batch begun inside it was open"},
      {"an undo level abandoned over a batch",
       [](CGalvwinDoc& doc) {
         doc.BeginUndo(IDS_UNDO_COMMENTS);
         doc.GetChangeSet().BeginBatch(nullptr, nullptr, 0);
         doc.GetChangeSet().AbortUndo();
       },
       "an undo recording was abandoned while a batch begun inside it was open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(c.misnest(doc_), c.message);
  }
}

// Used to: the form's switch of the unit system said "The model was converted" inside the form's
// batch, and then that the batch could not be written (the conversion rolled back with it).
TEST_F(ChangeSetTest, ANoticeIsToldOnceItsChangeIsWrittenAndNeverWhenItRollsBack) {
  enum class End { kNoBatch, kCommitted, kInnerAbandoned, kOuterAbandoned };
  const struct {
    const char* name;
    End end;
    int told;
  } cases[] = {
      {"outside a batch", End::kNoBatch, 1},
      {"inside a batch written", End::kCommitted, 1},
      {"inside a level abandoned, the batch written", End::kInnerAbandoned, 0},
      {"inside a batch abandoned", End::kOuterAbandoned, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int told = 0;
    const auto notice = [&] { ++told; };
    if (c.end == End::kNoBatch) {
      Changes().TellWhenWritten(notice);
    } else {
      Changes().BeginBatch(nullptr, nullptr, 0);
      Changes().BeginBatch(nullptr, nullptr, 0);
      Changes().TellWhenWritten(notice);
      if (c.end == End::kInnerAbandoned)
        Changes().AbortBatch();
      else
        Changes().EndBatch();
      EXPECT_EQ(told, 0) << "told before the batch was written";
      if (c.end == End::kOuterAbandoned)
        Changes().AbortBatch();
      else
        Changes().EndBatch();
    }
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(Changes().BatchDepth(), 0);
  }
}

TEST(ChangeSetEnd, ADocumentThatGoesWithALevelOpenStopsTheProgram) {
  EXPECT_DEATH(
      {
        CGalvwinDoc doc;
        doc.GetChangeSet().BeginBatch(nullptr, nullptr, 0);
      },
      "the document went with a change batch open");
  EXPECT_DEATH(
      {
        CGalvwinDoc doc;
        doc.BeginUndo(IDS_UNDO_COMMENTS);
      },
      "the document went with an undo recording open");
}

}  // namespace
}  // namespace galv::test
