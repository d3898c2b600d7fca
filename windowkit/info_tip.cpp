/*
 * Turns mouse events from the followed windows into a delayed balloon, with two timers that meet
 * in OnTimer. Motion over a registered control stores its text, icon and point and restarts the
 * show timer; when that fires, the balloon is measured, placed, shaped and shown, and the hide
 * timer starts polling the mouse. Placement, shape and painting share BalloonBodySize and the
 * stem's offsets, so a change to one must be matched in the others. Create comes first, as it sets
 * the font and binds the handlers.
 */
#include "windowkit/info_tip.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/region.h>
#include <wx/settings.h>

namespace galv {

namespace {
// The balloon's margins around its text, and its stem.
constexpr int kMarginX = 12;
constexpr int kMarginY = 10;
constexpr int kIconGap = 5;
constexpr int kStem = 25;
constexpr int kCorner = 6;

// Corners of the stem's triangle: 0 and 2 lie 10 pixels inside the body so that the two shapes
// join, and 1 is the tip. For a 100 x 40 body the tip is (88, 55).
wxPoint StemPoints(const wxSize& body, int i) {
  const wxPoint points[] = {
      {body.x - 12, body.y - 10}, {body.x - 12, body.y + 15}, {body.x - 37, body.y - 10}};
  return points[i];
}
}  // namespace

CXInfoTip::CXInfoTip() : showTimer_(this, kShowTimer), hideTimer_(this, kHideTimer) {}

bool CXInfoTip::Create(wxWindow* parent) {
  if (!wxPopupWindow::Create(parent, wxBORDER_NONE | wxFRAME_SHAPED)) return false;
  SetSize(0, 0);
  font_ = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_TIMER, &CXInfoTip::OnTimer, this);
  Bind(wxEVT_PAINT, &CXInfoTip::OnPaint, this);
  // The balloon's own mouse events go the way of its owner's: a move over it away from the tip
  // point, or a click on it, hides it; the pointer resting on the stem's tip leaves it up.
  for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
    Bind(wxEventTypeTag<wxMouseEvent>(type), &CXInfoTip::OnMouse, this);
  Follow(parent);
  return true;
}

void CXInfoTip::Follow(wxWindow* window) {
  // Mouse events do not pass from a child to its parent, so each window is bound by itself; the
  // map keeps a window from being bound twice and its events from being handled twice.
  if (!window || window == this || followed_.count(window)) return;
  followed_[window] = true;
  for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
    window->Bind(wxEventTypeTag<wxMouseEvent>(type), &CXInfoTip::OnMouse, this);
  for (wxWindow* child : window->GetChildren()) Follow(child);
}

void CXInfoTip::AddTool(wxWindow* control, const wxString& text, const wxBitmap& icon) {
  if (!control) return;
  tools_[control] = Tool{text, icon};
  Follow(control);
}

void CXInfoTip::OnMouse(wxMouseEvent& event) {
  RelayEvent(event);
  event.Skip();
}

void CXInfoTip::RelayEvent(const wxMouseEvent& event) {
  if (event.ButtonDown()) {
    HideTip();
    return;
  }
  if (event.GetEventType() != wxEVT_MOTION) return;
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (!window) return;
  const wxPoint cursor = window->ClientToScreen(event.GetPosition());
  // A motion event without a real move must not restart the delay or hide the balloon.
  if (cursor == tipPoint_) return;
  if (auto tool = tools_.find(window); tool != tools_.end()) {
    tipPoint_ = cursor;
    SetIcon(tool->second.icon);
    ShowTip(tool->second.text, &cursor);
  }
  // Over a registered control the tip point was just set to the cursor, so this hides the balloon
  // only over the other windows.
  if (cursor != tipPoint_) HideTip();
}

void CXInfoTip::HideTip() {
  // Only the window: a show delay already running still brings the balloon up.
  Hide();
}

void CXInfoTip::KillStoredTimer() {
  if (storedTimer_ == kShowTimer) showTimer_.Stop();
  if (storedTimer_ == kHideTimer) hideTimer_.Stop();
}

void CXInfoTip::ShowTip(const wxString& text, const wxPoint* point) {
  tipPoint_ = point ? *point : wxGetMousePosition();
  text_ = text;
  // Starting a running timer restarts it, so the balloon waits until the mouse has rested for the
  // whole delay.
  showTimer_.StartOnce(showDelay_);
  storedTimer_ = kShowTimer;
}

void CXInfoTip::SetIcon(const wxBitmap& icon) {
  icon_ = icon;
  // Only the low byte of a size counts: 32 stays 32, while 256 becomes 0 and gets no room in the
  // body.
  iconWidth_ = icon.IsOk() ? (icon.GetWidth() & 0xFF) : 0;
  iconHeight_ = icon.IsOk() ? (icon.GetHeight() & 0xFF) : 0;
  if (icon.IsOk() && IsShown()) {
    Refresh();
    Update();
  }
}

wxSize CXInfoTip::BalloonBodySize() const {
  wxMemoryDC dc;
  dc.SetFont(font_.IsOk() ? font_ : *wxNORMAL_FONT);
  wxCoord width = 0, height = 0;
  dc.GetMultiLineTextExtent(text_, &width, &height);
  // A text of 100 x 16 gives 124 x 36; a 32 x 32 icon widens that by 32 + 5 to 161 x 36.
  wxSize body(width + 2 * kMarginX, height + 2 * kMarginY);
  if (iconWidth_ > 0) {
    body.x += iconWidth_ + kIconGap;
    body.y = std::max(body.y, iconHeight_);
  }
  return body;
}

wxRegion CXInfoTip::BalloonRegion(const wxSize& body) const {
  // The rounded body and the stem, drawn into a mask.
  wxBitmap mask(body.x, body.y + kStem);
  {
    // The inner block ends this drawing context before the region reads the mask, where black
    // means outside.
    wxMemoryDC dc(mask);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRoundedRectangle(0, 0, body.x, body.y, kCorner);
    const wxPoint stem[] = {StemPoints(body, 0), StemPoints(body, 1), StemPoints(body, 2)};
    dc.DrawPolygon(3, stem);
  }
  return wxRegion(mask, *wxBLACK);
}

void CXInfoTip::OnTimer(wxTimerEvent& event) {
  if (event.GetId() == kShowTimer) {
    KillStoredTimer();
    // With a 100 x 40 body and the tip point (500, 300) the window goes to (412, 245), since 412 +
    // 88 = 500 and 245 + 55 = 300.
    const wxSize body = BalloonBodySize();
    // The stem's tip touches the tip point.
    SetSize(tipPoint_.x - body.x + 12, tipPoint_.y - (body.y + kStem) + 10, body.x, body.y + kStem);
    SetShape(BalloonRegion(body));
    Show();
    Raise();
    Refresh();
    hideTimer_.Start(500);
    storedTimer_ = kHideTimer;
  } else if (event.GetId() == kHideTimer) {
    // Polling also catches a mouse that left for a window the tip does not follow, whose motion it
    // never hears of.
    if (wxGetMousePosition() != tipPoint_) {
      KillStoredTimer();
      HideTip();
    }
  }
}

void CXInfoTip::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize body = BalloonBodySize();
  // The body's edge with the stem, whose sides leave the bottom edge where they cross it.
  const int w = body.x - 1, h = body.y - 1;
  // The stem's left side runs at 45 degrees, so it crosses the bottom edge as far left of the tip
  // as the tip lies below that edge: for a 100 x 40 body 55 - 39 = 16, at x = 72.
  const wxPoint tip = StemPoints(body, 1);
  const wxPoint outline[] = {
      {kCorner, 0},     {w - kCorner, 0}, {w, kCorner}, {w, h - kCorner},
      {w - kCorner, h}, {tip.x, h},       tip,          {tip.x - (tip.y - h), h},
      {kCorner, h},     {0, h - kCorner}, {0, kCorner}};
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_SCROLLBAR), 3));
  dc.DrawPolygon(WXSIZEOF(outline), outline);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1));
  dc.DrawPolygon(WXSIZEOF(outline), outline);
  dc.SetFont(font_);
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const int textLeft = iconWidth_ > 0 ? iconWidth_ + 17 : kMarginX;
  dc.DrawText(text_, textLeft, kMarginY);
  if (icon_.IsOk()) dc.DrawBitmap(icon_, kMarginX, kMarginY, true);
}

}  // namespace galv
