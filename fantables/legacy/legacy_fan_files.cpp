/*
 * Turns the bytes of two older fan file kinds into plain structures: a serialized archive of
 * curves and points, and a fan database of fixed-size records. Both public functions clear their
 * output, turn away SQLite files and then read strictly in file order. Any ArchiveRefusal thrown
 * on the way is caught there, handed back as the reason, and the partly filled output is cleared
 * again.
 */
#include "fantables/legacy/legacy_fan_files.h"

#include <string_view>
#include <utility>

#include "fantables/fan_curve_strings.h"

namespace galv {

namespace {

// The order must match kCurveClass and kPointClass, because ReadObject answers with positions in
// this list.
constexpr std::string_view kArchiveClasses[] = {"CFanCurve", "CFanCurvePoint"};
constexpr std::size_t kCurveClass = 0;
constexpr std::size_t kPointClass = 1;
// Every object of a list begins with a tag of two bytes.
constexpr std::size_t kObjectTagBytes = 2;
// The two name parts of an older database curve are joined with this.
constexpr std::string_view kNameJoint = " - ";

// Characters of a UTF-8 text (bytes that do not continue a character).
std::size_t Characters(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count as one character.
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

void RefuseSqlite(std::span<const std::uint8_t> bytes) {
  if (IsSqliteDatabase(bytes)) throw ArchiveRefusal{IDS_ARCHIVE_IS_CURRENT_FILE, 0};
}

// Parses one archive, then is done. Payloads given to the reader are positions: for a curve in
// archive.curves, for a point in allPoints_.
class FanArchiveParser {
 public:
  explicit FanArchiveParser(std::span<const std::uint8_t> bytes)
      : reader_(bytes), pointBudget_(bytes.size()) {}

  void Read(LegacyFanArchive& archive) {
    const std::uint32_t count = reader_.Count(kObjectTagBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
      // Tested on reaching a further curve, so exactly kMaxLegacyFanCurves are accepted.
      if (i == kMaxLegacyFanCurves) reader_.Refuse(IDS_ARCHIVE_TOO_MANY_FAN_CURVES);
      const ArchiveReader::Object object = reader_.ReadObject(kArchiveClasses, kCurveClass);
      if (!object.isNew) {
        // The same curve object listed again.
        LegacyFanCurve again = archive.curves[object.payload];
        // A repeated curve costs its points again, as the copy takes memory without taking bytes
        // in the file.
        Spend(again.points.size());
        archive.curves.push_back(std::move(again));
        continue;
      }
      // The size before the push is the position this curve is about to take.
      reader_.SetPayload(object.loadIndex, archive.curves.size());
      LegacyFanCurve curve;
      curve.name = reader_.String();
      curve.setting = reader_.String();
      curve.comments = reader_.String();
      ReadPoints(curve.points);
      archive.curves.push_back(std::move(curve));
    }
    archive.version = reader_.Word();
    // Files before this version carry one more word and no unit field; -1 marks the units as
    // unknown.
    if (archive.version < LegacyFanArchive::kVersionWithUnits) {
      reader_.Word();
      archive.units = -1;
      return;
    }
    reader_.Int32();
    reader_.Int32();
    const std::size_t unitsOffset = reader_.Offset();
    const std::int32_t units = reader_.Int32();
    if (units != 0 && units != 1) reader_.Refuse(IDS_ARCHIVE_BAD_UNITS, unitsOffset);
    archive.units = units;
  }

 private:
  void ReadPoints(std::vector<LegacyFanPoint>& points) {
    const std::uint32_t count = reader_.Count(kObjectTagBytes);
    for (std::uint32_t j = 0; j < count; ++j) {
      const ArchiveReader::Object object = reader_.ReadObject(kArchiveClasses, kPointClass);
      // New points and references are charged alike.
      Spend(1);
      if (!object.isNew) {
        // A reference may reach a point first read in another curve, hence the list across all
        // curves.
        points.push_back(allPoints_[object.payload]);
        continue;
      }
      LegacyFanPoint point;
      point.pressure = reader_.Float();
      point.quantity = reader_.Float();
      point.description = reader_.String();
      reader_.SetPayload(object.loadIndex, allPoints_.size());
      allPoints_.push_back(point);
      points.push_back(std::move(point));
    }
  }

  // References may list objects again; the points a file yields stay within its size, so
  // that a small file cannot ask for unbounded memory.
  void Spend(std::size_t points) {
    // Compared before subtracting, since the unsigned budget would wrap. A 1000-byte file yields
    // at most 1000 points, repeats included.
    if (points > pointBudget_) reader_.Refuse(IDS_ARCHIVE_COUNT_TOO_LARGE);
    pointBudget_ -= points;
  }

  ArchiveReader reader_;
  std::size_t pointBudget_;
  std::vector<LegacyFanPoint> allPoints_;  // every new point, by payload
};

// Reads one record whose point slots always take the same space, whatever the number of valid
// points.
void ReadOldCurve(ArchiveReader& reader, OldFanDatabaseCurve& curve) {
  const std::size_t start = reader.Offset();
  curve.density = reader.Double();
  if (!(curve.density > 0.0)) reader.Refuse(IDS_ARCHIVE_BAD_DENSITY, start);
  curve.firstName = reader.String();
  const std::size_t secondStart = reader.Offset();
  curve.secondName = reader.String();
  // The limit applies to the joined name, in characters: 200 + 3 + 60 is 263 and is refused,
  // though each part alone fits.
  if (Characters(curve.firstName) + kNameJoint.size() + Characters(curve.secondName) >
      ArchiveReader::kMaxTextLength)
    reader.Refuse(IDS_ARCHIVE_TEXT_TOO_LONG, secondStart);
  curve.setting = reader.String();
  const std::size_t countStart = reader.Offset();
  const std::int32_t count = reader.Int32();
  if (count < 0 || count > OldFanDatabaseCurve::kStoredPoints)
    reader.Refuse(IDS_ARCHIVE_BAD_POINT_COUNT, countStart);
  for (int k = 0; k < OldFanDatabaseCurve::kStoredPoints; ++k) {
    // Unused slots are still passed over, 24 bytes each, so the next curve starts at the right
    // byte. They are not decoded, as stray values there could be refused as not finite.
    if (k >= count) {
      // Slots beyond the valid points hold whatever the writer left there.
      reader.Skip(3 * sizeof(double));
      continue;
    }
    OldFanDatabaseCurve::Point point;
    point.pressure = reader.Double();
    point.quantity = reader.Double();
    point.efficiency = reader.Double();
    curve.points.push_back(point);
  }
}

}  // namespace

bool ReadLegacyFanArchive(std::span<const std::uint8_t> bytes, LegacyFanArchive& archive,
                          ArchiveRefusal& refusal) {
  archive = LegacyFanArchive{};
  try {
    RefuseSqlite(bytes);
    FanArchiveParser(bytes).Read(archive);
    return true;
  } catch (const ArchiveRefusal& e) {
    refusal = e;
    archive = LegacyFanArchive{};
    return false;
  }
}

bool ReadOldFanDatabase(std::span<const std::uint8_t> bytes, OldFanDatabase& database,
                        ArchiveRefusal& refusal) {
  database = OldFanDatabase{};
  try {
    RefuseSqlite(bytes);
    ArchiveReader reader(bytes);
    const std::int32_t count = reader.Int32();
    // A count of 0 or below is a valid empty database, not a refusal.
    if (count < 1) return true;
    // Checked before the resize, so the count in the file cannot ask for more than kMaxCurves
    // entries.
    if (count > OldFanDatabaseCurve::kMaxCurves) reader.Refuse(IDS_ARCHIVE_TOO_MANY_CURVES, 0);
    reader.Int32();
    reader.Int32();
    database.curves.resize(static_cast<std::size_t>(count));
    for (OldFanDatabaseCurve& curve : database.curves) ReadOldCurve(reader, curve);
    return true;
  } catch (const ArchiveRefusal& e) {
    refusal = e;
    database = OldFanDatabase{};
    return false;
  }
}

}  // namespace galv
