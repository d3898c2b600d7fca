#pragma once
// The fire run's time table without its windows: the list of events (time and kind) with Add,
// Edit and Delete, and the editor of one event, whose controls follow the kind of an event on a
// branch (a time increment, output interval or junction event opens with every control of the
// template shown, and choosing one of those kinds leaves the controls as they were). Add puts
// a new event in the table before its editor opens (Cancel leaves it there, at time 0, listed
// when the list is shown again); Delete removes the chosen event at once. The branch of an event
// is given by its id or by its row number, the other filled in when the field is left (every
// control is read first, and a refused entry stops the look-up).
//
// Cases: tests/dialogs/time_table_forms_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/fire_parameter_forms.h"
#include "document/fire_dialog_data.h"

namespace galv {

namespace time_table_ids {
// The list.
inline constexpr unsigned kList = 1395;
inline constexpr unsigned kAdd = 1396;
inline constexpr unsigned kEdit = 1397;
inline constexpr unsigned kDelete = 1398;
// The editor.
inline constexpr unsigned kEventType = 1397;  // first of kEventTypeCount radio buttons
inline constexpr int kEventTypeCount = 7;
inline constexpr unsigned kEventTime = 1404;
inline constexpr unsigned kBranchId = 1405;
inline constexpr unsigned kTimeIncrement = 1406;
inline constexpr unsigned kTimeInterval = 1407;
inline constexpr unsigned kJunction = 1408;
inline constexpr unsigned kQF1 = 1409;       // to 1413
inline constexpr unsigned kPF1 = 1414;       // to 1418
inline constexpr unsigned kFlowRate = 1419;  // then the six other source values to 1425
inline constexpr unsigned kLeadTime = 1428;
inline constexpr unsigned kResistance = 1429;
inline constexpr unsigned kRow = 1495;
// Labels.
inline constexpr unsigned kTitle = 1442;
inline constexpr unsigned kBranchLabel = 1443;
inline constexpr unsigned kRowLabel = 1494;
inline constexpr unsigned kValueLabel = 1431;   // the resistance's, the airflow's
inline constexpr unsigned kSecondLabel = 1430;  // the pressure's
inline constexpr unsigned kLabel1 = 1432;       // 1432 to 1441: the labels of the columns
inline constexpr unsigned kUnitLabel = 1492;
inline constexpr unsigned kSecondUnitLabel = 1493;
// The labels of the single values of the time, interval and junction events.
inline constexpr unsigned kTimeIncrementLabel = 1489;
inline constexpr unsigned kTimeIntervalLabel = 1490;
inline constexpr unsigned kJunctionLabel = 1491;
}  // namespace time_table_ids

// The kinds of event (the event's type).
enum SorvaEventKind : int {
  kEventResistance = 0,
  kEventFan = 1,
  kEventContamination = 2,
  kEventBranch = 3,
  kEventTimeIncrement = 4,
  kEventTimeInterval = 5,
  kEventJunction = 6,
};

// A short tone (a warning without a message).
using Bell = std::function<void()>;

// The list of events of the document's time table.
class CSRTimeTableForm : public CDataForm<SRTimeTableDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  void SetBell(Bell bell) { bell_ = std::move(bell); }

  // The text of an event's entry: its time in three digits and the name of its kind.
  static std::string EntryText(std::int32_t eventTime, std::int32_t eventType);
  // The record ids of the entries, in the list's order.
  const std::vector<std::int32_t>& EntryIds() const { return ids_; }

 protected:
  void OnClicked(unsigned id) override;
  void OnSelectionChanged(unsigned id) override;
  void OnDoubleClicked(unsigned id) override;

 private:
  void OnAdd();
  void OnEdit();
  void OnDelete();
  // Shows the entries, selecting one (-1 none), with Edit and Delete enabled when one is.
  void ShowEntries(int selection);

  std::vector<std::string> entries_;
  std::vector<std::int32_t> ids_;
  Bell bell_;
};

// One event.
class CSREditTimeTableForm : public CUnitLabelledForm<SREventDialogData> {
 public:
  using CUnitLabelledForm::CUnitLabelledForm;
  void Initialise() override;
  bool OnOK() override;
  void SetBell(Bell bell) { bell_ = std::move(bell); }

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;
  void OnSelectionChanged(unsigned id) override;
  void OnKillFocus(unsigned id) override;

 private:
  // Whether the kind has a layout of its own (the kinds on a branch).
  static bool HasLayout(int kind);
  // Shows the controls of a kind on a branch.
  void ShowLayout(int kind);
  // The branch of the id typed: its row number shown (a message when there is none).
  void OnBranchIdLeft();
  // The branch of the row number typed: its id shown (a message when there is none).
  void OnRowLeft();
  void SayBranchNotFound(std::int32_t number);
  int Units() const;

  Bell bell_;
};

}  // namespace galv
