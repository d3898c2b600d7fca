#pragma once
// A legacy text model as read from its file, before anything is written into a model: one list
// of records per section, in file order, with what the model's tables need of each.
//
// A record that becomes a table row is kept as the name/value list its tables take (column names
// without brackets, value texts). A value is the field's text as the file gives it, converted to
// UTF-8, not the number the reader made of it: the table's column reads the text its own way (a
// length written 3.7 in an integer field stays 3.7 in the Double column). A name is absent where
// the file's version has no such field, so that the column keeps its table default. Values the
// import itself decides with (junction numbers, fixed quantities, fan curve point counts, group
// numbers, label fields) are kept as numbers beside the list.
//
// References between sections are positions in these lists: a fan names the branch it sits on,
// a junction and a label the group they belong to. The writer turns them into the identifiers
// the tables hand out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modeldb/junction_constants.h"
#include "modeldb/label_record.h"

namespace galv {

// The model's limits that the reader keeps to.
inline constexpr int kTextModelMaxBranches = 10000;
inline constexpr int kTextModelMaxJunctions = MAX_JUNCTIONS;
inline constexpr int kTextModelMaxFans = 600;
inline constexpr std::int32_t kTextModelMaxJunctionNumber = MAX_JUNCTION_NUMBER;
// The entries kept of the resistance-per-length and of the K-factor list, each: far more than the
// dialogs that offer them are ever given.
inline constexpr int kTextModelMaxListEntries = 1000;

// The versions a text model may carry.
inline constexpr int kTextModelFirstVersion = 1001;
inline constexpr int kTextModelLastVersion = 1100;

struct TextFieldList {
  std::vector<std::string> names;
  std::vector<std::string> values;

  void Add(std::string_view name, std::string value) {
    names.emplace_back(name);
    values.push_back(std::move(value));
  }
  // The value given under that name, or null.
  const std::string* Find(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return &values[i];
    return nullptr;
  }
};

// The [ModelInfo] row: "Title", "Comments", "Reference Junction", "Units", "Avg Fan
// Efficiency", "Cost of Power" and "Avg Air Density".
struct TextModelHeader {
  TextFieldList fields;
  int units = 0;  // the units line's number: 1 metric, 0 imperial
};

struct TextJunction {
  TextFieldList fields;  // "Junction Number", "X Coord", "Y Coord", "GroupID", "Z Coord"
  std::int32_t number = 0;
  int group = -1;  // position in TextModel::groups; -1: the model's default group
  long line = 0;
};

struct TextBranch {
  // The [BranchData] columns, the contaminant row's "Emission Rate", and for a fixed quantity
  // "Fixed Quantity", "IR" and "Flag" for the fixed-quantity row and the branch's flag.
  TextFieldList fields;
  std::int32_t row = 0;           // the record's number in the file, from 1
  bool hasFixedQuantity = false;  // a fixed-quantity row follows the branch
  long line = 0;
};

struct TextCurvePoint {
  TextFieldList fields;  // "Quantity", "Pressure", "Description"
};

struct TextFanCurve {
  std::string comments;
  std::string setting;
  std::string name;
  std::vector<TextCurvePoint> points;
};

struct TextFan {
  TextFieldList fields;  // "From", "To", "Fan Pressure", "Fans in Parallel", "Fans in Series",
                         // "Description"
  std::int32_t row = 0;  // the record's number in the file, from 1 (every fan record counted)
  int branch = -1;       // position in TextModel::branches; -1: no branch joins its junctions,
                         // no fan row (its curve is still stored, attached to no fan)
  std::optional<TextFanCurve> curve;
  long line = 0;
};

struct TextGroup {
  TextFieldList fields;  // "Group Number", "Default ZCoord", "Status", "Group Name"
  std::int32_t number = 0;
};

struct TextLabel {
  std::int32_t x = 0;
  std::int32_t y = 0;
  int group = -1;         // position in TextModel::groups; -1: no group (0)
  std::int32_t view = 0;  // 0, -1 or -2 for a label of no group
  std::int32_t colour = 0;
  LogFont font;  // a face name of at most LogFont::kFaceNameLength characters
  std::string text;
};

// A [MiscData] item.
struct TextSetting {
  std::string name;
  std::string value;
  bool operator==(const TextSetting&) const = default;
};

// The parameters of the colour ranges, in the order the display block gives their maxima (the
// names of their [ColorRanges] rows).
inline constexpr std::array<std::string_view, 7> kTextColourRangeParameters = {
    "Pressure Drop",   "Quantity",          "Air Power Loss", "Operating Cost",
    "Gas Flow Result", "Gas Concentration", "Resistance",
};

// What the display block changes in one parameter's six ranges; an empty entry keeps the new
// model's value.
struct TextColourRanges {
  std::array<std::optional<double>, 5> maxima;  // the sixth maximum is never changed
  std::array<std::optional<int>, 6> colours;    // colour-table indices
};

// A row of the resistance-per-length or K-factor list.
struct TextListEntry {
  double value = 0.0;
  std::string description;
  bool operator==(const TextListEntry&) const = default;
};

struct TextDisplaySettings {
  // [MiscData] items stored as whole numbers, in the order the block gives them.
  std::vector<std::pair<std::string, int>> items;
  std::vector<TextListEntry> resistancesPerLength;
  std::vector<TextListEntry> kFactors;
  std::array<TextColourRanges, 7> colourRanges;         // by kTextColourRangeParameters
  std::array<std::optional<int>, 5> branchCodeColours;  // codes 0 to 4
};

struct TextModel {
  int version = 0;           // as the sections were read (a site file's 1003 reads as 1002)
  bool siteVariant = false;  // a ".okv" file
  TextModelHeader header;
  std::vector<TextJunction> junctions;
  std::vector<TextBranch> branches;
  std::vector<TextFan> fans;
  // From version 1004. Empty: the model keeps its own groups.
  std::vector<TextGroup> groups;
  int defaultGroup = -1;  // position in groups
  std::vector<TextLabel> labels;
  std::optional<LogFont> labelDefault;
  // The DXF and grid settings, with the fields' texts.
  std::vector<TextSetting> settings;
  TextDisplaySettings display;
};

}  // namespace galv
