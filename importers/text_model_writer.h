#pragma once
// Writes a legacy text model, as ReadTextModel made it, into the tables of a document's new
// model through their recordsets, in an order in which every row finds the rows it refers to:
//  1. the model information;
//  2. the file's groups in place of the new model's (when the file lists any), the default
//     group marked, and the document's group lists pushed, so that junctions made for branch
//     ends go to the default group;
//  3. the junctions, each in its group (the default group when the file does not list it);
//  4. the branches with their contaminant and fixed-quantity rows; their ends join junctions,
//     created where the file lists none;
//  5. the fans on their branches, the curves with their point tables;
//  6. the labels and the default label font;
//  7. the DXF and grid settings; the display block's settings, value libraries, colour ranges
//     and branch-code colours;
//  8. the group lists pushed again: every branch gets the default group.
// The model is new: nothing is recorded for undo; the caller holds one transaction around it.
// Cases: tests/importers/text_import_test.cpp.
#include <cstdint>
#include <vector>

#include "importers/text_model.h"

namespace galv {

class CGalvwinDoc;

class TextModelWriter {
 public:
  explicit TextModelWriter(CGalvwinDoc& doc) : doc_(doc) {}

  // False when a table could not be opened (its failure was shown); database failures pass
  // as CDaoException.
  bool Write(const TextModel& model);

 private:
  bool WriteHeader(const TextModelHeader& header);
  bool WriteGroups(const TextModel& model);
  bool WriteJunctions(const TextModel& model);
  bool WriteBranches(const TextModel& model);
  bool WriteFans(const TextModel& model);
  bool WriteLabels(const TextModel& model);
  void WriteSettings(const TextModel& model);
  bool WriteDisplay(const TextDisplaySettings& display);
  bool WriteColourRanges(const TextDisplaySettings& display);
  // The new identifier of a group of the file; 0 (no group) for -1.
  std::int32_t GroupId(int group) const;

  CGalvwinDoc& doc_;
  std::vector<std::int32_t> groupIds_;   // the new identifier of each of the file's groups
  std::vector<std::int32_t> branchIds_;  // the new identifier of each branch
};

}  // namespace galv
