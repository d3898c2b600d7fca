#include "tests/document/document_test_support.h"

namespace galv::test {

FakeMainFrame::FakeMainFrame() { previous_ = SetMainFrameServices(this); }

FakeMainFrame::~FakeMainFrame() { SetMainFrameServices(previous_); }

bool FakeMainFrame::PromptForSaveFile(std::filesystem::path& path) {
  ++savePrompts;
  if (savePath.empty()) return false;
  path = savePath;
  return true;
}

std::vector<long> RecordingView::Hints() const {
  std::vector<long> hints;
  for (const ViewEvent& event : events) hints.push_back(event.hint);
  return hints;
}

void RecordingView::OnChanges(const CKTRMultiAction& batch) {
  ViewEvent event(HINT_CHANGES);
  for (int i = 0; i < batch.GetSize(); ++i) {
    const CKTRAction* record = batch.GetAt(i);
    event.records.push_back({record->m_nKind, record->m_nID1, record->m_nID2});
  }
  events.push_back(event);
}

void RecordingView::OnRedraw() {
  ViewEvent event(HINT_CHANGES);
  event.redraw = true;
  events.push_back(event);
}

void RecordingView::OnSelectBranch(int from, int to) {
  ViewEvent event(HINT_SELECT_BRANCH);
  event.from = from;
  event.to = to;
  events.push_back(event);
}

void DocumentTest::SetUp() {
  model_ = dir_ / "model.gmd";
  CreateModelFile(model_);
}

bool DocumentTest::OpenModel(CGalvwinDoc& doc, const std::filesystem::path& path) {
  if (!doc.CreateWorkingCopy(path, true)) return false;
  if (!doc.OpenDatabase(doc.GetWorkingCopyPath(), false)) return false;
  doc.SetPathName(path);
  return true;
}

bool DocumentTest::NewModel(CGalvwinDoc& doc) {
  if (!doc.CreateWorkingCopy({}, false)) return false;
  if (!doc.OpenDatabase(doc.GetWorkingCopyPath(), true)) return false;
  return BuildNewModel(*doc.GetDatabase());
}

}  // namespace galv::test
