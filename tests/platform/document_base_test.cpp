/*
 * Checks how CDocumentBase tells its views of changes and how the two let go of each other. The
 * recording views write to one shared log, which shows the order of calls across views, and a hook
 * run from inside an update lets a test alter the view list halfway through a pass.
 */
#include "platform/docview/document.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace galv {
namespace {

struct Call {
  std::string view;
  long hint;
};

class RecordingView : public CViewBase {
 public:
  RecordingView(std::string name, std::vector<Call>& log) : name_(std::move(name)), log_(log) {}
  void OnUpdate(CViewBase*, long hint, CObject*) override {
    log_.push_back({name_, hint});
    // Runs after the call is logged, so a hook that destroys another view cannot lose this entry.
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;

 private:
  std::string name_;
  std::vector<Call>& log_;
};

TEST(DocumentBase, UpdatesEveryViewButTheSenderInOrder) {
  std::vector<Call> log;
  CDocumentBase doc;
  RecordingView a("a", log), b("b", log), c("c", log);
  doc.AddView(&a);
  doc.AddView(&b);
  doc.AddView(&c);
  doc.UpdateAllViews(&b, 6);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].view, "a");
  EXPECT_EQ(log[1].view, "c");
  EXPECT_EQ(log[1].hint, 6);
}

TEST(DocumentBase, AViewClosedDuringAnUpdateIsNotCalled) {
  std::vector<Call> log;
  CDocumentBase doc;
  RecordingView a("a", log);
  auto b = std::make_unique<RecordingView>("b", log);
  doc.AddView(&a);
  doc.AddView(b.get());
  a.onUpdate = [&] { b.reset(); };  // the view's destructor detaches it
  // The first view's hook destroys the second before its turn, so the pass must not use a view
  // pointer that has gone.
  doc.UpdateAllViews(nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(doc.GetViews().size(), 1u);
}

TEST(DocumentBase, ViewsOutliveOrPrecedeTheirDocumentSafely) {
  std::vector<Call> log;
  RecordingView v("v", log);
  {
    CDocumentBase doc;
    doc.AddView(&v);
    EXPECT_EQ(v.GetDocument(), &doc);
  }
  // The view outlives its document here, so its pointer must have been cleared.
  EXPECT_EQ(v.GetDocument(), nullptr);
}

TEST(DocumentBase, PathSetsTheTitleAndModifiedFlagIsKept) {
  CDocumentBase doc;
  EXPECT_FALSE(doc.IsModified());
  doc.SetModifiedFlag();
  EXPECT_TRUE(doc.IsModified());
  doc.SetPathName("/models/mine a.gmd");
  EXPECT_EQ(doc.GetTitle(), "mine a.gmd");
  doc.SetTitle("Untitled");
  doc.SetPathName("/models/other.gmd", true);
  EXPECT_EQ(doc.GetTitle(), "Untitled");
}

}  // namespace
}  // namespace galv
