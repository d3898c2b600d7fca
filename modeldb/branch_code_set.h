#pragma once
// The branch codes table ([BranchCodes]): a model's eight codes, each with its number ([CodeID],
// what branches store), its position in every list and in the dialog grid ([Order], 0 to 7), a
// name, a colour (an index into the application's colour table) and the mark of the default
// code, which new branches get. The document hands names and numbers to the branch and template
// tables as their code lists; the Branch Codes dialog edits every code through a grid.
//
// Tests: tests/modeldb/branch_code_set_test.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "modeldb/branch_code_lists.h"
#include "modeldb/model_recordset.h"
#include "modeldb/text_grid.h"

namespace galv {

// The columns of the Branch Codes dialog grid (row = [Order] + 1).
enum BranchCodeGridColumn : int {
  CODE_GRID_NAME = 1,
  CODE_GRID_COLOR = 2,         // the colour's name
  CODE_GRID_COLOR_CHOICE = 3,  // the same text in every row (string 719)
  CODE_GRID_CODE = 4,          // the CodeID
};

class CBranchCodeSet : public CModelRecordset {
 public:
  explicit CBranchCodeSet(CDaoDatabase* pDatabase);

  // The eight codes of a new model: CodeID = [Order] = 0..7, their default names, colour 0,
  // code 0 the default. 1.
  int CreateDefaultCodes();
  // Makes the code current; true at once when it is current already.
  bool FindCode(std::uint8_t code);
  // The code's name; empty when no code has that number.
  std::string GetCodeName(std::uint8_t code);
  // Stores the code's colour when the code exists (also when unchanged). 1.
  int SetCodeColor(std::uint8_t code, std::uint8_t color);
  // The CodeIDs and colours by [Order] (eight each, zero where no code has the position). 1.
  int LoadColors(std::array<std::uint8_t, kBranchCodeCount>& codes,
                 std::array<std::uint8_t, kBranchCodeCount>& colors);
  // The names and CodeIDs by [Order] (eight each) and the default code (the last code marked
  // [IsDefault]; 0 when none is). 1.
  int LoadNamesAndCodes(BranchCodeListsData& lists);

  // The dialog grid: row [Order] + 1 of every code (BranchCodeGridColumn), colour names from
  // colorName; defaultCode := the CodeID marked [IsDefault]. 1.
  int FillDialog(TextGrid& grid, const std::function<std::string(int)>& colorName,
                 std::uint8_t& defaultCode);
  // Writes the grid back, rows 1 to its row count: the code of column CODE_GRID_CODE (rows of no
  // known code are skipped) gets [Order] := row - 1, the name, the colour (colorIndex of the
  // colour's name) and [IsDefault] := (the code is defaultCode); a row is stored only when one
  // of them differs. Codes are never added or deleted here. Answers whether a row was stored.
  bool UpdateFromDialog(const TextGrid& grid, std::uint8_t defaultCode,
                        const std::function<int(const std::string&)>& colorIndex);

  // ==== The record (exchange order) ============================================================
  std::uint8_t m_byCodeID = 0;
  std::uint8_t m_byOrder = 0;
  std::string m_strCodeName;
  std::uint8_t m_byColor = 0;
  bool m_bIsDefault = false;

 private:
  // The position of the current code in the lists; empty for an [Order] outside 0 to 7.
  std::optional<size_t> ListPosition() const;
};

}  // namespace galv
