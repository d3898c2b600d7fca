/*
 * Stands between a wxWidgets window and the schematic editor, in both directions. Mouse, key and
 * capture events are translated into the editor's own event types and handed over inside RunEvent,
 * which ends the gesture if the database fails. The editor in turn calls back through the window
 * interface for capture, cursor, overlay, menus and text measures. The editor pointer doubles as
 * the open flag: Close clears it, and the event handlers then pass nothing on.
 */
#include "schematic/ui/schematic_edit_input.h"

#include <wx/dcscreen.h>
#include <wx/menu.h>

#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_editor.h"
#include "schematic/ui/schematic_picture.h"
#include "schematic/ui/wx_schematic_canvas.h"
#include "windowkit/child_frame.h"
#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"

namespace galv::ui {

namespace {

ModifierKeys KeysOf(const wxKeyboardState& state) {
  return ModifierKeys{state.ShiftDown(), state.ControlDown()};
}

// Keypad keys count as their main keyboard twins, so the editor needs no knowledge of the keypad.
EditKey KeyOf(int code) {
  switch (code) {
    case WXK_ESCAPE: return EditKey::Escape;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return EditKey::Delete;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return EditKey::PageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return EditKey::PageDown;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return EditKey::Home;
    case WXK_END:
    case WXK_NUMPAD_END: return EditKey::End;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return EditKey::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return EditKey::Right;
    case WXK_UP:
    case WXK_NUMPAD_UP: return EditKey::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return EditKey::Down;
    default: break;
  }
  // Both cases are accepted here; OnKey turns the letter into upper case.
  if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return EditKey::Letter;
  return EditKey::Other;
}

wxStockCursor StockCursorOf(EditCursor cursor) {
  switch (cursor) {
    case EditCursor::AddJunction: return wxCURSOR_BULLSEYE;
    case EditCursor::AddBranch: return wxCURSOR_PENCIL;
    case EditCursor::FanFixedQ: return wxCURSOR_HAND;
    case EditCursor::Text: return wxCURSOR_IBEAM;
    case EditCursor::Contaminant: return wxCURSOR_SPRAYCAN;
    case EditCursor::ZoomWindow: return wxCURSOR_MAGNIFIER;
    case EditCursor::Delete: return wxCURSOR_NO_ENTRY;
    case EditCursor::Edit: return wxCURSOR_QUESTION_ARROW;
    case EditCursor::Cross: return wxCURSOR_CROSS;
    case EditCursor::Rotate: return wxCURSOR_SIZING;
    case EditCursor::Rotating: return wxCURSOR_SIZENWSE;
    case EditCursor::Arrow: break;
  }
  // Arrow leaves the switch by its break and ends here, as would a value outside the enumeration.
  return wxCURSOR_ARROW;
}

}  // namespace

SchematicEditInput::SchematicEditInput(wxWindow& window, SchematicEditor& editor,
                                       std::function<void(ISchematicOverlay*)> showOverlay)
    : window_(window), editor_(&editor), showOverlay_(std::move(showOverlay)) {
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                           wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION})
    window_.Bind(type, &SchematicEditInput::OnMouse, this);
  window_.Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { OnKey(event, true); });
  window_.Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) { OnKey(event, false); });
  window_.Bind(wxEVT_MOUSE_CAPTURE_LOST, &SchematicEditInput::OnCaptureLost, this);
  // Comes last, when the handlers are bound and the members set, as the editor may call this
  // object from here on.
  editor.SetWindow(this);
}

SchematicEditInput::~SchematicEditInput() { Close(); }

// May be called more than once: the destructor calls it again after an explicit close, and the
// null pointer makes that second call do nothing.
void SchematicEditInput::Close() {
  if (editor_ == nullptr) return;
  SchematicEditor* editor = editor_;
  // Cleared before the editor is told, so that an event arriving during OnClose finds the input
  // closed already; the local copy carries the call through.
  editor_ = nullptr;
  // Closing (the window's destructor among others) lets no database error out: a gesture that
  // cannot be ended in the model ends where it stands, without a message box in the closing.
  RunQuietly([&] {
    try {
      editor->OnClose();
    } catch (const CDaoException&) {
      editor->OnFault();
      // Thrown on so that RunQuietly deals with the fault after the gesture has been dropped.
      throw;
    }
  });
  // Whatever the editor did about the pointer, a capture still held is given back here.
  if (window_.HasCapture()) window_.ReleaseMouse();
}

void SchematicEditInput::RunEvent(const std::function<void()>& work) {
  // A user's action: a database fault ends the gesture where it stands, before the fault is
  // shown (the message box would take the pointer from a gesture still under way).
  RunUserAction(work, [&] {
    // The pointer is tested again because the work itself may have closed the input. OnFault runs
    // quietly so that a second database error does not escape while the first is being handled.
    if (editor_ != nullptr) RunQuietly([&] { editor_->OnFault(); });
    if (window_.HasCapture()) window_.ReleaseMouse();
  });
}

void SchematicEditInput::OnMouse(wxMouseEvent& event) {
  event.Skip();  // the window shows the pointer's coordinates too
  if (editor_ == nullptr) return;
  PointerEvent pointer;
  pointer.point = DevicePoint{event.GetX(), event.GetY()};
  pointer.keys = KeysOf(event);
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LEFT_DOWN) {
    pointer.action = PointerAction::LeftDown;
    // Key events go to the window with the focus, so a click in the drawing makes the keys that
    // follow reach the editor.
    window_.SetFocus();
  } else if (type == wxEVT_LEFT_UP) {
    pointer.action = PointerAction::LeftUp;
  } else if (type == wxEVT_MIDDLE_DOWN) {
    pointer.action = PointerAction::MiddleDown;
  } else if (type == wxEVT_MIDDLE_UP) {
    pointer.action = PointerAction::MiddleUp;
  } else if (type == wxEVT_RIGHT_DOWN) {
    pointer.action = PointerAction::RightDown;
  } else if (type == wxEVT_RIGHT_UP) {
    pointer.action = PointerAction::RightUp;
  } else {
    // Only the seven types bound in the constructor arrive here, so what remains is motion.
    pointer.action = PointerAction::Move;
  }
  RunEvent([&] { editor_->OnPointer(pointer); });
}

void SchematicEditInput::OnKey(wxKeyEvent& event, bool down) {
  if (editor_ == nullptr) {
    event.Skip();
    return;
  }
  KeyEvent key;
  key.key = KeyOf(event.GetKeyCode());
  // Key code 'd' and key code 'D' both give 'D'; for other keys the letter keeps its default.
  if (key.key == EditKey::Letter) key.letter = static_cast<char>(std::toupper(event.GetKeyCode()));
  key.keys = KeysOf(event);
  RunEvent([&] {
    if (down)
      editor_->OnKeyDown(key);
    else
      editor_->OnKeyUp(key);
  });
  // Letters and other keys go on to the menus' accelerators and the frame.
  if (key.key == EditKey::Other || key.key == EditKey::Letter) event.Skip();
}

// wxWidgets expects a window that captures the mouse to handle this event. The capture is gone by
// now, so the editor is told to settle its gesture.
void SchematicEditInput::OnCaptureLost(wxMouseCaptureLostEvent&) {
  if (editor_ != nullptr) RunEvent([&] { editor_->OnCaptureLost(); });
}

// ---- what the editor asks ------------------------------------------------------------------------

void SchematicEditInput::CapturePointer() {
  // The test lets the editor ask twice: wxWidgets stacks captures, and a second one would need a
  // release of its own.
  if (!window_.HasCapture()) window_.CaptureMouse();
}

void SchematicEditInput::ReleasePointer() {
  // Releasing a mouse that is not captured trips an assertion in wxWidgets, hence the test.
  if (window_.HasCapture()) window_.ReleaseMouse();
}

void SchematicEditInput::SetEditCursor(EditCursor cursor) {
  window_.SetCursor(wxCursor(StockCursorOf(cursor)));
}

void SchematicEditInput::ShowOverlay(ISchematicOverlay* overlay) {
  if (showOverlay_) showOverlay_(overlay);
}

void SchematicEditInput::ShowContextMenu(const ContextMenuRequest& request) {
  // Kept before the menu is built, so the request can be read even when the resource yields no
  // menu.
  lastMenu_ = request;
  std::unique_ptr<wxMenuBar> bar(CreateResMenuBar(request.menuId));
  if (!bar || bar->GetMenuCount() == 0) return;
  // Remove hands the first menu over to the caller, so it outlives its place in the bar and is
  // freed when this function ends.
  std::unique_ptr<wxMenu> menu(bar->Remove(0));
  // An id the menu does not hold is passed over, since enabling a missing item asserts.
  for (unsigned id : request.greyed)
    if (menu->FindItem(WxId(id)) != nullptr) menu->Enable(WxId(id), false);
  for (unsigned id : request.checked)
    if (wxMenuItem* item = menu->FindItem(WxId(id)); item != nullptr && item->IsCheckable())
      item->Check(true);
  // The command chosen reaches the window's menu handler, and through it the view.
  shownMenu_ = menu.get();
  // PopupMenu returns only once the menu is dismissed, so shownMenu_ is set for just that time and
  // is cleared before the menu is destroyed.
  window_.PopupMenu(menu.get(), request.point.x, request.point.y);
  shownMenu_ = nullptr;
}

bool SchematicEditInput::ShowsInItemMenu(int windowId) const {
  return shownMenu_ != nullptr && shownMenu_->FindItem(windowId) != nullptr;
}

// The nearest child frame up the chain of parents gives the answer. A window in no such frame has
// nothing to store and reports success.
bool SchematicEditInput::StoreTypedEdits() {
  for (wxWindow* parent = window_.GetParent(); parent != nullptr; parent = parent->GetParent())
    if (auto* frame = dynamic_cast<CChildFrame*>(parent)) return frame->StoreTypedEdits();
  return true;
}

void SchematicEditInput::MovePointer(const DevicePoint& point) {
  window_.WarpPointer(point.x, point.y);
}

// Built at the first request and kept. The bitmap must exist before the device context that draws
// on it, and that before the canvas; the members are declared in this order, so they are destroyed
// in reverse.
ITextMeasure& SchematicEditInput::TextMeasure() {
  if (!measure_) {
    measureBitmap_.Create(8, 8);
    measureDc_ = std::make_unique<wxMemoryDC>(measureBitmap_);
    measure_ =
        std::make_unique<WxSchematicCanvas>(*measureDc_, DeviceRect{0, 0, 8, 8}, ScreenDevice());
  }
  return *measure_;
}

// The vertical resolution, asked of the screen at each call, whereas ScreenDevice keeps its first
// answer.
int SchematicEditInput::PixelsPerInch() { return wxScreenDC().GetPPI().y; }

}  // namespace galv::ui
