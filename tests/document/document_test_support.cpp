#include "tests/document/document_test_support.h"

#include <stdlib.h>

#include "document/select_units_dialog_data.h"

namespace galv::test {

std::string StoredAxisView(const std::filesystem::path& file) {
  return QueryFileText(file, "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'AxisView'");
}

// Keeps the services that were installed before, so that the destructor can give them back.
FakeMainFrame::FakeMainFrame() { previous_ = SetMainFrameServices(this); }

FakeMainFrame::~FakeMainFrame() { SetMainFrameServices(previous_); }

bool FakeMainFrame::PromptForOpenFile(std::filesystem::path& path, std::string& fileName) {
  ++openPrompts;
  // An empty answer is a cancelled prompt: the caller's path and name stay as they were, but the
  // prompt is still counted.
  if (openPath.empty()) return false;
  path = openPath;
  fileName = openPath.filename().string();
  return true;
}

bool FakeMainFrame::GetDefaultPrinterName(std::string& name) {
  ++defaultPrinterAsks;
  if (defaultPrinter.empty()) return false;
  name = defaultPrinter;
  return true;
}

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
    // Copies the numbers out, so the event does not depend on the batch after this call.
    event.records.push_back({record->m_nKind, record->m_nID1, record->m_nID2});
  }
  events.push_back(event);
}

void RecordingView::OnRedraw() {
  ViewEvent event(HINT_CHANGES);
  // The hint is the same as for a batch, so this flag is what tells the two apart.
  event.redraw = true;
  events.push_back(event);
}

void RecordingView::OnSelectBranch(int from, int to) {
  ViewEvent event(HINT_SELECT_BRANCH);
  event.from = from;
  event.to = to;
  events.push_back(event);
}

ScopedTemporaryFolder::ScopedTemporaryFolder(const std::filesystem::path& folder) {
  // The value is copied before setenv replaces it. The flag keeps a variable that was unset apart
  // from one that was set but empty.
  if (const char* value = std::getenv("TMPDIR")) {
    hadValue_ = true;
    previous_ = value;
  }
  std::filesystem::create_directories(folder);
  setenv("TMPDIR", folder.c_str(), 1);
}

ScopedTemporaryFolder::~ScopedTemporaryFolder() {
  if (hadValue_)
    setenv("TMPDIR", previous_.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

// Members are built in the order of their declaration, so temporary_ exists before the override
// takes its path and outlives it at the end.
DocumentTest::DocumentTest() : temporaryOverride_(temporary_.path()) {}

void DocumentTest::SetUp() {
  model_ = dir_ / "model.gmd";
  WriteNewModel(model_);
}

bool DocumentTest::OpenModel(CGalvwinDoc& doc, const std::filesystem::path& path) {
  return doc.OnOpenDocument(path);
}

bool DocumentTest::NewModel(CGalvwinDoc& doc, int units) {
  // The answer has to be waiting before OnNewDocument, which shows the dialog while it runs.
  host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS, [units](SelectUnitsDialogData& d) {
    d.units = units;
    return static_cast<int>(IDOK);
  });
  return doc.OnNewDocument();
}

void DocumentTest::WriteNewModel(const std::filesystem::path& path, int units) {
  {
    // Each document has its own block, so the first is gone before the second opens the file.
    CGalvwinDoc doc;
    ASSERT_TRUE(NewModel(doc, units));
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  // Opened and saved once, as any model the program has opened: it holds the settings the first
  // opening adds, so that opening it again changes nothing.
  {
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, path));
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  ForgetHostRecords();
}

bool DocumentTest::OpenWorkingCopy(CGalvwinDoc& doc, const std::filesystem::path& path) {
  if (!doc.CreateWorkingCopy(path, true)) return false;
  if (!doc.OpenDatabase(doc.GetWorkingCopyPath(), false)) return false;
  // The document is named after the model file, not after the working copy its database was opened
  // from.
  doc.SetPathName(path);
  return true;
}

void DocumentTest::ForgetHostRecords() {
  host_.messages.clear();
  host_.statusTexts.clear();
  host_.pauses.clear();
  host_.dialogsShown.clear();
  host_.waitCursorCount = 0;
  // Of the frame's records only the toolbars are cleared; its prompt counts and printer lists
  // stay.
  frame_.toolbars.clear();
}

}  // namespace galv::test
