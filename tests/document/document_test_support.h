#pragma once
// What the document's tests share: a main frame that records what it is asked, a view that
// records every update it receives, model files on disk, and a fixture with the scripted host.
#include <filesystem>
#include <map>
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
  std::string GetColorName(int) override { return std::string(); }
  int GetColorIndex(const std::string&) override { return -1; }
  bool PromptForOpenFile(std::filesystem::path&, std::string&) override { return false; }
  bool PromptForSaveFile(std::filesystem::path& path) override;
  bool IsSetDefaultsCommandLine() override { return false; }

  bool sorvaEnabled = true;
  std::map<std::string, int> precisions;  // the column catalogue's decimals, by column
  std::vector<std::pair<unsigned, bool>> toolbars;
  std::filesystem::path modelFolder;
  std::filesystem::path savePath;
  int savePrompts = 0;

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

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Opens a model file the way the open road does: working copy, exclusive open, path.
  static bool OpenModel(CGalvwinDoc& doc, const std::filesystem::path& path);
  // A new model in a working copy: created database, its tables, the ModelInfo row.
  static bool NewModel(CGalvwinDoc& doc);

  TempDir dir_;
  ScriptedHost host_;
  FakeMainFrame frame_;
  std::filesystem::path model_;  // a new model's file: its tables and the ModelInfo row
};

}  // namespace galv::test
