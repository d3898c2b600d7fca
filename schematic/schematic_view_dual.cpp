// The schematic view: Display > Two Parameters. Each branch then shows two values at once, each
// in a colour of its own (the paint draws the first above the branch's middle, the second below
// it). The dialog names the two parameters by their positions in its list and the colours by
// their indices in the colour table; the model keeps both positions and both indices.
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "schematic/branch_values.h"
#include "schematic/colour_dialog_forms.h"
#include "schematic/schematic_dialogs.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

// The command's second id (a tool-bar button of the same command).
constexpr unsigned kDualParametersAlternate = 33097;

bool IsDualParameterCommand(unsigned id) {
  return id == ID_SHOW_DUAL_PARAMETERS || id == kDualParametersAlternate;
}

bool InParameterList(int position) {
  return position > 0 && position < static_cast<int>(kDualParameterOfPosition.size());
}

}  // namespace

bool CSchematicView::OnDualParameterCommand(unsigned id) {
  if (!IsDualParameterCommand(id)) return false;
  if (EditDualParameters()) SetCurrentParam(ParamDual);
  return true;
}

bool CSchematicView::OnUpdateDualParameterCommand(unsigned id,
                                                  SchematicCommandState& state) const {
  if (!IsDualParameterCommand(id)) return false;
  state.checked = settings_.currentParam == ParamDual;
  return true;
}

bool CSchematicView::EditDualParameters() {
  SchematicSettings& s = settings_;
  DualParametersDialogData dialog;
  dialog.names = ColorTableNames();
  dialog.parameter1 = s.dualPosition1;
  dialog.parameter2 = s.dualPosition2;
  dialog.colour1 = s.dualColor1;
  dialog.colour2 = s.dualColor2;
  doc_.GetMiscInt("DualParam1", dialog.parameter1, true);
  doc_.GetMiscInt("DualParam2", dialog.parameter2, true);
  doc_.GetMiscInt("DualColor1", dialog.colour1, true);
  doc_.GetMiscInt("DualColor2", dialog.colour2, true);
  if (DoModalDialog(IDD_DUAL_PARAMETERS, dialog) != IDOK) return false;
  // The dialog confirms only two different parameters of its list, each with a colour.
  if (!InParameterList(dialog.parameter1) || !InParameterList(dialog.parameter2)) return false;
  s.dualPosition1 = dialog.parameter1;
  s.dualPosition2 = dialog.parameter2;
  s.dualParam1 = kDualParameterOfPosition[dialog.parameter1];
  s.dualParam2 = kDualParameterOfPosition[dialog.parameter2];
  s.dualColor1 = dialog.colour1;
  s.dualColor2 = dialog.colour2;
  doc_.SetMiscInt("DualParam1", s.dualPosition1, true);
  doc_.SetMiscInt("DualParam2", s.dualPosition2, true);
  doc_.SetMiscInt("DualColor1", s.dualColor1, true);
  doc_.SetMiscInt("DualColor2", s.dualColor2, true);
  Repaint();
  return true;
}

}  // namespace galv
