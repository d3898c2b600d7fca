#pragma once
// What the document's tests share: a main frame that records what it is asked, a view that
// records every update it receives, model files on disk, and a fixture with the scripted host.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_view_base.h"
#include "tests/support/file_checks.h"
#include "tests/support/model_files.h"
#include "tests/support/sql_query.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

// Installs itself for its lifetime. The save prompt answers savePath (cancelled when empty).
class FakeMainFrame : public IMainFrameServices {
 public:
  FakeMainFrame();
  ~FakeMainFrame() override;

  bool IsSorvaEnabled() override { return sorvaEnabled; }
  void SwitchToolbar(unsigned templateId, bool showResultBar) override {
    toolbars.emplace_back(templateId, showResultBar);
  }
  void SetModelFolder(const std::filesystem::path& folder) override { modelFolder = folder; }
  std::filesystem::path GetModelFolder() override { return modelFolder; }
  int GetColumnPrecision(const std::string& column, int) override {
    const auto found = precisions.find(column);
    return found == precisions.end() ? -1 : found->second;
  }
  std::string GetColumnCaption(const std::string& column, int) override { return column; }
  // A colour table whose names are "Colour <index>".
  std::string GetColorName(int index) override { return "Colour " + std::to_string(index); }
  int GetColorIndex(const std::string& name) override {
    return name.rfind("Colour ", 0) == 0 ? std::stoi(name.substr(7)) : -1;
  }
  bool PromptForOpenFile(std::filesystem::path& path, std::string& fileName) override;
  bool PromptForSaveFile(std::filesystem::path& path) override;
  bool IsSetDefaultsCommandLine() override { return setDefaults; }
  std::filesystem::path GetFireKernelFolder() override {
    return fireKernelFolder.empty() ? IMainFrameServices::GetFireKernelFolder() : fireKernelFolder;
  }
  bool GetDefaultPrinterName(std::string& name) override;
  std::vector<std::string> GetPrinterNames() override { return printers; }
  bool SetDefaultPrinter(const std::string& name) override {
    printerSwitches.push_back(name);
    return unselectablePrinters.count(name) == 0;
  }

  bool sorvaEnabled = true;
  std::map<std::string, int> precisions;  // the column catalogue's decimals, by column
  std::vector<std::pair<unsigned, bool>> toolbars;
  std::filesystem::path modelFolder;
  std::filesystem::path savePath;
  int savePrompts = 0;
  std::filesystem::path openPath;  // the open prompt's answer (cancelled when empty)
  int openPrompts = 0;
  bool setDefaults = false;                    // SETDEFAULTS on the command line
  std::filesystem::path fireKernelFolder;      // the program's folder when empty
  std::string defaultPrinter;                  // the system's default printer (none when empty)
  int defaultPrinterAsks = 0;                  // how often the default printer was asked for
  std::vector<std::string> printers;           // the printers the system knows
  std::vector<std::string> printerSwitches;    // the table printers chosen, in order
  std::set<std::string> unselectablePrinters;  // printers whose device cannot be set up

 private:
  IMainFrameServices* previous_ = nullptr;
};

// One update a view received.
struct ViewEvent {
  explicit ViewEvent(long h) : hint(h) {}
  long hint = -1;
  std::vector<std::vector<int>> records;  // kind, id1, id2 of each record of a batch
  int from = 0, to = 0;                   // HINT_SELECT_BRANCH
  bool redraw = false;                    // HINT_CHANGES without a batch
};

class RecordingView : public CModelViewBase {
 public:
  std::vector<ViewEvent> events;
  // The hints received, in order.
  std::vector<long> Hints() const;

 protected:
  void OnChanges(const CKTRMultiAction& batch) override;
  void OnRedraw() override;
  void OnDatabaseClosing() override { events.emplace_back(HINT_DATABASE_CLOSING); }
  void OnDatabaseReopened() override { events.emplace_back(HINT_DATABASE_REOPENED); }
  void OnSelectBranch(int from, int to) override;
  void OnOtherHint(long hint, CObject*) override { events.emplace_back(hint); }
};

// Points the system's temporary folder (TMPDIR) at a folder of the test's own while it lives, so
// that the test sees every working copy the document makes there.
class ScopedTemporaryFolder {
 public:
  explicit ScopedTemporaryFolder(const std::filesystem::path& folder);
  ~ScopedTemporaryFolder();
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

 private:
  bool hadValue_ = false;
  std::string previous_;
};

// The axis-view setting as the model file holds it (a setting the tests change and save).
std::string StoredAxisView(const std::filesystem::path& file);

class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest();
  void SetUp() override;

  // File Open of a model file (OnOpenDocument).
  static bool OpenModel(CGalvwinDoc& doc, const std::filesystem::path& path);
  // File New (OnNewDocument), the units dialog answered with units (1 metric, 0 imperial).
  bool NewModel(CGalvwinDoc& doc, int units = 0);
  // A model file as File New and Save write it, then opened and saved once (it holds the
  // settings a first opening adds); the host forgets what the roads showed.
  void WriteNewModel(const std::filesystem::path& path, int units = 0);
  // The file as it stands, without the open road's upgrade and passes: a working copy opened
  // exclusively (for tests of files in older forms).
  static bool OpenWorkingCopy(CGalvwinDoc& doc, const std::filesystem::path& path);
  // Forgets every message, status text, pause and dialog the host recorded.
  void ForgetHostRecords();
  // The working-copy folders in the temporary folder now.
  size_t WorkingFolders() const { return FilesIn(temporary_.path()); }

  TempDir dir_;
  TempDir temporary_;  // the system's temporary folder while the test runs
  ScopedTemporaryFolder temporaryOverride_;
  ScriptedHost host_;
  FakeMainFrame frame_;
  std::filesystem::path model_;  // a new, empty imperial model written by File New and Save
};

}  // namespace galv::test
