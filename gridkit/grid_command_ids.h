#pragma once
// The command ids the table views handle (menu items and tool-bar buttons).

namespace galv::grid_commands {

// The row commands of the editable views.
inline constexpr unsigned kAppendRow = 32884;
inline constexpr unsigned kInsertRows = 32885;
inline constexpr unsigned kDeleteRows = 32887;
// Every table view.
inline constexpr unsigned kColumns = 32888;
inline constexpr unsigned kZoomIn = 32889;
inline constexpr unsigned kZoomOut = 32890;
inline constexpr unsigned kZoom100 = 32891;
inline constexpr unsigned kFreezeColumns = 32892;
inline constexpr unsigned kUnfreezeColumns = 32893;
// The status pane that shows the results are out of date.
inline constexpr unsigned kIndicatorModified = 33003;
// The framework's commands.
inline constexpr unsigned kPageSetup = 57605;
inline constexpr unsigned kPrint = 57607;
inline constexpr unsigned kPrintPreview = 57609;
inline constexpr unsigned kEditCopy = 57634;
inline constexpr unsigned kEditFind = 57636;
inline constexpr unsigned kEditPaste = 57637;
inline constexpr unsigned kEditReplace = 57641;
inline constexpr unsigned kEditUndo = 57643;
inline constexpr unsigned kEditRedo = 57644;

}  // namespace galv::grid_commands
