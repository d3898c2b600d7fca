// The fan-curve file document: the legacy archives, read whole and checked before anything is
// made from them.
#include <optional>
#include <vector>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/select_units_dialog_data.h"
#include "fancurves/database_step.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/fanfile_doc.h"
#include "fantables/legacy/legacy_fan_files.h"
#include "platform/fs/regular_file.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// No fan-curve archive comes near this size; a larger file is refused before it is read.
constexpr std::size_t kMaxArchiveBytes = std::size_t{64} << 20;

// Older fan databases keep SI base units; the file's points are converted into its units.
constexpr double kKgPerM3ToLbPerFt3 = 0.06242796;
constexpr double kPascalToInchesWaterGauge = 0.0040147;
constexpr double kPascalsPerKilopascal = 1000.0;
constexpr double kM3sToKcfm = 2118.88 / 1000.0;

// The whole file, read once; null (the refusal shown by show) when it is no regular file of at
// most kMaxArchiveBytes or cannot be read.
template <class ShowFailure>
std::optional<std::vector<std::uint8_t>> ReadLegacyFile(const std::filesystem::path& path,
                                                        ShowFailure&& show) {
  RegularFile file(path, kMaxArchiveBytes);
  std::vector<std::uint8_t> bytes;
  if (file.IsOpen() && file.ReadAll(bytes)) return bytes;
  show(file);
  return std::nullopt;
}

void ShowRefusal(const std::filesystem::path& path, unsigned reason, std::uintmax_t offset) {
  const std::string because = FormatString1(LoadResString(reason), FormatInt(offset));
  Host().MessageBox(
      FormatString2(LoadResString(IDS_LEGACY_ARCHIVE_REFUSED), path.string(), because),
      MB_OK | MB_ICONEXCLAMATION, IDS_LEGACY_ARCHIVE_REFUSED);
}

// Reads the bytes with `read`; a refusal of the reader is shown.
template <class Archive, class Read>
bool ReadChecked(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                 Archive& archive, Read&& read) {
  ArchiveRefusal refusal;
  if (read(bytes, archive, refusal)) return true;
  ShowRefusal(path, refusal.reason, refusal.offset);
  return false;
}

}  // namespace

bool CFanfileDoc::ImportFanFile(const std::filesystem::path& path) {
  const auto bytes = ReadLegacyFile(path, [](const RegularFile& file) {
    Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + file.ReasonText(), MB_OK,
                      IDS_FILE_OPEN_FAILED);
  });
  if (!bytes) return false;
  LegacyFanArchive archive;
  if (!ReadChecked(path, *bytes, archive, ReadLegacyFanArchive)) return false;
  if (!OnNewDocument()) return false;
  m_bImported = true;
  int units = archive.units;
  if (units < 0) {
    // An archive that does not know its units: asked again, preset to the new file's answer.
    SelectUnitsDialogData question;
    question.units = m_nUnits;
    DoModalDialog(IDD_SELECT_UNITS, question);
    units = question.units;
  }
  CFanCurveSet* curves = GetFanCurveSet();
  const bool stored = curves != nullptr && RunDatabaseStep(*m_pDatabase, [&] {
                        std::int32_t row = 1;
                        for (const LegacyFanCurve& curve : archive.curves) {
                          std::string table;
                          const std::int32_t id = curves->AddNamedCurve(table, curve.comments,
                                                                        curve.setting, curve.name);
                          if (!CreatePointTable(table)) return false;
                          curves->SetRow(id, row++);
                          std::unique_ptr<CFanCurvePointTableSet> points = OpenPointTable(table);
                          if (!points) return false;
                          for (const LegacyFanPoint& point : curve.points)
                            points->AddPoint(point.pressure, point.quantity, point.description);
                        }
                        return true;
                      });
  if (!stored) {
    m_bImported = false;
    DiscardWorkingCopy();
    return false;
  }
  // The points are in the archive's units: the file says so from now on.
  SetUnits(units);
  return true;
}

bool CFanfileDoc::ImportFanDatabase(const std::filesystem::path& path) {
  const auto bytes = ReadLegacyFile(path, [&path](const RegularFile& file) {
    // The picker's own message for a file it cannot open; a refused one says why.
    std::string text = FormatString1(LoadResString(IDS_FAN_DATABASE_OPEN_FAILED), path.string());
    if (file.Refusal() != FileRefusal::kCannotOpen) text += "\n" + file.ReasonText();
    Host().MessageBox(text, MB_OK, IDS_FAN_DATABASE_OPEN_FAILED);
  });
  if (!bytes) return false;
  OldFanDatabase database;
  if (!ReadChecked(path, *bytes, database, ReadOldFanDatabase)) return false;
  // A count of 0 or below: the file was read and holds nothing to add.
  if (database.curves.empty()) {
    UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
    return true;
  }
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr) return false;
  const bool metric = m_nUnits == 1;
  const bool stored = RunDatabaseStep(*m_pDatabase, [&] {
    for (const OldFanDatabaseCurve& curve : database.curves) {
      std::string table;
      const std::int32_t id = curves->AddNamedCurve(table, std::string(), curve.setting,
                                                    curve.firstName + " - " + curve.secondName);
      const std::string density =
          StringPrintf("%f", metric ? curve.density : curve.density * kKgPerM3ToLbPerFt3);
      curves->SetCurveField("Original Density", id, density);
      curves->SetCurveField("Actual Density", id, density);
      if (!CreatePointTable(table)) return false;
      std::unique_ptr<CFanCurvePointTableSet> points = OpenPointTable(table);
      if (!points) return false;
      for (const OldFanDatabaseCurve::Point& point : curve.points) {
        const double pressure = metric ? point.pressure / kPascalsPerKilopascal
                                       : point.pressure * kPascalToInchesWaterGauge;
        const double quantity = metric ? point.quantity : point.quantity * kM3sToKcfm;
        points->AddPoint(pressure, quantity, point.efficiency, std::string());
      }
    }
    return true;
  });
  if (!stored) return false;
  SetModifiedFlag(true);
  // The views list the curves again (the new ones first).
  UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  return true;
}

}  // namespace galv
