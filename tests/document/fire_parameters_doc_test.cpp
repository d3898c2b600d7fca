// The fire run's parameters through the document's commands: the control cards, the average
// values and the fire comments, stored on OK only where they differ.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "document/command_dialog_data.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/model_tables.h"
#include "fire/fire_run_strings.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

class FireParametersDocTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.SetModifiedFlag(false);
  }
  std::string Value(const std::string& column) {
    return QueryText(*doc_.GetDatabase(), "SELECT [" + column + "] FROM [Sorva CC Parameters]");
  }
  CGalvwinDoc doc_;
};

TEST_F(FireParametersDocTest, TheCardsOfferTheReferenceJunctionAndStoreIt) {
  doc_.GetDatabase()->Execute("UPDATE [Sorva CC Parameters] SET JuncStartID = 0");
  CModelInfoSet& info = *doc_.Tables().GetModelInfoSet();
  info.Edit();
  info.m_nReferenceJunction = 12;
  info.Update();
  int shownStart = -1;
  host_.ExpectDialog<SRControlCardsDialogData>(IDD_SR_CONTROL_CARDS,
                                               [&](SRControlCardsDialogData& d) {
                                                 shownStart = d.card2.juncStartID;
                                                 EXPECT_EQ(d.units, 0);
                                                 EXPECT_EQ(d.card1.timeIncr, 30);
                                                 return static_cast<int>(IDOK);
                                               });
  EXPECT_TRUE(doc_.Fire().OnSorvaControlCards());
  EXPECT_EQ(shownStart, 12);
  EXPECT_EQ(Value("JuncStartID"), "12");
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(FireParametersDocTest, CancelAndUnchangedValuesStoreNothing) {
  const std::string before = Value("Time Span");
  host_.ExpectDialog<SRControlCardsDialogData>(IDD_SR_CONTROL_CARDS,
                                               [](SRControlCardsDialogData& d) {
                                                 d.card1.timeSpan = 99;
                                                 return static_cast<int>(IDCANCEL);
                                               });
  EXPECT_FALSE(doc_.Fire().OnSorvaControlCards());
  EXPECT_EQ(Value("Time Span"), before);
  host_.ExpectDialog<SRAvgValuesDialogData>(
      IDD_SR_AVG_VALUES, [](SRAvgValuesDialogData&) { return static_cast<int>(IDOK); });
  EXPECT_FALSE(doc_.Fire().OnSorvaAvgValues());
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(FireParametersDocTest, AverageValuesAndCommentsReachTheRecord) {
  host_.ExpectDialog<SRAvgValuesDialogData>(IDD_SR_AVG_VALUES, [](SRAvgValuesDialogData& d) {
    d.values.lengthAirway = 750;
    d.values.useAvgValues = 1;
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.Fire().OnSorvaAvgValues());
  EXPECT_EQ(Value("Length Airway"), "750.0");
  EXPECT_EQ(Value("Use Avg Values"), "1");
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [](CommentsDialogData& d) {
    EXPECT_EQ(d.text, "");
    d.text = "Belt fire at the crusher.";
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.Fire().OnSorvaComments());
  EXPECT_EQ(Value("Comments"), "Belt fire at the crusher.");
  EXPECT_TRUE(doc_.IsModified());
}

// Used to: the values confirmed while the model could not be written were lost with the
// engine's message alone. The dialog shows them again, each OK that meets the fault says so, and
// an OK once the model can be written stores them; Cancel there drops them as the user asked.
TEST_F(FireParametersDocTest, AverageValuesTheModelCannotWriteAreShownAgainUntilStored) {
  const std::string before = Value("Length Airway");
  std::optional<FileSizeLimit> nothing;
  const auto typed = [](SRAvgValuesDialogData& d) {
    EXPECT_EQ(d.values.lengthAirway, 820.0) << "not what was typed";
    EXPECT_EQ(d.values.useAvgValues, 1);
    return static_cast<int>(IDOK);
  };
  host_.ExpectDialog<SRAvgValuesDialogData>(IDD_SR_AVG_VALUES, [&](SRAvgValuesDialogData& d) {
    d.values.lengthAirway = 820;
    d.values.useAvgValues = 1;
    nothing.emplace(0);
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<SRAvgValuesDialogData>(IDD_SR_AVG_VALUES, typed);
  host_.ExpectDialog<SRAvgValuesDialogData>(IDD_SR_AVG_VALUES, [&](SRAvgValuesDialogData& d) {
    nothing.reset();
    return typed(d);
  });
  {
    // The command, as the menu runs it: one action of the user's.
    FaultReportAction command;
    EXPECT_TRUE(doc_.Fire().OnSorvaAvgValues());
  }
  ASSERT_EQ(host_.messages.size(), 2u);
  for (const RecordedMessage& message : host_.messages) {
    EXPECT_EQ(message.text.rfind(LoadResString(IDS_FIRE_AVERAGES_NOT_STORED) + "\n\n", 0), 0u)
        << message.text;
    EXPECT_NE(message.text.find("disk I/O error"), std::string::npos) << message.text;
  }
  EXPECT_EQ(Value("Length Airway"), "820.0");
  EXPECT_TRUE(doc_.IsModified());

  host_.messages.clear();
  doc_.SetModifiedFlag(false);
  host_.ExpectDialog<SRAvgValuesDialogData>(IDD_SR_AVG_VALUES, [&](SRAvgValuesDialogData& d) {
    d.values.lengthAirway = 640;
    nothing.emplace(0);
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<SRAvgValuesDialogData>(IDD_SR_AVG_VALUES, [&](SRAvgValuesDialogData& d) {
    EXPECT_EQ(d.values.lengthAirway, 640.0);
    nothing.reset();
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.Fire().OnSorvaAvgValues());
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(Value("Length Airway"), "820.0");
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_NE(before, "820.0");
}

// Used to: the control cards and the comments confirmed while the model could not be written
// were lost with the engine's message alone, as the average values were. Each dialog shows what
// was typed again, says once why, and an OK once the model can be written stores it.
TEST_F(FireParametersDocTest, CardsAndCommentsTheModelCannotWriteAreShownAgainUntilStored) {
  std::optional<FileSizeLimit> nothing;
  // Each dialog: typed and confirmed under the fault, then shown again and confirmed with room.
  host_.ExpectDialog<SRControlCardsDialogData>(IDD_SR_CONTROL_CARDS,
                                               [&](SRControlCardsDialogData& d) {
                                                 d.card1.timeSpan = 97;
                                                 nothing.emplace(0);
                                                 return static_cast<int>(IDOK);
                                               });
  host_.ExpectDialog<SRControlCardsDialogData>(IDD_SR_CONTROL_CARDS,
                                               [&](SRControlCardsDialogData& d) {
                                                 EXPECT_EQ(d.card1.timeSpan, 97);
                                                 nothing.reset();
                                                 return static_cast<int>(IDOK);
                                               });
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    d.text = "Belt fire at the crusher.";
    nothing.emplace(0);
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    EXPECT_EQ(d.text, "Belt fire at the crusher.");
    nothing.reset();
    return static_cast<int>(IDOK);
  });
  const struct {
    const char* name;
    bool (FireArea::*command)();
    unsigned notStored;
  } cases[] = {
      {"Control Cards", &FireArea::OnSorvaControlCards, IDS_FIRE_CONTROL_CARDS_NOT_STORED},
      {"Comments", &FireArea::OnSorvaComments, IDS_FIRE_COMMENTS_NOT_STORED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    {
      // The command, as the menu runs it: one action of the user's.
      FaultReportAction command;
      EXPECT_TRUE((doc_.Fire().*c.command)());
    }
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text.rfind(LoadResString(c.notStored) + "\n\n", 0), 0u)
        << host_.messages[0].text;
    EXPECT_NE(host_.messages[0].text.find("disk I/O error"), std::string::npos);
  }
  EXPECT_EQ(Value("Time Span"), "97");
  EXPECT_EQ(Value("Comments"), "Belt fire at the crusher.");
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(FireParametersDocTest, TheStatusCountsSourcesAndEventsAndTellsOfResults) {
  std::vector<std::string> lines = doc_.Fire().SorvaStatusLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Fire and contaminant sources: 0");
  EXPECT_EQ(lines[1], "Events in the time table: 0");
  EXPECT_EQ(lines[2], "No fire results: the fire simulation has not been run.");
  doc_.Tables().GetSorvaTimeTableDataSet()->AddNew(3);
  doc_.Tables().GetSorvaTimeTableDataSet()->AddNew(4);
  // Results up to the last step the run asked for, a step every 30 minutes.
  CSorvaPhaseDataSet& phases = *doc_.Tables().GetSorvaPhaseDataSet();
  for (std::int32_t step = 0; step <= 6; ++step) {
    phases.AddNew();
    phases.m_nTimeIndex = step;
    phases.m_nElapsedTime = 30 * step;
    phases.m_strTimeUnits = "MIN";
    phases.Update();
  }
  doc_.SetMiscInt("Max Time Index", 6, true);
  lines = doc_.Fire().SorvaStatusLines();
  EXPECT_EQ(lines[1], "Events in the time table: 2");
  EXPECT_EQ(lines[2], "Fire results: time steps 0 to 6");
  // Results that end before it: the kernel stopped early.
  doc_.SetMiscInt("Max Time Index", 8, true);
  EXPECT_EQ(doc_.Fire().SorvaStatusLines()[2],
            "Fire results: time steps 0 to 6, stopped early at 180 MIN (the run asked for the "
            "time steps up to 8)");
}

}  // namespace
}  // namespace galv::test
