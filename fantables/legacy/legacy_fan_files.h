#pragma once
// Readers of the two legacy ways of keeping fan curves, both archives of the class library
// (archive_reader.h): the ".fan" archive (a list of curve objects with their point objects,
// then a version and the unit system) and the older fan database (up to 100 curves of at most
// 15 points, densities and points in SI base units). Each reader takes the whole file and
// either answers everything it holds, checked, or refuses it with the reason and the offset;
// nothing is written anywhere. Tests: tests/fancurves/legacy_archive_test.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fantables/legacy/archive_reader.h"

namespace galv {

// ---- the ".fan" archive ------------------------------------------------------------------------
struct LegacyFanPoint {
  double pressure = 0.0;  // kPa or in. w.g., as the file's unit system
  double quantity = 0.0;  // m³/s or kcfm
  std::string description;
};

struct LegacyFanCurve {
  std::string name;
  std::string setting;
  std::string comments;
  std::vector<LegacyFanPoint> points;
};

struct LegacyFanArchive {
  // The first archive version that stores its unit system.
  static constexpr std::uint16_t kVersionWithUnits = 1001;

  std::vector<LegacyFanCurve> curves;
  std::uint16_t version = 0;
  // 1 metric, 0 imperial; -1 for an archive before kVersionWithUnits (the user is asked).
  int units = -1;
};

// The most curves a ".fan" archive may list, new ones and curves listed again alike: each becomes
// a curve with a point table of its own. No fan-curve archive comes near it.
inline constexpr std::uint32_t kMaxLegacyFanCurves = 1000;

// Reads a ".fan" archive: the curve count, the curves (class "CFanCurve": name, setting,
// comments, point count, the points of class "CFanCurvePoint": pressure and quantity as 32-bit
// numbers, description), the version WORD, then one skipped WORD (before 1001) or two skipped
// int32 and the unit system (0 or 1). Refused: an SQLite database, a truncated file, counts
// larger than the file, texts over 255 characters, numbers that are not finite, unknown or
// misplaced objects, a unit system other than 0 and 1, more than kMaxLegacyFanCurves curves,
// and references that would make the points more than the file's bytes. Bytes after the unit
// system are not looked at.
bool ReadLegacyFanArchive(std::span<const std::uint8_t> bytes, LegacyFanArchive& archive,
                          ArchiveRefusal& refusal);

// ---- the older fan database --------------------------------------------------------------------
struct OldFanDatabaseCurve {
  // The curves a file may hold, and the point triples stored for every curve.
  static constexpr int kMaxCurves = 100;
  static constexpr int kStoredPoints = 15;

  double density = 0.0;  // kg/m³
  std::string firstName;
  std::string secondName;
  std::string setting;
  // The valid points: pressure in Pa, quantity in m³/s, efficiency in percent.
  struct Point {
    double pressure = 0.0;
    double quantity = 0.0;
    double efficiency = 0.0;
  };
  std::vector<Point> points;
};

struct OldFanDatabase {
  std::vector<OldFanDatabaseCurve> curves;
};

// Reads an older fan database: N (int32; below 1 nothing follows), two int32 not used, then per
// curve the density (double), three strings, n (int32) and always 15 triples of doubles, of
// which the first n are points. Refused: an SQLite database, a truncated file, N above 100, n
// outside 0 to 15, a density that is not a finite number above 0, values of the n points that
// are not finite, texts over 255 characters (the two name parts joined with " - " too). The
// unused triples are passed over unread. Bytes after the last curve are not looked at.
bool ReadOldFanDatabase(std::span<const std::uint8_t> bytes, OldFanDatabase& database,
                        ArchiveRefusal& refusal);

}  // namespace galv
