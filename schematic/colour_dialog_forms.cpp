/*
 * Fills the lists of three colour dialogs from their data and takes the selections back on OK.
 * Lists are handled by position throughout, so the order in which items are set is part of the
 * meaning of the stored numbers. The junction form quietly replaces a position that does not fit,
 * while the other two refuse a bad combination and stay open. The shade functions turn the
 * positions of the background form into colours.
 */
#include "schematic/colour_dialog_forms.h"

#include "platform/resources/resource_strings.h"
#include "schematic/schematic_dialog_strings.h"

namespace galv {

namespace sid = schematic_dialog_ids;

namespace {

// A stored position as a position of a list of count entries: the first entry when it is none.
int WithinList(int position, std::size_t count) {
  // With 16 entries, 15 stays 15, while 16 and -1 become 0. An empty list also gives 0, so a
  // caller that indexes with the result needs at least one entry.
  return position >= 0 && static_cast<std::size_t>(position) < count ? position : 0;
}

}  // namespace

// ---- junction colours --------------------------------------------------------------------------

void CJunctionColorsForm::Initialise() {
  // Pairs each list with its stored position, so that the three get the same names and the same
  // range check.
  const std::pair<unsigned, int> lists[] = {{sid::kJunctionColor, m_.junction},
                                            {sid::kRelativePressureColor, m_.relativePressure},
                                            {sid::kCriticalColor, m_.critical}};
  for (const auto& [control, position] : lists) {
    SetItems(control, m_.names);
    SetSelection(control, WithinList(position, m_.names.size()));
  }
}

// This form refuses nothing: a selection that is no position of the list is stored as 0, the first
// colour.
bool CJunctionColorsForm::OnOK() {
  m_.junction = WithinList(Selection(sid::kJunctionColor), m_.names.size());
  m_.relativePressure = WithinList(Selection(sid::kRelativePressureColor), m_.names.size());
  m_.critical = WithinList(Selection(sid::kCriticalColor), m_.names.size());
  return true;
}

// ---- background colours ------------------------------------------------------------------------

std::uint32_t BackgroundShade(int background) {
  // The order must match the items that CBackgroundColorsForm::Initialise puts in the background
  // list: position 1 is light grey there and 0xC0C0C0 here.
  static constexpr std::uint32_t kShades[] = {0xFFFFFF, 0xC0C0C0, 0x707070, 0x505050, 0x000000};
  return kShades[WithinList(background, std::size(kShades))];
}

// Any value other than 1 gives black.
std::uint32_t ForegroundShade(int foreground) { return foreground == 1 ? 0xFFFFFF : 0x000000; }

void CBackgroundColorsForm::Initialise() {
  SetItems(sid::kForeground, {LoadResString(IDS_TEXT_BLACK), LoadResString(IDS_TEXT_WHITE)});
  SetItems(sid::kBackground, {LoadResString(IDS_SHADE_WHITE), LoadResString(IDS_SHADE_LIGHT_GREY),
                              LoadResString(IDS_SHADE_GREY), LoadResString(IDS_SHADE_DARK_GREY),
                              LoadResString(IDS_SHADE_BLACK)});
  SetSelection(sid::kForeground, m_.foreground);
  SetSelection(sid::kBackground, m_.background);
}

void CBackgroundColorsForm::OnSelectionChanged(unsigned control) {
  // The new choice goes into the data before the repaint, so that whatever is drawn from the data
  // shows it without waiting for OK.
  if (control == sid::kForeground) m_.foreground = Selection(control);
  if (control == sid::kBackground) m_.background = Selection(control);
  Repaint();
}

bool CBackgroundColorsForm::OnOK() {
  if (!Exchange(true)) return false;
  m_.foreground = Selection(sid::kForeground);
  m_.background = Selection(sid::kBackground);
  // Text 0 is black and background 4 is black; text 1 is white and background 0 is white. The
  // three greys between them are accepted with either text.
  if ((m_.foreground == 0 && m_.background == 4) || (m_.foreground == 1 && m_.background == 0)) {
    Refuse(sid::kForeground, "Foreground and background colors are the same !");
    return false;
  }
  return true;
}

// ---- two parameters ----------------------------------------------------------------------------

void CDualParametersForm::Initialise() {
  // The positions must stay in step with kDualParameterOfPosition: "Branch Number" at position 7
  // stands for parameter 6, "Contaminant Flow" at 8 for parameter 8. "None" and "Quantity" both
  // map to 0 there, so "None" can be told only by its position.
  const std::vector<std::string> parameters = {"None",
                                               "Quantity",
                                               "Velocity",
                                               "Pressure Drop",
                                               "Air Power Loss",
                                               "Operating Cost",
                                               "Resistance",
                                               "Branch Number",
                                               "Contaminant Flow",
                                               "Contaminant Concentration"};
  SetItems(sid::kParameter1, parameters);
  SetItems(sid::kParameter2, parameters);
  SetItems(sid::kColor1, m_.names);
  SetItems(sid::kColor2, m_.names);
  SetSelection(sid::kParameter1, m_.parameter1);
  SetSelection(sid::kParameter2, m_.parameter2);
  SetSelection(sid::kColor1, m_.colour1);
  SetSelection(sid::kColor2, m_.colour2);
}

bool CDualParametersForm::OnOK() {
  if (!Exchange(true)) return false;
  // Each refusal in a plain message box.
  const int parameter1 = Selection(sid::kParameter1), parameter2 = Selection(sid::kParameter2);
  // The tests run in the order of the controls and stop at the first failure, so the user sees one
  // message at a time. Two equal colours are accepted.
  const int colour1 = Selection(sid::kColor1), colour2 = Selection(sid::kColor2);
  // Covers both "None" at position 0 and a negative position for no selection.
  if (parameter1 <= 0) {
    RefusePlain(sid::kParameter1, "Parameter 1 not selected !");
  } else if (parameter2 <= 0) {
    RefusePlain(sid::kParameter2, "Parameter 2 not selected !");
  } else if (parameter1 == parameter2) {
    RefusePlain(sid::kParameter2, "Parameter 1 is the same as Parameter 2 !");
  } else if (colour1 < 0) {
    RefusePlain(sid::kColor1, "Color 1 not selected !");
  } else if (colour2 < 0) {
    RefusePlain(sid::kColor2, "Color 2 not selected !");
  } else {
    // The four choices are stored together, after all the tests have passed.
    m_.parameter1 = parameter1;
    m_.parameter2 = parameter2;
    m_.colour1 = colour1;
    m_.colour2 = colour2;
    return true;
  }
  return false;
}

}  // namespace galv
