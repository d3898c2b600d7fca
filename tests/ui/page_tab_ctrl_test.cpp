// The page tab control: which controls show, hide and follow its enabled state.
#include "windowkit/page_tab_ctrl.h"

#include <memory>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/main_frame.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

class PageTabTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    dialog_ = new wxDialog(&Frame(), wxID_ANY, "Pages", wxDefaultPosition, wxSize(420, 260));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    tabs_ = new CSTabCtrl(dialog_, wxID_ANY);
    tabs_->InsertItem(0, "Curve");
    tabs_->InsertItem(1, "Graph");
    tabs_->InsertItem(2, "Notes");
    sizer->Add(tabs_, 0, wxEXPAND | wxALL, 6);
    for (const char* label : {"Quantity", "Pressure", "Graph area"})
      controls_.push_back(new wxTextCtrl(dialog_, wxID_ANY, label));
    for (wxWindow* control : controls_) sizer->Add(control, 0, wxEXPAND | wxALL, 6);
    dialog_->SetSizer(sizer);
    dialog_->Show();
  }
  void TearDown() override {
    dialog_->Destroy();
    ShellTest::TearDown();
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (wxWindow* control : controls_) shown.push_back(control->IsShown());
    return shown;
  }

  wxDialog* dialog_ = nullptr;
  CSTabCtrl* tabs_ = nullptr;
  std::vector<wxWindow*> controls_;
};

TEST_F(PageTabTest, RegistrationHidesAControlAndNeedsAnExistingTab) {
  EXPECT_TRUE(tabs_->AddControlToTab(controls_[0], 0));
  EXPECT_FALSE(controls_[0]->IsShown());
  // Page 3 is not below the number of tabs: refused, the control untouched.
  EXPECT_FALSE(tabs_->AddControlToTab(controls_[2], 3));
  EXPECT_TRUE(controls_[2]->IsShown());
  // Page -1 is below the number of tabs: registered and hidden like any other.
  EXPECT_TRUE(tabs_->AddControlToTab(controls_[2], -1));
  EXPECT_FALSE(controls_[2]->IsShown());
  EXPECT_EQ(tabs_->GetCurrentPage(), -1);
}

TEST_F(PageTabTest, SelectingAPageShowsItsControlsAndHidesTheOthers) {
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[0], 0));
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[1], 0));
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[2], 1));
  const struct {
    int tab;
    std::vector<bool> shown;
  } cases[] = {
      {0, {true, true, false}},
      {0, {true, true, false}},  // the current page again: the same controls
      {1, {false, false, true}},
      {2, {false, false, false}},  // a page without controls shows nothing
      {0, {true, true, false}},
  };
  int previous = tabs_->GetCurSel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    EXPECT_EQ(tabs_->SetCurSel(c.tab), previous);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(tabs_->GetCurrentPage(), c.tab);
    previous = c.tab;
  }
  SaveSnapshot(dialog_, "page-tab-control");
}

TEST_F(PageTabTest, AUsersTabChangeSwitchesThePagesAndReachesTheOwner) {
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[0], 0));
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[2], 1));
  tabs_->SetCurSel(0);
  // Counted where the handler may still run after the test (the dialog goes in the tear-down).
  auto ownerHeard = std::make_shared<int>(0);
  dialog_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [ownerHeard](wxBookCtrlEvent& event) {
    ++*ownerHeard;
    event.Skip();
  });
  tabs_->SetSelection(1);  // as a click on the tab does
  Pump();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(*ownerHeard, 1);
}

TEST_F(PageTabTest, DisablingTheTabsDisablesTheControlsOfEveryPage) {
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[0], 0));
  ASSERT_TRUE(tabs_->AddControlToTab(controls_[2], 1));
  tabs_->SetCurSel(0);
  tabs_->Enable(false);
  EXPECT_FALSE(controls_[0]->IsEnabled());
  EXPECT_FALSE(controls_[2]->IsEnabled()) << "the hidden page's control too";
  EXPECT_TRUE(controls_[1]->IsEnabled()) << "an unregistered control keeps its state";
  tabs_->Enable(true);
  EXPECT_TRUE(controls_[0]->IsEnabled());
  EXPECT_TRUE(controls_[2]->IsEnabled());
}

}  // namespace
}  // namespace galv::test
