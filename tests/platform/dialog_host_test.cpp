/*
 * Checks what DoModalDialog answers with and without a scripted host. A ScriptedHost takes over
 * while it is in scope: ExpectDialog queues a dialog id with a handler for one data type, the
 * handler works on the caller's own data, and its return value becomes the answer. A dialog that
 * does not match the script is answered with IDCANCEL and raises a test failure, which the later
 * tests capture.
 */
#include "platform/host/dialogs.h"

#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/scripted_host.h"

namespace galv {
namespace {

struct NameDialogData {
  std::string name;
  int count = 0;
};
struct OtherDialogData {
  double value = 0;
};

TEST(DialogHost, WithoutAUserInterfaceEveryDialogIsCancelledAndItsDataKept) {
  NameDialogData data{"kept", 3};
  EXPECT_EQ(DoModalDialog(119, data), IDCANCEL);
  EXPECT_EQ(data.name, "kept");
  EXPECT_EQ(data.count, 3);
}

TEST(DialogHost, AScriptedDialogFillsTheDataAndAnswers) {
  test::ScriptedHost host;
  host.ExpectDialog<NameDialogData>(119, [](NameDialogData& d) {
    EXPECT_EQ(d.count, 3);
    d.name = "entered";
    return static_cast<int>(IDOK);
  });
  NameDialogData data{"old", 3};
  EXPECT_EQ(DoModalDialog(119, data), IDOK);
  EXPECT_EQ(data.name, "entered");
  EXPECT_EQ(host.dialogsShown, std::vector<unsigned>{119});
  EXPECT_EQ(host.UnusedDialogs(), 0u);
}

TEST(DialogHost, AnUnexpectedDialogFailsTheTestAndIsCancelled) {
  // The host is created inside the statement so that failures raised up to its destruction are
  // captured too. Exactly one failure holding the text is accepted, so the inner IDCANCEL check
  // has to pass as well.
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedHost host;
        NameDialogData data;
        EXPECT_EQ(DoModalDialog(135, data), IDCANCEL);
      },
      "unscripted dialog 135");
}

TEST(DialogHost, ADialogOpenedWithDataOfAnotherTypeFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedHost host;
        host.ExpectDialog<NameDialogData>(119, [](NameDialogData&) { return int(IDOK); });
        OtherDialogData data;
        EXPECT_EQ(DoModalDialog(119, data), IDCANCEL);
      },
      "opened with data of type");
}

TEST(DialogHost, ADialogOtherThanTheNextScriptedOneFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedHost host;
        host.ExpectDialog<NameDialogData>(119, [](NameDialogData&) { return int(IDOK); });
        NameDialogData data;
        EXPECT_EQ(DoModalDialog(133, data), IDCANCEL);
      },
      "where dialog 119 was expected");
}

}  // namespace
}  // namespace galv
