#pragma once
// What the schematic view asks of the window that shows it and of the main frame's bars: a
// repaint, the scroll bars' thumbs, the frame's caption, the level bar's group list, the
// fire-result bar (fire_result_bar.h), and the file dialogs of its commands. The window implements it;
// until one is attached the view asks nothing (tests attach a recording one). Messages, the status bar's first pane, the wait
// cursor and the modifier keys come from the host (platform/host/host.h).
#include <filesystem>
#include <string>
#include <vector>

#include "networkviews/fire_result_bar.h"

namespace galv {

class ISchematicWindow : public IFireResultBar {
 public:
  virtual ~ISchematicWindow() = default;

  // The whole client area is to be painted again.
  virtual void Invalidate() = 0;
  // Only the window onto the world moved (a scroll, a pan), at the same scale, with nothing
  // else changed since the last paint: what is still in view may be moved and only the strip
  // that came into view painted.
  virtual void InvalidateMoved() { Invalidate(); }
  // Both bars shown with their thumbs at these positions (0..1000).
  virtual void SetScrollThumbs(int horizontal, int vertical) = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  // The level bar's group list: the entries with one selected; the entry chosen there.
  virtual void FillLevelList(const std::vector<std::string>& entries, int selection) = 0;
  virtual int GetLevelSelection() = 0;

  // A file dialog with its title and its kinds of file in the window system's form
  // ("DXF Files (*.dxf)|*.dxf|All Files (*.*)|*"): a file to read, which must exist, or with
  // save a file to write, a file that exists replaced only when the user agrees, and extension
  // (with its dot) added to a name without one. On OK sets path and answers true; a window
  // that has no dialogs answers Cancel.
  virtual bool AskFilePath(const std::string& title, const std::string& filter,
                           const std::string& extension, bool save, std::filesystem::path& path) {
    return false;
  }

  // Display options: a bar of the view (its tool bars, its level bar) shown when hidden and
  // hidden when shown, and whether it is shown; the status pane that names the parameter shown.
  virtual void ToggleBar(unsigned barId) {}
  virtual bool IsBarVisible(unsigned barId) { return false; }
  virtual void SetParameterStatus(const std::string& text) {}
};

}  // namespace galv
