#pragma once
// What the tests of the schematic view share: a model file with a small network whose junctions
// have all three coordinates, a window that records what the view asks of it, and a view opened
// on the model as the program opens it.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "schematic/schematic_view.h"
#include "schematic/schematic_window_host.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {

// Records in memory, for the tests of what works on records alone.
inline CBranch MakeBranch(int id, int from, int to, int group = -1, int flag = 0) {
  CBranch branch;
  branch.m_nBranchID = id;
  branch.m_nFrom = from;
  branch.m_nTo = to;
  branch.m_nGroupID = group;
  branch.m_nFlag = flag;
  return branch;
}
inline void AddJunctionRecord(JunctionRecordMap& junctions, int number, double x, double y,
                              double z, std::uint8_t flags = 7, int group = -1) {
  CJunction& junction = junctions[number].data;
  junction.m_nJunctionNumber = number;
  junction.m_dXCoord = x;
  junction.m_dYCoord = y;
  junction.m_dZCoord = z;
  junction.m_byJunctionFlag = flags;
  junction.m_nGroupID = group;
}

// A window that records the view's requests.
class RecordingSchematicWindow : public ISchematicWindow {
 public:
  void Invalidate() override { ++invalidations; }
  void SetScrollThumbs(int horizontal, int vertical) override { thumbs = {horizontal, vertical}; }
  void SetCaption(const std::string& text) override { caption = text; }
  void FillLevelList(const std::vector<std::string>& entries, int selection) override {
    levelEntries = entries;
    levelSelection = selection;
  }
  int GetLevelSelection() override { return levelSelection; }
  int GetResultParamSelection() override { return resultParam; }
  void SetResultMode(int mode) override { resultModes.push_back(mode); }
  void FillTimeSteps(int count, int step) override { timeSteps = {count, step}; }
  int GetResultModeSelection() override { return resultModeSel; }
  void SetResultModeSelection(int mode) override { resultModeSel = mode; }
  int GetResultKindSelection() override { return resultKindSel; }
  int GetResultTimeSelection() override { return resultModeSel == 1 ? resultTime : -1; }
  void SetResultTimeSelection(int index) override { resultTime = index; }
  void SetResultKindSelection(int position) override { resultKindSel = position; }
  void SetResultParamSelection(int kind) override { resultParam = kind; }
  // Each file dialog is recorded and answered with the next of fileAnswers: an empty path, or
  // none left, is Cancel.
  bool AskFilePath(const std::string& title, const std::string& filter,
                   const std::string& extension, bool save, std::filesystem::path& path) override {
    fileAsks.push_back({title, filter, extension, save});
    if (fileAnswers.empty()) return false;
    path = fileAnswers.front();
    fileAnswers.pop_front();
    return !path.empty();
  }
  // The bars shown (a toggle shows a hidden bar and hides a shown one) and the status pane.
  void ToggleBar(unsigned barId) override {
    if (!hiddenBars.erase(barId)) hiddenBars.insert(barId);
  }
  bool IsBarVisible(unsigned barId) override { return hiddenBars.count(barId) == 0; }
  void SetParameterStatus(const std::string& text) override { parameterStatus.push_back(text); }

  int invalidations = 0;
  std::pair<int, int> thumbs{-1, -1};
  std::string caption;
  std::vector<std::string> levelEntries;
  int levelSelection = -1;
  int resultParam = 0;
  std::vector<int> resultModes;
  std::pair<int, int> timeSteps{0, 0};
  int resultModeSel = 0;
  int resultKindSel = 0;
  int resultTime = 0;
  struct FileAsk {
    std::string title, filter, extension;
    bool save = false;
  };
  std::vector<FileAsk> fileAsks;
  std::deque<std::filesystem::path> fileAnswers;
  std::set<unsigned> hiddenBars;
  std::vector<std::string> parameterStatus;
};

// A metric model holding a small mine: a shaft from the surface (junction 1 at (0, 0, 0)) down
// to junction 2 at (0, 0, -100), drifts on the level from 2 east to 3 (200, 0, -100) and north
// to 4 (0, 300, -100), and a return from 3 up to 5 at (200, 0, 0). Branch ids: shaft, east,
// north, raise.
class SchematicModel : public BranchTestModel {
 public:
  SchematicModel();
  // A junction with its coordinates; flags: which are known (bits 1 X, 2 Y, 4 Z).
  void AddJunction(int number, double x, double y, double z, int flags = 7, int group = -1);

  std::int32_t shaft = 0, east = 0, north = 0, raise = 0;
};

// A schematic on the document with the window, opened with a client area of 800 x 600 pixels as
// the program opens it.
std::unique_ptr<CSchematicView> OpenSchematicOn(ModelDocument& doc,
                                                RecordingSchematicWindow& window);

class SchematicViewTest : public ::testing::Test {
 public:
  // The document the views open on: the model's, or the one Reopen opened.
  CGalvwinDoc& Doc() { return reopened_ ? *reopened_ : model_->doc(); }
  // A view on the document, opened with a client area of 800 x 600 pixels.
  CSchematicView& OpenView();
  // The view closed, the document saved to a file of its own and opened again from it, as File
  // Save and File Open do.
  void Reopen();
  // The view closed and a new model made.
  void NewModel();
  // The stored text of a setting; "(missing)" when the model has none.
  std::string Stored(const std::string& name);

  ScriptedHost host_;
  std::unique_ptr<SchematicModel> model_ = std::make_unique<SchematicModel>();
  RecordingSchematicWindow window_;
  std::unique_ptr<CSchematicView> view_;

 private:
  TempDir saved_;
  std::unique_ptr<CGalvwinDoc> reopened_;
};

}  // namespace galv::test
