// The DXF-settings and grid-settings lines of a legacy text model: named settings stored with
// the fields' texts.
#include <array>
#include <string_view>

#include "importers/text_model_sections.h"

namespace galv {

namespace {

constexpr std::array<std::string_view, 2> kDxfIntegerItems = {"DXFImported", "DXFScalingFactor"};
constexpr std::array<std::string_view, 3> kDxfSlideItems = {"DXFSlideX", "DXFSlideY",
                                                            "DXFSlideZ"};
constexpr std::array<std::string_view, 10> kGridItems = {
    "ShowXGridlines", "ShowYGridlines", "XGridSpacing", "XGridOrigin",    "YGridSpacing",
    "YGridOrigin",    "ShowZGridlines", "ZGridSpacing", "ZGridOrigin",    "SnapToGrid",
};

// Adds each field of the list to the model's settings.
void AddSettings(TextFieldList& fields, std::vector<TextSetting>& settings) {
  for (std::size_t i = 0; i < fields.names.size(); ++i)
    settings.push_back({std::move(fields.names[i]), std::move(fields.values[i])});
}

}  // namespace

bool TextModelSections::ReadDxfSettings() {
  std::string_view line;
  if (!NextLine(TextSection::kDxfSettings, line)) return false;
  TextRecordLine record(line);
  TextFieldList fields;
  for (std::string_view name : kDxfIntegerItems) record.PassInt(fields, name, 0, 10001);
  for (std::string_view name : kDxfSlideItems) record.PassDouble(fields, name, -1e9, 1e9);
  NoteRecord(TextSection::kDxfSettings, record, lines_.LineNumber());
  AddSettings(fields, model_.settings);
  return true;
}

bool TextModelSections::ReadGridSettings() {
  std::string_view line;
  if (!NextLine(TextSection::kGridSettings, line)) return false;
  TextRecordLine record(line);
  TextFieldList fields;
  for (std::string_view name : kGridItems) record.PassInt(fields, name, 0, 10001);
  NoteRecord(TextSection::kGridSettings, record, lines_.LineNumber());
  AddSettings(fields, model_.settings);
  return true;
}

}  // namespace galv
