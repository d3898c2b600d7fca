#pragma once
// The transit-time sequences of the model document: the stored sequences ([OKARTTSequenceLists])
// and the current one with its comment and entry mode (settings), the transit-time dialog over
// them, and the branch data and flows the dialog's calculation reads (network/transit_time.h).
// Reached as doc.TransitTimes() (model_document.h); the sequence table's recordset is the
// tables' (Tables().GetOKARSequenceListSet).
//
// Defined in areas/transit_time_area.cpp.
// Tests: tests/document/transit_time_doc_test.cpp, tests/document/model_lists_test.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace galv {

class CGalvwinDoc;
class CTTCalc;

class TransitTimeArea {
 public:
  explicit TransitTimeArea(CGalvwinDoc& doc) : doc_(doc) {}
  TransitTimeArea(const TransitTimeArea&) = delete;
  TransitTimeArea& operator=(const TransitTimeArea&) = delete;

  // Creates the sequence-list table; false when it exists already or could not be made.
  bool CreateOKARSequenceListsTable();
  // Area and length of the branch (each left as it is when the branch is not found) and its
  // quantity from the last run: 1, or 2 when the branch has no simulation result.
  int GetBranchFlowData(std::int32_t branchId, CTTCalc* calc);
  // The transit-time command: the dialog (IDD_TRANSIT_TIME) over the current sequence, its
  // comment and the entry mode (the three settings are added with their defaults, empty, empty
  // and "0", when missing, even when the dialog is then cancelled) and the stored sequences. The
  // dialog's calculation reads this model. After OK one batch, without undo: the sequence and
  // its comment are written where they differ (CHANGE_TT_SEQUENCE when either was), the entry
  // mode likewise (CHANGE_TT_ENTRY_MODE), and the library of sequences is rewritten whole
  // (CHANGE_TT_SEQUENCE_LISTS whenever it deleted or wrote a row, so also for an unchanged
  // library that holds sequences). Cancel stores nothing more. True when a change was recorded.
  bool OnTransitTime();
  // The same, the dialog seeded with the path the branches make (the schematic's selection):
  // its junction list in the direction the air runs (by the last simulation's quantities), the
  // comment empty. Branches that make no single path, or a path too long for the sequence, are
  // told in a message and the dialog opens on the stored sequence; no branches: as above.
  bool OnTransitTime(const std::vector<std::int32_t>& branches);
  // Commands 19117 and 19217.
  void OnTransitTimeCmd();
  // Whether the transit-time entry mode is on: the setting "TTEntryMode" exists and is exactly
  // "1" ("01" or " 1" count as off). Only reads: a missing setting is not added.
  bool GetTTEntryMode();

 private:
  // The junction list of the path the branches make, or nothing (said in a message).
  std::optional<std::string> TransitSequenceOfBranches(const std::vector<std::int32_t>& branches);
  // The dialog, opened on the seed in place of the stored sequence when there is one.
  bool RunTransitTime(const std::optional<std::string>& seed);

  // The whole document: it creates the sequence table in the database.
  CGalvwinDoc& doc_;
};

}  // namespace galv
