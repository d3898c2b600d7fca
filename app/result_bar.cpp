/*
 * Works the result controls on a panel loaded from a layout, looking each control up by id at
 * every call, so no control pointers are held. Without the panel or the control, a selection reads
 * as -1 and setting one does nothing. The time index, step count and step size live in the bar:
 * FillTimeSteps sets the last two, SetResultTime the index, and GetResultTime works the index out
 * again from the mode list. SetResultMode refills the kinds and shows or hides controls but leaves
 * the mode list alone; that is set through SetResultModeSel.
 */
#include "app/result_bar.h"
#include "windowkit/wx_ids.h"

#include <wx/choice.h>

#include "app/app_strings.h"
#include "windowkit/resource_ui.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"

namespace galv {

// The static lives until the program ends, which the bar relies on: it keeps only a reference to
// its traits.
const CResultBar::Traits& CResultBar::SchematicTraits() {
  static const Traits traits{
      IDD_SCHEMATIC_RESULTBAR,
      {IDC_RESULT_TIME_LABEL, IDC_RESULT_TIME, IDC_RESULT_TIME_UNIT, IDC_RESULT_FIRST,
       IDC_RESULT_PREVIOUS, IDC_RESULT_NEXT, IDC_RESULT_LAST, IDC_RESULT_STEP_LABEL,
       IDC_RESULT_KIND0, IDC_RESULT_KIND1, IDC_RESULT_KIND2, IDC_RESULT_KIND3}};
  return traits;
}

const CResultBar::Traits& CResultBar::VisualTraits() {
  static const Traits traits{
      IDD_VISUAL_RESULTBAR,
      {IDC_RESULT_TIME_LABEL, IDC_RESULT_TIME, IDC_RESULT_TIME_UNIT, IDC_RESULT_FIRST,
       IDC_RESULT_PREVIOUS, IDC_RESULT_NEXT, IDC_RESULT_LAST, IDC_RESULT_STEP_LABEL,
       IDC_RESULT_PLAY, IDC_RESULT_PLAY_LABEL}};
  return traits;
}

CResultBar::CResultBar(wxWindow* parent, const Traits& traits) : traits_(traits) {
  panel_ = LoadPanelLayout(parent, traits.layoutId);
  // The layout's number is no id for the panel: as a window id it is a view command's (180 is
  // the schematic's junction-number command), whose update would switch the whole bar off.
  if (panel_ != nullptr) panel_->SetId(wxWindow::NewControlId());
}

// Null also when the id belongs to a control that is not a choice, so callers need one check for
// every case.
wxChoice* CResultBar::Choice(unsigned id) const {
  return panel_ ? dynamic_cast<wxChoice*>(panel_->FindWindow(WxId(id))) : nullptr;
}

namespace {
int SelectionOf(const wxChoice* choice) { return choice ? choice->GetSelection() : -1; }
// An index outside the list clears the selection: with 4 entries, both -1 and 4 do.
void Select(wxChoice* choice, int index) {
  if (choice)
    choice->SetSelection(index >= 0 && index < int(choice->GetCount()) ? index : wxNOT_FOUND);
}
}  // namespace

int CResultBar::GetResultKindSel() const { return SelectionOf(Choice(IDC_RESULT_KIND)); }
int CResultBar::GetResultParamSel() const { return SelectionOf(Choice(IDC_RESULT_PARAM)); }
int CResultBar::GetResultModeSel() const { return SelectionOf(Choice(IDC_RESULT_MODE)); }

int CResultBar::SetResultKindSel(int index) {
  Select(Choice(IDC_RESULT_KIND), index);
  return 0;
}

int CResultBar::SetResultParamSel(int index) {
  Select(Choice(IDC_RESULT_PARAM), index);
  return 0;
}

int CResultBar::SetResultModeSel(int index) {
  Select(Choice(IDC_RESULT_MODE), index);
  return 0;
}

// With 5 steps the list gives 0 to 4 and mode 2 gives 5, one past the last entry, so final results
// never share an index with a time step. With no mode selected the kept index stands.
int CResultBar::GetResultTime() {
  switch (GetResultModeSel()) {
    case 0: timeIndex_ = -1; break;
    case 1: timeIndex_ = SelectionOf(Choice(IDC_RESULT_TIME)); break;
    case 2: timeIndex_ = stepCount_; break;
    default: break;
  }
  return timeIndex_;
}

// The index is kept even when the list has no such entry, but in mode 1 the next GetResultTime
// replaces it with the list's own selection.
int CResultBar::SetResultTime(int index) {
  timeIndex_ = index;
  Select(Choice(IDC_RESULT_TIME), index);
  if (index == 0 && panel_)
    if (wxWindow* previous = panel_->FindWindow(WxId(IDC_RESULT_PREVIOUS))) previous->Disable();
  return 0;
}

void CResultBar::FillTimeSteps(int count, int step, const std::string& units) {
  // Stored before the list is looked for, so GetTimeSteps answers rightly without one. Count 3 and
  // step 10 list 0, 10 and 20; count 0 still lists a single 0.
  stepCount_ = count < 1 ? 1 : count;
  timeStep_ = step < 1 ? 1 : step;
  wxChoice* list = Choice(IDC_RESULT_TIME);
  if (!list) return;
  list->Clear();
  for (int i = 0; i < stepCount_; ++i) list->Append(wxString::Format("%d", i * timeStep_));
  list->SetSelection(0);
  if (wxWindow* unit = panel_->FindWindow(WxId(IDC_RESULT_TIME_UNIT))) {
    unit->SetLabel(wxString::FromUTF8(units));
    // The new unit may be wider or narrower than the old one, so the sizers must place the
    // controls again.
    panel_->Layout();
  }
}

int CResultBar::GetTimeSteps(int& count, int& step) const {
  count = stepCount_;
  step = timeStep_;
  return 0;
}

void CResultBar::SetResultMode(int mode) {
  wxChoice* kinds = Choice(IDC_RESULT_KIND);
  if (kinds) {
    // Read before Clear, which drops the selection.
    const int previous = kinds->GetSelection();
    kinds->Clear();
    // Both result modes list the result kinds, which the views show there.
    const bool results = mode == 1 || mode == 2;
    const unsigned* names = results ? kFireResultKindNames : kFireInputKindNames;
    std::string text;
    // Each pass appends one entry, even for a missing string, so a list position always equals the
    // kind's index.
    for (unsigned i = 0; i < FIRE_KIND_COUNT; ++i) {
      const std::string loaded = LoadResString(names[i]);
      if (!loaded.empty()) text = loaded;  // a missing string repeats the one before
      kinds->Append(wxString::FromUTF8(text));
    }
    kinds->SetSelection(previous == 0 || previous == 1 ? previous : 0);
  }
  ShowTimeStepControls(mode == 1);
}

void CResultBar::ShowTimeStepControls(bool show) {
  if (!panel_) return;
  for (unsigned id : traits_.timeStepControls)
    if (wxWindow* control = panel_->FindWindow(WxId(id))) control->Show(show);
  // Sizers skip hidden controls, so the space is given up or taken back only by a new layout.
  panel_->Layout();
}

}  // namespace galv
