#pragma once
// The forms of the find and go-to dialogs of the table views and the schematic, over the plain
// data of the dialog seam (document/find_dialog_data.h). None of them checks a range; a text
// that is no whole number is refused.
//
// Cases: tests/dialogs/small_forms_test.cpp.
#include "dialogs/dialog_form.h"
#include "document/find_dialog_data.h"

namespace galv {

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
