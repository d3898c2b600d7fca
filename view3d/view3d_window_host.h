#pragma once
// What the three-dimensional view asks of the window that shows it: frames (a paint soon, or
// one frame at once), the caption, the main frame's bars and level bar, a selection pass of
// OpenGL for picking, the context menu, the label glyphs, the system's colour dialog and the
// colours of the colour table. The window (view3d/ui) implements it; until one is attached
// the view asks nothing (tests attach a recording one).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "networkviews/fire_result_bar.h"
#include "view3d/view3d_scene.h"

namespace galv {

struct SelectionPass;

class IVisualWindow : public IFireResultBar {
 public:
  virtual ~IVisualWindow() = default;

  // The window is to be painted again (a frame drawn when the toolkit paints).
  virtual void Invalidate() = 0;
  // One frame drawn at once (CVisualView::PrepareFrame, drawn and shown).
  virtual void RenderNow() = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  // The level bar's group list (combo 117) and the entry chosen there.
  virtual void FillLevelList(const std::vector<std::string>& entries, int selection) = 0;
  virtual int GetLevelSelection() = 0;
  // The view's bars: the level bar (179) and the tool bar (296).
  virtual bool IsBarVisible(unsigned barId) = 0;
  virtual void ToggleBar(unsigned barId) = 0;
  // The fire-result bar of the view shown or hidden (its lists: fire_result_bar.h).
  virtual void ShowResultBar(bool show) = 0;

  // Runs a selection pass with a buffer of bufferSize entries: the number of hit records, or
  // -1 when the buffer overflowed; buffer holds the records.
  virtual int RunSelection(const SelectionPass& pass, std::size_t bufferSize,
                           std::vector<std::uint32_t>& buffer) = 0;
  // The branch menu (157) at a client point with those items greyed; the command chosen comes
  // back through the view's OnCommand.
  virtual void ShowContextMenu(int x, int y, const std::vector<unsigned>& greyed) = 0;
  // The labels' glyphs made again for a screen letter height.
  virtual void RebuildFonts(int letterHeight) = 0;
  // The system's colour dialog starting from black: true and the colour after OK.
  virtual bool ChooseColor(Colorref& colour) = 0;
  // The colours of the application's colour table.
  virtual ColorPalette Palette() = 0;
};

}  // namespace galv
