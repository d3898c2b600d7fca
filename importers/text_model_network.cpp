// The junction and branch sections of a legacy text model.
#include <bitset>
#include <limits>
#include <string>
#include <unordered_map>

#include "importers/text_model_sections.h"
#include "modeldb/column_names.h"
#include "modeldb/junction_constants.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Up to version 1008 this coordinate meant "not known".
constexpr std::int32_t kOldUnsetCoordinate = 10001;

// A junction coordinate: its text, or the unknown coordinate's for the old mark.
void PassCoordinate(TextRecordLine& record, TextFieldList& fields, std::string_view name,
                    int version) {
  std::string_view text;
  std::int32_t value = 0;
  record.ReadCsvInt(text, value, -kTextCoordinateLimit, kTextCoordinateLimit);
  fields.Add(name, version <= 1008 && value == kOldUnsetCoordinate ? FormatInt(COORD_UNSET)
                                                                   : record.NumberText(text));
}

}  // namespace

bool TextModelSections::ReadJunctions() {
  constexpr TextSection kSection = TextSection::kJunctions;
  long count = 0;
  if (!ReadCount(kSection, count)) return false;
  std::bitset<kTextModelMaxJunctionNumber + 1> seen;
  for (long i = 0; i < count; ++i) {
    std::string_view line;
    if (!NextLine(kSection, line)) return false;
    TextRecordLine record(line);
    record.CheckLength(5, 48);
    TextJunction junction;
    junction.line = lines_.LineNumber();
    TextFieldList& fields = junction.fields;
    record.PassInt(fields, "Junction Number", 0, 9999);
    PassCoordinate(record, fields, "X Coord", Version());
    PassCoordinate(record, fields, "Y Coord", Version());
    record.SkipDouble(-99999.9, 99999.9);
    if (Version() >= 1003) {
      record.PassInt(fields, "GroupID", 1, std::numeric_limits<std::int32_t>::max());
      record.PassInt(fields, "Z Coord", -kTextCoordinateLimit, kTextCoordinateLimit, 0,
                     FieldColumn::kNumber);
    } else {
      fields.Add("GroupID", "1");
      fields.Add("Z Coord", "0");
    }
    // The number as the table stores it: a model numbers its junctions 1 to 10000, once each.
    junction.number = Atol(fields.values.front());
    if (junction.number < 1 || junction.number > kTextModelMaxJunctionNumber) {
      summary_.Add(kSection, TextNote::kJunctionNumberInvalid, junction.line);
    } else if (seen.test(static_cast<std::size_t>(junction.number))) {
      summary_.Add(kSection, TextNote::kJunctionNumberTwice, junction.line);
    } else if (model_.junctions.size() >= kTextModelMaxJunctions) {
      summary_.Add(kSection, TextNote::kBeyondLimit, junction.line, kTextModelMaxJunctions);
    } else {
      seen.set(static_cast<std::size_t>(junction.number));
      NoteRecord(kSection, record, junction.line);
      model_.junctions.push_back(std::move(junction));
    }
  }
  return true;
}

bool TextModelSections::ReadBranches() {
  constexpr TextSection kSection = TextSection::kBranches;
  long count = 0;
  if (!ReadCount(kSection, count)) return false;
  // The junctions the model will hold: the file's, and one for every branch end (numbered 1 to
  // 10000, as the table reads it) the file does not list.
  std::bitset<kTextModelMaxJunctionNumber + 1> junctions;
  for (const TextJunction& junction : model_.junctions)
    junctions.set(static_cast<std::size_t>(junction.number));
  std::size_t junctionCount = model_.junctions.size();
  const auto newJunction = [&junctions](std::int32_t end) {
    return end >= 1 && end <= kTextModelMaxJunctionNumber &&
           !junctions.test(static_cast<std::size_t>(end));
  };
  for (long i = 1; i <= count; ++i) {
    std::string_view line;
    if (!NextLine(kSection, line)) return false;
    TextRecordLine record(line);
    record.CheckLength(69, 181);
    TextBranch branch;
    branch.row = static_cast<std::int32_t>(i);
    branch.line = lines_.LineNumber();
    TextFieldList& fields = branch.fields;
    record.PassInt(fields, "From", 0, 9999);
    record.PassInt(fields, "To", 0, 9999);
    // The file numbers the branch types 1 to 4, the model 0 to 3.
    fields.Add("Type", FormatInt(record.UseInt(1, 4, 1) - 1));
    record.PassDouble(fields, "Resistance", 0, 99999.99999);
    record.PassDouble(fields, "Quantity", 0, 9999.99);
    if (Version() >= 1003) {
      record.PassInt(fields, "Branch Code", 0, 4, 0, FieldColumn::kByte);
      record.PassInt(fields, "Surface State", 0, 2, 0, FieldColumn::kByte);
    }
    record.PassDouble(fields, "Pressure Drop", 0, 32000);
    record.PassDouble(fields, "KFactor", 0, 999.999);
    record.PassDouble(fields, "RPerL", 0, 20);
    record.PassInt(fields, "Length", 0, 32000, 0, FieldColumn::kNumber);
    record.PassInt(fields, "Equivelent Length", 0, 32000, 0, FieldColumn::kNumber);
    record.PassDouble(fields, "Area", 0, 999.99);
    record.PassDouble(fields, "Perimeter", 0, 999.99);
    if (Version() >= 1006) record.PassDouble(fields, "Parallel Factor", 0.1, 10);
    record.SkipDouble(-9999.99, 9999.99);
    record.SkipDouble(-99999.9, 99999.9);
    // A fixed quantity above 0 gives the branch a fixed-quantity row and flag bit 2; with bit
    // value 4 in the bit word that row is of the IR kind (flag bit 4).
    std::string_view fixedText;
    double fixedQuantity = 0.0;
    record.ReadCsvDouble(fixedText, fixedQuantity, 0, 9999.99);
    int flag = 0;
    if (fixedQuantity > 0) {
      fields.Add("Fixed Quantity", record.NumberText(fixedText));
      branch.hasFixedQuantity = true;
      flag = 2;
    }
    record.SkipDouble(0, 99999.99999);
    const std::int32_t bitWord = record.UseInt(0, 65635);
    if (branch.hasFixedQuantity && (bitWord & 4) != 0) {
      fields.Add("IR", "1");
      flag += 4;
    }
    record.PassInt(fields, "Symbol", 0, 6, 0, FieldColumn::kByte);
    record.PassDouble(fields, "Emission Rate", 0, 9.9999);
    record.SkipDouble(0, 999.9999);
    if (Version() >= 1013) record.PassInt(fields, column::kAutoLength, 0, 1, 0, FieldColumn::kByte);
    record.PassString(fields, "Description", 25);
    if (flag > 0) fields.Add("Flag", FormatInt(flag));

    if (model_.branches.size() >= kTextModelMaxBranches) {
      summary_.Add(kSection, TextNote::kBeyondLimit, branch.line, kTextModelMaxBranches);
      continue;
    }
    const std::int32_t from = Atol(*fields.Find("From"));
    const std::int32_t to = Atol(*fields.Find("To"));
    std::size_t added = newJunction(from) ? 1 : 0;
    if (to != from && newJunction(to)) ++added;
    if (junctionCount + added > static_cast<std::size_t>(kTextModelMaxJunctions)) {
      summary_.Add(kSection, TextNote::kJunctionLimit, branch.line, kTextModelMaxJunctions);
      continue;
    }
    for (const std::int32_t end : {from, to})
      if (newJunction(end)) junctions.set(static_cast<std::size_t>(end));
    junctionCount += added;
    NoteRecord(kSection, record, branch.line);
    model_.branches.push_back(std::move(branch));
  }
  return true;
}

// A junction whose group the file does not list goes to the model's default group: its
// number would otherwise name no group, or whichever group happened to get that identifier.
void TextModelSections::ResolveJunctionGroups() {
  if (model_.groups.empty()) return;
  std::unordered_map<std::int32_t, int> firstByNumber;
  for (std::size_t i = 0; i < model_.groups.size(); ++i)
    firstByNumber.emplace(model_.groups[i].number, static_cast<int>(i));
  for (TextJunction& junction : model_.junctions) {
    const std::string* group = junction.fields.Find("GroupID");
    const auto found = firstByNumber.find(group ? Atol(*group) : 0);
    if (found != firstByNumber.end())
      junction.group = found->second;
    else
      summary_.Add(TextSection::kJunctions, TextNote::kJunctionGroupMissing, junction.line);
  }
}

}  // namespace galv
