/*
 * Shows the colour ranges as an editable text grid and turns the cells back into numbers. The
 * constructor writes thresholds and colour names as text into the rows, which stay the single
 * store while the user edits. Validation guards what enters a cell and may rewrite it, cell styles
 * are worked out from the rows when asked for, and Read commits the open editor before it parses
 * the text. Colours are held as names in the cells and as positions in the dialog's data, with the
 * name list translating both ways.
 */
#include "schematic/color_ranges_grid.h"

#include <algorithm>
#include <memory>

#include "dialogs/dialog_form.h"
#include "gridkit/column_catalog.h"
#include "gridkit/grid_cell_style.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_dialog_strings.h"

namespace galv {

namespace {

// The sample's text stays readable on a dark colour.
std::uint32_t TextOn(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // The weights add up to 1000, so 128000 stands for a brightness of 128 on the scale of 0 to 255.
  // Pure red gives 255 * 299 = 76245 and gets white text; pure green gives 149685 and gets black.
  return r * 299 + g * 587 + b * 114 < 128000 ? 0xFFFFFF : 0x000000;
}

}  // namespace

// The title is kept as the column name because ValidateCellValue looks up the threshold's rules
// under it. Negative decimals are raised to 0 before they reach the formatting.
CColorRangesGrid::CColorRangesGrid(const ColorRangesDialogData& dialog,
                                   std::vector<std::string> colorNames,
                                   std::function<std::uint32_t(const std::string&)> colorOf)
    : CDialogGrid(rows, dialog.units),
      columnName_(dialog.title),
      decimals_(std::max(dialog.decimals, 0)),
      colorNames_(std::move(colorNames)),
      colorOf_(std::move(colorOf)) {
  GridCellStyle threshold;
  threshold.alignment = GridAlignment::kRight;
  threshold.decimals = decimals_;
  GridCellStyle colour;
  colour.control = GridControl::kChoiceList;
  colour.choices = std::make_shared<const std::vector<std::string>>(colorNames_);
  colour.typedChoice = true;
  GridCellStyle sample;
  sample.control = GridControl::kStatic;
  sample.readOnly = true;
  sample.bold = true;
  sample.alignment = GridAlignment::kCentre;
  SetColumns({{"Range", LoadResString(IDS_RANGE_HEADER_ROW), 6, {}},
              {"Threshold", LoadResString(IDS_RANGE_HEADER_THRESHOLD), 11, threshold},
              {"Color", LoadResString(IDS_RANGE_HEADER_COLOR), 15, colour},
              {"Sample", LoadResString(IDS_RANGE_HEADER_SAMPLE), 16, sample}});
  // A position outside the list shows the first name, and an empty list shows an empty text. As
  // Read goes by the name in the cell, such a position comes back from OK as 0.
  const auto nameOf = [this](int index) {
    return index >= 0 && index < static_cast<int>(colorNames_.size()) ? colorNames_[index]
           : colorNames_.empty()                                      ? std::string()
                                                                      : colorNames_[0];
  };
  // Grid rows count from 1 and the dialog's arrays from 0, hence the row - 1 here and in Read.
  for (int row = 1; row <= kRows; ++row) {
    rows.SetValue(row, kThresholdColumn, FormatFixed(dialog.thresholds[row - 1], decimals_));
    rows.SetValue(row, kColorColumn, nameOf(dialog.colours[row - 1]));
    rows.SetValue(row, kSampleColumn, "Sample");
  }
}

bool CColorRangesGrid::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (!CDialogGrid::GetCellStyle(row, name, style)) return false;
  if (name == "Sample") {
    // The colour is looked up from the row's present name at each request, so the sample needs no
    // update of its own when the colour cell changes.
    const std::uint32_t colour = colorOf_(rows.GetValue(row, kColorColumn));
    style.backgroundColour = colour;
    style.textColour = TextOn(colour);
  }
  return true;
}

bool CColorRangesGrid::ValidateCellValue(const std::string& name, std::string& text,
                                         std::string& message, int) {
  if (name == "Color") {
    // A colour of the list by its name, whatever its capitals; it is stored as the list writes
    // it.
    const std::string* found = ChoiceNamed(colorNames_, text);
    if (found == nullptr) {
      message = FormatString1(LoadResString(IDS_RANGE_COLOR_UNKNOWN), text);
      return false;
    }
    // The list's own spelling has to be stored, because Read compares names exactly and would take
    // another spelling for position 0.
    text = *found;
    return true;
  }
  if (name != "Threshold") return true;
  // Checked as a value of the catalogue's column named as the dialog's title: a title that
  // names no column takes any text, which OK reads by its leading number (0 without one).
  std::string checked = text;
  // The call leaves either the rewritten value or the message in its text argument, so it works on
  // a copy and the caller's text is untouched after a refusal.
  if (!ValidateColumnValue(columnName_, checked, GetUnits())) {
    message = std::move(checked);
    return false;
  }
  text = std::move(checked);
  return true;
}

bool CColorRangesGrid::Read(ColorRangesDialogData& dialog) {
  // An edit still open in a cell is not in the rows yet, so it is committed before they are read;
  // if that fails, the dialog's data stay as they were.
  if (!CommitCurrentCell()) return false;
  for (int row = 1; row <= kRows; ++row) {
    dialog.thresholds[row - 1] = Atof(rows.GetValue(row, kThresholdColumn));
    const std::string& name = rows.GetValue(row, kColorColumn);
    const auto found = std::find(colorNames_.begin(), colorNames_.end(), name);
    // A name that is not in the list, such as the empty text of an empty list, is read as position
    // 0.
    dialog.colours[row - 1] =
        found == colorNames_.end() ? 0 : static_cast<int>(found - colorNames_.begin());
  }
  return true;
}

}  // namespace galv
