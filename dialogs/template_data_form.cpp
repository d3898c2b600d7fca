/*
 * Shows and reads back one airway template: its values, and the check boxes that stand for bits of
 * two apply masks. One table, ApplyBoxes(), ties each box to its mask and bit, and both showing
 * and reading run through it. Single ticks stay in the controls while the dialog is open and reach
 * the masks in OnOK, once the data exchange has accepted the entries. The layout hooks arrange the
 * controls by resistance type, by profile and by selected note.
 */
#include "dialogs/template_data_form.h"

#include "dialogs/dialog_strings.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace aid = airway_ids;

namespace {

// The apply boxes of the notes, note 1 to note 4.
constexpr unsigned kNoteBoxes[] = {1983, 1984, 1985, 1986};
// The apply boxes of the type values: resistance, K factor, R per L.
constexpr unsigned kResistanceBox = 1994;
constexpr unsigned kKFactorBox = 1995;
constexpr unsigned kRPerLBox = 1996;

// Gives a reference into the data, so writing to it changes the form's mask. Mask 0 is apply and
// any other number is apply2, both seen as unsigned so that shifts and bit operations work on
// plain bits.
std::uint32_t& Mask(CTemplateDataDlgData& data, int mask) {
  return reinterpret_cast<std::uint32_t&>(mask == 0 ? data.apply : data.apply2);
}

}  // namespace

CTemplateDataForm::CTemplateDataForm(const CTemplateDataDlgData& data) : CAirwayForm(data) {}

const std::vector<ApplyBox>& CTemplateDataForm::ApplyBoxes() {
  // Listed by bit, not by control number or place in the dialog: notes 1 to 4 have bits 28, 4, 5
  // and 9. Bits 0 and 26 of mask 0 have no box. A new box needs a bit of its own here, and the
  // apply-all masks must cover it.
  static const std::vector<ApplyBox> kBoxes = {
      {1974, 0, 1},  {1976, 0, 2},  {1994, 0, 3},  {1984, 0, 4},  {1985, 0, 5},  {1995, 0, 6},
      {1996, 0, 7},  {1968, 0, 8},  {1986, 0, 9},  {1966, 0, 10}, {1967, 0, 11}, {1978, 0, 12},
      {1960, 0, 13}, {1969, 0, 14}, {1970, 0, 15}, {1973, 0, 16}, {1971, 0, 17}, {1959, 0, 18},
      {1958, 0, 19}, {1961, 0, 20}, {1988, 0, 21}, {1990, 0, 22}, {1987, 0, 23}, {1989, 0, 24},
      {1964, 0, 25}, {1965, 0, 27}, {1983, 0, 28}, {1972, 0, 29}, {1997, 1, 0},  {1998, 1, 1},
      {2001, 1, 2},  {1999, 1, 3},  {2000, 1, 4},
  };
  return kBoxes;
}

const std::vector<ControlTip>& CTemplateDataForm::Tips() const {
  static const std::vector<ControlTip> kTips = WithSharedTips({
      {IDS_TIP_DISPLAY_PARAMETER, aid::kDisplayParameter},
      {IDS_TIP_APPLY_ALL, aid::kApplyAll},
      {IDS_TIP_APPLY_NONE, aid::kApplyNone},
  });
  return kTips;
}

// ---- initialisation and layout -----------------------------------------------------------------

void CTemplateDataForm::Initialise() {
  CAirwayForm::Initialise();
  ShowApplyChecks();
  // Without a document the two library buttons are disabled.
  Enable(aid::kSelectKFactor, Document() != nullptr);
  Enable(aid::kSelectRPerL, Document() != nullptr);
}

void CTemplateDataForm::LayoutByType() {
  // Each row holds the caption, its metric and imperial unit, three texts left as they are, then
  // the controls to show and those to hide. A control that one row shows has to be hidden by the
  // rows that do not use it, or it would stay in view after a change of type.
  static const TypeLayout kLayouts[] = {
      {IDS_CAPTION_RESISTANCE,
       IDS_UNIT_RESISTANCE_METRIC,
       IDS_UNIT_RESISTANCE_IMPERIAL,
       kKeepText,
       kKeepText,
       kKeepText,
       {aid::kResistance, kResistanceBox},
       {aid::kKFactor, aid::kRPerL, aid::kSelectKFactor, aid::kSelectRPerL, kKFactorBox,
        kRPerLBox}},
      {kEmptyText,
       kEmptyText,
       kEmptyText,
       kKeepText,
       kKeepText,
       kKeepText,
       {},
       {aid::kResistance, aid::kKFactor, aid::kRPerL, aid::kSelectKFactor, aid::kSelectRPerL,
        kResistanceBox, kKFactorBox, kRPerLBox}},
      {IDS_CAPTION_KFACTOR,
       IDS_UNIT_KFACTOR_LABEL_METRIC,
       IDS_UNIT_KFACTOR_IMPERIAL,
       kKeepText,
       kKeepText,
       kKeepText,
       {aid::kKFactor, aid::kSelectKFactor, aid::kTypeUnit, kKFactorBox},
       {aid::kResistance, aid::kRPerL, aid::kSelectRPerL, kResistanceBox, kRPerLBox}},
      {IDS_CAPTION_RPERL,
       IDS_UNIT_RPERL_METRIC,
       IDS_UNIT_RPERL_IMPERIAL,
       kKeepText,
       kKeepText,
       kKeepText,
       {aid::kRPerL, aid::kSelectRPerL, aid::kTypeUnit, kRPerLBox},
       {aid::kResistance, aid::kKFactor, aid::kSelectKFactor, kResistanceBox, kKFactorBox}},
      {kKeepText,
       kKeepText,
       kKeepText,
       kKeepText,
       kKeepText,
       kKeepText,
       {},
       {aid::kSelectKFactor, aid::kSelectRPerL}},
      {IDS_CAPTION_RESISTANCE,
       kEmptyText,
       kEmptyText,
       kKeepText,
       kKeepText,
       kKeepText,
       {},
       {aid::kSelectKFactor, aid::kSelectRPerL}},
  };
  ApplyTypeLayout(kLayouts[TypeLayoutRow(m_.type)]);
  // Writes the one value that belongs to the type; the type numbers must agree with those in
  // StoreShownTypeValues, which reads the same controls back.
  switch (m_.type) {
    case 0: SetNumber(aid::kResistance, m_.resistance, 5); break;
    case 2: SetNumber(aid::kKFactor, m_.kFactor, Metric() ? 4 : 1); break;
    case 3: SetNumber(aid::kRPerL, m_.rPerL, 5); break;
    default: break;
  }
  // The length can be typed only for types 2 and 3, and only while the automatic length is off.
  Enable(aid::kLength, (m_.type == 2 || m_.type == 3) && !m_.autoLength);
}

// Reads back only the value of the given type, so the numbers held for the other types stay in the
// data. The type is an argument, which lets the values be stored for a type other than m_.type.
void CTemplateDataForm::StoreShownTypeValues(int type) {
  switch (type) {
    case 0: m_.resistance = EditValue(aid::kResistance); break;
    case 2: m_.kFactor = EditValue(aid::kKFactor); break;
    case 3: m_.rPerL = EditValue(aid::kRPerL); break;
    default: break;
  }
}

void CTemplateDataForm::AfterProfileLayout(bool) {
  constexpr unsigned kWidthBox = 1987, kHeightBox = 1989, kDiameterBox = 1988, kInvertBox = 1990,
                     kRibBox = 1964, kArchFactorBox = 1965, kAutoRibBox = 1958;
  // Hiding a box does not take it out of the masks: ReadApplyChecks goes through the whole table
  // without asking what is shown.
  const auto show = [&](std::initializer_list<unsigned> shown,
                        std::initializer_list<unsigned> hidden) {
    for (unsigned control : shown) Show(control, true);
    for (unsigned control : hidden) Show(control, false);
  };
  switch (m_.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR:
      show({kWidthBox, kHeightBox},
           {kDiameterBox, kInvertBox, kRibBox, kArchFactorBox, kAutoRibBox});
      break;
    case AIRWAY_PROFILE_CIRCULAR:
      show({kDiameterBox, kInvertBox},
           {kWidthBox, kHeightBox, kRibBox, kArchFactorBox, kAutoRibBox});
      break;
    case AIRWAY_PROFILE_ARCHED:
      show({kWidthBox, kHeightBox, kRibBox, kArchFactorBox, kAutoRibBox},
           {kDiameterBox, kInvertBox});
      break;
    // An unlisted profile leaves the boxes as the last layout had them.
    default: break;
  }
}

void CTemplateDataForm::AfterNoteSelected() {
  // With noteIndex_ 2 only box 1985 is shown; an index outside 0 to 3 hides all four.
  for (int note = 0; note < 4; ++note) Show(kNoteBoxes[note], note == noteIndex_);
}

// ---- apply masks -------------------------------------------------------------------------------

void CTemplateDataForm::ShowApplyChecks() {
  for (const ApplyBox& box : ApplyBoxes())
    SetCheck(box.control, (Mask(m_, box.mask) >> box.bit) & 1u);
  AfterNoteSelected();
}

void CTemplateDataForm::ReadApplyChecks() {
  for (const ApplyBox& box : ApplyBoxes()) {
    std::uint32_t& mask = Mask(m_, box.mask);
    const std::uint32_t bit = 1u << box.bit;
    // Changes one bit and keeps the rest. Box 1965 has bit 27, so clearing it turns 0x3FFFFFFE
    // into 0x37FFFFFE, with bit 26, which has no box, still set.
    mask = Checked(box.control) ? (mask | bit) : (mask & ~bit);
  }
}

bool CTemplateDataForm::OnOwnClick(unsigned control) {
  if (control != aid::kApplyAll && control != aid::kApplyNone) return false;
  const bool all = control == aid::kApplyAll;
  // Both masks are replaced whole, including bits without a box, and the boxes are then set from
  // them. The order matters: ShowApplyChecks reads the masks.
  Mask(m_, 0) = all ? kApplyAllMask : 0;
  Mask(m_, 1) = all ? kApplyAllMask2 : 0;
  ShowApplyChecks();
  return true;
}

// ---- data exchange and OK ----------------------------------------------------------------------

void CTemplateDataForm::DoDataExchange() {
  // The apply boxes are not part of this exchange; Initialise shows them and OnOK reads them.
  ExchangeText(aid::kTemplateName, m_.templateName);
  ExchangeGroupCombos();
  ExchangeListSelections();
  ExchangeCheck(aid::kAutoLength, m_.autoLength);
  ExchangeCheck(aid::kDisplayParameter, m_.displayParameter);
  ExchangeNoteText();
  ExchangeAutoChecks();
  ExchangeAreaTexts();
  ExchangeText(aid::kDescription, m_.description);
  ExchangeDouble(aid::kLength, m_.length);
  ExchangeDouble(aid::kParallelFactor, m_.parallelFactor);
  ExchangeFireValues();
  // The range checks, in the branch dialog's order; pressure drop, quantity and equivalent
  // length are held but not shown.
  CheckGeometryRanges();
  CheckEquivalentLengthRange();
  CheckKFactorRange();
  CheckLengthRange();
  CheckParallelFactorRange();
  CheckPressureDropRange();
  CheckPerimeterRange();
  CheckQuantityRange();
  CheckResistanceRange();
  CheckRPerLRange();
}

bool CTemplateDataForm::OnOK() {
  if (!Exchange(true)) {
    // After a refused exchange, an area above 600 (metric) or 2000 (imperial) asks for the focus,
    // whichever check did the refusing.
    if (m_.area > (Metric() ? 600.0 : 2000.0)) RequestFocus(aid::kArea, true);
    return false;
  }
  // Read only after the exchange has succeeded, so a refused OK leaves the masks as they were.
  ReadApplyChecks();
  ReadBackOnOK();
  return true;
}

}  // namespace galv
