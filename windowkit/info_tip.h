#pragma once
// A balloon tip: a small pop-up window that shows a help text, with an optional icon, in a
// balloon whose stem points at the mouse. A dialog creates one tip, registers its controls with
// a text each, and the tip follows the mouse over the dialog: resting on a registered control
// shows the balloon after the show delay (500 ms), with its stem's tip at the cursor; moving on
// or pressing a mouse button hides the window (a show delay already running still shows it),
// and every 500 ms the tip checks that the cursor has not left its point. Tests: tests/ui/info_tip_test.cpp.
#include <map>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/popupwin.h>
#include <wx/timer.h>

class wxRegion;

namespace galv {

class CXInfoTip : public wxPopupWindow {
 public:
  static constexpr int kShowTimer = 100;
  static constexpr int kHideTimer = 101;

  CXInfoTip();
  // Creates the hidden tip owned by parent, and follows the mouse over parent and every control
  // in it (the controls a dialog has when it creates its tip).
  bool Create(wxWindow* parent);

  // Stores or replaces the text and icon of a control.
  void AddTool(wxWindow* control, const wxString& text, const wxBitmap& icon = wxNullBitmap);
  // The number of registered controls. A dialog shown again registers its controls only while
  // this is 0, so that it keeps one set of tools.
  size_t GetToolCount() const { return tools_.size(); }
  // A mouse event of a window of the owner (the tip relays those it follows itself).
  void RelayEvent(const wxMouseEvent& event);

  // Prepares the balloon for text at point (screen; the cursor's position when none) and starts
  // the show delay.
  void ShowTip(const wxString& text, const wxPoint* point = nullptr);
  void SetIcon(const wxBitmap& icon);
  void SetShowDelay(int milliseconds) { showDelay_ = milliseconds; }

  // The screen point the stem points at, and the text shown.
  const wxPoint& GetTipPoint() const { return tipPoint_; }
  const wxString& GetText() const { return text_; }
  // The balloon's body (W x H) for the current text and icon; the window is W x (H + 25).
  wxSize BalloonBodySize() const;

 private:
  struct Tool {
    wxString text;
    wxBitmap icon;
  };
  void Follow(wxWindow* window);
  void OnMouse(wxMouseEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnPaint(wxPaintEvent& event);
  // Hides the window; the timers run on.
  void HideTip();
  // Stops the timer last started (one slot, as the timers are killed by the id stored).
  void KillStoredTimer();
  wxRegion BalloonRegion(const wxSize& body) const;

  int showDelay_ = 500;
  wxPoint tipPoint_{0, 0};
  wxString text_;
  wxBitmap icon_;
  int iconWidth_ = 0;
  int iconHeight_ = 0;
  wxFont font_;
  wxTimer showTimer_;
  wxTimer hideTimer_;
  // The id of the timer last started: the one a kill stops.
  int storedTimer_ = 0;
  std::map<wxWindow*, Tool> tools_;
  std::map<wxWindow*, bool> followed_;
};

}  // namespace galv
