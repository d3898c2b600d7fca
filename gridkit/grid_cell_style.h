#pragma once
// The look and behaviour of one grid cell, described without any window type: its value, the
// control that edits it, read-only and enabled marks, alignment, text and background colours,
// the text's weight, the number format and a choice list. Every property is optional; a cell's
// style is composed from the grid's standard style, its column's style and its own, each set property of a later one replacing
// the earlier (ChangeStyle).
//
// Cases: tests/tableviews/grid_cell_style_test.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modeldb/cell_value.h"

namespace galv {

enum class GridControl {
  kEdit,        // typed text
  kStatic,      // shown only: never edited, skipped by the cursor keys
  kChoiceList,  // one of the texts of its choice list
};

enum class GridAlignment { kLeft, kCentre, kRight };

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kGreyText = 0x808080;
inline constexpr std::uint32_t kBlackText = 0x000000;

struct GridCellStyle {
  std::optional<std::string> value;
  std::optional<GridControl> control;
  // A read-only cell cannot be edited but the cursor keys stop on it.
  std::optional<bool> readOnly;
  std::optional<bool> enabled;
  std::optional<GridAlignment> alignment;
  std::optional<std::uint32_t> textColour;
  std::optional<std::uint32_t> backgroundColour;
  // Bold text (a default row, a marked entry).
  std::optional<bool> bold;
  // Numbers are shown with this many decimals ("%.*f").
  std::optional<int> decimals;
  // Joined cells of a row: above 1, the cell covers this many columns from itself on (its text
  // is drawn across them); 0 or below, the cell is covered by the one that many columns to its
  // left. 1 or unset: a cell of its own.
  std::optional<int> columnSpan;
  // The texts a choice cell offers; null when the style sets none.
  std::shared_ptr<const std::vector<std::string>> choices;
  // A choice cell whose editor takes typed text as well: the grid's validation decides on a
  // text the list does not hold (and says why it refuses one).
  std::optional<bool> typedChoice;
  // The numbers the cell's column holds (cell_value.h); unset: the cell takes any text its
  // check takes.
  std::optional<CellNumberLimit> numberLimit;

  // Takes over every property other sets.
  void ChangeStyle(const GridCellStyle& other);

  GridControl Control() const { return control.value_or(GridControl::kEdit); }
  bool IsStatic() const { return Control() == GridControl::kStatic; }
  bool IsReadOnly() const { return readOnly.value_or(false); }
  bool IsBold() const { return bold.value_or(false); }
  bool IsEnabled() const { return enabled.value_or(true); }
  // Enabled and not static: the cell takes part in editing (it may still be read-only).
  bool IsEditable() const { return IsEnabled() && !IsStatic(); }
  bool IsTypedChoice() const { return typedChoice.value_or(false); }
  // Whether a typed text may go into the cell: any text, or for a choice list one of its texts
  // (any text for a typed choice, which the grid's validation checks).
  bool AcceptsText(const std::string& text) const;
  // Whether a text that passed the cell's checks is a value its column holds: an entry of its
  // choice list, or a number within numberLimit (read as the store reads it, the C library's
  // prefix reading). False with the refusal's message otherwise: a number out of the column's
  // range is refused as the cell's own check refuses one, never left for the store to fail on.
  bool HoldsNumber(const std::string& text, std::string& message) const;

  // The text the grid shows: the value, and a number in a style with decimals in that form
  // (text that is no number is shown as it is).
  std::string DisplayText() const;
};

// The entry of a choice list that a typed text names: the same letters but for the case of the
// ASCII ones ("off" names "Off"); null when it names none.
const std::string* ChoiceNamed(const std::vector<std::string>& choices, const std::string& typed);

// A recordset's neutral cell in grid terms: its text as the value, a static control for a
// static cell, read-only for an empty one that does not apply, grey text for a dimmed one, the
// choice list for a choice cell, the numbers its column holds.
void ApplyCellValue(const CellValue& cell, GridCellStyle& style);

}  // namespace galv
