/*
 * Drives message boxes, the wait cursor and status text through the current host. Constructing a
 * ScriptedHost makes it the one Host() returns and destroying it puts the earlier one back, so its
 * recordings last for one scope.
 */
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_host.h"

namespace galv {
namespace {

TEST(Host, MessagesByStringIdCarryTheResourceText) {
  test::ScriptedHost host;
  // With no answer scripted, this box returns IDOK.
  EXPECT_EQ(AfxMessageBox(100), IDOK);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].stringId, 100u);
  EXPECT_EQ(host.messages[0].text, "Galvwin");
}

TEST(Host, QuestionsTakeTheScriptedAnswersInOrder) {
  test::ScriptedHost host;
  host.Answer(IDNO);
  host.Answer(IDCANCEL);
  EXPECT_EQ(AfxMessageBox("Save?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox("Save?", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
  EXPECT_EQ(host.UnusedAnswers(), 0u);
}

TEST(Host, WaitCursorNestsAndTheHostIsRestored) {
  IHost* before = &Host();
  {
    test::ScriptedHost host;
    EXPECT_EQ(&Host(), &host);
    {
      CWaitCursor outer;
      CWaitCursor inner;
      // Each cursor adds one level, and leaving the scope takes both off.
      EXPECT_EQ(host.waitDepth, 2);
    }
    EXPECT_EQ(host.waitDepth, 0);
    Host().SetStatusText("Ready");
    EXPECT_EQ(host.statusTexts.back(), "Ready");
  }
  EXPECT_EQ(&Host(), before);
}

}  // namespace
}  // namespace galv
