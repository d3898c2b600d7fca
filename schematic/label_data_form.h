#pragma once
// The rules of the label dialog without its window: the text, the angle (0 to 359.9 degrees)
// and the group, chosen by number or by name in two lists that follow each other; the caption
// says when a label is being added.
//
// Cases: tests/schematic/schematic_dialog_ranges_test.cpp.
#include "dialogs/dialog_form.h"
#include "document/label_dialog_data.h"

namespace galv {

namespace schematic_dialog_ids {
inline constexpr unsigned kGroupNumbers = 1196;
inline constexpr unsigned kGroupNames = 1197;
inline constexpr unsigned kLabelAngle = 1261;
inline constexpr unsigned kLabelText = 1262;
}  // namespace schematic_dialog_ids

class CLabelDataForm : public CDataForm<LabelDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
  void OnSelectionChanged(unsigned id) override;
};

}  // namespace galv
