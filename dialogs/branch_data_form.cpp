/*
 * Moves one branch's values between the record m_ and the dialog's controls, with the branch type
 * deciding which value edits take part. DoDataExchange lists the transfers and the range checks;
 * the button handlers run it through Exchange(true) first, so they work on the typed values and
 * stop when one is refused. Work beyond the record, such as reversing the branch, picking a
 * template or computing a shock loss, goes to Document(), which may be null. OnOK adds the
 * junction check and, for an automatic area, the area and perimeter of the profile.
 */
#include "dialogs/branch_data_form.h"

#include "document/airway_dialog_document.h"
#include "dialogs/dialog_strings.h"
#include "modeldb/branch_resistance.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace aid = airway_ids;

namespace {

// Upper limit given to the range checks of both junction edits, so the two ends accept the same
// numbers.
constexpr int kMaxJunctionNumber = 10000;

// The position of a row is its key, so a row inserted or moved changes the layout of other types.
// A row gives caption, metric unit and imperial unit of the first value, then the same three for
// the second, then the controls the type uses and last those it takes away.
const TypeLayout& LayoutOf(int type) {
  // Static, so the table is built once and the reference handed out stays valid after the call.
  static const TypeLayout kLayouts[] = {
      // 0: resistance given.
      {IDS_CAPTION_RESISTANCE,
       IDS_UNIT_RESISTANCE_METRIC,
       IDS_UNIT_RESISTANCE_IMPERIAL,
       kKeepText,
       kKeepText,
       kKeepText,
       {aid::kResistance},
       {aid::kPressureDrop, aid::kKFactor, aid::kRPerL, aid::kQuantity, aid::kEquivalentLength,
        aid::kSelectKFactor, aid::kSelectRPerL, aid::kSecondCaption, aid::kSecondUnit}},
      // 1: pressure drop and quantity given.
      {IDS_CAPTION_PRESSURE_DROP,
       IDS_UNIT_PRESSURE_METRIC,
       IDS_UNIT_PRESSURE_IMPERIAL,
       IDS_CAPTION_QUANTITY,
       IDS_UNIT_QUANTITY_METRIC,
       IDS_UNIT_QUANTITY_IMPERIAL,
       {aid::kTypeCaption, aid::kSecondCaption, aid::kSecondUnit, aid::kPressureDrop,
        aid::kQuantity},
       {aid::kResistance, aid::kKFactor, aid::kRPerL, aid::kEquivalentLength, aid::kSelectKFactor,
        aid::kSelectRPerL}},
      // 2: K factor with length and equivalent length.
      {IDS_CAPTION_KFACTOR,
       IDS_UNIT_KFACTOR_LABEL_METRIC,
       IDS_UNIT_KFACTOR_IMPERIAL,
       IDS_CAPTION_EQUIVALENT_LENGTH,
       IDS_UNIT_LENGTH_METRIC,
       IDS_UNIT_LENGTH_IMPERIAL,
       {aid::kTypeUnit, aid::kSecondCaption, aid::kSecondUnit, aid::kKFactor,
        aid::kEquivalentLength, aid::kSelectKFactor},
       {aid::kResistance, aid::kPressureDrop, aid::kRPerL, aid::kQuantity, aid::kSelectRPerL}},
      // 3: resistance per length.
      {IDS_CAPTION_RPERL,
       IDS_UNIT_RPERL_METRIC,
       IDS_UNIT_RPERL_IMPERIAL,
       IDS_CAPTION_EQUIVALENT_LENGTH,
       IDS_UNIT_LENGTH_METRIC,
       IDS_UNIT_LENGTH_IMPERIAL,
       {aid::kTypeUnit, aid::kSecondCaption, aid::kSecondUnit, aid::kRPerL, aid::kEquivalentLength,
        aid::kSelectRPerL},
       {aid::kResistance, aid::kPressureDrop, aid::kKFactor, aid::kQuantity, aid::kSelectKFactor}},
      // 4: the edits stay as they were; only the library buttons go.
      {kKeepText,
       kKeepText,
       kKeepText,
       kKeepText,
       IDS_UNIT_QUANTITY_METRIC,
       IDS_UNIT_QUANTITY_IMPERIAL,
       {},
       {aid::kSelectKFactor, aid::kSelectRPerL}},
      // 5 and above.
      {IDS_CAPTION_RESISTANCE,
       kEmptyText,
       kEmptyText,
       kKeepText,
       kKeepText,
       kKeepText,
       {},
       {aid::kSelectKFactor, aid::kSelectRPerL}},
  };
  return kLayouts[TypeLayoutRow(type)];
}

}  // namespace

CBranchDataForm::CBranchDataForm(const CBranchDataDlgData& data) : CAirwayForm(data) {}

const std::vector<ControlTip>& CBranchDataForm::Tips() const {
  // The tips do not depend on the branch, so one list, built at the first call, serves every form.
  static const std::vector<ControlTip> kTips = WithSharedTips({
      {IDS_TIP_FROM, aid::kFrom},
      {IDS_TIP_TO, aid::kTo},
      {IDS_TIP_REVERSE, aid::kReverse},
      {IDS_TIP_PRESSURE_DROP, aid::kPressureDrop},
      {IDS_TIP_QUANTITY, aid::kQuantity},
      {IDS_TIP_EQUIVALENT_LENGTH, aid::kEquivalentLength},
      {IDS_TIP_SHOCK_RESISTANCE_ENTRY, aid::kShockResistanceEntry},
      {IDS_TIP_SHOCK_RESISTANCE, aid::kShockResistance},
      {IDS_TIP_SHOCK_LOSS, aid::kShockLoss},
      {IDS_TIP_MAKE_TEMPLATE, aid::kMakeTemplate},
      {IDS_TIP_APPLY_TEMPLATE, aid::kApplyTemplate},
      {IDS_TIP_FAN_OR_FIXED_Q, aid::kFanOrFixedQ},
      {IDS_TIP_CONTAMINANT, aid::kContaminant},
      {IDS_TIP_IN_ATMOSPHERE, aid::kInAtmosphere},
  });
  return kTips;
}

// ---- initialisation and layout -----------------------------------------------------------------

void CBranchDataForm::Initialise() {
  CAirwayForm::Initialise();
  // The shock resistance can be typed only while its entry flag is set.
  Enable(aid::kShockResistance, m_.shockResistanceEntry != 0);
  Enable(aid::kShockLoss, m_.area > 0.0);
  // Without a document nothing stands behind the hand-over buttons.
  const bool document = Document() != nullptr;
  for (unsigned button : {aid::kMakeTemplate, aid::kApplyTemplate, aid::kFanOrFixedQ,
                          aid::kContaminant, aid::kReverse})
    Enable(button, document);
  // Shock loss needs an area above 0 as well as a document. It is kept out of the list above
  // because that loop would enable it for an area of 0 whenever a document exists.
  if (!document) Enable(aid::kShockLoss, false);
}

void CBranchDataForm::SetOwnUnitLabels() {
  SetText(aid::kShockResistanceUnit,
          UnitText(IDS_UNIT_RESISTANCE_METRIC, IDS_UNIT_RESISTANCE_IMPERIAL));
}

// The layout is applied first, then the switch writes only the values that belong to the type.
// Types without a case keep the texts their edits already have.
void CBranchDataForm::LayoutByType() {
  Enable(aid::kBranchId, false);
  ApplyTypeLayout(LayoutOf(m_.type));
  switch (m_.type) {
    case 0: SetNumber(aid::kResistance, m_.resistance, 5); break;
    case 1:
      SetNumber(aid::kPressureDrop, m_.pressureDrop, 1);
      SetNumber(aid::kQuantity, m_.quantity, 2);
      break;
    case 2:
      // The number of decimals follows the unit system: a metric 0.01234 shows as 0.0123, an
      // imperial 65.43 as 65.4.
      SetNumber(aid::kKFactor, m_.kFactor, Metric() ? 4 : 1);
      SetNumber(aid::kEquivalentLength, m_.equivelentLength, 5);
      break;
    case 3: SetNumber(aid::kRPerL, m_.rPerL, 5); break;
    default: break;
  }
  // The length edit is closed while the length is automatic.
  Enable(aid::kLength, !m_.autoLength);
}

// Reads the edits of the type passed in, which need not be m_.type, so values typed under one type
// can be kept when another is chosen. The equivalent length of type 2 is not read here, as
// OnChangeTypeValue2 stores it while it is typed.
void CBranchDataForm::StoreShownTypeValues(int type) {
  switch (type) {
    case 0: m_.resistance = EditValue(aid::kResistance); break;
    case 1:
      m_.pressureDrop = EditValue(aid::kPressureDrop);
      m_.quantity = EditValue(aid::kQuantity);
      break;
    case 2: m_.kFactor = EditValue(aid::kKFactor); break;
    case 3: m_.rPerL = EditValue(aid::kRPerL); break;
    default: break;
  }
}

// ---- data exchange -----------------------------------------------------------------------------

void CBranchDataForm::DoDataExchange() {
  // The same calls serve both directions, from the controls into m_ when saving and from m_ into
  // the controls otherwise. A new field is therefore added once, before the range checks.
  ExchangeGroupCombos();
  ExchangeListSelections();
  ExchangeCheck(aid::kAutoLength, m_.autoLength);
  ExchangeCheck(aid::kShockResistanceEntry, m_.shockResistanceEntry);
  ExchangeCheck(aid::kInAtmosphere, m_.inAtmosphere);
  ExchangeNoteText();
  ExchangeAutoChecks();
  ExchangeAreaTexts();
  // Some types take these two edits away (type 0 both of them), hence the Shown variant. Plain
  // ExchangeDouble is used for edits that no type layout lists, such as the length.
  ExchangeShownDouble(aid::kQuantity, m_.quantity);
  ExchangeShownDouble(aid::kEquivalentLength, m_.equivelentLength);
  ExchangeText(aid::kDescription, m_.description);
  ExchangeInt(aid::kFrom, m_.from);
  ExchangeDouble(aid::kLength, m_.length);
  ExchangeDouble(aid::kParallelFactor, m_.parallelFactor);
  ExchangeDouble(aid::kShockResistance, m_.shockResistance);
  ExchangeInt(aid::kTo, m_.to);
  // The branch id is shown only (its edit stays disabled).
  if (!Saving()) SetText(aid::kBranchId, FormatInt(m_.branchID));
  ExchangeFireValues();
  // The range checks, in their order.
  CheckGeometryRanges();
  // The checks look at the members of m_, so they must stay behind all the transfers above.
  CheckEquivalentLengthRange();
  CheckIntRange(aid::kFrom, m_.from, 1, kMaxJunctionNumber);
  CheckKFactorRange();
  CheckLengthRange();
  CheckParallelFactorRange();
  CheckPressureDropRange();
  CheckPerimeterRange();
  CheckQuantityRange();
  CheckResistanceRange();
  CheckRange(aid::kShockResistance, m_.shockResistance, 0.0, 100000.0);
  CheckRPerLRange();
  CheckIntRange(aid::kTo, m_.to, 1, kMaxJunctionNumber);
}

// ---- shock loss --------------------------------------------------------------------------------

void CBranchDataForm::RecomputeShockResistance() {
  // Written as !(area > 0.0) so that an area that is not a number is turned away too. The document
  // is needed for the average air density.
  if (!(m_.area > 0.0) || Document() == nullptr) return;
  const std::optional<double> shock =
      ShockResistance(m_.shockLossFactor, Document()->GetAvgAirDensity(), m_.area, m_.units);
  // When no resistance can be computed, the previous value and its text both stay.
  if (!shock) return;
  m_.shockResistance = *shock;
  // %f gives six decimals, so 0.25 appears as 0.250000.
  SetText(aid::kShockResistance, StringPrintf("%f", m_.shockResistance));
}

// An area that was not computed brings a new shock resistance; a computed one leaves it as it is.
// The button is updated in both cases, by the same condition Initialise uses.
void CBranchDataForm::AfterAreaChanged(bool byComputation) {
  if (!byComputation) RecomputeShockResistance();
  Enable(aid::kShockLoss, m_.area > 0.0 && Document() != nullptr);
}

void CBranchDataForm::OnCalcShockLoss() {
  if (!Exchange(true) || Document() == nullptr) return;
  // The edit is rewritten only when the call reports success; otherwise it keeps the text it had.
  if (!Document()->ShowCalcShockLoss(m_.branchID, m_.area, m_.shockLossFactor, m_.shockResistance))
    return;
  SetText(aid::kShockResistance, StringPrintf("%f", m_.shockResistance));
}

void CBranchDataForm::OnShockResistanceEntry() {
  // A call that arrives while this one is still running, for instance through a control changed
  // below, returns at once. Every path past this point must therefore reach the reset of busy_ at
  // the end.
  if (busy_) return;
  busy_ = true;
  const int before = m_.shockResistanceEntry;
  // The exchange stores the new flag before the range checks run, so a refusal elsewhere can leave
  // m_ already changed. The old flag goes back into m_ and the check, and Exchange(false) rewrites
  // the controls from m_.
  if (!Exchange(true)) {
    m_.shockResistanceEntry = before;
    SetCheck(aid::kShockResistanceEntry, before != 0);
    Exchange(false);
  } else if (m_.shockResistanceEntry != before) {
    LayoutByType();
  }
  busy_ = false;
}

void CBranchDataForm::OnTextChanged(unsigned control) {
  if (control == aid::kQuantity || control == aid::kEquivalentLength) {
    OnChangeTypeValue2();
    return;
  }
  CAirwayForm::OnTextChanged(control);
}

// Which edit is read depends on m_.type, not on the control that changed. The value is stored
// without a range check, which waits for the next exchange.
void CBranchDataForm::OnChangeTypeValue2() {
  if (m_.type == 1) {
    const double value = EditValue(aid::kQuantity);
    if (value != m_.quantity) m_.quantity = value;
  } else if (m_.type == 2) {
    const double value = EditValue(aid::kEquivalentLength);
    if (value != m_.equivelentLength) m_.equivelentLength = value;
  }
}

void CBranchDataForm::OnSelectionChanged(unsigned control) {
  if (control == aid::kShockResistanceEntryList) {
    OnShockResistanceEntry();
    return;
  }
  CAirwayForm::OnSelectionChanged(control);
}

// ---- hand-over buttons -------------------------------------------------------------------------

std::string CBranchDataForm::AutoLengthText() {
  double distance = 0.0;
  // A result below 1 counts as no distance, and the variable is cleared again in case the call
  // wrote to it. The text is then 0.00, while a distance of 12.5 gives 12.50.
  if (Document() == nullptr || Document()->JunctionDistance(m_.from, m_.to, distance) < 1)
    distance = 0.0;
  return FormatFixed(distance, 2);
}

// True says that the button belongs to this form, not that its action succeeded: a refused
// exchange still gives true.
bool CBranchDataForm::OnOwnClick(unsigned control) {
  switch (control) {
    case aid::kShockLoss: OnCalcShockLoss(); return true;
    case aid::kFanOrFixedQ: OnEditFanOrFixedQ(); return true;
    case aid::kContaminant: OnEditContaminant(); return true;
    case aid::kReverse: OnReverseDirection(); return true;
    case aid::kMakeTemplate: OnMakeTemplate(); return true;
    case aid::kApplyTemplate: OnApplyTemplate(); return true;
    default: return false;
  }
}

void CBranchDataForm::OnEditFanOrFixedQ() {
  // Only the branch id is handed over, so values typed here but not yet stored do not go with it.
  if (Exchange(true) && Document() != nullptr) Document()->EditFanOrFixedQ(m_.branchID);
}

void CBranchDataForm::OnEditContaminant() {
  if (Exchange(true) && Document() != nullptr) Document()->EditContaminant(m_.branchID);
}

void CBranchDataForm::OnReverseDirection() {
  if (!Exchange(true) || Document() == nullptr) return;
  // The stored branch is turned (never another one between the junctions typed here); the
  // dialog's ends follow.
  if (!Document()->ReverseBranch(m_.branchID)) return;
  // Swapped only after the document reports success, so m_ never runs against the stored branch
  // because of a failed call. Ends 12 and 7 become 7 and 12, and Exchange(false) shows them.
  std::swap(m_.from, m_.to);
  Exchange(false);
}

// Copies from m_ alone and reads no control, so a caller that wants the typed values must exchange
// first, as OnMakeTemplate does.
CTemplate CBranchDataForm::MakeTemplateFromBranch() const {
  CTemplate t;
  // A branch from 12 to 7 gives the name "Made from Branch 12/7".
  t.m_strTemplateName = StringPrintf("Made from Branch %d/%d", m_.from, m_.to);
  t.m_strDescription = m_.description;
  t.m_nType = m_.type;
  t.m_dResistance = m_.resistance;
  t.m_dPressureDrop = m_.pressureDrop;
  t.m_dQuantity = m_.quantity;
  t.m_dKFactor = m_.kFactor;
  t.m_dRPerL = m_.rPerL;
  t.m_dLength = m_.length;
  t.m_dEquivelentLength = m_.equivelentLength;
  t.m_dArea = m_.area;
  t.m_dPerimeter = m_.perimeter;
  t.m_dParallelFactor = m_.parallelFactor;
  t.m_byAutoLength = static_cast<std::uint8_t>(m_.autoLength);
  // The template holds these codes in one byte. The cast keeps the low eight bits, so a value must
  // lie within 0 to 255 to survive; 256 would become 0.
  t.m_byBranchCode = static_cast<std::uint8_t>(m_.branchCodePosition);
  t.m_bySymbol = static_cast<std::uint8_t>(m_.symbol);
  t.m_nGroupID = m_.groupID;
  AssignProfileFields(m_, t);
  t.m_strNote1 = m_.note1;
  t.m_strNote2 = m_.note2;
  t.m_strNote3 = m_.note3;
  t.m_strNote4 = m_.note4;
  t.m_byAutoArea = static_cast<std::uint8_t>(m_.autoArea);
  t.m_byAutoRibHeight = static_cast<std::uint8_t>(m_.autoRibHeight);
  t.m_nExcluded = m_.excluded;
  t.m_dConductivity = m_.conductivity;
  t.m_dDiffusivity = m_.diffusivity;
  t.m_dAvgRockTemperature = m_.avgRockTemperature;
  t.m_dCH4EmissionRate = m_.ch4EmissionRate;
  t.m_dCH4EmissionPerUnitArea = m_.ch4EmissionPerUnitArea;
  return t;
}

void CBranchDataForm::OnMakeTemplate() {
  if (!Exchange(true) || Document() == nullptr) return;
  // The notes must be in m_ before the record is built, as the template takes note1 to note4 from
  // there.
  StoreNotes();
  CTemplate record = MakeTemplateFromBranch();
  // The group selected in the list wins; the text held in m_ serves when nothing is selected.
  const std::string group =
      SelectedGroupNumberText().empty() ? m_.groupNumberText : SelectedGroupNumberText();
  Document()->AddTemplateWithDialog(record, group);
}

void CBranchDataForm::OnApplyTemplate() {
  if (!Exchange(true) || Document() == nullptr) return;
  int count = 0;
  const std::int32_t templateId = Document()->SelectTemplate(count);
  // Only an id of 1 or more counts as a choice.
  if (templateId < 1) return;
  StoreNotes();
  if (!Document()->GetTemplateFieldValues(m_, templateId)) return;
  // The template's values are now in m_ but not in the controls. The whole form is set up again
  // because a template can bring another type, and with it another layout.
  Initialise();
}

// ---- OK ----------------------------------------------------------------------------------------

bool CBranchDataForm::OnOK() {
  // 1. - 2. The junctions before, then the exchange; a refused area keeps its edit in view.
  const int from = m_.from;
  const int to = m_.to;
  if (!Exchange(true)) {
    // Decides whether the area is what was refused: 650 is over the metric limit and takes the
    // focus, but is within the imperial one.
    if (m_.area > (Metric() ? 600.0 : 2000.0)) RequestFocus(aid::kArea, true);
    return false;
  }
  // 3. New junctions that a branch already joins (this one too, turned round) are refused.
  if ((m_.from != from || m_.to != to) && Document() != nullptr &&
      Document()->BranchJoins(m_.from, m_.to)) {
    AfxMessageBox(IDS_BRANCH_PAIR_TAKEN, MB_OK);
    // The exchange has already put the refused numbers into m_. Without restoring them, a second
    // OK would find the junctions unchanged and skip the check.
    m_.from = from;
    m_.to = to;
    SetText(aid::kFrom, FormatInt(from));
    SetText(aid::kTo, FormatInt(to));
    RequestRepaint();
    return false;
  }
  // 4. - 6. Notes, geometry, parallel factor.
  ReadBackOnOK();
  // 7. Area and perimeter of the profile.
  if (m_.autoArea) {
    // A profile that is not valid gives 0 for both values, so no figures from an earlier profile
    // are left behind.
    if (IsProfileValid()) {
      CalcAreaAndPerimeter();
    } else {
      m_.area = 0.0;
      m_.perimeter = 0.0;
    }
  }
  return true;
}

}  // namespace galv
