// Legacy archives made into fan-curve files: a ".fan" archive opened as a new, untitled file,
// an older fan database appended to an open file, and refusals that make nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>

#include "document/document_strings.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/fanfile_doc.h"
#include "fantables/legacy/legacy_fan_files.h"
#include "tests/fancurves/fanfile_fixture.h"
#include "tests/fancurves/legacy_fixtures.h"
#include "tests/support/file_open_refusals.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Keeps one set of helpers for both import roads: a test writes archive bytes to the test
// directory, lets the document import them, then reads the rows back through SQL. Comparing stored
// text checks what reached the database, not only what the document object reports.
class LegacyImportTest : public FanFileTest {
 protected:
  // Binary mode keeps the bytes as given on every platform. The stream closes when the function
  // returns, so the bytes are on file before the caller opens the path. Writing to a name used
  // before replaces the old content.
  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Header rows of the open document: name/setting/comments/row/densities/frequencies.
  static Strings Headers(CFanfileDoc& doc) {
    // Each row is one string, so a single comparison covers seven columns. Empty text leaves
    // nothing between its slashes: "Fan1/30d//1/1.2/1.2/60" has no comments and row 1. In SQL, ||
    // with a NULL gives NULL, so a NULL in one of these columns would lose the whole row's text.
    return QueryColumn(*doc.GetDatabase(),
                       "SELECT Name || '/' || Setting || '/' || Comments || '/' || [Row] || '/' "
                       "|| [Original Air Density] || '/' || [Actual Air Density] || '/' || "
                       "[Original Frequency] FROM FanCurveData ORDER BY FanCurveID");
  }
  // The points of a curve: quantity@pressure/efficiency:description, in quantity order.
  static Strings Points(CFanfileDoc& doc, std::int32_t curveId) {
    // The curve's ID is the suffix of its table's name, so curve 1 is read from
    // FanCurvePointTable1. Without ifnull a point with no description would turn wholly NULL.
    // FanPointID settles the order of points with equal quantities.
    return QueryColumn(*doc.GetDatabase(),
                       "SELECT Quantity || '@' || Pressure || '/' || Efficiency || ':' || "
                       "ifnull(Description, '') FROM FanCurvePointTable" +
                           std::to_string(curveId) + " ORDER BY Quantity, FanPointID");
  }
  static std::string Units(CFanfileDoc& doc) {
    return QueryText(*doc.GetDatabase(),
                     "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'Units'");
  }
};

TEST_F(LegacyImportTest, AFanArchiveOpensAsANewUntitledFileInTheArchivesUnits) {
  const std::filesystem::path path = Write("old.fan", FanArchive1001());
  CFanfileDoc doc;
  AnswerUnits(0);  // the new file's question; the archive then says metric
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(doc.IsImported());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUnits(), 1);
  EXPECT_EQ(Units(doc), "1");
  EXPECT_EQ(Headers(doc), (Strings{"Fan1/30d//1/1.2/1.2/60", "Fan2///2/1.2/1.2/60"}));
  // Unconverted, with the table's efficiency.
  EXPECT_EQ(Points(doc, 1), (Strings{"2.0@1.0/65.0:P1", "5.0@0.5/65.0:"}));
  EXPECT_TRUE(Points(doc, 2).empty());
  EXPECT_TRUE(doc.GetPathName().empty());
  // The open leaves the path empty and the imported flag set; this call gives the title and clears
  // the flag, so the order of the checks around it matters.
  doc.MakeUntitledIfImported("Untitled");
  EXPECT_EQ(doc.GetTitle(), "Untitled");
  EXPECT_FALSE(doc.IsImported());
  EXPECT_TRUE(host_.messages.empty());

  // Saved under a name and opened again, the points are read in the archive's units.
  const std::filesystem::path saved = dir_ / "converted.fdb";
  ASSERT_TRUE(doc.OnSaveDocument(saved));
  // A second document has to take the units from the saved file, since it shares no memory with
  // the first. No answer is prepared for it.
  CFanfileDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(saved));
  EXPECT_EQ(reopened.GetUnits(), 1);
}

TEST_F(LegacyImportTest, AnArchiveWithoutUnitsAsksTwiceAndTakesTheSecondAnswer) {
  const std::filesystem::path path = Write("older.fan", FanArchive1000());
  CFanfileDoc doc;
  AnswerUnits(1);
  int preset = -1;
  // The second question's handler notes the value the dialog starts with before it overwrites it.
  // Reading it afterwards would only show the test's own 0.
  host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS, [&](SelectUnitsDialogData& data) {
    preset = data.units;
    data.units = 0;
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_EQ(preset, 1);  // the second question starts from the first answer
  EXPECT_EQ(doc.GetUnits(), 0);
  EXPECT_EQ(Units(doc), "0");
  EXPECT_EQ(Headers(doc), Strings{"Fan 3/30\xC2\xB0//1/1.2/1.2/60"});
  // The pressure is 0.1 held in single precision, then widened to double and written with 15
  // digits. The two equal points both stay: the import does not merge duplicates.
  EXPECT_EQ(
      Points(doc, 1),
      (Strings{"1.25@0.100000001490116/65.0:", "1.25@0.100000001490116/65.0:", "4.0@1.5/65.0:x"}));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(LegacyImportTest, ARefusedArchiveMakesNoFileAsksNothingAndSaysWhy) {
  // One changed byte is enough: the schema number of the curve class becomes 2, and the refusal
  // must name the offset of that byte.
  Bytes damaged = FanArchive1001();
  damaged[fan1001::kCurveSchema] = 2;
  const Bytes whole = FanArchive1001();
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;  // a part of the message
  };
  const Case cases[] = {
      {"damaged.fan", damaged, "version this program does not read at byte 2"},
      {"short.fan", Bytes(whole.begin(), whole.begin() + 50), "ends at byte 50"},
      {"current.fan", SqliteHeader(), "fan-curve file of the current kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host gathers messages across cases, and the check below compares the whole list, so it
    // has to start empty each time.
    host_.messages.clear();
    CFanfileDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(Write(c.name, c.bytes)));
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_LEGACY_ARCHIVE_REFUSED});
    EXPECT_NE(host_.messages[0].text.find(c.name), std::string::npos);
    EXPECT_NE(host_.messages[0].text.find(c.reason), std::string::npos) << host_.messages[0].text;
    EXPECT_EQ(doc.GetDatabase(), nullptr);
    EXPECT_FALSE(doc.IsImported());
    EXPECT_EQ(WorkingCopies(), 0u);
  }
  // The list of dialogs is not cleared in the loop, so this one check covers all three archives:
  // each is refused before the units question is reached.
  EXPECT_TRUE(host_.dialogsShown.empty());

  host_.messages.clear();
  CFanfileDoc doc;
  // A file that is not there gets the general open failure, not the archive refusal, which is for
  // content that was read and turned down.
  EXPECT_FALSE(doc.OnOpenDocument(dir_ / "missing.fan"));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(WorkingCopies(), 0u);
}

// The largest archive either legacy road reads.
constexpr std::uintmax_t kArchiveLimit = std::uintmax_t{64} << 20;

// Used to: a FIFO opened as a fan archive blocked in its open for ever.
TEST_F(LegacyImportTest, AFifoUsedToBlockTheArchiveImportForEver) {
  std::vector<UnusualFile> files = UnusualFiles(dir_.path(), ".fan", kArchiveLimit);
  files.push_back(LinkToZero(dir_.path(), ".fan"));
  // One document takes all the attempts, so a refusal must leave nothing behind that would spoil
  // the next open. The second lambda checks this: no database and no working copy.
  CFanfileDoc doc;
  ExpectEachRefusedWithItsReason(
      files, host_, [&](const std::filesystem::path& path) { return doc.OnOpenDocument(path); },
      [&] {
        EXPECT_EQ(doc.GetDatabase(), nullptr);
        EXPECT_EQ(WorkingCopies(), 0u);
      });
  EXPECT_TRUE(host_.dialogsShown.empty());
}

// Used to: a FIFO chosen as an older fan database blocked the import for ever.
TEST_F(LegacyImportTest, AFifoUsedToBlockTheFanDatabaseImportForEver) {
  CFanfileDoc doc;
  // This import appends to an open file, so the document needs a database first. After a refusal
  // that database stays, and the check is that it still has no curves.
  NewFile(doc, 1);
  const std::vector<UnusualFile> files = UnusualFiles(dir_.path(), ".fdb", kArchiveLimit);
  for (const UnusualFile& file : files) {
    SCOPED_TRACE(file.path.filename().string());
    host_.messages.clear();
    EXPECT_TRUE(RefusedInTime(files[0].path, [&] { return doc.ImportFanDatabase(file.path); }));
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FAN_DATABASE_OPEN_FAILED});
    // The reason follows the path on a line of its own. A missing file, tested further down, gives
    // the same first line with no reason after it.
    EXPECT_EQ(host_.messages[0].text,
              "Unable to open file '" + file.path.string() + "'\n" + file.reason);
    EXPECT_TRUE(Headers(doc).empty());
  }
}

// Used to: opening a 16 KB archive listing one curve 8,000 times took 18 s (each copy got a
// point table of its own); 100,000 copies never ended.
TEST_F(LegacyImportTest, ACurveListedThousandsOfTimesUsedToImportInQuadraticTime) {
  CFanfileDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(Write("repeated.fan", RepeatedCurveArchive(100000))));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_LEGACY_ARCHIVE_REFUSED});
  EXPECT_NE(host_.messages[0].text.find("more than 1000 curves"), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(WorkingCopies(), 0u);
  // At the limit the archive is imported whole.
  host_.messages.clear();
  CFanfileDoc whole;
  AnswerUnits(1);
  // The limit is inclusive: exactly kMaxLegacyFanCurves entries pass, and each repeated entry
  // becomes a curve row of its own.
  ASSERT_TRUE(whole.OnOpenDocument(Write("limit.fan", RepeatedCurveArchive(kMaxLegacyFanCurves))));
  EXPECT_EQ(Headers(whole).size(), kMaxLegacyFanCurves);
  EXPECT_TRUE(host_.messages.empty());
}

// The same archive goes into a metric file (1) and an imperial one (0). Metric takes the numbers
// as they are; imperial scales them: quantity 2.5 becomes 5.2972 and 5.0 becomes 10.5944, pressure
// 0.5 becomes 2.00735, density 1.2 becomes 0.074914. Efficiency is not scaled, and the curve
// already in the file keeps its 0.075 in both cases.
TEST_F(LegacyImportTest, AnOlderFanDatabaseIsAppendedInTheFilesUnits) {
  const std::filesystem::path path = Write("old.fdb", OldFanDatabaseFile());
  struct Case {
    int units;
    Strings headers;
    Strings points;
  };
  const Case cases[] = {
      {1,
       {"placed/placed setting/placed comments/1/0.075/0.075/60",
        "Fan A - 1200 rpm/30 deg//-1/1.2/1.2/60"},
       {"2.5@1.0/70.0:", "5.0@0.5/80.0:", "7.5@0.25/60.0:"}},
      {0,
       {"placed/placed setting/placed comments/1/0.075/0.075/60",
        "Fan A - 1200 rpm/30 deg//-1/0.074914/0.074914/60"},
       {"5.2972@4.0147/70.0:", "10.5944@2.00735/80.0:", "15.8916@1.003675/60.0:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    CFanfileDoc doc;
    NewFile(doc, c.units);
    const std::int32_t placed = AddStoredCurve(doc, "placed", {});
    std::vector<std::int32_t> ids;
    ASSERT_TRUE(doc.GetCurveIDs(ids));
    // Saving clears the modified flag, so when it is set again below, the import must have set it.
    ASSERT_TRUE(doc.OnSaveDocument(dir_ / "before.fdb"));
    ASSERT_FALSE(doc.IsModified());

    ASSERT_TRUE(doc.ImportFanDatabase(path));
    EXPECT_TRUE(doc.IsModified());
    const Strings headers = Headers(doc);
    EXPECT_EQ(headers, c.headers);
    // The imported curve takes the ID after the stored one, and that ID also names its point
    // table.
    const std::int32_t imported = placed + 1;
    const Strings points = Points(doc, imported);
    ASSERT_EQ(points.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      // Imperial products are not exact: compare the numbers, not their last digits.
      const std::string& got = points[i];
      const std::string& want = c.points[i];
      EXPECT_NEAR(std::stod(got), std::stod(want), 1e-9) << got;
      EXPECT_NEAR(std::stod(got.substr(got.find('@') + 1)),
                  std::stod(want.substr(want.find('@') + 1)), 1e-9)
          << got;
      EXPECT_EQ(got.substr(got.find('/')), want.substr(want.find('/')));
    }
    // The new curve has no place yet: the next listing puts it first.
    ASSERT_TRUE(doc.GetCurveIDs(ids));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{imported, placed}));
  }
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(LegacyImportTest, AnImportUnderADecimalCommaLocaleKeepsItsNumbers) {
  const std::filesystem::path path = Write("old.fdb", OldFanDatabaseFile());
  CFanfileDoc doc;
  NewFile(doc, 0);
  // The name is copied because the pointer from setlocale may be overwritten by the next call to
  // it.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // This locale writes a decimal comma, so number formatting that follows the locale would give
  // "0,074914" for the density.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_FAIL() << "the test locale de_DE.UTF-8 is not available (LOCPATH="
                 << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "") << ")";
  const bool imported = doc.ImportFanDatabase(path);
  // The locale belongs to the whole process. It is put back before the assertion, because a
  // failing ASSERT leaves the test at once and later tests would then run with the comma.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(imported);
  EXPECT_EQ(Headers(doc), Strings{"Fan A - 1200 rpm/30 deg//-1/0.074914/0.074914/60"});
}

// A database whose count of curves is 0 or below is read and adds nothing, without a word.
TEST_F(LegacyImportTest, AFanDatabaseWithoutCurvesImportsNothingWithoutAWord) {
  CFanfileDoc doc;
  NewFile(doc, 1);
  ASSERT_TRUE(doc.OnSaveDocument(dir_ / "saved.fdb"));
  for (const int count : {0, -5}) {
    SCOPED_TRACE(count);
    Bytes bytes = OldFanDatabaseFile();
    // The count is four bytes, lowest first. For -5 the low byte is 0xFB and the other three are
    // 0xFF, which is -5 in two's complement; for 0 all four are zero.
    bytes[olddb::kCount] = static_cast<std::uint8_t>(count & 0xFF);
    for (std::size_t i = 1; i < 4; ++i) bytes[olddb::kCount + i] = count < 0 ? 0xFF : 0x00;
    const std::filesystem::path path = Write("none.fdb", bytes);
    host_.messages.clear();
    // Comparing table names before and after catches a point table left without a curve row, which
    // the header check alone would miss.
    const Strings tables = FileTableNames(*doc.GetDatabase());
    EXPECT_TRUE(doc.ImportFanDatabase(path));
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_TRUE(Headers(doc).empty());
    EXPECT_EQ(FileTableNames(*doc.GetDatabase()), tables);
    EXPECT_FALSE(doc.IsModified());
  }
}

TEST_F(LegacyImportTest, ARefusedFanDatabaseAddsNothing) {
  CFanfileDoc doc;
  NewFile(doc, 1);
  AddStoredCurve(doc, "kept", {{"1", "1", "50", ""}});
  // A fan-curve file of the current kind has the same ending: it is chosen by mistake.
  const std::filesystem::path current = dir_ / "current.fdb";
  // This save does two jobs: it makes the current-kind file that is then chosen for import, and it
  // clears the modified flag that each refusal must leave clear.
  ASSERT_TRUE(doc.OnSaveDocument(current));
  Bytes tooMany = OldFanDatabaseFile();
  // Only the stated number of points changes, to 16; the rest of the file stays as it was, so the
  // refusal comes from that count.
  tooMany[olddb::kPointCount] = 16;
  const Bytes whole = OldFanDatabaseFile();
  const std::filesystem::path paths[] = {
      current, Write("sixteen.fdb", tooMany),
      Write("short.fdb", Bytes(whole.begin(), whole.begin() + 200))};
  for (const std::filesystem::path& path : paths) {
    SCOPED_TRACE(path.filename().string());
    host_.messages.clear();
    const Strings tables = FileTableNames(*doc.GetDatabase());
    EXPECT_FALSE(doc.ImportFanDatabase(path));
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_LEGACY_ARCHIVE_REFUSED});
    EXPECT_EQ(FileTableNames(*doc.GetDatabase()), tables);
    EXPECT_EQ(Headers(doc).size(), 1u);
    EXPECT_FALSE(doc.IsModified());
  }
  host_.messages.clear();
  // A path that cannot be opened has its own message, apart from the refusal of content in the
  // loop above.
  EXPECT_FALSE(doc.ImportFanDatabase(dir_ / "missing.fdb"));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FAN_DATABASE_OPEN_FAILED});
  EXPECT_EQ(host_.messages[0].text,
            "Unable to open file '" + (dir_ / "missing.fdb").string() + "'");
}

}  // namespace
}  // namespace galv::test
