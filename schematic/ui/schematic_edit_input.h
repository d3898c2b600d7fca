#pragma once
// The schematic window's side of editing: the toolkit's pointer, key and capture events turned
// into the editor's events (schematic/schematic_editor.h), and the editor's requests carried
// out on the window: the pointer captured and released, the mode's cursor, the overlay of what
// moves, the items' context menus, the pointer moved, texts measured as the screen draws them.
//
// Cases: tests/ui/schematic_editing_test.cpp.
#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

#include "schematic/schematic_edit_events.h"

namespace galv {
class SchematicEditor;
}

namespace galv::ui {

class WxSchematicCanvas;

class SchematicEditInput : public ISchematicEditWindow {
 public:
  // showOverlay: how the window shows what moves over its picture (null: nothing).
  SchematicEditInput(wxWindow& window, SchematicEditor& editor,
                     std::function<void(ISchematicOverlay*)> showOverlay);
  ~SchematicEditInput() override;
  SchematicEditInput(const SchematicEditInput&) = delete;
  SchematicEditInput& operator=(const SchematicEditInput&) = delete;

  // The view closes: a gesture under way ends, the pointer is given back.
  void Close();
  // The last context menu shown (the tests read it).
  const ContextMenuRequest& LastMenu() const { return lastMenu_; }
  // Whether an item menu is up and holds the window's id: its state is the one the editor gave
  // it as the menu opened, not the window's update of the command.
  bool ShowsInItemMenu(int windowId) const;

  // ISchematicEditWindow.
  void CapturePointer() override;
  void ReleasePointer() override;
  void SetEditCursor(EditCursor cursor) override;
  void ShowOverlay(ISchematicOverlay* overlay) override;
  void ShowContextMenu(const ContextMenuRequest& request) override;
  void MovePointer(const DevicePoint& point) override;
  ITextMeasure& TextMeasure() override;
  int PixelsPerInch() override;
  // Through the frame the window is in (windowkit/child_frame.h, StoreTypedEdits).
  bool StoreTypedEdits() override;

 private:
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event, bool down);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // Runs an event's work for the editor as the user's action (platform/dao/fault_reports.h).
  void RunEvent(const std::function<void()>& work);

  wxWindow& window_;
  SchematicEditor* editor_;
  std::function<void(ISchematicOverlay*)> showOverlay_;
  ContextMenuRequest lastMenu_;
  // The item menu while it is up (null: none).
  wxMenu* shownMenu_ = nullptr;
  // The measure of label texts: a canvas on a small bitmap of the screen's kind.
  wxBitmap measureBitmap_;
  std::unique_ptr<wxMemoryDC> measureDc_;
  std::unique_ptr<WxSchematicCanvas> measure_;
};

}  // namespace galv::ui
