// The fan section of a legacy text model: fan records, each followed by its curve when it gives
// curve points.
#include <cstdint>
#include <unordered_map>

#include "importers/text_model_sections.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::int32_t kMaxCurvePoints = 20;

std::uint64_t JunctionPair(std::int32_t from, std::int32_t to) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
         static_cast<std::uint32_t>(to);
}

// The first branch in file order stored from each From to each To, as the table reads the
// junction texts.
std::unordered_map<std::uint64_t, int> BranchesByJunctions(
    const std::vector<TextBranch>& branches) {
  std::unordered_map<std::uint64_t, int> found;
  found.reserve(branches.size());
  for (std::size_t i = 0; i < branches.size(); ++i) {
    const TextFieldList& fields = branches[i].fields;
    found.emplace(JunctionPair(Atol(*fields.Find("From")), Atol(*fields.Find("To"))),
                  static_cast<int>(i));
  }
  return found;
}

}  // namespace

bool TextModelSections::ReadFanCurve(std::int32_t points, TextFanCurve& curve,
                                     std::vector<long>& faultyLines) {
  std::string_view line;
  std::string* texts[] = {&curve.comments, &curve.setting, &curve.name};
  for (std::string* text : texts) {
    if (!NextLine(TextSection::kFans, line)) return false;
    *text = ColumnText(line, TextSection::kFans, lines_.LineNumber(), summary_);
  }
  for (std::int32_t i = 0; i < points; ++i) {
    if (!NextLine(TextSection::kFans, line)) return false;
    TextRecordLine record(line);
    record.CheckLength(10, 55);
    TextCurvePoint point;
    record.PassDouble(point.fields, "Quantity", 0, 9999.999);
    record.PassDouble(point.fields, "Pressure", 0, 9999.999);
    record.PassString(point.fields, "Description", 40);
    if (record.IsFaulty()) faultyLines.push_back(lines_.LineNumber());
    curve.points.push_back(std::move(point));
  }
  return true;
}

bool TextModelSections::ReadFans() {
  constexpr TextSection kSection = TextSection::kFans;
  long count = 0;
  if (!ReadCount(kSection, count)) return false;
  const auto branches = BranchesByJunctions(model_.branches);
  int fansOnBranches = 0;
  for (long i = 1; i <= count; ++i) {
    std::string_view line;
    if (!NextLine(kSection, line)) return false;
    TextRecordLine record(line);
    record.CheckLength(23, 56);
    TextFan fan;
    fan.row = static_cast<std::int32_t>(i);
    fan.line = lines_.LineNumber();
    TextFieldList& fields = fan.fields;
    const std::int32_t from = record.PassInt(fields, "From", 0, 9999);
    const std::int32_t to = record.PassInt(fields, "To", 0, 9999);
    record.PassDouble(fields, "Fan Pressure", 0, 9999.999);
    record.SkipDouble(0, 9999.999);
    record.SkipDouble(-9999.99, 9999.99);
    record.SkipInt(0, 3);
    // The number of curve lines that follow: outside its range nothing tells where the next
    // fan record begins.
    std::string_view pointText;
    std::int32_t points = 0;
    if (!record.ReadCsvInt(pointText, points, 0, kMaxCurvePoints)) {
      summary_.Add(kSection, TextNote::kPointCountInvalid, fan.line);
      return false;
    }
    if (Version() >= 1003) {
      std::int32_t parallel = record.UseInt(0, 9999, 1);
      std::int32_t series = record.UseInt(0, 9999, 1);
      if (parallel < 1) parallel = 1;
      if (series < 1) series = 1;
      // Before 1011 a fan had fans in parallel or in series, not both.
      if (Version() < 1011 && parallel > 1) series = 1;
      fields.Add("Fans in Parallel", FormatInt(parallel));
      fields.Add("Fans in Series", FormatInt(series));
    }
    record.PassString(fields, "Description", 20);
    std::vector<long> faultyPoints;
    if (points != 0) {
      fan.curve.emplace();
      if (!ReadFanCurve(points, *fan.curve, faultyPoints)) return false;
    }

    const auto branch = branches.find(JunctionPair(from, to));
    if (branch == branches.end()) {
      // No fan row; a curve is kept, attached to no fan.
      summary_.Add(kSection, TextNote::kFanWithoutBranch, fan.line);
      if (!fan.curve) continue;
    } else if (fansOnBranches >= kTextModelMaxFans) {
      summary_.Add(kSection, TextNote::kBeyondLimit, fan.line, kTextModelMaxFans);
      continue;
    } else {
      fan.branch = branch->second;
      ++fansOnBranches;
    }
    NoteRecord(kSection, record, fan.line);
    for (long pointLine : faultyPoints) summary_.Add(kSection, TextNote::kFaulty, pointLine);
    model_.fans.push_back(std::move(fan));
  }
  return true;
}

}  // namespace galv
