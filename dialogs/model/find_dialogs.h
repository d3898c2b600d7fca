#pragma once
// The find and go-to dialogs of the table views and the schematic, as plain data for the
// dialog seam (platform/host/dialogs.h), and their forms. None of them checks a range; a text
// that is no whole number is refused.
//
// Cases: tests/dialogs/small_forms_test.cpp.
#include "dialogs/model/dialog_form.h"

namespace galv {

inline constexpr unsigned IDD_FIND_BRANCH = 154;               // FindBranchDialogData
inline constexpr unsigned IDD_FIND_JUNCTION = 155;             // FindJunctionDialogData
inline constexpr unsigned IDD_GO_TO_BRANCH = 156;              // GoToBranchDialogData
inline constexpr unsigned IDD_FIND_BRANCH_IN_SCHEMATIC = 193;  // FindBranchInSchematicDialogData

// Search kinds of the branch search.
enum FindBranchKind : int {
  FIND_BRANCH_BY_BOTH_JUNCTIONS = 0,
  FIND_BRANCH_BY_FROM_JUNCTION = 1,
};

struct FindBranchDialogData {
  int from = 1;
  int to = 10000;
  int searchKind = FIND_BRANCH_BY_BOTH_JUNCTIONS;
};

struct GoToBranchDialogData {
  int branchNumber = 1;
};

struct FindJunctionDialogData {
  int junctionNumber = 1;
};

// By the branch number when one is given (not 0), else by its junctions.
struct FindBranchInSchematicDialogData {
  int from = 0;
  int to = 0;
  int branchNumber = 0;
};

namespace find_ids {
inline constexpr unsigned kFrom = 1004;
inline constexpr unsigned kTo = 1005;
inline constexpr unsigned kToLabel = 1065;
inline constexpr unsigned kByBothJunctions = 219;  // the radio group's first button
inline constexpr unsigned kByFromJunction = 220;
inline constexpr unsigned kBranchNumber = 1001;
inline constexpr unsigned kJunctionNumber = 1194;
inline constexpr unsigned kSchematicBranchNumber = 1454;
}  // namespace find_ids

class CFindBranchForm : public CDataForm<FindBranchDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
  void OnSelectionChanged(unsigned id) override;

 private:
  // The To edit and its label take part in the search by both junctions only.
  void EnableTo();
};

class CGoToBranchForm : public CDataForm<GoToBranchDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

class CFindJunctionForm : public CDataForm<FindJunctionDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

class CFindBranchInSchematicForm : public CDataForm<FindBranchInSchematicDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

}  // namespace galv
