#pragma once
// The template data dialog without its window: the values of one airway template (those of
// the branch data dialog less what belongs to one branch in the network), its name, the
// display-parameter flag and the check boxes of the two apply masks, which say which values the
// template applies to a branch. The shared airway parts are CAirwayForm's; the template has no
// junctions, no shock loss and none of the branch's hand-over buttons.
//
// Cases: tests/dialogs/template_data_form_test.cpp.
#include <cstdint>

#include "dialogs/airway_form.h"
#include "modeldb/template_dialog_data.h"

namespace galv {

// One apply box: its check box, the mask it sets a bit of (0 [Apply], 1 [Apply2]) and the bit.
struct ApplyBox {
  unsigned control;
  int mask;
  int bit;
};

// The masks a new template gets, and that the apply-all button sets.
inline constexpr std::uint32_t kApplyAllMask = 0x3FFFFFFE;
inline constexpr std::uint32_t kApplyAllMask2 = 31;

class CTemplateDataForm : public CAirwayForm<CTemplateDataDlgData> {
 public:
  explicit CTemplateDataForm(const CTemplateDataDlgData& data);

  static const std::vector<ApplyBox>& ApplyBoxes();

  void Initialise() override;
  bool OnOK() override;
  const std::vector<ControlTip>& Tips() const override;

  // Each apply box ticked or cleared from its bit; of the four note boxes only the selected
  // note's is shown.
  void ShowApplyChecks();
  // Each apply box sets or clears its bit (bits without a box stay).
  void ReadApplyChecks();

 protected:
  void DoDataExchange() override;
  void LayoutByType() override;
  void StoreShownTypeValues(int type) override;
  void AfterProfileLayout(bool initial) override;
  void AfterNoteSelected() override;
  bool OnOwnClick(unsigned id) override;
};

}  // namespace galv
