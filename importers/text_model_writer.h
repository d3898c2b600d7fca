#pragma once
// Writes a legacy text model, as TextModelReader made it, into the tables of a document's new
// model through their recordsets, in an order in which every row finds the rows it refers to:
// the model information, the groups, the junctions, the branches with their contaminant and
// fixed-quantity rows (their ends create the junctions the file does not list), the fans with
// their curves, the labels, the settings and the display block. The model is new: nothing is
// recorded for undo and no change batch is opened; the caller holds one transaction around it.
//
// Not written yet, for want of their tables' recordsets: the groups (so a junction keeps the
// group number the file gives it), the labels and the default label, and of the display block
// the resistance-per-length and K-factor lists, the colour ranges and the branch-code colours.
// Each has its step below, to be filled in as the tables arrive.
// Cases: tests/importers/text_model_writer_test.cpp.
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
  // Replaces the new model's groups by the file's, when it has any, and fills groupIds_.
  bool WriteGroups(const TextModel& model);
  bool WriteJunctions(const TextModel& model);
  bool WriteBranches(const TextModel& model);
  bool WriteFans(const TextModel& model);
  bool WriteLabels(const TextModel& model);
  void WriteSettings(const TextModel& model);
  // The display block's named settings, lists, colour ranges and branch-code colours.
  bool WriteDisplay(const TextDisplaySettings& display);

  CGalvwinDoc& doc_;
  std::vector<std::int32_t> groupIds_;   // the new identifier of each of the file's groups
  std::vector<std::int32_t> branchIds_;  // the new identifier of each branch
};

}  // namespace galv
