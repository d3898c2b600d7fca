#pragma once
// The dialogs the document's commands run themselves, as plain data (the dialog seam,
// platform/host/dialogs.h): the K-factor and R-per-L selection, the show-parameter option, the
// comments and the shock-loss calculator. The auto-length and area-entry options are the branch
// operations' (document/model_dialog_data.h), whose data the show-parameter option shares; the
// contaminant dialog's data is the contaminant table's (modeldb/contaminant_dialog_data.h).
#include <string>

#include "document/model_dialog_data.h"
#include "modeldb/text_grid.h"

namespace galv {

inline constexpr unsigned IDD_SELECT_KFACTOR = 121;    // SelectKFactorDialogData
inline constexpr unsigned IDD_CONTAMINANT = 129;       // ContaminantDialogData
inline constexpr unsigned IDD_EDIT_COMMENTS = 137;     // CommentsDialogData
inline constexpr unsigned IDD_SHOW_PARAMETER = 177;    // OptionSwitchDialogData
inline constexpr unsigned IDD_CALC_SHOCK_LOSS = 1578;  // ShockLossDialogData

// The library of K factors, or of resistances per length, in a grid the user may edit (rows
// from 1: column 1 the value, column 2 its description); after OK the grid is the new library
// and result the value text of the row chosen (empty for none).
struct SelectKFactorDialogData {
  int units = 0;      // 1 metric, 0 imperial
  int rPerLMode = 0;  // 1: the R-per-L library
  int chosen = 0;     // set by OK
  std::string result;
  TextGrid grid;
};

struct CommentsDialogData {
  std::string text;
};

// The shock-loss factor of a branch (0 to 20).
struct ShockLossDialogData {
  double factor = 0.0;
};

}  // namespace galv
