#pragma once
// The data of the transit-time dialogs as plain values, by the resource ids the dialog seam
// (platform/host/dialogs.h) opens them with: the transit-time dialog, the library of stored
// sequences it opens, and the list of the numbers of a path that are no junction. The
// calculation behind the transit-time dialog is in transit_time.h.
//
// Tests: tests/network/transit_time_test.cpp, tests/document/transit_time_doc_test.cpp.
#include <string>
#include <vector>

namespace galv {

// The missing-junctions dialog: the numbers of a path that are no junction, joined by commas.
inline constexpr unsigned IDD_JUNCTIONS_NOT_FOUND = 19108;
struct JunctionsNotFoundDialogData {
  std::string junctions;
};

class ITransitTimeModel;  // transit_time.h

// The transit-time dialog: the current sequence with its comment and the entry-mode switch, the
// calculation over the model behind its calculate button, and the library of stored sequences
// (two lists of the same length: entry i of both describes one stored sequence).
inline constexpr unsigned IDD_TRANSIT_TIME = 19107;
inline constexpr int kTransitCommentLength = 50;
inline constexpr int kTransitSequenceLength = 255;
struct TransitTimeDialogData {
  int entryMode = 0;                   // 1: the transit-time entry mode is on
  std::string comment;                 // at most kTransitCommentLength characters
  std::string sequence;                // at most kTransitSequenceLength: the junction list
  int units = 0;                       // 1 metric, 0 imperial
  ITransitTimeModel* model = nullptr;  // what the calculation reads; null: nothing to calculate
  std::vector<std::string> lists;
  std::vector<std::string> comments;
};

// The library of stored sequences, opened from the transit-time dialog on copies of its
// current sequence, comment and library.
inline constexpr unsigned IDD_SEQUENCE_LISTS = 19109;
struct SequenceListDialogData {
  std::string comment;
  std::string sequence;
  std::vector<std::string> lists;
  std::vector<std::string> comments;
};

}  // namespace galv
