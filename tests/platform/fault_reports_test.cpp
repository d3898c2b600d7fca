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

constexpr const char* kGivenUp = "The Schematic view of mine.gmd was not opened.";

// Used to: a fault met while a view's window was being made showed its box at once, whose event
// loop ran the toolkit's idle work on the half-made window (an assertion, then the program ended).
// Used to: a fault the view's first update reported and went on from (a setting it could not
// store, the settings it then could not read) left the window made, drawing the view's defaults in
// place of the model's; the message did not say which view was not opened.
TEST(FaultReports, AWindowWhoseMakingMetAFaultIsGivenUpAndSaysSoOnceItIsGone) {
  test::ScriptedHost host;
  const FaultReportCounts before = FaultReportsSoFar();
  std::vector<std::size_t> shownWhileMaking;
  std::vector<std::string> steps;
  const bool whole = RunMakingWindow(
      [&] {
        ReportDatabaseFault("setting not stored");
        {
          // A handler the view's first update ran, an action of its own.
          FaultReportAction inner;
          ReportDatabaseFault("settings not read");
        }
        shownWhileMaking.push_back(host.messages.size());
      },
      [&] { steps.push_back("given up with " + std::to_string(host.messages.size()) + " shown"); },
      kGivenUp);
  EXPECT_FALSE(whole);
  EXPECT_EQ(shownWhileMaking, std::vector<std::size_t>{0});
  EXPECT_EQ(steps, std::vector<std::string>{"given up with 0 shown"});
  EXPECT_EQ(Texts(host),
            std::vector<std::string>{std::string(kGivenUp) + "\n\nsetting not stored"});
  EXPECT_EQ(FaultReportsSoFar().reported - before.reported, 2);
  EXPECT_EQ(FaultReportsSoFar().shown - before.shown, 1);
}

TEST(FaultReports, AWindowGivenUpAtAFaultSaysSoOnceAfterItIsGone) {
  test::ScriptedHost host;
  std::vector<std::string> steps;
  const bool whole = RunMakingWindow(
      [&] {
        ReportDatabaseFault("layout not stored");
        throw CDaoException(dao_error::kEngineError, "disk I/O error");
      },
      [&] { steps.push_back("given up with " + std::to_string(host.messages.size()) + " shown"); },
      kGivenUp);
  EXPECT_FALSE(whole);
  EXPECT_EQ(steps, std::vector<std::string>{"given up with 0 shown"});
  EXPECT_EQ(Texts(host), std::vector<std::string>{std::string(kGivenUp) + "\n\nlayout not stored"});
  // The next action says its own.
  RunUserAction([] { throw CDaoException(dao_error::kEngineError, "disk I/O error"); });
  EXPECT_EQ(Texts(host), (std::vector<std::string>{std::string(kGivenUp) + "\n\nlayout not stored",
                                                   "disk I/O error"}));
}

// A fault in work the user did not ask for while the window is made (a paint) is nobody's: the
// window is whole, and nothing is said.
TEST(FaultReports, AWindowWhoseMakingMetOnlyAPaintsFaultIsWhole) {
  test::ScriptedHost host;
  bool givenUp = false;
  const bool whole = RunMakingWindow(
      [] {
        QuietFaultReports paint;
        ReportDatabaseFault("paint");
      },
      [&] { givenUp = true; }, kGivenUp);
  EXPECT_TRUE(whole);
  EXPECT_FALSE(givenUp);
  EXPECT_TRUE(host.messages.empty());
}

TEST(FaultReports, AMessageOfTheCallersOwnCountsAsTheActionsOne) {
  test::ScriptedHost host;
  {
    FaultReportAction save;
    ReportDatabaseFault("The model could not be saved.", 4242);
    ReportDatabaseFault("disk I/O error");
  }
  EXPECT_EQ(Texts(host), std::vector<std::string>{"The model could not be saved."});
  EXPECT_EQ(host.messages[0].stringId, 4242u);
}

// A store of what the user typed says what was not kept before the engine's reason, once for the
// action, and knows that it met a fault; its answer given again is told again.
TEST(FaultReports, AStoreSaysWhatWasNotKeptOnceAndAnAnswerGivenAgainIsToldAgain) {
  test::ScriptedHost host;
  {
    FaultReportStore cell("The value was not stored.");
    EXPECT_FALSE(cell.FaultMet());
    {
      // The view's change inside the store, and the end of its batch.
      FaultReportAction change;
      ReportDatabaseFault("disk I/O error");
    }
    ReportDatabaseFault("disk I/O error");
    EXPECT_TRUE(cell.FaultMet());
  }
  {
    FaultReportAction command;
    {
      FaultReportStore ok("The values were not stored.");
      ReportDatabaseFault("first");
    }
    ReportDatabaseFault("the command's");
    {
      // A store inside an action that has told its fault: not again.
      FaultReportStore ok("The values were not stored.");
      ReportDatabaseFault("second");
      EXPECT_TRUE(ok.FaultMet());
    }
    {
      // The dialog shown again with what was typed, confirmed again.
      FaultReportStore again("The values were not stored.", true);
      ReportDatabaseFault("third");
    }
    {
      FaultReportStore clean("Nothing to say.", true);
      {
        QuietFaultReports paint;
        ReportDatabaseFault("paint");
      }
      EXPECT_FALSE(clean.FaultMet());
    }
    ReportDatabaseFault("after");
  }
  EXPECT_EQ(Texts(host), (std::vector<std::string>{"The value was not stored.\n\ndisk I/O error",
                                                   "The values were not stored.\n\nfirst",
                                                   "The values were not stored.\n\nthird"}));
}

// Used to: a value typed into the form and stored on the way to Save, Print or F5 told that it
// was not stored, and the command's own failure after it ("The model could not be saved ...")
// was never told, as if the notice had been the command's.
TEST(FaultReports, ANoticeOfWhatWasTypedOnTheWayLetsTheCommandTellItsOwnFailure) {
  test::ScriptedHost host;
  {
    FaultReportAction save;
    {
      TypedValueStore title("The title was not stored.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
      // The form's rollback inside the store.
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
      EXPECT_TRUE(title.FaultMet());
    }
    {
      // A second store of the same typing on the same way (Exit stores every view): not again.
      TypedValueStore again("The title was not stored.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
      EXPECT_TRUE(again.FaultMet());
    }
    ReportDatabaseFault("The model could not be saved.", 4242);
    // Once the command has told its failure, nothing more.
    ReportDatabaseFault("The model could not be saved.", 4242);
    ReportDatabaseFault(CDaoException(0, "disk I/O error"));
  }
  {
    FaultReportAction run;
    {
      TypedValueStore title("The title was not stored.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
    }
    {
      // A command's own failure told through a store of its words.
      FaultReportStore notRun("The simulation was not run.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
    }
    ReportDatabaseFault(CDaoException(0, "disk I/O error"));
  }
  {
    // A command that has no words of its own for its failure tells the engine's.
    FaultReportAction dialog;
    {
      TypedValueStore title("The title was not stored.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
    }
    ReportDatabaseFault(CDaoException(0, "no such table"));
    ReportDatabaseFault("Nothing was shown.");
  }
  {
    // A store of typing that is itself the action (the focus moved on) tells its notice, and a
    // notice never follows the action's failure.
    FaultReportAction print;
    ReportDatabaseFault("Nothing was printed.");
    TypedValueStore title("The title was not stored.");
    ReportDatabaseFault(CDaoException(0, "disk I/O error"));
  }
  EXPECT_EQ(Texts(host), (std::vector<std::string>{"The title was not stored.\n\ndisk I/O error",
                                                   "The model could not be saved.",
                                                   "The title was not stored.\n\ndisk I/O error",
                                                   "The simulation was not run.\n\ndisk I/O error",
                                                   "The title was not stored.\n\ndisk I/O error",
                                                   "no such table", "Nothing was printed."}));
}

// The values typed into the windows of a model, stored on the way to one command: one notice
// names each that was not stored, after they were all tried, and the command's own failure
// still follows it.
// Used to: the first value that met the fault was told alone, and the others not at all.
TEST(FaultReports, TheValuesOfANoticeAreToldAsOneOnceAllWereTried) {
  test::ScriptedHost host;
  {
    FaultReportAction command;
    {
      TypedValuesNotice windows;
      {
        TypedValueStore form("The title was not stored.");
        ReportDatabaseFault(CDaoException(0, "disk I/O error"));
        EXPECT_TRUE(form.FaultMet());
      }
      // Nothing shown while the other windows are tried.
      EXPECT_TRUE(host.messages.empty());
      { TypedValueStore stored("A value that was stored."); }
      {
        // One table's values, named together.
        TypedValuesNotice table([](const std::vector<std::string>& words) {
          return "Two cells (" + words[0] + ", " + words[1] + ") were not stored.";
        });
        for (const char* cell : {"7.5", "2.5"}) {
          TypedValueStore value(cell);
          ReportDatabaseFault(CDaoException(0, "full"));
        }
        EXPECT_TRUE(table.FaultMet());
      }
      EXPECT_TRUE(windows.FaultMet());
      EXPECT_TRUE(host.messages.empty());
    }
    ReportDatabaseFault("The model could not be saved.", 4242);
  }
  {
    // A notice whose stores met nothing says nothing.
    FaultReportAction command;
    TypedValuesNotice windows;
    TypedValueStore stored("A value that was stored.");
    EXPECT_FALSE(windows.FaultMet());
  }
  {
    // One that does not tell: its stores meet the fault, and nobody is told.
    FaultReportAction tabClick;
    TypedValuesNotice windows;
    {
      TypedValuesNotice others(nullptr, false);
      TypedValueStore value("7.5 said not stored before.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
      EXPECT_TRUE(value.FaultMet());
      EXPECT_TRUE(others.FaultMet());
    }
    EXPECT_FALSE(windows.FaultMet());
  }
  EXPECT_EQ(Texts(host),
            (std::vector<std::string>{
                "The title was not stored. Two cells (7.5, 2.5) were not stored.\n\ndisk I/O error",
                "The model could not be saved."}));
}

// Used to: a store on the way that met its fault three times (the write, the rollback, a window
// that could not read the model again) named its value three times in the notice ("The value
// "TITLEX" typed for Title was not stored ..." over and over) when another window's value was in
// the notice too.
TEST(FaultReports, AStoreThatMeetsMoreFaultsIsNamedOnceInItsNotice) {
  test::ScriptedHost host;
  {
    FaultReportAction command;
    TypedValuesNotice windows;
    {
      TypedValueStore form("The title was not stored.");
      for (const char* fault : {"disk I/O error", "rollback failed", "no read"})
        ReportDatabaseFault(CDaoException(0, fault));
      EXPECT_TRUE(form.FaultMet());
    }
    {
      TypedValueStore cell("7.5 was not stored.");
      ReportDatabaseFault(CDaoException(0, "full"));
    }
  }
  EXPECT_EQ(Texts(host), (std::vector<std::string>{
                             "The title was not stored. 7.5 was not stored.\n\ndisk I/O error"}));
}

// A window given up after a notice of what was typed on the way to its opening says which.
TEST(FaultReports, AWindowGivenUpAfterANoticeOfWhatWasTypedSaysWhichWasNotMade) {
  test::ScriptedHost host;
  {
    FaultReportAction button;
    {
      TypedValueStore title("The title was not stored.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
    }
    EXPECT_FALSE(RunMakingWindow([] { throw CDaoException(0, "disk I/O error"); }, [] {},
                                 "The Branch Input view was not opened."));
  }
  EXPECT_EQ(Texts(host),
            (std::vector<std::string>{"The title was not stored.\n\ndisk I/O error",
                                      "The Branch Input view was not opened.\n\ndisk I/O error"}));
}

// A store that names its part of the work inside another (the change a dialog's entries make,
// named by what it changes) leads with its own words, and the store around it, which shows the
// dialog again after a fault, knows that the fault was met.
// Used to: only the innermost store knew, so that a dialog whose change named itself was taken
// for stored and closed, its entries gone.
TEST(FaultReports, AStoreInsideAnotherLeadsWithItsWordsAndBothMeetTheFault) {
  test::ScriptedHost host;
  {
    FaultReportAction command;
    FaultReportStore entries("The entries were not stored.");
    {
      FaultReportStore change("Branch 7 was not changed to Resistance 0.5.");
      ReportDatabaseFault(CDaoException(0, "disk I/O error"));
      EXPECT_TRUE(change.FaultMet());
    }
    EXPECT_TRUE(entries.FaultMet());
  }
  {
    // Quiet work inside a store meets nothing.
    FaultReportStore entries("The entries were not stored.");
    {
      FaultReportStore change("Branch 7 was not changed.");
      QuietFaultReports paint;
      ReportDatabaseFault("paint");
    }
    EXPECT_FALSE(entries.FaultMet());
  }
  EXPECT_EQ(Texts(host), std::vector<std::string>{
                             "Branch 7 was not changed to Resistance 0.5.\n\ndisk I/O error"});
}

}  // namespace
}  // namespace galv
