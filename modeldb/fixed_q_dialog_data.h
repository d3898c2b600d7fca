#pragma once
// The data of the fixed-quantity dialog as plain values: what the fixed-quantity table fills in
// before the dialog runs and what the document reads back.
#include <cstdint>
#include <string>

namespace galv {

// The dialog's resource id, and its answer after the user confirmed deleting the row.
inline constexpr unsigned IDD_FIXED_QUANTITY = 131;
inline constexpr int kFixedQDialogDeleted = 1010;

struct FixedQDialogData {
  // Edited by the user.
  int irOption = 0;  // the IR option: nonzero when set
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::string description;     // at most 50 characters
  double fixedQuantity = 0.0;  // 0.1 to 10000

  // Results of the last run, shown as texts ("N/A" where they do not apply).
  std::string boosterPressure;
  std::string regulatorResistance;
  std::string totalResistance;
  std::string branchResistance;
  std::string orificeArea;
  std::string operatingCost;

  int existingRecord = 0;  // 0 a new fixed quantity, 1 an existing one (may be deleted)
  int units = 0;           // 1 metric, 0 imperial
};

}  // namespace galv
