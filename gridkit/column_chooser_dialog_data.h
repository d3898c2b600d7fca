#pragma once
// The data of the two column chooser dialogs, as the callers hand them through the dialog seam
// (platform/host/dialogs.h): dialog 153 chooses and orders the shown columns of a grid, dialog
// 163 the fields a branch template applies. The rules of their lists are in column_chooser.h.
//
// Cases: tests/tableviews/column_chooser_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

// Dialog 153. The caller fills names and captions pairwise in column order; after OK the two
// name lists hold the dialog's choice, the shown ones in their new order.
struct ColumnsDialogData {
  std::vector<std::string> hiddenNames;
  std::vector<std::string> shownNames;
  std::vector<std::string> hiddenCaptions;
  std::vector<std::string> shownCaptions;
};

// Dialog 163. Each caption's key is the index of its field in the flag table. OK answers the
// OR of the flags of the active fields, as its low and high halves.
struct ActiveColumnsDialogData {
  std::vector<std::string> inactiveCaptions;
  std::vector<std::string> activeCaptions;
  std::vector<std::uint16_t> inactiveKeys;
  std::vector<std::uint16_t> activeKeys;
  std::vector<std::uint64_t> flagTable;
  std::uint32_t maskLow = 0;
  std::uint32_t maskHigh = 0;
};

}  // namespace galv
