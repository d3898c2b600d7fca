#pragma once
// The data of the template dialog: what the template table fills in, what the dialog shows and
// the user changes, and what the table reads back after OK. A plain object: the dialog window
// exchanges its controls with it. What it shares with the branch data dialog is
// AirwayDialogData's; of that, the pressure drop, quantity, equivalent length and surface state
// are only shown.
#include <cstdint>
#include <string>

#include "modeldb/airway_dialog_data.h"

namespace galv {

// The dialog's resource id for the dialog seam.
inline constexpr unsigned IDD_TEMPLATE_DATA = 1982;

struct CTemplateDataDlgData : AirwayDialogData {
  // The template.
  std::int32_t templateID = -1;
  std::string templateName;
  std::int32_t apply = 0;   // the low half of the apply mask
  std::int32_t apply2 = 0;  // the high half
  int autoRibHeight = 0;
  int displayParameter = 1;
};

}  // namespace galv
