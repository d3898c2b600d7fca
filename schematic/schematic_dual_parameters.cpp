// The schematic view's Display > Two Parameters. Each branch then shows two values at once, each
// in a colour of its own (the paint draws the first above the branch's middle, the second below
// it). The dialog names the two parameters by their positions in its list and the colours by
// their indices in the colour table; the model keeps both positions and both indices.
#include "schematic/schematic_display_options.h"

#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "networkviews/branch_values.h"
#include "schematic/colour_dialog_forms.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/schematic_window_host.h"

namespace galv {

namespace {

// The command's second id (a tool-bar button of the same command).
constexpr unsigned kDualParametersAlternate = 33097;

bool IsDualParameterCommand(unsigned id) {
  return id == ID_SHOW_DUAL_PARAMETERS || id == kDualParametersAlternate;
}

// The four settings of the command: the item, the dialog's field, the view's setting.
struct DualItem {
  const char* name;
  int DualParametersDialogData::*field;
  int SchematicSettings::*setting;
};
constexpr DualItem kDualItems[] = {
    {"DualParam1", &DualParametersDialogData::parameter1, &SchematicSettings::dualPosition1},
    {"DualParam2", &DualParametersDialogData::parameter2, &SchematicSettings::dualPosition2},
    {"DualColor1", &DualParametersDialogData::colour1, &SchematicSettings::dualColor1},
    {"DualColor2", &DualParametersDialogData::colour2, &SchematicSettings::dualColor2},
};

bool InParameterList(int position) {
  return position > 0 && position < static_cast<int>(kDualParameterOfPosition.size());
}

}  // namespace

bool SchematicDisplayOptions::OnDualParameterCommand(unsigned id) {
  if (!IsDualParameterCommand(id)) return false;
  if (EditDualParameters()) SetCurrentParam(ParamDual);
  return true;
}

bool SchematicDisplayOptions::OnUpdateDualParameterCommand(unsigned id,
                                                           SchematicCommandState& state) const {
  if (!IsDualParameterCommand(id)) return false;
  state.checked = view_.Settings().currentParam == ParamDual;
  return true;
}

bool SchematicDisplayOptions::EditDualParameters() {
  DualParametersDialogData dialog;
  dialog.names = ColorTableNames();
  // A setting the model lacks is added with the view's value as the dialog opens.
  for (const DualItem& item : kDualItems) {
    dialog.*item.field = view_.Settings().*item.setting;
    view_.Doc().GetMiscInt(item.name, dialog.*item.field, true);
  }
  if (DoModalDialog(IDD_DUAL_PARAMETERS, dialog) != IDOK) return false;
  // The dialog confirms only two different parameters of its list, each with a colour.
  if (!InParameterList(dialog.parameter1) || !InParameterList(dialog.parameter2)) return false;
  for (const DualItem& item : kDualItems) {
    view_.ChangeSettings().*item.setting = dialog.*item.field;
    view_.Doc().SetMiscInt(item.name, dialog.*item.field, true);
  }
  view_.ChangeSettings().dualParam1 = kDualParameterOfPosition[dialog.parameter1];
  view_.ChangeSettings().dualParam2 = kDualParameterOfPosition[dialog.parameter2];
  view_.Repaint();
  return true;
}

}  // namespace galv
