#include "platform/dao/fault_reports.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scripted_host.h"

namespace galv {
namespace {

std::vector<std::string> Texts(const test::ScriptedHost& host) {
  std::vector<std::string> texts;
  for (const test::RecordedMessage& message : host.messages) texts.push_back(message.text);
  return texts;
}

TEST(FaultReports, OutsideAnActionEveryFaultIsShown) {
  test::ScriptedHost host;
  ReportDatabaseFault("disk I/O error");
  ReportDatabaseFault("disk I/O error");
  EXPECT_EQ(Texts(host), (std::vector<std::string>{"disk I/O error", "disk I/O error"}));
  EXPECT_EQ(host.messages[0].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
}

TEST(FaultReports, AnActionShowsItsFirstFaultAndANewActionItsOwn) {
  test::ScriptedHost host;
  const FaultReportCounts before = FaultReportsSoFar();
  {
    FaultReportAction click;
    ReportDatabaseFault("first");
    {
      // A handler the action ran (a dialog's button, a command it sent) is part of it.
      FaultReportAction inner;
      ReportDatabaseFault("second");
    }
    ReportDatabaseFault("third");
  }
  {
    FaultReportAction key;
    ReportDatabaseFault("fourth");
  }
  EXPECT_EQ(Texts(host), (std::vector<std::string>{"first", "fourth"}));
  EXPECT_EQ(FaultReportsSoFar().reported - before.reported, 4);
  EXPECT_EQ(FaultReportsSoFar().shown - before.shown, 2);
}

TEST(FaultReports, WorkTheUserDidNotAskForShowsNone) {
  test::ScriptedHost host;
  {
    QuietFaultReports paint;
    ReportDatabaseFault("paint");
  }
  {
    FaultReportAction command;
    {
      // A paint inside the command's message box.
      QuietFaultReports paint;
      ReportDatabaseFault("paint");
    }
    ReportDatabaseFault("command");
  }
  EXPECT_EQ(Texts(host), std::vector<std::string>{"command"});
}

}  // namespace
}  // namespace galv
