#pragma once
// The random edits of the undo/redo property test: a small starting model and a table of
// operations, each a small function that picks its rows and values from the random generator,
// makes one edit through the document's own operation (answering the dialogs it opens as a user
// would) and says what it did. Add an operation to the table when the document gains an edit.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "document/galvwin_doc.h"
#include "tests/document/user_edits.h"

namespace galv::test {

// What an operation works with: the open model, the seed's generator, and the log of what was
// done (printed when the property fails, so that a seed can be followed by hand).
struct PropertyRun {
  CGalvwinDoc& doc;
  std::mt19937& random;
  std::vector<std::string> log;

  // A number in [low, high].
  int Pick(int low, int high);
  // One of the values a query gives (its first column), or 0 when it gives none.
  std::int32_t PickKey(const std::string& sql);
  // Logs what the operation is about to do.
  void Note(const std::string& what) { log.push_back(what); }
  // The text of a number with many digits, so that an undo that rounds shows.
  std::string NumberText();
  // The grid rows of a random curve of two to four points.
  CurveRows RandomPoints();
};

// The tables an edit that keeps no undo action may change: no undo gives them back.
using UnrecordedTables = std::vector<const char*>;
// The lists of the groups and branch codes.
inline const UnrecordedTables kListTables = {"GroupData", "BranchCodes"};

struct PropertyOperation {
  const char* name;
  // Makes the edit; false when the model offers nothing to make it on.
  bool (*run)(PropertyRun& run);
  // The edit is kept on the undo stack. An edit that is not (the groups, the branch codes, a
  // fan's cell, a fire source added or edited) changes only the tables named below, which no
  // undo gives back.
  bool undoable = true;
  UnrecordedTables unrecorded = kListTables;
  // The edit cannot be undone and empties both stacks (a junction joined into another, a branch
  // reversed, a unit conversion): the history starts again from the model it leaves.
  bool clearsHistory = false;
  // Tables that the undo of the edit gives back only in part (a contaminant's cell: the column
  // typed into comes back, the one derived from it does not): from the edit on, the model is
  // compared without them.
  UnrecordedTables partlyUndone = {};
};

// The queries the operations pick their rows with.
inline constexpr const char* kBranchKeys = "SELECT BranchID FROM BranchData ORDER BY BranchID";
inline constexpr const char* kFreeBranchKeys =
    "SELECT BranchID FROM BranchData WHERE (Flag & 3) = 0 ORDER BY BranchID";
inline constexpr const char* kJunctionNumbers =
    "SELECT [Junction Number] FROM JunctionData ORDER BY 1";
inline constexpr const char* kFanKeys = "SELECT FanID FROM FanData ORDER BY FanID";
inline constexpr const char* kFixedQKeys = "SELECT FixedQID FROM FixedQData ORDER BY FixedQID";

// Every edit of the document: the branch, junction, fan, curve, fixed-quantity, template, label,
// contaminant, fire-source and model-information operations, the switch of the unit system, and
// the group and branch-code dialogs (undo_property_*_ops.h).
const std::vector<PropertyOperation>& PropertyOperations();

// Builds the starting model in the open document: a small network with fans (one with a curve),
// a fixed quantity, shock losses, a branch end at a number no junction has, texts left NULL as
// old files have them, two templates, a label in the default label font and a second group.
// Clears the undo history.
void BuildPropertyModel(CGalvwinDoc& doc);

}  // namespace galv::test
