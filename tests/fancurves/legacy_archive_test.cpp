// The readers of the legacy fan-curve files against hand-assembled byte fixtures: what they
// read, every refusal with its reason and offset, every truncation of a fixture, and a bounded
// deterministic fuzz run over both readers.
#include "fantables/legacy/legacy_fan_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>

#include "fantables/fan_curve_strings.h"
#include "tests/fancurves/legacy_fixtures.h"

namespace galv::test {
namespace {

// The fixture with bytes from `offset` replaced.
Bytes With(Bytes bytes, std::size_t offset, std::initializer_list<int> replacement) {
  // Writes over existing bytes only, so the file keeps its size and the offsets in the fixture
  // namespaces still hold afterwards. at() throws if a replacement would run past the end, where
  // [] would write outside the buffer.
  for (int b : replacement) bytes.at(offset++) = static_cast<std::uint8_t>(b);
  return bytes;
}

// The fixture with bytes inserted at `offset`.
Bytes Inserted(Bytes bytes, std::size_t offset, std::initializer_list<int> inserted) {
  // The ints are narrowed to bytes first so that one range insert can place them. Every element
  // from the insertion point on moves back by the number of bytes added: two bytes put at 82 of
  // the version 1001 fixture move its unit system from 92 to 94.
  Bytes added;
  for (int b : inserted) added.push_back(static_cast<std::uint8_t>(b));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset), added.begin(), added.end());
  return bytes;
}

TEST(LegacyFanArchive, TheVersion1001FixtureReadsAsAnnotated) {
  const Bytes bytes = FanArchive1001();
  // The offset constants are written by hand beside the fixture. A byte added to or lost from the
  // layout shows up here before any offset is relied on.
  ASSERT_EQ(bytes.size(), fan1001::kSize);
  LegacyFanArchive archive;
  ArchiveRefusal refusal;
  ASSERT_TRUE(ReadLegacyFanArchive(bytes, archive, refusal));
  EXPECT_EQ(archive.version, 1001);
  EXPECT_EQ(archive.units, 1);
  // ASSERT rather than EXPECT, because the lines below index into the vector and must not run when
  // it is shorter.
  ASSERT_EQ(archive.curves.size(), 2u);
  const LegacyFanCurve& first = archive.curves[0];
  EXPECT_EQ(first.name, "Fan1");
  EXPECT_EQ(first.setting, "30d");
  EXPECT_EQ(first.comments, "");
  ASSERT_EQ(first.points.size(), 2u);
  EXPECT_EQ(first.points[0].pressure, 1.0);
  EXPECT_EQ(first.points[0].quantity, 2.0);
  EXPECT_EQ(first.points[0].description, "P1");
  EXPECT_EQ(first.points[1].pressure, 0.5);
  EXPECT_EQ(first.points[1].quantity, 5.0);
  EXPECT_EQ(first.points[1].description, "");
  EXPECT_EQ(archive.curves[1].name, "Fan2");
  EXPECT_TRUE(archive.curves[1].points.empty());
}

// This version stores no unit system, so the reader answers -1 and leaves the choice to its
// caller. The name is stored with the 0xFF length byte and a WORD length, yet must read like any
// short name, and the single byte 0xB0 of the setting must come back as two UTF-8 bytes.
TEST(LegacyFanArchive, TheVersion1000FixtureAsksForItsUnitsAndKeepsWhatItsBytesSay) {
  const Bytes bytes = FanArchive1000();
  ASSERT_EQ(bytes.size(), fan1000::kSize);
  LegacyFanArchive archive;
  ArchiveRefusal refusal;
  ASSERT_TRUE(ReadLegacyFanArchive(bytes, archive, refusal));
  EXPECT_EQ(archive.version, 1000);
  EXPECT_EQ(archive.units, -1);
  ASSERT_EQ(archive.curves.size(), 1u);
  const LegacyFanCurve& curve = archive.curves[0];
  EXPECT_EQ(curve.name, "Fan 3");
  EXPECT_EQ(curve.setting, "30\xC2\xB0");  // the degree sign as UTF-8
  // Three entries from only two stored point objects: the middle one is the two-byte reference at
  // offset 61.
  ASSERT_EQ(curve.points.size(), 3u);
  // A 32-bit 0.1 widens exactly: the stored value is the file's number, not a rounded text.
  EXPECT_EQ(curve.points[0].pressure, static_cast<double>(0.1f));
  // The float bytes CD CC CC 3D widened to double. A reader that went through decimal text would
  // give 0.1, a different double, and fail here.
  EXPECT_EQ(curve.points[0].pressure, 0.100000001490116119384765625);
  EXPECT_EQ(curve.points[0].quantity, 1.25);
  // The reference lists the same point object again.
  EXPECT_EQ(curve.points[1].pressure, curve.points[0].pressure);
  EXPECT_EQ(curve.points[1].quantity, 1.25);
  EXPECT_EQ(curve.points[2].pressure, 1.5);
  EXPECT_EQ(curve.points[2].quantity, 4.0);
  EXPECT_EQ(curve.points[2].description, "x");
}

// An object reference is a tag without the high bit: 0x0002 names load index 2, the curve "Fan1".
// The list must then hold that curve a second time, together with its points.
TEST(LegacyFanArchive, ACurveObjectListedAgainIsReadAgain) {
  // A third curve: a reference to the curve of load index 2.
  Bytes bytes = Inserted(FanArchive1001(), fan1001::kVersion, {0x02, 0x00});
  // The count has to rise with the inserted tag. With a count of 2 the reader would be done with
  // the list after "Fan2" and take the bytes 02 00 for the version. Both edits leave the offsets
  // before 82 alone.
  bytes[fan1001::kCurveCount] = 0x03;
  LegacyFanArchive archive;
  ArchiveRefusal refusal;
  ASSERT_TRUE(ReadLegacyFanArchive(bytes, archive, refusal)) << refusal.reason;
  ASSERT_EQ(archive.curves.size(), 3u);
  EXPECT_EQ(archive.curves[2].name, "Fan1");
  EXPECT_EQ(archive.curves[2].points.size(), 2u);
}

// Used to: a curve listed again by reference cost nothing from the point budget, so a 16 KB file
// of 8,000 references gave 8,000 curves, each imported with its own point table (18 s; 100,000
// never ended).
TEST(LegacyFanArchive, ACurveListedAgainAndAgainUsedToGiveEveryCopyItsOwnTable) {
  // The first two cases pin the limit from both sides; the larger ones show that the refusal does
  // not depend on how far the count goes beyond it. With 8000 the file has 27 + 2 * 7999 + 14 =
  // 16039 bytes.
  const struct {
    std::uint32_t count;
    bool read;
  } cases[] = {{kMaxLegacyFanCurves, true},
               {kMaxLegacyFanCurves + 1, false},
               {8000, false},
               {100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    LegacyFanArchive archive;
    ArchiveRefusal refusal;
    EXPECT_EQ(ReadLegacyFanArchive(RepeatedCurveArchive(c.count), archive, refusal), c.read);
    // A refusal hands over nothing, even though the curves up to the limit were well formed.
    EXPECT_EQ(archive.curves.size(), c.read ? c.count : 0u);
    if (!c.read) {
      EXPECT_EQ(refusal.reason, IDS_ARCHIVE_TOO_MANY_FAN_CURVES);
      // Where the curve beyond the limit begins: after the count, the first curve and the
      // references before it.
      EXPECT_EQ(refusal.offset, 6u + 21u + 2u * (kMaxLegacyFanCurves - 1));
    }
  }
}

// Each curve stores room for 15 points of 24 bytes, whatever its point count says: 46 + 15 * 24 =
// 406. The 12 triples after the valid ones are not numbers, so this read succeeds only if they are
// skipped without the check that valid points get.
TEST(OldFanDatabase, TheFixtureReadsItsValidPointsAndPassesOverTheRest) {
  const Bytes bytes = OldFanDatabaseFile();
  ASSERT_EQ(bytes.size(), olddb::kSize);
  OldFanDatabase database;
  ArchiveRefusal refusal;
  ASSERT_TRUE(ReadOldFanDatabase(bytes, database, refusal));
  ASSERT_EQ(database.curves.size(), 1u);
  const OldFanDatabaseCurve& curve = database.curves[0];
  EXPECT_EQ(curve.density, 1.2);
  EXPECT_EQ(curve.firstName, "Fan A");
  EXPECT_EQ(curve.secondName, "1200 rpm");
  EXPECT_EQ(curve.setting, "30 deg");
  ASSERT_EQ(curve.points.size(), 3u);
  // Exact comparison is right here: these values have exact binary forms, and the fixture stores
  // exactly those.
  const double expected[3][3] = {{1000, 2.5, 70}, {500, 5, 80}, {250, 7.5, 60}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(curve.points[i].pressure, expected[i][0]);
    EXPECT_EQ(curve.points[i].quantity, expected[i][1]);
    EXPECT_EQ(curve.points[i].efficiency, expected[i][2]);
  }
}

TEST(OldFanDatabase, NoCurvesBelowOne) {
  // The count is a little-endian int32. For -5 the low byte becomes 0xFB and the other three 0xFF,
  // for 0 all four are zero. Both are a complete file with an empty list, not a refusal.
  for (int n : {0, -5}) {
    OldFanDatabase database;
    ArchiveRefusal refusal;
    // Nothing follows a count below 1.
    const Bytes bytes = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n < 0 ? 0xFF : 0),
                         static_cast<std::uint8_t>(n < 0 ? 0xFF : 0),
                         static_cast<std::uint8_t>(n < 0 ? 0xFF : 0)};
    ASSERT_TRUE(ReadOldFanDatabase(bytes, database, refusal));
    EXPECT_TRUE(database.curves.empty());
  }
}

struct RefusalCase {
  const char* what;
  Bytes bytes;
  unsigned reason;
  std::size_t offset;
};

// The callback hides which archive type is read, so both readers share one loop. EXPECT lets the
// remaining cases run after a failure, and the trace names the case that failed.
void ExpectRefusals(const std::vector<RefusalCase>& cases,
                    const std::function<bool(const Bytes&, ArchiveRefusal&)>& read) {
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ArchiveRefusal refusal;
    EXPECT_FALSE(read(c.bytes, refusal));
    EXPECT_EQ(refusal.reason, c.reason);
    EXPECT_EQ(refusal.offset, c.offset);
  }
}

TEST(LegacyFanArchive, EveryRefusalNamesItsReasonAndOffset) {
  using namespace fan1001;
  const Bytes fan = FanArchive1001();
  // The length byte becomes 0xFF and the inserted 00 01 is the WORD 0x0100 = 256. Only 98 bytes
  // exist in all, so the expected reason also fixes an order: the length limit is tested before
  // the reader looks for the characters. The refusal points at the length byte, not at the WORD.
  Bytes longName = Inserted(fan, kNameLength + 1, {0x00, 0x01});  // WORD 256 after 0xFF
  longName[kNameLength] = 0xFF;
  // Tag cases turn on the high bit: 0x8003 is a new object of the class at index 3, 0x0003 would
  // be the object at index 3. Classes and objects share one numbering, so an index can exist and
  // still be of the wrong kind. Tag refusals point at the start of the tag, even when the schema
  // or class name behind it is at fault. The enlarged count is 0x1000 = 4096 curves in a file of
  // 100 bytes. Units of -1 are refused because that value in the result means that none were
  // stored.
  const std::vector<RefusalCase> cases = {
      {"a current fan-curve file", SqliteHeader(), IDS_ARCHIVE_IS_CURRENT_FILE, 0},
      {"schema 2", With(fan, kCurveSchema, {0x02, 0x00}), IDS_ARCHIVE_BAD_SCHEMA, kCurveClassTag},
      {"an unknown class", With(fan, kCurveClassName + 8, {'X'}), IDS_ARCHIVE_UNKNOWN_CLASS,
       kCurveClassTag},
      {"a point where a curve belongs", With(fan, kSecondCurveTag, {0x03, 0x80}),
       IDS_ARCHIVE_UNKNOWN_CLASS, kSecondCurveTag},
      {"a null object in the list", With(fan, kSecondCurveTag, {0x00, 0x00}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondCurveTag},
      {"a class taken for an object", With(fan, kSecondCurveTag, {0x01, 0x00}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondCurveTag},
      {"an object not read yet", With(fan, kSecondCurveTag, {0x09, 0x00}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondCurveTag},
      {"a curve where a point belongs", With(fan, kSecondPointTag, {0x02, 0x00}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondPointTag},
      {"a class index not given out", With(fan, kSecondPointTag, {0x07, 0x80}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondPointTag},
      {"an object index as a class", With(fan, kSecondPointTag, {0x04, 0x80}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondPointTag},
      {"a 32-bit null tag",
       Inserted(With(fan, kSecondCurveTag, {0xFF, 0x7F}), kSecondCurveTag + 2,
                {0x00, 0x00, 0x00, 0x00}),
       IDS_ARCHIVE_BAD_REFERENCE, kSecondCurveTag},
      {"a pressure that is no number", With(fan, kFirstPressure, {0x00, 0x00, 0xC0, 0x7F}),
       IDS_ARCHIVE_NOT_A_NUMBER, kFirstPressure},
      {"an infinite pressure", With(fan, kFirstPressure, {0x00, 0x00, 0x80, 0x7F}),
       IDS_ARCHIVE_NOT_A_NUMBER, kFirstPressure},
      {"a name of 256 characters", longName, IDS_ARCHIVE_TEXT_TOO_LONG, kNameLength},
      {"a curve count beyond the file",
       Inserted(With(fan, kCurveCount, {0xFF, 0xFF}), 2, {0x00, 0x10, 0x00, 0x00}),
       IDS_ARCHIVE_COUNT_TOO_LARGE, kCurveCount},
      {"units 2", With(fan, kUnits, {0x02}), IDS_ARCHIVE_BAD_UNITS, kUnits},
      {"units -1", With(fan, kUnits, {0xFF, 0xFF, 0xFF, 0xFF}), IDS_ARCHIVE_BAD_UNITS, kUnits},
      {"an empty file", Bytes{}, IDS_ARCHIVE_ENDS_EARLY, 0},
  };
  ExpectRefusals(cases, [](const Bytes& bytes, ArchiveRefusal& refusal) {
    LegacyFanArchive archive;
    const bool read = ReadLegacyFanArchive(bytes, archive, refusal);
    // Matters most for the units cases, where both curves have been read in full before the
    // refusal.
    EXPECT_TRUE(archive.curves.empty());
    return read;
  });
}

TEST(OldFanDatabase, EveryRefusalNamesItsReasonAndOffset) {
  using namespace olddb;
  const Bytes file = OldFanDatabaseFile();
  Bytes longFirst = file;  // a first text of 250 characters: with " - 1200 rpm" over 255
  longFirst[kFirstText] = 250;
  // Five letters are already there, so 245 more make 250. Joined, the name has 250 + 3 + 8 = 261
  // characters. The excess is known only at the second text, whose length byte now sits at 20 + 1
  // + 250 = 271, the offset expected below.
  longFirst.insert(longFirst.begin() + kFirstText + 6, 245, 'x');
  // Changing only the top byte of the density from 0x3F to 0xBF flips the sign and gives -1.2. The
  // last efficiency is refused for a bit pattern that is not a number, which the unused triples
  // right behind it may hold. In the last case the refusal lies at the end of the file, where the
  // second curve would start.
  const std::vector<RefusalCase> cases = {
      {"a current fan-curve file", SqliteHeader(), IDS_ARCHIVE_IS_CURRENT_FILE, 0},
      {"101 curves", With(file, kCount, {101}), IDS_ARCHIVE_TOO_MANY_CURVES, 0},
      {"16 points", With(file, kPointCount, {16}), IDS_ARCHIVE_BAD_POINT_COUNT, kPointCount},
      {"-1 points", With(file, kPointCount, {0xFF, 0xFF, 0xFF, 0xFF}), IDS_ARCHIVE_BAD_POINT_COUNT,
       kPointCount},
      {"density 0", With(file, kDensity, {0, 0, 0, 0, 0, 0, 0, 0}), IDS_ARCHIVE_BAD_DENSITY,
       kDensity},
      {"a negative density", With(file, kDensity + 7, {0xBF}), IDS_ARCHIVE_BAD_DENSITY, kDensity},
      {"a density that is no number", With(file, kDensity + 6, {0xF8, 0x7F}),
       IDS_ARCHIVE_NOT_A_NUMBER, kDensity},
      {"an efficiency of a valid point that is no number",
       With(file, kThirdEfficiency, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
       IDS_ARCHIVE_NOT_A_NUMBER, kThirdEfficiency},
      {"a name too long once joined", longFirst, IDS_ARCHIVE_TEXT_TOO_LONG, kFirstText + 251},
      {"two curves announced, one there", With(file, kCount, {2}), IDS_ARCHIVE_ENDS_EARLY, kSize},
  };
  ExpectRefusals(cases, [](const Bytes& bytes, ArchiveRefusal& refusal) {
    OldFanDatabase database;
    const bool read = ReadOldFanDatabase(bytes, database, refusal);
    EXPECT_TRUE(database.curves.empty());
    return read;
  });
}

// Every proper prefix of a complete fixture is refused, with nothing read and an offset
// within the prefix.
template <class Archive>
void ExpectEveryTruncationRefused(const Bytes& whole, bool (*read)(std::span<const std::uint8_t>,
                                                                   Archive&, ArchiveRefusal&)) {
  // Stops one short of the full size, since the whole fixture is valid. Size 0, the empty file, is
  // included.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    // A copy of its own, not a view into the fixture: a read beyond the prefix then leaves the
    // buffer instead of quietly finding the bytes that were cut off.
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    Archive archive;
    ArchiveRefusal refusal;
    ASSERT_FALSE(read(prefix, archive, refusal));
    // A cut may show as an element that runs out of bytes, or earlier, as a count that the rest of
    // the prefix cannot hold. Which one comes first depends on where the cut falls.
    EXPECT_TRUE(refusal.reason == IDS_ARCHIVE_ENDS_EARLY ||
                refusal.reason == IDS_ARCHIVE_COUNT_TOO_LARGE)
        << refusal.reason;
    // Equality is allowed: a missing element begins exactly where the prefix ends.
    EXPECT_LE(refusal.offset, size);
    EXPECT_TRUE(archive.curves.empty());
  }
}

// This includes cuts after the last useful value. A version 1001 prefix of 84 bytes has both
// curves and the version, and an old database prefix of 118 bytes has its three valid points, yet
// both must be refused with nothing read.
TEST(LegacyArchives, EveryTruncationOfEveryFixtureIsRefused) {
  ExpectEveryTruncationRefused<LegacyFanArchive>(FanArchive1001(), ReadLegacyFanArchive);
  ExpectEveryTruncationRefused<LegacyFanArchive>(FanArchive1000(), ReadLegacyFanArchive);
  ExpectEveryTruncationRefused<OldFanDatabase>(OldFanDatabaseFile(), ReadOldFanDatabase);
}

// ---- fuzzing ---------------------------------------------------------------------------------

bool IsKnownReason(unsigned reason) {
  // Treats the reasons as one unbroken range of ids with these two at its ends. A reason numbered
  // outside them would fail the fuzz run until the bounds are moved.
  return reason >= IDS_ARCHIVE_ENDS_EARLY && reason <= IDS_ARCHIVE_TOO_MANY_FAN_CURVES;
}

std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). The setting "30°" has 4
  // bytes but 3 characters; size() would therefore reject texts that are within the limit.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// What a reader answers must be what the database can take: texts of at most 255 characters,
// finite numbers, units 0, 1 or -1, no more points than the file has bytes.
void CheckRead(const Bytes& bytes, const LegacyFanArchive& archive) {
  EXPECT_TRUE(archive.units >= -1 && archive.units <= 1);
  std::size_t points = 0;
  for (const LegacyFanCurve& curve : archive.curves) {
    EXPECT_LE(Characters(curve.name), 255u);
    EXPECT_LE(Characters(curve.setting), 255u);
    EXPECT_LE(Characters(curve.comments), 255u);
    for (const LegacyFanPoint& point : curve.points) {
      EXPECT_TRUE(std::isfinite(point.pressure) && std::isfinite(point.quantity));
      EXPECT_LE(Characters(point.description), 255u);
    }
    // A curve listed again by reference adds its points again, though the reference takes only two
    // bytes. The bound below therefore also holds the reader to limiting what repeated curves may
    // add.
    points += curve.points.size();
  }
  EXPECT_LE(points, bytes.size());
  EXPECT_LE(archive.curves.size(), bytes.size());
}

// Overload for the other archive type, so the fuzz loop calls both checks alike. The file size is
// not needed here, as the format has fixed limits of 100 curves and 15 points.
void CheckRead(const Bytes&, const OldFanDatabase& database) {
  EXPECT_LE(database.curves.size(), 100u);
  for (const OldFanDatabaseCurve& curve : database.curves) {
    EXPECT_GT(curve.density, 0.0);
    EXPECT_TRUE(std::isfinite(curve.density));
    // The 3 is the " - " that joins the two texts: "Fan A" and "1200 rpm" make 5 + 3 + 8 = 16
    // characters. The limit applies to the joined name, not to each part.
    EXPECT_LE(Characters(curve.firstName) + 3 + Characters(curve.secondName), 255u);
    EXPECT_LE(Characters(curve.setting), 255u);
    EXPECT_LE(curve.points.size(), 15u);
    for (const OldFanDatabaseCurve::Point& p : curve.points)
      EXPECT_TRUE(std::isfinite(p.pressure) && std::isfinite(p.quantity) &&
                  std::isfinite(p.efficiency));
  }
}

// One mutation of the kinds that break archives: flipped bits, bytes set to the values tags,
// lengths and counts turn on, bytes dropped or inserted, a cut, a piece copied elsewhere.
Bytes Mutate(const Bytes& seed, std::mt19937& random) {
  Bytes bytes = seed;
  const int steps = 1 + static_cast<int>(random() % 4);
  static constexpr std::uint8_t kInteresting[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x7F,
                                                  0x80, 0xFE, 0xFF, 0xE8, 0xE9, 0x10};
  for (int s = 0; s < steps; ++s) {
    // Lies before the last byte's end, or is 0 for an empty file. An insertion thus lands in front
    // of an existing byte, and a cut drops at least one byte of a file that has any. Earlier steps
    // may have emptied the file, hence the checks in the cases that touch a byte.
    const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
    switch (random() % 6) {
      case 0:
        if (!bytes.empty()) bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        break;
      case 1:
        if (!bytes.empty()) bytes[at] = kInteresting[random() % std::size(kInteresting)];
        break;
      case 2:
        if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 3:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     kInteresting[random() % std::size(kInteresting)]);
        break;
      case 4: bytes.resize(at); break;
      default: {
        if (bytes.size() < 4) break;
        // At least two bytes remain after this position, and the length is capped by what is left,
        // so the piece stays inside the file.
        const std::size_t from = random() % (bytes.size() - 2);
        const std::size_t length = 1 + random() % std::min<std::size_t>(16, bytes.size() - from);
        // Copied out first, because vector::insert must not be given a range of the vector it is
        // growing.
        const Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                          bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
        break;
      }
    }
  }
  return bytes;
}

TEST(LegacyArchives, MutatedFilesAreReadOrRefusedCleanly) {
  // Deterministic: the same seed gives the same run; bounded both in cases and in time.
  std::mt19937 random(20240611);
  const Bytes seeds[] = {FanArchive1001(), FanArchive1000(), OldFanDatabaseFile()};
  constexpr int kCases = 300000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int read = 0, refused = 0;
  // The time limit decides only how many cases run, not what they contain. The generator is
  // carried from case to case, so repeating case i means running from the start.
  for (int i = 0; i < kCases && std::chrono::steady_clock::now() < deadline; ++i) {
    // The seeds take turns, and each mutated file goes to both readers, whichever format it came
    // from. One case therefore adds two to the totals of read and refused.
    const Bytes bytes = Mutate(seeds[i % std::size(seeds)], random);
    ArchiveRefusal refusal;
    LegacyFanArchive archive;
    if (ReadLegacyFanArchive(bytes, archive, refusal)) {
      ++read;
      CheckRead(bytes, archive);
    } else {
      ++refused;
      ASSERT_TRUE(IsKnownReason(refusal.reason)) << refusal.reason;
      ASSERT_LE(refusal.offset, bytes.size());
      ASSERT_TRUE(archive.curves.empty());
    }
    OldFanDatabase database;
    if (ReadOldFanDatabase(bytes, database, refusal)) {
      ++read;
      CheckRead(bytes, database);
    } else {
      ++refused;
      ASSERT_TRUE(IsKnownReason(refusal.reason)) << refusal.reason;
      ASSERT_LE(refusal.offset, bytes.size());
      ASSERT_TRUE(database.curves.empty());
    }
    // The EXPECTs inside CheckRead do not end the test, so this stops at the first bad case
    // instead of reporting thousands.
    if (HasFailure()) break;
  }
  // The run reaches both outcomes: the mutations are neither all fatal nor all harmless.
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace galv::test
