// The group, label and label-default sections of a legacy text model.
#include <limits>
#include <string>
#include <unordered_map>

#include "importers/text_model_sections.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::int32_t kFontValueLimit = 10001;
// Longer than the face name a LogFont keeps, so that ReadFont can see an overlong name, cut it and
// note the cut.
constexpr std::size_t kFaceNameFieldLength = 100;
// The height and width every imported label font gets, whatever the file gives.
constexpr std::int32_t kLabelFontHeight = 8;
constexpr std::int32_t kLabelFontWidth = 0;

}  // namespace

// Fills the group list and picks the default group's position in it. ReadLabels looks its groups
// up in this list, so the groups have to be read first.
bool TextModelSections::ReadGroups() {
  constexpr TextSection kSection = TextSection::kGroups;
  long count = 0;
  if (!ReadCount(kSection, count)) return false;
  // Before version 1016 no line gives the default group's number: it is 1, and a note that no
  // group has it points at the line reached here.
  long defaultLine = lines_.LineNumber();
  std::string_view line;
  if (!NextLine(kSection, line)) return false;  // passed over
  std::int32_t defaultNumber = 1;
  if (Version() >= 1016) {
    if (!NextLine(kSection, line)) return false;
    defaultNumber = Atol(line);
    defaultLine = lines_.LineNumber();
  }
  // The loop breaks off instead of returning, so that the groups already read still get a default
  // below.
  bool complete = true;
  for (long i = 0; i < count; ++i) {
    if (!NextLine(kSection, line)) {
      complete = false;
      break;
    }
    TextRecordLine record(line);
    record.CheckLength(5, 47);
    TextGroup group;
    group.number = record.PassInt(group.fields, "Group Number", 0, 9999);
    const double lowestZ = record.UseInt(-kTextCoordinateLimit, kTextCoordinateLimit);
    const double highestZ = record.UseInt(-kTextCoordinateLimit, kTextCoordinateLimit);
    // The midpoint of the two heights, worked out in doubles to keep a half: 100 and 251 give
    // "175.500000".
    group.fields.Add("Default ZCoord", StringPrintf("%f", (lowestZ + highestZ) * 0.5));
    record.PassInt(group.fields, "Status", 0, std::numeric_limits<std::int32_t>::max(), 0,
                   FieldColumn::kByte);
    record.PassString(group.fields, "Group Name", 100);
    NoteRecord(kSection, record, lines_.LineNumber());
    model_.groups.push_back(std::move(group));
  }
  // The groups read, also when the file ended among them, have a default.
  if (model_.groups.empty()) return complete;
  // Stops at the first match, so of several groups with the default number the earliest in the
  // file wins.
  for (std::size_t i = 0; i < model_.groups.size() && model_.defaultGroup < 0; ++i)
    if (model_.groups[i].number == defaultNumber) model_.defaultGroup = static_cast<int>(i);
  if (model_.defaultGroup < 0) {
    // A model always has a default group.
    summary_.Add(kSection, TextNote::kDefaultGroupMissing, defaultLine, defaultNumber);
    model_.defaultGroup = 0;
  }
  return complete;
}

// Takes the font fields in file order. Height and width are passed over, not left unread, because
// each later field is found by its place after them. The section only says where a cut face name
// is noted.
void TextModelSections::ReadFont(TextRecordLine& record, LogFont& font, std::int32_t byteMaximum,
                                 TextSection section) {
  record.SkipInt(0, kFontValueLimit);  // height
  record.SkipInt(0, kFontValueLimit);  // width
  font.height = kLabelFontHeight;
  font.width = kLabelFontWidth;
  font.escapement = record.UseInt(0, kFontValueLimit);
  font.orientation = record.UseInt(0, kFontValueLimit);
  font.weight = record.UseInt(0, kFontValueLimit);
  std::uint8_t* bytes[] = {&font.italic,  &font.underline,     &font.strikeOut,
                           &font.charSet, &font.outPrecision,  &font.clipPrecision,
                           &font.quality, &font.pitchAndFamily};
  // Labels allow values up to 10001 here, more than a byte holds, and only the low eight bits are
  // kept: 300 becomes 44. The label default's maximum of 255 fits as it is.
  for (std::uint8_t* byte : bytes)
    *byte = static_cast<std::uint8_t>(record.UseInt(0, byteMaximum) & 0xFF);
  // A font's face name holds 31 characters.
  std::string_view face;
  record.ReadCsvString(face, kFaceNameFieldLength);
  // The length is checked before TextModelText converts the name, so it counts the characters as
  // the file holds them.
  if (face.size() > LogFont::kFaceNameLength) {
    summary_.Add(section, TextNote::kTextCut, lines_.LineNumber());
    face = face.substr(0, LogFont::kFaceNameLength);
  }
  font.faceName = TextModelText(face);
}

bool TextModelSections::ReadLabels() {
  constexpr TextSection kSection = TextSection::kLabels;
  long count = 0;
  if (!ReadCount(kSection, count)) return false;
  // A label names its group by the text of the group's number.
  std::unordered_map<std::string, int> groupsByNumberText;
  // Going through Atol and FormatInt gives each number its plain form, so "007" is keyed as "7".
  // emplace keeps the first entry, so a repeated number leads to the earliest group.
  for (std::size_t i = 0; i < model_.groups.size(); ++i)
    groupsByNumberText.emplace(FormatInt(Atol(*model_.groups[i].fields.Find("Group Number"))),
                               static_cast<int>(i));
  for (long i = 0; i < count; ++i) {
    std::string_view line;
    if (!NextLine(kSection, line)) return false;
    TextRecordLine record(line);
    TextLabel label;
    label.x = record.UseInt(-kTextCoordinateLimit, kTextCoordinateLimit);
    label.y = record.UseInt(-kTextCoordinateLimit, kTextCoordinateLimit);
    std::string_view groupText;
    std::int32_t groupOrView = 0;
    record.ReadCsvInt(groupText, groupOrView, -2, std::numeric_limits<std::int32_t>::max());
    // One field serves two purposes: above 0 it is a group number, otherwise a view. So 5 looks
    // for group "5", while -2 sets the view and leaves the group at -1. A number no group has
    // leaves both at their defaults, without a note.
    if (groupOrView > 0) {
      const auto found = groupsByNumberText.find(std::string(groupText));
      if (found != groupsByNumberText.end()) label.group = found->second;
    } else {
      label.view = groupOrView;
    }
    label.colour = record.UseInt(0, 999999);
    ReadFont(record, label.font, kFontValueLimit, kSection);
    label.text = record.UseString(100);
    NoteRecord(kSection, record, lines_.LineNumber());
    model_.labels.push_back(std::move(label));
  }
  return true;
}

// A single line without a count before it. When the file ends first, labelDefault stays empty,
// which tells it apart from a font that was read.
bool TextModelSections::ReadLabelDefault() {
  std::string_view line;
  if (!NextLine(TextSection::kLabelDefault, line)) return false;
  TextRecordLine record(line);
  LogFont font;
  ReadFont(record, font, 255, TextSection::kLabelDefault);
  NoteRecord(TextSection::kLabelDefault, record, lines_.LineNumber());
  model_.labelDefault = std::move(font);
  return true;
}

}  // namespace galv
