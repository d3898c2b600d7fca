#pragma once
// What the tests of the three-dimensional view share: a window that records what the view asks
// of it and answers its selection passes as OpenGL's selection buffer does (an item is hit when
// a triangle, line or point of it reaches the pick region), and the view opened on the small mine
// of the schematic's tests as the program opens it.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "view3d/view3d_picking.h"
#include "view3d/view3d_view.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {

// The colours of the application's colour table, as the window gives them.
ColorPalette TestPalette();

// The view's settings changed in place, as a test sets them up (nothing is drawn again).
template <class Change>
void ChangeSettings(CVisualView& view, Change change) {
  VisualSettings settings = view.Settings();
  change(settings);
  view.SetSettings(settings);
}

// The view's state changed in place, as a test sets it up (nothing is drawn again).
template <class Change>
void ChangeState(CVisualView& view, Change change) {
  VisualViewState state = view.State();
  change(state);
  view.SetState(state);
}

class RecordingVisualWindow : public IVisualWindow {
 public:
  void Invalidate() override { ++invalidations; }
  void RenderNow() override;
  void SetCaption(const std::string& text) override { caption = text; }
  void FillLevelList(const std::vector<std::string>& entries, int selection) override {
    levelEntries = entries;
    levelSelection = selection;
  }
  int GetLevelSelection() override { return levelSelection; }
  bool IsBarVisible(unsigned barId) override;
  void ToggleBar(unsigned barId) override { toggledBars.push_back(barId); }
  void ShowResultBar(bool show) override { resultBar.push_back(show); }
  void FillTimeSteps(int count, int step) override { timeSteps = {count, step}; }
  int GetResultParamSelection() override { return resultParam; }
  // The fire-result bar: its mode list, its result-kind list refilled for each mode, and its
  // time list (read as the bar reads it: -1 outside mode 1).
  int GetResultModeSelection() override { return resultModeSel; }
  void SetResultModeSelection(int mode) override { resultModeSel = mode; }
  void SetResultMode(int mode) override { resultModes.push_back(mode); }
  int GetResultKindSelection() override { return resultKindSel; }
  int GetResultTimeSelection() override { return resultModeSel == 1 ? resultTime : -1; }
  void SetResultTimeSelection(int index) override { resultTime = index; }
  void SetResultKindSelection(int position) override { resultKindSel = position; }
  void SetResultParamSelection(int kind) override { resultParam = kind; }
  // Answers from `overflows` first (-1, the buffer too small) and then by clipping.
  int RunSelection(const SelectionPass& pass, std::size_t bufferSize,
                   std::vector<std::uint32_t>& buffer) override;
  void ShowContextMenu(int x, int y, const std::vector<unsigned>& greyed) override {
    menus.push_back({x, y, greyed});
  }
  void RebuildFonts(int letterHeight) override { fontHeights.push_back(letterHeight); }
  bool ChooseColor(Colorref& colour) override;
  ColorPalette Palette() override { return TestPalette(); }

  CVisualView* view = nullptr;  // RenderNow prepares its frames
  int invalidations = 0;
  int renders = 0;
  double clock = 0;  // seconds given to the frames; each render adds a tenth
  std::string caption;
  std::vector<std::string> levelEntries;
  int levelSelection = -1;
  std::vector<unsigned> toggledBars, visibleBars;
  std::vector<bool> resultBar;
  std::pair<int, int> timeSteps{0, 0};
  int resultParam = 0, resultModeSel = 0, resultKindSel = 0, resultTime = 0;
  std::vector<int> resultModes;
  // Selection passes: the buffer sizes asked for, and how many answer "overflow" first.
  std::vector<std::size_t> selectionSizes;
  int overflows = 0;
  struct Menu {
    int x, y;
    std::vector<unsigned> greyed;
  };
  std::vector<Menu> menus;
  std::vector<int> fontHeights;
  std::deque<Colorref> colourAnswers;  // empty: the colour dialog is cancelled
};

// A 3-D view on the document with the window, opened with a client area of 800 x 600 pixels as
// the program opens it, one frame drawn.
std::unique_ptr<CVisualView> OpenVisualOn(ModelDocument& doc, RecordingVisualWindow& window);

class VisualViewTest : public SchematicViewTest {
 public:
  // A view on the document, opened with a client area of 800 x 600 pixels, one frame drawn.
  CVisualView& OpenVisual();
  // A frame drawn as the window's paint draws it.
  const VisualFrame& Frame() {
    window3d_.RenderNow();
    return visual_->Frame();
  }
  // Where the last frame shows a model point (client pixels).
  VisualCamera::WindowPoint Shown(double x, double y, double z) const;
  // A left click at a model point.
  void ClickAt(double x, double y, double z, bool shift = false);

  RecordingVisualWindow window3d_;
  std::unique_ptr<CVisualView> visual_;
};

}  // namespace galv::test
