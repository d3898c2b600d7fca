// The balloon tip over a window with registered and unregistered controls, driven by the real
// mouse of the (virtual) display.
#include "windowkit/info_tip.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

class InfoTipTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    window_ = new wxFrame(&Frame(), wxID_ANY, "Tip", wxPoint(100, 100), wxSize(400, 300));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    registered_ = new wxButton(window_, wxID_ANY, "Width");
    other_ = new wxButton(window_, wxID_ANY, "Height");
    sizer->Add(registered_, 0, wxALL, 60);
    sizer->Add(other_, 0, wxALL, 20);
    window_->SetSizer(sizer);
    // Each move of the pointer the window and its controls have had, and whether the balloon
    // showed once the tip had handled it: bound before the tip follows them, so that it runs
    // after the tip's own handler (the handler bound last runs first).
    for (wxWindow* window : std::initializer_list<wxWindow*>{window_, registered_, other_})
      window->Bind(wxEVT_MOTION, [this, window](wxMouseEvent& event) {
        lastMove_ = window->ClientToScreen(event.GetPosition());
        shownAfterMove_ = tip_ != nullptr && tip_->IsShown();
        event.Skip();
      });
    window_->Show();
    tip_ = new CXInfoTip;
    ASSERT_TRUE(tip_->Create(window_));
    tip_->AddTool(registered_, "The width of the airway.");
    ASSERT_TRUE(PumpUntil([this] { return window_->IsShownOnScreen(); }));
    Settle();
  }
  void TearDown() override {
    tip_->Destroy();
    window_->Destroy();
    ShellTest::TearDown();
  }
  // Moves the pointer to the point of the screen, and waits until the window under it has had
  // the move (and the tip with it). A move to where the pointer is brings no event.
  void MoveToPoint(const wxPoint& point) {
    if (wxGetMousePosition() == point) return;
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    ASSERT_TRUE(PumpUntil([&] { return lastMove_ == point; }))
        << "the move to " << point.x << ", " << point.y << " did not arrive";
  }
  // Moves the pointer straight onto the control.
  void MoveTo(wxWindow* control, const wxPoint& offset = wxPoint(10, 8)) {
    MoveToPoint(control->GetScreenPosition() + offset);
  }
  // Comes to rest on the control from the window's empty corner, where no balloon waits: the
  // show delay starts at the one move onto the control. (The tip takes no move to the point it
  // already points at, where a test before may have left the pointer: the rest is beside it.)
  void RestOn(wxWindow* control, const wxPoint& offset = wxPoint(10, 8)) {
    MoveToPoint(window_->ClientToScreen(wxPoint(4, 4)));
    const wxPoint at = control->GetScreenPosition() + offset;
    MoveToPoint(at == tip_->GetTipPoint() ? at + wxPoint(2, 1) : at);
  }
  // Waits until the balloon shows, after its show delay (a busy machine may run the delay's
  // timer late).
  bool UntilShown() {
    return PumpUntil([this] { return tip_->IsShown(); });
  }
  // Lets the show delay pass, and more, since the last move.
  void PastTheShowDelay(int ms = 600) { galv::test::Pump(ms); }

  wxFrame* window_ = nullptr;
  wxButton* registered_ = nullptr;
  wxButton* other_ = nullptr;
  CXInfoTip* tip_ = nullptr;
  wxPoint lastMove_{-1, -1};
  bool shownAfterMove_ = false;
};

TEST_F(InfoTipTest, RestingOnARegisteredControlShowsTheBalloonWithItsStemAtTheCursor) {
  RestOn(registered_);
  EXPECT_FALSE(shownAfterMove_) << "not before the show delay";
  ASSERT_TRUE(UntilShown());
  EXPECT_EQ(tip_->GetText(), "The width of the airway.");
  const wxPoint cursor = wxGetMousePosition();
  EXPECT_EQ(tip_->GetTipPoint(), cursor);
  const wxRect rect = tip_->GetScreenRect();
  const wxSize body = tip_->BalloonBodySize();
  EXPECT_EQ(rect.GetSize(), wxSize(body.x, body.y + 25));
  // The stem's tip, 12 pixels in from the right and 10 up from the bottom, is the cursor.
  EXPECT_EQ(rect.GetRight() + 1 - 12, cursor.x);
  EXPECT_EQ(rect.GetBottom() + 1 - 10, cursor.y);
  SaveSnapshot(tip_, "info-tip");
}

TEST_F(InfoTipTest, APressedButtonOrAnUnregisteredControlHidesTheBalloon) {
  RestOn(registered_);
  ASSERT_TRUE(UntilShown());
  // The press lands on the stem's tip, under the resting pointer.
  wxUIActionSimulator mouse;
  mouse.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return !tip_->IsShown(); })) << "the balloon stayed up";
  Settle();
  EXPECT_FALSE(tip_->IsShown());

  MoveTo(registered_, wxPoint(20, 8));
  ASSERT_TRUE(UntilShown());
  MoveTo(other_);
  EXPECT_FALSE(shownAfterMove_);
  EXPECT_FALSE(tip_->IsShown());
  PastTheShowDelay();
  EXPECT_FALSE(tip_->IsShown());
}

// A click hides the window only: a show delay already running brings the balloon up after it.
TEST_F(InfoTipTest, AClickDuringTheShowDelayLeavesTheDelayRunning) {
  int presses = 0;
  registered_->Bind(wxEVT_LEFT_DOWN, [&presses](wxMouseEvent& event) {
    ++presses;
    event.Skip();
  });
  RestOn(registered_);
  wxUIActionSimulator mouse;
  mouse.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return presses == 1; })) << "the click did not arrive";
  ASSERT_TRUE(UntilShown());
  EXPECT_EQ(tip_->GetTipPoint(), wxGetMousePosition());
}

// The stem's tip is the cursor's point, with nothing left out around it: the balloon stays up
// while the pointer rests there, past the checks of its hide timer, and a click where the mouse
// rests hides it. (Used to: the balloon left a gap around its stem's tip and hid as soon as the
// pointer came onto it.)
TEST_F(InfoTipTest, TheBalloonStaysUpUnderTheRestingPointerAndAClickThereHidesIt) {
  int presses = 0;
  registered_->Bind(wxEVT_LEFT_DOWN, [&presses](wxMouseEvent& event) {
    ++presses;
    event.Skip();
  });
  RestOn(registered_);
  ASSERT_TRUE(UntilShown());
  const wxPoint rest = wxGetMousePosition();
  PastTheShowDelay(1100);
  EXPECT_EQ(wxGetMousePosition(), rest);
  EXPECT_TRUE(tip_->IsShown());
  wxUIActionSimulator mouse;
  mouse.MouseClick();
  EXPECT_TRUE(PumpUntil([&] { return !tip_->IsShown(); }));
  Settle();
  // The stem's tip lies under the pointer: the balloon, not the control, had the press.
  EXPECT_EQ(presses, 0);
}

TEST_F(InfoTipTest, LineBreaksMakeATallerBalloonAndASecondRegistrationReplacesTheText) {
  tip_->ShowTip("One line");
  const wxSize one = tip_->BalloonBodySize();
  tip_->ShowTip("One line\nTwo lines\nThree lines");
  const wxSize three = tip_->BalloonBodySize();
  EXPECT_GT(three.y, one.y + 10);
  tip_->SetIcon(wxBitmap(16, 16));
  EXPECT_EQ(tip_->BalloonBodySize().x, three.x + 16 + 5);
  tip_->SetIcon(wxNullBitmap);

  EXPECT_EQ(tip_->GetToolCount(), 1u);
  tip_->AddTool(registered_, "The width, in metres.");
  EXPECT_EQ(tip_->GetToolCount(), 1u);
  RestOn(registered_);
  ASSERT_TRUE(UntilShown());
  EXPECT_EQ(tip_->GetText(), "The width, in metres.");
}

}  // namespace
}  // namespace galv::test
