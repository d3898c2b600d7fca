// The fan-curve file document: the legacy archives, read whole and checked before anything is
// made from them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/select_units_dialog.h"
#include "fancurves/database_step.h"
#include "fancurves/tables/fan_curve_point_table_set.h"
#include "fancurves/tables/fan_curve_set.h"
#include "fancurves/tables/fan_curve_strings.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/legacy/legacy_fan_files.h"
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

struct LegacyFile {
  int error = 0;  // errno of a file that cannot be opened or read
  std::uintmax_t size = 0;
  std::vector<std::uint8_t> bytes;  // empty for a file above kMaxArchiveBytes

  bool TooLarge() const { return size > kMaxArchiveBytes; }
};

// The whole file, read once.
LegacyFile ReadLegacyFile(const std::filesystem::path& path) {
  LegacyFile file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    file.error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    file.error = EISDIR;
  } else {
    file.size = static_cast<std::uintmax_t>(info.st_size);
    if (!file.TooLarge()) file.bytes.resize(static_cast<std::size_t>(file.size));
    std::size_t done = 0;
    while (done < file.bytes.size()) {
      const ssize_t n = ::read(fd, file.bytes.data() + done, file.bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) file.error = errno;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    // A file that shrank while it was read is taken as it was read.
    file.bytes.resize(done);
  }
  ::close(fd);
  return file;
}

void ShowRefusal(const std::filesystem::path& path, unsigned reason, std::uintmax_t offset) {
  const std::string because = FormatString1(LoadResString(reason), FormatInt(offset));
  Host().MessageBox(
      FormatString2(LoadResString(IDS_LEGACY_ARCHIVE_REFUSED), path.string(), because),
      MB_OK | MB_ICONEXCLAMATION, IDS_LEGACY_ARCHIVE_REFUSED);
}

// Reads the file with `read`; a file too large or refused by the reader is shown.
template <class Archive, class Read>
bool ReadChecked(const std::filesystem::path& path, const LegacyFile& file, Archive& archive,
                 Read&& read) {
  if (file.TooLarge()) {
    ShowRefusal(path, IDS_ARCHIVE_TOO_LARGE, file.size);
    return false;
  }
  ArchiveRefusal refusal;
  if (read(file.bytes, archive, refusal)) return true;
  ShowRefusal(path, refusal.reason, refusal.offset);
  return false;
}

}  // namespace

bool CFanfileDoc::ImportFanFile(const std::filesystem::path& path) {
  const LegacyFile file = ReadLegacyFile(path);
  if (file.error != 0) {
    Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(file.error), MB_OK,
                      IDS_FILE_OPEN_FAILED);
    return false;
  }
  LegacyFanArchive archive;
  if (!ReadChecked(path, file, archive, ReadLegacyFanArchive)) return false;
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
  const LegacyFile file = ReadLegacyFile(path);
  if (file.error != 0) {
    Host().MessageBox(FormatString1(LoadResString(IDS_FAN_DATABASE_OPEN_FAILED), path.string()),
                      MB_OK, IDS_FAN_DATABASE_OPEN_FAILED);
    return false;
  }
  OldFanDatabase database;
  if (!ReadChecked(path, file, database, ReadOldFanDatabase)) return false;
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
  if (!database.curves.empty()) SetModifiedFlag(true);
  // The views list the curves again (the new ones first).
  UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  return true;
}

}  // namespace galv
