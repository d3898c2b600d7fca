// Starts the application object in a real (virtual) display and looks at its main window.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"

namespace galv::ui {
namespace {

TEST(Application, StartsWithTheTitledMainFrameAndClosesCleanly) {
  wxApp::SetInstance(new CGalvwinApp);
  int argc = 1;
  char arg0[] = "galvwin";
  char* argv[] = {arg0, nullptr};
  ASSERT_TRUE(wxEntryStart(argc, argv));
  // A log window is modal and would hang the test.
  delete wxLog::SetActiveTarget(new wxLogStderr);

  auto* app = static_cast<CGalvwinApp*>(wxTheApp);
  ASSERT_TRUE(app->CallOnInit());
  CMainFrame* frame = app->GetMainFrame();
  ASSERT_NE(frame, nullptr);
  wxYield();
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(frame->GetTitle(), "Galvwin");
  EXPECT_EQ(wxTheApp->GetTopWindow(), frame);
  EXPECT_NE(frame->GetStatusBar(), nullptr);

  EXPECT_TRUE(frame->Close());
  wxTheApp->ProcessIdle();  // destroys the closed frame
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
  app->OnExit();
  wxEntryCleanup();
}

}  // namespace
}  // namespace galv::ui
