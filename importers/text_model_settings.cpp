// The DXF-settings and grid-settings lines of a legacy text model: named settings stored with
// the fields' texts (a text beyond what a setting holds: the number it gave).
#include <array>
#include <string_view>

#include "importers/text_model_sections.h"

namespace galv {

namespace {

// Turns one line of the file into entries of model_.settings. Each section method gives
// ReadSettingsLine a function that passes the line's fields, one after another, into a local list,
// and the list is then moved onto the model's. The name tables below fix both the order in which
// fields are read and the names they are stored under, so moving a name in a table gives it
// another field's value.
constexpr std::array<std::string_view, 2> kDxfIntegerItems = {"DXFImported", "DXFScalingFactor"};
constexpr std::array<std::string_view, 3> kDxfSlideItems = {"DXFSlideX", "DXFSlideY", "DXFSlideZ"};
constexpr std::array<std::string_view, 10> kGridItems = {
    "ShowXGridlines", "ShowYGridlines", "XGridSpacing", "XGridOrigin", "YGridSpacing",
    "YGridOrigin",    "ShowZGridlines", "ZGridSpacing", "ZGridOrigin", "SnapToGrid",
};

}  // namespace

// A faulty record is counted and its settings are stored all the same. When no line is left,
// nothing is added and false stops the sections after it.
bool TextModelSections::ReadSettingsLine(TextSection section,
                                         void (*read)(TextRecordLine&, TextFieldList&)) {
  std::string_view line;
  if (!NextLine(section, line)) return false;
  TextRecordLine record(line);
  TextFieldList fields;
  read(record, fields);
  NoteRecord(section, record, lines_.LineNumber());
  for (std::size_t i = 0; i < fields.names.size(); ++i)
    model_.settings.push_back({std::move(fields.names[i]), std::move(fields.values[i])});
  return true;
}

bool TextModelSections::ReadDxfSettings() {
  // The parameter is a plain function pointer, so the lambda must capture nothing; it can use the
  // name tables because they are namespace constants.
  return ReadSettingsLine(TextSection::kDxfSettings,
                          [](TextRecordLine& record, TextFieldList& fields) {
                            for (std::string_view name : kDxfIntegerItems)
                              record.PassInt(fields, name, 0, 10001, 0, FieldColumn::kText);
                            for (std::string_view name : kDxfSlideItems)
                              record.PassDouble(fields, name, -1e9, 1e9, 0, FieldColumn::kText);
                          });
}

bool TextModelSections::ReadGridSettings() {
  return ReadSettingsLine(TextSection::kGridSettings,
                          [](TextRecordLine& record, TextFieldList& fields) {
                            for (std::string_view name : kGridItems)
                              record.PassInt(fields, name, 0, 10001, 0, FieldColumn::kText);
                          });
}

}  // namespace galv
