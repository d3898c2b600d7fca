#pragma once
// The rules of the schematic's small dialogs without their windows: the junction range (the
// minimum must be below the maximum, message 832), the letter sizes (each within its range), the
// list of branches an operation acts on (one line per branch in columns), and the
// notice shown before a template is applied.
//
// Cases: tests/schematic/schematic_dialog_forms_test.cpp.
#include "dialogs/dialog_form.h"
#include "schematic/schematic_dialog_strings.h"
#include "networkviews/view_dialog_data.h"

namespace galv {

namespace schematic_dialog_ids {
// The junction range.
inline constexpr unsigned kIgnoreRange = 1110;
inline constexpr unsigned kMaximum = 1133;
inline constexpr unsigned kMinimum = 1134;
// The letter sizes.
inline constexpr unsigned kScreenHeight = 1239;
inline constexpr unsigned kPrintHeight = 1240;
inline constexpr unsigned kDxfHeight = 1241;
// The branch list.
inline constexpr unsigned kBranchList = 1275;
inline constexpr unsigned kBranchCount = 355;
inline constexpr unsigned kBranchListHeader = 1276;
// A notice's text and its box: the template notice and the notice of a split.
inline constexpr unsigned kNotice = 33168;
inline constexpr unsigned kDoNotShowAgain = 33169;
}  // namespace schematic_dialog_ids

class CJunctionRangeForm : public CDataForm<JunctionRangeDialogData> {
 public:
  using CDataForm::CDataForm;
  bool OnOK() override;

 protected:
  void DoDataExchange() override;
};

class CLetterSizeForm : public CDataForm<LetterSizeDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

// The columns of the branch list, in characters of a font of one width.
inline constexpr int kBranchListColumn = 9;

class CBranchListForm : public CDataForm<BranchListDialogData> {
 public:
  using CDataForm::CDataForm;
  // The list's lines: number, From, To and group name in columns; the count.
  void Initialise() override;
};

class CTemplateWarningForm : public CDataForm<TemplateWarningDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
};

}  // namespace galv
