#pragma once
// What the schematic's editor (schematic_editor.h) is fed and what it asks of its window. The
// window translates the toolkit's pointer and key events into these and carries out the
// requests; tests feed the events directly and record the requests, so that every gesture runs
// without a window.
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_overlay.h"
#include "schematic/world_transform.h"

namespace galv {

enum class PointerAction { LeftDown, LeftUp, MiddleDown, MiddleUp, RightDown, RightUp, Move };

// A pointer event at a client point, with the keys held at that moment.
struct PointerEvent {
  PointerAction action = PointerAction::Move;
  DevicePoint point;
  ModifierKeys keys;
};

enum class EditKey {
  Other,
  Escape,
  Delete,
  PageUp,
  PageDown,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  Letter,  // a letter key: `letter` holds it in upper case
};

struct KeyEvent {
  EditKey key = EditKey::Other;
  char letter = 0;
  // The keys held after the event (a key-up of Ctrl has ctrl false).
  ModifierKeys keys;
};

// The pointer shapes of the edit modes (and of a pan or rotation under way).
enum class EditCursor {
  Arrow,
  AddJunction,
  AddBranch,
  FanFixedQ,
  Text,
  Contaminant,
  ZoomWindow,
  Delete,
  Edit,
  Cross,
  Rotate,
  Rotating,
};

// The commands a context menu offers in a state: its items that are greyed and ticked.
struct ContextMenuRequest {
  unsigned menuId = 0;
  DevicePoint point;
  std::vector<unsigned> greyed;
  std::vector<unsigned> checked;
};

// What the editor asks of the window it edits in.
class ISchematicEditWindow {
 public:
  virtual ~ISchematicEditWindow() = default;
  // The pointer's events go to the window alone from capture to release.
  virtual void CapturePointer() = 0;
  virtual void ReleasePointer() = 0;
  virtual void SetEditCursor(EditCursor cursor) = 0;
  // What moves over the drawing (null: nothing); called again whenever it changed.
  virtual void ShowOverlay(ISchematicOverlay* overlay) = 0;
  // Shows the menu and runs the command chosen from it (through the view's commands) before it
  // returns.
  virtual void ShowContextMenu(const ContextMenuRequest& request) = 0;
  // The mouse pointer moved to a client point.
  virtual void MovePointer(const DevicePoint& point) = 0;
  // The label hit test measures texts as the screen draws them.
  virtual ITextMeasure& TextMeasure() = 0;
  virtual int PixelsPerInch() = 0;
  // Stores what was typed into the model's windows, as before a command; false when a value was
  // refused (its window is forward with the message, and the press does nothing).
  virtual bool StoreTypedEdits() { return true; }
};

}  // namespace galv
