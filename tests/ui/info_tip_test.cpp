// The balloon tip over a window with registered and unregistered controls, driven by the real
// mouse of the (virtual) display.
#include "windowkit/info_tip.h"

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
    window_->Show();
    tip_ = new CXInfoTip;
    ASSERT_TRUE(tip_->Create(window_));
    tip_->AddTool(registered_, "The width of the airway.");
    Settle();
  }
  void TearDown() override {
    tip_->Destroy();
    window_->Destroy();
    ShellTest::TearDown();
  }
  // Lets the window system deliver the simulated input and the timers run for ms.
  void Settle(int ms = 100) {
    const wxMilliClock_t end = wxGetLocalTimeMillis() + ms;
    while (wxGetLocalTimeMillis() < end) {
      wxYield();
      wxMilliSleep(10);
    }
  }
  // Settles until the balloon shows, after its show delay; false when it has not after three
  // seconds (a busy machine may run the delay's timer late).
  bool SettleUntilShown() {
    const wxMilliClock_t end = wxGetLocalTimeMillis() + 3000;
    while (!tip_->IsShown() && wxGetLocalTimeMillis() < end) Settle(20);
    return tip_->IsShown();
  }
  void MoveTo(wxWindow* control, const wxPoint& offset = wxPoint(10, 8)) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(control->GetScreenPosition() + offset);
    Settle(50);
    mouse.MouseMove(control->GetScreenPosition() + offset + wxPoint(2, 1));
    Settle(50);
  }

  wxFrame* window_ = nullptr;
  wxButton* registered_ = nullptr;
  wxButton* other_ = nullptr;
  CXInfoTip* tip_ = nullptr;
};

TEST_F(InfoTipTest, RestingOnARegisteredControlShowsTheBalloonWithItsStemAtTheCursor) {
  MoveTo(registered_);
  EXPECT_FALSE(tip_->IsShown()) << "not before the show delay";
  ASSERT_TRUE(SettleUntilShown());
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
  MoveTo(registered_);
  ASSERT_TRUE(SettleUntilShown());
  wxUIActionSimulator mouse;
  mouse.MouseClick();
  Settle(100);
  EXPECT_FALSE(tip_->IsShown());

  MoveTo(registered_, wxPoint(20, 8));
  ASSERT_TRUE(SettleUntilShown());
  MoveTo(other_);
  EXPECT_FALSE(tip_->IsShown());
  Settle(600);
  EXPECT_FALSE(tip_->IsShown());
}

// A click hides the window only: a show delay already running brings the balloon up after it.
TEST_F(InfoTipTest, AClickDuringTheShowDelayLeavesTheDelayRunning) {
  MoveTo(registered_);
  wxUIActionSimulator mouse;
  mouse.MouseClick();
  ASSERT_TRUE(SettleUntilShown());
  EXPECT_EQ(tip_->GetTipPoint(), wxGetMousePosition());
}

// The balloon's stem used to cover the cursor's point: a click where the mouse rested landed on
// the balloon, and the control under it never had it (an edit clicked into kept the focus away).
TEST_F(InfoTipTest, AClickWhereTheMouseRestsReachesTheControlUnderTheBalloon) {
  int clicks = 0;
  registered_->Bind(wxEVT_LEFT_DOWN, [&clicks](wxMouseEvent& event) {
    ++clicks;
    event.Skip();
  });
  MoveTo(registered_);
  ASSERT_TRUE(SettleUntilShown());
  wxUIActionSimulator mouse;
  mouse.MouseClick();
  Settle(100);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(tip_->IsShown());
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
  MoveTo(registered_);
  ASSERT_TRUE(SettleUntilShown());
  EXPECT_EQ(tip_->GetText(), "The width, in metres.");
}

}  // namespace
}  // namespace galv::test
