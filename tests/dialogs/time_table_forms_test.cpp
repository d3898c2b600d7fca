// The fire run's time table without windows: the list of events on a real model, the event
// editor's layouts by kind, its branch look-up and its checks on OK.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "dialogs/fire_dialog_strings.h"
#include "dialogs/time_table_forms.h"
#include "document/branch_area.h"
#include "document/model_tables.h"
#include "fire/sorva_time_table_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

namespace ttid = time_table_ids;

class TimeTableFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    branch_ = model_.AddBranch(1, 2);
    ASSERT_TRUE(model_.doc().Tables().GetBranchInputDataSet()->GetRow(branch_, row_));
    data_.document = &model_.doc();
  }
  int EventCount() {
    return std::stoi(
        QueryText(*model_.doc().GetDatabase(), "SELECT count(*) FROM [Sorvanta Time Table]"));
  }
  // The editor of a new event of a kind.
  SREventDialogData Event(int kind) {
    SREventDialogData event;
    event.document = &model_.doc();
    event.event.eventType = kind;
    event.event.eventTime = 5;
    return event;
  }

  ScriptedHost host_;
  BranchTestModel model_;  // metric
  std::int32_t branch_ = 0;
  std::int32_t row_ = 0;
  SRTimeTableDialogData data_;
};

TEST_F(TimeTableFormTest, AddPutsTheEventInTheTableBeforeItsEditorAndCancelLeavesItThere) {
  CSRTimeTableForm form(data_);
  form.Initialise();
  EXPECT_TRUE(form.State(ttid::kList).items.empty());
  EXPECT_FALSE(form.State(ttid::kEdit).enabled);
  EXPECT_FALSE(form.State(ttid::kDelete).enabled);
  // The editor opens on the event the table holds already: type 0 at time 0, on branch -1.
  host_.ExpectDialog<SREventDialogData>(IDD_SR_EDIT_TIME_TABLE, [this](SREventDialogData& d) {
    EXPECT_EQ(EventCount(), 1);
    EXPECT_GT(d.event.recordID, 0);
    EXPECT_EQ(d.event.eventType, kEventResistance);
    EXPECT_EQ(d.event.eventTime, 0);
    EXPECT_EQ(d.event.branchID, -1);
    return static_cast<int>(IDCANCEL);
  });
  form.UserClick(ttid::kAdd);
  EXPECT_EQ(EventCount(), 1);
  EXPECT_TRUE(form.State(ttid::kList).items.empty());
  host_.ExpectDialog<SREventDialogData>(IDD_SR_EDIT_TIME_TABLE, [this](SREventDialogData& d) {
    EXPECT_EQ(d.document, &model_.doc());
    d.event.eventType = kEventResistance;
    d.event.eventTime = 12;
    d.event.branchID = branch_;
    d.event.resistance = 0.25;
    return static_cast<int>(IDOK);
  });
  form.UserClick(ttid::kAdd);
  ASSERT_EQ(EventCount(), 2);
  ASSERT_EQ(form.State(ttid::kList).items.size(), 1u);
  EXPECT_EQ(form.State(ttid::kList).items[0], "012\tResistance change");
  // Edit and Delete wait for an entry to be chosen.
  EXPECT_FALSE(form.State(ttid::kEdit).enabled);
  form.UserSelect(ttid::kList, 0);
  EXPECT_TRUE(form.State(ttid::kEdit).enabled);
  // The list shown again reads the table: the cancelled event is there, at time 0.
  CSRTimeTableForm again(data_);
  again.Initialise();
  EXPECT_EQ(again.State(ttid::kList).items,
            (std::vector<std::string>{"000\tResistance change", "012\tResistance change"}));
  EXPECT_EQ(again.State(ttid::kList).selection, 0);
  EXPECT_TRUE(again.State(ttid::kDelete).enabled);
}

TEST_F(TimeTableFormTest, DeleteRemovesTheEventAtOnceAndEditStoresTheEvent) {
  CSorvaTimeTableDataSet& events = *model_.doc().Tables().GetSorvaTimeTableDataSet();
  const std::int32_t first = events.AddNew(branch_);
  const std::int32_t second = events.AddNew(branch_);
  SREditTimeTableData values;
  ASSERT_TRUE(events.GetRecord(second, values));
  values.eventType = kEventBranch;
  values.eventTime = 30;
  events.UpdateRecord(second, values);
  int bells = 0;
  CSRTimeTableForm form(data_);
  form.SetBell([&bells] { ++bells; });
  form.Initialise();
  ASSERT_EQ(form.State(ttid::kList).items.size(), 2u);
  EXPECT_EQ(form.State(ttid::kList).items[1], "030\tBranch event");
  // No question is asked.
  form.UserSelect(ttid::kList, 0);
  form.UserClick(ttid::kDelete);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(EventCount(), 1);
  EXPECT_EQ(form.EntryIds(), std::vector<std::int32_t>{second});
  EXPECT_FALSE(events.FindRecord(first));
  // With no entry selected the two buttons stay on and do nothing: no dialog, no message.
  EXPECT_EQ(form.State(ttid::kList).selection, -1);
  EXPECT_TRUE(form.State(ttid::kEdit).enabled);
  EXPECT_TRUE(form.State(ttid::kDelete).enabled);
  form.UserClick(ttid::kDelete);
  form.UserClick(ttid::kEdit);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(EventCount(), 1);
  // Edit: the event's values in, the editor's out; the entry moves to the end, none chosen.
  form.UserSelect(ttid::kList, 0);
  host_.ExpectDialog<SREventDialogData>(IDD_SR_EDIT_TIME_TABLE, [](SREventDialogData& d) {
    EXPECT_EQ(d.event.eventTime, 30);
    d.event.eventTime = 45;
    return static_cast<int>(IDOK);
  });
  form.UserDoubleClick(ttid::kList);
  EXPECT_EQ(bells, 0);
  ASSERT_TRUE(events.GetRecord(second, values));
  EXPECT_EQ(values.eventTime, 45);
  EXPECT_EQ(form.State(ttid::kList).items[0], "045\tBranch event");
  EXPECT_EQ(form.State(ttid::kList).selection, -1);
  EXPECT_TRUE(form.State(ttid::kEdit).enabled);
  // An event whose branch is gone still opens, with a tone.
  values.branchID = 999;
  events.UpdateRecord(second, values);
  form.UserSelect(ttid::kList, 0);
  host_.ExpectDialog<SREventDialogData>(
      IDD_SR_EDIT_TIME_TABLE, [](SREventDialogData&) { return static_cast<int>(IDCANCEL); });
  form.UserClick(ttid::kEdit);
  EXPECT_EQ(bells, 1);
}

TEST_F(TimeTableFormTest, EachKindShowsItsOwnControls) {
  struct Case {
    int kind;
    std::vector<unsigned> shown;
    std::vector<unsigned> hidden;
  };
  const Case cases[] = {
      {kEventResistance,
       {ttid::kBranchId, ttid::kRow, ttid::kRowLabel, ttid::kResistance, ttid::kUnitLabel},
       {ttid::kQF1, ttid::kFlowRate, ttid::kTitle, ttid::kJunction}},
      {kEventFan,
       {ttid::kTitle, ttid::kBranchId, ttid::kQF1, ttid::kQF1 + 4, ttid::kPF1 + 4,
        ttid::kSecondUnitLabel},
       {ttid::kResistance, ttid::kFlowRate, ttid::kLeadTime}},
      {kEventContamination,
       {ttid::kTitle, ttid::kBranchId, ttid::kFlowRate, ttid::kFlowRate + 6, ttid::kLeadTime},
       {ttid::kQF1, ttid::kPF1, ttid::kResistance}},
      {kEventBranch,
       {ttid::kBranchId, ttid::kRow},
       {ttid::kResistance, ttid::kQF1, ttid::kFlowRate}},
  };
  for (const Case& c : cases) {
    CSREditTimeTableForm form(Event(c.kind));
    form.Initialise();
    for (unsigned control : c.shown)
      EXPECT_TRUE(form.State(control).shown) << "kind " << c.kind << " control " << control;
    for (unsigned control : c.hidden)
      EXPECT_FALSE(form.State(control).shown) << "kind " << c.kind << " control " << control;
  }
  // A branch kind hides the single values of the other kinds with their labels, and shows the
  // row's label.
  for (const Case& c : cases) {
    CSREditTimeTableForm form(Event(c.kind));
    form.Initialise();
    for (unsigned control : {ttid::kTimeIncrement, ttid::kTimeIncrementLabel, ttid::kTimeInterval,
                             ttid::kTimeIntervalLabel, ttid::kJunction, ttid::kJunctionLabel})
      EXPECT_FALSE(form.State(control).shown) << "kind " << c.kind << " control " << control;
    EXPECT_TRUE(form.State(ttid::kRowLabel).shown) << "kind " << c.kind;
  }
  // The labels of the metric model; choosing another kind changes the controls only.
  CSREditTimeTableForm form(Event(kEventFan));
  form.Initialise();
  EXPECT_EQ(form.State(ttid::kLabel1 + 5).text, "PF1");
  form.UserSelect(ttid::kEventType, kEventResistance);
  EXPECT_TRUE(form.State(ttid::kResistance).shown);
  EXPECT_EQ(form.GetData().event.eventType, kEventFan);
}

// The time increment, output interval and junction events have no layout of their own: their
// editor opens with every control the template has, texts as the template has them, and choosing
// one of those kinds leaves the controls of the kind shown before (they used to get a layout
// each, with the branch fields hidden).
TEST_F(TimeTableFormTest, TheTimeIntervalAndJunctionEventsKeepTheTemplatesControls) {
  std::vector<unsigned> every = {ttid::kTitle,
                                 ttid::kBranchLabel,
                                 ttid::kRowLabel,
                                 ttid::kValueLabel,
                                 ttid::kSecondLabel,
                                 ttid::kUnitLabel,
                                 ttid::kSecondUnitLabel,
                                 ttid::kBranchId,
                                 ttid::kRow,
                                 ttid::kTimeIncrementLabel,
                                 ttid::kTimeIntervalLabel,
                                 ttid::kJunctionLabel};
  for (unsigned label = ttid::kLabel1; label <= ttid::kLabel1 + 9; ++label) every.push_back(label);
  for (unsigned field = ttid::kTimeIncrement; field <= ttid::kResistance; ++field)
    every.push_back(field);
  for (int kind : {kEventTimeIncrement, kEventTimeInterval, kEventJunction}) {
    SCOPED_TRACE(kind);
    CSREditTimeTableForm form(Event(kind));
    form.Initialise();
    for (unsigned control : every) EXPECT_TRUE(form.State(control).shown) << control;
    // No layout wrote its texts.
    EXPECT_EQ(form.State(ttid::kTitle).text, "");
    EXPECT_EQ(form.State(ttid::kLabel1).text, "");
    // A branch kind's layout, then one of these kinds: the branch kind's controls stay.
    form.UserSelect(ttid::kEventType, kEventResistance);
    ASSERT_FALSE(form.State(ttid::kTimeIncrement).shown);
    form.UserSelect(ttid::kEventType, kind);
    form.UserClick(ttid::kEventType + static_cast<unsigned>(kind));
    EXPECT_TRUE(form.State(ttid::kResistance).shown);
    EXPECT_TRUE(form.State(ttid::kBranchId).shown);
    EXPECT_FALSE(form.State(ttid::kTimeIncrement).shown);
    EXPECT_FALSE(form.State(ttid::kTimeInterval).shown);
    EXPECT_FALSE(form.State(ttid::kJunction).shown);
    EXPECT_EQ(form.State(ttid::kValueLabel).text, "Resistance:");
  }
  // The values of every field are read on OK, shown or hidden: a time increment typed while the
  // editor was open as a time increment event is stored whatever layout came after.
  CSREditTimeTableForm form(Event(kEventTimeIncrement));
  form.Initialise();
  form.UserText(ttid::kTimeIncrement, "15");
  form.UserSelect(ttid::kEventType, kEventBranch);
  form.UserSelect(ttid::kEventType, kEventTimeIncrement);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().event.eventType, kEventTimeIncrement);
  EXPECT_EQ(form.GetData().event.timeIncrement, 15);
}

// The event editor writes its units in its own plain forms, by the model's unit system, whatever
// the tables write; they were once rewritten to the tables' "(Ns²/m⁸)" and "(P.U.)".
TEST_F(TimeTableFormTest, TheEventsUnitsAreTheEditorsOwnByUnitSystem) {
  struct Case {
    bool metric;
    const char* resistance;
    const char* airflow;
    const char* pressure;
  };
  BranchTestModel imperial(0);
  for (const Case& c :
       {Case{true, "(Ns^2/m^8)", "(m^3/s)", "(kPa)"}, Case{false, "(PU)", "(kcfm)", "(in.w.g.)"}}) {
    SCOPED_TRACE(c.metric ? "metric" : "imperial");
    SREventDialogData event = Event(kEventFan);
    if (!c.metric) event.document = &imperial.doc();
    CSREditTimeTableForm form(event);
    form.Initialise();
    EXPECT_EQ(form.State(ttid::kUnitLabel).text, c.airflow);
    EXPECT_EQ(form.State(ttid::kSecondUnitLabel).text, c.pressure);
    form.UserSelect(ttid::kEventType, kEventResistance);
    EXPECT_EQ(form.State(ttid::kUnitLabel).text, c.resistance);
  }
}

TEST_F(TimeTableFormTest, TheBranchIsFoundByItsIdOrItsRow) {
  CSREditTimeTableForm form(Event(kEventResistance));
  form.Initialise();
  form.UserText(ttid::kBranchId, std::to_string(branch_));
  form.UserLeave(ttid::kBranchId);
  EXPECT_EQ(form.State(ttid::kRow).text, std::to_string(row_));
  form.UserText(ttid::kBranchId, "0");
  form.UserText(ttid::kRow, std::to_string(row_));
  form.UserLeave(ttid::kRow);
  EXPECT_EQ(form.State(ttid::kBranchId).text, std::to_string(branch_));
  // Every control is read before the look-up: an entry refused elsewhere is said, and nothing
  // is looked up (the field alone used to be read).
  form.UserText(ttid::kEventTime, "0");
  form.UserText(ttid::kBranchId, "0");
  form.UserText(ttid::kRow, std::to_string(row_));
  form.UserLeave(ttid::kRow);
  EXPECT_EQ(form.State(ttid::kBranchId).text, "0");
  EXPECT_EQ(form.RefusedControl(), ttid::kEventTime);
  EXPECT_FALSE(host_.Showed(IDS_SORVA_BRANCH_NOT_FOUND));
  // The look-up writes every control again from what was read: the typed resistance shows as
  // the exchange writes it.
  form.UserText(ttid::kEventTime, "7");
  form.UserText(ttid::kResistance, "2.50");
  form.UserLeave(ttid::kRow);
  EXPECT_EQ(form.State(ttid::kBranchId).text, std::to_string(branch_));
  EXPECT_EQ(form.State(ttid::kResistance).text, "2.5");
  // A row no branch has is named in the message.
  form.UserText(ttid::kRow, "77");
  form.UserLeave(ttid::kRow);
  ASSERT_TRUE(host_.Showed(IDS_SORVA_BRANCH_NOT_FOUND));
  EXPECT_NE(host_.messages.back().text.find("77"), std::string::npos);
  // A plain box with its OK button, no icon.
  EXPECT_EQ(host_.messages.back().type, static_cast<unsigned>(MB_OK));
}

// A branch drawn in the schematic has no row until a branch table numbers it: the editor used to
// show "Row: -1" for it, and its row found no branch.
TEST_F(TimeTableFormTest, ABranchDrawnInTheSchematicGetsItsRowForTheEditor) {
  const std::int32_t drawn = model_.doc().Branches().AddBranch(2, 3);  // the schematic's add-branch
  ASSERT_GT(drawn, 0);
  std::int32_t drawnRow = 0;
  ASSERT_TRUE(model_.doc().Tables().GetBranchInputDataSet()->GetRow(drawn, drawnRow));
  ASSERT_EQ(drawnRow, -1);
  host_.ExpectDialog<SRTimeTableDialogData>(IDD_SR_TIME_TABLE, [&](SRTimeTableDialogData& d) {
    CSRTimeTableForm list(d);
    list.Initialise();
    host_.ExpectDialog<SREventDialogData>(IDD_SR_EDIT_TIME_TABLE, [&](SREventDialogData& e) {
      CSREditTimeTableForm editor(e);
      editor.Initialise();
      editor.UserText(ttid::kEventTime, "20");
      editor.UserText(ttid::kBranchId, std::to_string(drawn));
      editor.UserLeave(ttid::kBranchId);
      EXPECT_EQ(editor.State(ttid::kRow).text, std::to_string(row_ + 1));
      editor.UserText(ttid::kBranchId, "0");
      editor.UserText(ttid::kRow, std::to_string(row_ + 1));
      editor.UserLeave(ttid::kRow);
      EXPECT_EQ(editor.State(ttid::kBranchId).text, std::to_string(drawn));
      editor.UserText(ttid::kResistance, "0.5");
      if (!editor.OnOK()) return static_cast<int>(IDCANCEL);
      e = editor.GetData();
      return static_cast<int>(IDOK);
    });
    list.UserClick(ttid::kAdd);
    return static_cast<int>(IDOK);
  });
  model_.doc().Fire().OnSorvaTimeTable();
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_FALSE(host_.Showed(IDS_SORVA_BRANCH_NOT_FOUND));
  // The numbered branch follows the others, whose rows stay.
  std::int32_t row = 0;
  ASSERT_TRUE(model_.doc().Tables().GetBranchInputDataSet()->GetRow(branch_, row));
  EXPECT_EQ(row, row_);
  EXPECT_EQ(model_.Field(drawn, "Row"), std::to_string(row_ + 1));
  EXPECT_EQ(QueryText(*model_.doc().GetDatabase(),
                      "SELECT [BranchID] || ' ' || [AirwayID] FROM [Sorvanta Time Table]"),
            std::to_string(drawn) + " " + std::to_string(row_ + 1));
}

TEST_F(TimeTableFormTest, OKChecksTheTimeTheResistanceTheBranchAndTheJunction) {
  struct Case {
    int kind;
    const char* time;
    const char* resistance;
    const char* branch;  // "" the model's branch
    const char* junction;
    bool accepted;
    unsigned message;  // 0: none of the fire messages
  };
  const Case cases[] = {
      {kEventResistance, "0", "1", "", "0", false, 0},
      {kEventResistance, "10000", "1", "", "0", false, 0},
      {kEventResistance, "1", "1", "", "0", true, 0},
      {kEventResistance, "9999", "100000", "", "0", true, 0},
      {kEventResistance, "9", "100000.5", "", "0", false, 0},
      {kEventResistance, "9", "1", "555", "0", false, IDS_SORVA_BRANCH_NOT_FOUND},
      {kEventJunction, "9", "0", "0", "2", true, 0},
      {kEventJunction, "9", "0", "0", "44", false, IDS_SORVA_JUNCTION_NOT_FOUND},
      {kEventBranch, "9", "0", "555", "0", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.time) + " " + c.resistance + " " + c.branch);
    host_.messages.clear();
    int bells = 0;
    CSREditTimeTableForm form(Event(c.kind));
    form.SetBell([&bells] { ++bells; });
    form.Initialise();
    form.UserText(ttid::kEventTime, c.time);
    form.UserText(ttid::kResistance, c.resistance);
    form.UserText(ttid::kBranchId, *c.branch ? std::string(c.branch) : std::to_string(branch_));
    form.UserText(ttid::kJunction, c.junction);
    EXPECT_EQ(form.OnOK(), c.accepted);
    if (c.message != 0) {
      ASSERT_TRUE(host_.Showed(c.message));
      EXPECT_EQ(host_.messages.back().type, static_cast<unsigned>(MB_OK));
    }
    if (!c.accepted) {
      EXPECT_FALSE(host_.messages.empty());
    }
    EXPECT_EQ(bells, c.accepted && c.kind == kEventBranch ? 1 : 0);
  }
}

}  // namespace
}  // namespace galv::test
