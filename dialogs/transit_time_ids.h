#pragma once
// The control ids of the transit-time dialogs (IDD_TRANSIT_TIME 19107, IDD_JUNCTIONS_NOT_FOUND
// 19108, IDD_SEQUENCE_LISTS 19109), shared by their layouts and their forms.

namespace galv {

namespace transit_ids {
inline constexpr unsigned kCancel = 2;
inline constexpr unsigned kComment = 1057;
inline constexpr unsigned kSequenceLists = 1081;  // button: the library of sequences
inline constexpr unsigned kAdd = 1082;
inline constexpr unsigned kEntryMode = 1106;
inline constexpr unsigned kResultsGrid = 1107;
inline constexpr unsigned kLibrary = 1108;  // list of the stored sequences
inline constexpr unsigned kDelete = 1109;
inline constexpr unsigned kSequence = 1136;
inline constexpr unsigned kCalculate = 1138;
inline constexpr unsigned kTotalTime = 1139;
inline constexpr unsigned kTakeOver = 1140;
inline constexpr unsigned kMissingJunctions = 1141;
}  // namespace transit_ids

}  // namespace galv
