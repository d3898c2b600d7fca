#pragma once
// The template dialogs the document runs through the dialog seam (platform/host/dialogs.h): the
// title of a new template and the choice of a template. (The template dialog itself is
// CTemplateDataDlgData, IDD_TEMPLATE_DATA, in modeldb/template_dialog_data.h.)
#include <string>

#include "modeldb/text_grid.h"

namespace galv {

inline constexpr unsigned IDD_TEMPLATE_TITLE = 295;   // TemplateTitleDialogData
inline constexpr unsigned IDD_SELECT_TEMPLATE = 950;  // SelectTemplateDialogData

// The title of a new template; empty allowed (the document then keeps its own).
struct TemplateTitleDialogData {
  std::string title;
};

// The choice of a template from a grid of every template (TemplateGridColumn, rows from 1 in the
// templates' row order), with a count the caller passes in and reads back (0: the count field is
// not shown).
struct SelectTemplateDialogData {
  TextGrid grid;
  int units = 0;  // 1 metric, 0 imperial
  int count = 0;
  int result = -1;  // the chosen template's id; below 1 for none
};

}  // namespace galv
