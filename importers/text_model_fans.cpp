// The fan section of a legacy text model: fan records, each followed by its curve when it gives
// curve points.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "importers/text_model_sections.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::int32_t kMaxCurvePoints = 20;

std::uint64_t JunctionPair(std::int32_t from, std::int32_t to) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
         static_cast<std::uint32_t>(to);
}

// The branches stored from each From to each To (as the table reads the junction texts), in file
// order, with the place of the first one that may still take a fan: a branch carries at most one
// fan, and none beside a fixed quantity.
class FreeBranches {
 public:
  explicit FreeBranches(const std::vector<TextBranch>& branches) : branches_(branches) {
    byEnds_.reserve(branches.size());
    for (std::size_t i = 0; i < branches.size(); ++i) {
      const TextFieldList& fields = branches[i].fields;
      byEnds_[JunctionPair(Atol(*fields.Find("From")), Atol(*fields.Find("To")))]
          .branches.push_back(static_cast<int>(i));
    }
  }

  // Whether a branch runs from `from` to `to`.
  bool Join(std::int32_t from, std::int32_t to) const {
    return byEnds_.count(JunctionPair(from, to)) != 0;
  }

  // The next free branch from `from` to `to`, which from now on carries a fan; -1 when every one
  // carries something (or there is none).
  int TakeFree(std::int32_t from, std::int32_t to) {
    const auto found = byEnds_.find(JunctionPair(from, to));
    if (found == byEnds_.end()) return -1;
    Ends& ends = found->second;
    while (ends.next < ends.branches.size() &&
           branches_[static_cast<std::size_t>(ends.branches[ends.next])].hasFixedQuantity)
      ++ends.next;
    if (ends.next == ends.branches.size()) return -1;
    return ends.branches[ends.next++];
  }

 private:
  struct Ends {
    std::vector<int> branches;
    std::size_t next = 0;  // before it every branch carries something
  };
  const std::vector<TextBranch>& branches_;
  std::unordered_map<std::uint64_t, Ends> byEnds_;
};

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
  FreeBranches branches(model_.branches);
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

    // A fan without a row keeps its curve, attached to no fan.
    if (!branches.Join(from, to)) {
      summary_.Add(kSection, TextNote::kFanWithoutBranch, fan.line);
      if (!fan.curve) continue;
    } else if (fansOnBranches >= kTextModelMaxFans) {
      summary_.Add(kSection, TextNote::kBeyondLimit, fan.line, kTextModelMaxFans);
      continue;
    } else if (const int branch = branches.TakeFree(from, to); branch < 0) {
      summary_.Add(kSection, TextNote::kFanWithoutFreeBranch, fan.line);
      if (!fan.curve) continue;
    } else {
      fan.branch = branch;
      ++fansOnBranches;
    }
    NoteRecord(kSection, record, fan.line);
    for (long pointLine : faultyPoints) summary_.Add(kSection, TextNote::kFaulty, pointLine);
    model_.fans.push_back(std::move(fan));
  }
  return true;
}

}  // namespace galv
