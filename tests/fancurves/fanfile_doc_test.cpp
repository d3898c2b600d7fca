// The fan-curve file document: new files, opening (with its refusals and the upgrade of older
// files), saving through the working copy, and closing.
#include "fancurves/fanfile_doc.h"

#include <fstream>
#include <regex>
#include <utility>

#include <gtest/gtest.h>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_file/working_copy.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "modeldb/page_settings.h"
#include "platform/dao/dao.h"
#include "platform/resources/resource_strings.h"
#include "tests/fancurves/fanfile_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_open_refusals.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// A view that records the hints it receives.
class HintView : public CViewBase {
 public:
  void OnUpdate(CViewBase*, long hint, CObject*) override { hints.push_back(hint); }
  std::vector<long> hints;
};

class FanFileDocTest : public FanFileTest {
 protected:
  // A saved file of that unit system with two curves, "A" (two points) and "B" (one).
  std::filesystem::path SavedFile(int units, const std::string& name = "curves.fdb") {
    const std::filesystem::path path = dir_ / name;
    CFanfileDoc doc;
    NewFile(doc, units);
    AddStoredCurve(doc, "A", {{"10", "2", "70", "low"}, {"20", "1.5", "80", "high"}});
    AddStoredCurve(doc, "B", {{"5", "0.5", "60", ""}});
    std::vector<std::int32_t> ids;
    doc.GetCurveIDs(ids);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
  }
  // A saved metric file of three curves of twenty points with long comments: pages enough that
  // damage to some of them still lets the engine open it (empty when it could not be saved).
  std::filesystem::path SavedFileOfManyPages() {
    const std::filesystem::path path = dir_ / "many.fdb";
    CFanfileDoc doc;
    NewFile(doc, 1);
    for (int i = 0; i < 3; ++i) {
      std::vector<GridPoint> points;
      for (int p = 1; p <= 20; ++p)
        points.push_back({std::to_string(p), "1", "50", std::string(150, 'a' + i)});
      AddStoredCurve(doc, "curve " + std::to_string(i), points);
    }
    return doc.OnSaveDocument(path) ? path : std::filesystem::path();
  }
};

TEST_F(FanFileDocTest, ANewFileHasItsThreeTablesAndTheUnitsAnswered) {
  struct Case {
    int answer;
    bool cancel;
    const char* units;
  };
  // A cancelled question leaves the preset, imperial.
  for (const Case& c : {Case{1, false, "1"}, Case{0, false, "0"}, Case{1, true, "0"}}) {
    SCOPED_TRACE(c.units);
    CFanfileDoc doc;
    AnswerUnits(c.answer, c.cancel);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetUnits(), c.units[0] - '0');
    CDaoDatabase& db = *doc.GetDatabase();
    EXPECT_EQ(FileTableNames(db), (Strings{"FanCurveData", "MiscData", "PageSetupData"}));
    EXPECT_EQ(QueryText(db, "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'Units'"),
              c.units);
    EXPECT_EQ(QueryText(db, "SELECT count(*) FROM pragma_table_info('FanCurveData')"), "12");
    EXPECT_EQ(
        QueryColumn(db,
                    "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                    "ifnull(dflt_value, '-') FROM pragma_table_info('PageSetupData')"),
        (Strings{"View Name TEXT(255) 0 -", "Left Margin DOUBLE 1 1.0", "Right Margin DOUBLE 1 1.0",
                 "Top Margin DOUBLE 1 1.0", "Bottom Margin DOUBLE 1 1.0", "Orientation BYTE 1 0",
                 "Font Size BYTE 1 10", "Horizontal Lines YESNO 1 1", "Vertical Lines YESNO 1 1"}));
  }
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(FanFileDocTest, SaveAndReopenGiveTheSameCurvesPointsOrderAndUnits) {
  const std::filesystem::path path = dir_ / "saved.fdb";
  CFanfileDoc doc;
  NewFile(doc, 1);
  HintView view;
  doc.AddView(&view);
  const std::int32_t a = AddStoredCurve(doc, "A", {{"20", "1.5", "80", ""}, {"10", "2", "70", ""}});
  const std::int32_t b = AddStoredCurve(doc, "B", {{"5", "0.5", "", ""}});
  ASSERT_TRUE(doc.SetCurveOrder({b, a}));
  ASSERT_TRUE(doc.OnSaveDocument(path));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(view.hints, (std::vector<long>{HINT_DATABASE_CLOSING, HINT_DATABASE_REOPENED}));
  // The working copy goes on taking changes after the save.
  EXPECT_TRUE(doc.SetCurveField("Fan Name", a, "A2"));
  EXPECT_TRUE(doc.IsModified());
  doc.RemoveView(&view);

  EXPECT_EQ(FileCurves(path), "B:5.0@0.5/0.0 | A:10.0@2.0/70.0,20.0@1.5/80.0");
  CFanfileDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_FALSE(reopened.IsModified());
  EXPECT_EQ(reopened.GetUnits(), 1);
  EXPECT_EQ(reopened.GetPathName(), path);
  std::vector<std::int32_t> ids;
  ASSERT_TRUE(reopened.GetCurveIDs(ids));
  EXPECT_EQ(ids, (std::vector<std::int32_t>{b, a}));
  std::string name, setting, comments;
  ASSERT_TRUE(reopened.GetCurveNames(a, name, setting, comments));
  EXPECT_EQ(name + "/" + setting + "/" + comments, "A/A setting/A comments");
  EXPECT_EQ(reopened.GetPointCount(a), 2);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FanFileDocTest, AFailedSaveLeavesTheOldFileAndTheDocumentModifiedAndUsable) {
  const std::filesystem::path path = SavedFile(1);
  const std::string before = ReadBytes(path);
  CFanfileDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  for (int i = 0; i < 40; ++i)
    AddStoredCurve(doc, "more " + std::to_string(i), {{"1", "1", "50", std::string(200, 'x')}});
  struct Fault {
    const char* what;
    bool readOnlyFolder;
  };
  for (const Fault& fault : {Fault{"full disk", false}, Fault{"read-only folder", true}}) {
    SCOPED_TRACE(fault.what);
    host_.messages.clear();
    if (fault.readOnlyFolder) {
      ReadOnlyPath readOnly(dir_.path());
      if (!readOnly.Active()) continue;
      EXPECT_FALSE(doc.OnSaveDocument(path));
    } else {
      FileSizeLimit full(16 * 1024);
      EXPECT_FALSE(doc.OnSaveDocument(path));
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FANFILE_SAVE_FAILED});
    EXPECT_NE(host_.messages[0].text.find(path.string()), std::string::npos);
    EXPECT_TRUE(doc.IsModified());
    std::vector<std::int32_t> ids;
    ASSERT_TRUE(doc.GetCurveIDs(ids));
    EXPECT_EQ(ids.size(), 42u);
  }
  // Nothing was left beside the file.
  EXPECT_EQ(FilesIn(dir_.path()), 2u);  // the file and the temporary folder
  host_.messages.clear();
  EXPECT_TRUE(doc.OnSaveDocument(path));
  EXPECT_EQ(QueryFileText(path, "SELECT count(*) FROM FanCurveData"), "42");
}

TEST_F(FanFileDocTest, OpeningRefusesWhatIsNoFanCurveFileAndLeavesNoWorkingCopy) {
  const std::filesystem::path good = SavedFile(0);
  const std::filesystem::path capitals = dir_ / "curves.FDB";
  std::filesystem::copy_file(good, capitals);
  const std::filesystem::path text = dir_ / "notes.txt";
  std::filesystem::copy_file(good, text);
  const std::filesystem::path garbage = dir_ / "garbage.fdb";
  {
    std::FILE* f = std::fopen(garbage.c_str(), "wb");
    std::fputs("not a database at all, only some text that is long enough to be read", f);
    std::fclose(f);
  }
  const std::filesystem::path model = dir_ / "other.fdb";
  {
    CDaoDatabase db;
    db.Create(model);
    db.Execute("CREATE TABLE [Something] ([Value] INTEGER)");
  }
  const std::filesystem::path missing = dir_ / "missing.fdb";
  // A database whose first page is damaged after its header: the engine refuses it.
  const std::filesystem::path damaged = dir_ / "damaged.fdb";
  {
    std::string bytes = ReadBytes(good);
    for (std::size_t i = 100; i < 4096 && i < bytes.size(); ++i) bytes[i] = '\xA5';
    std::FILE* f = std::fopen(damaged.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  struct Case {
    std::filesystem::path path;
    unsigned message;  // 0: the engine's own description
  };
  for (const Case& c :
       {Case{capitals, IDS_FILE_TYPE_UNKNOWN}, Case{text, IDS_FILE_TYPE_UNKNOWN},
        Case{missing, IDS_FILE_OPEN_FAILED}, Case{garbage, IDS_NOT_A_FAN_CURVE_DATABASE},
        Case{model, IDS_NOT_A_FAN_CURVE_FILE}, Case{damaged, 0}}) {
    SCOPED_TRACE(c.path.filename().string());
    host_.messages.clear();
    CFanfileDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(c.path));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].stringId, c.message);
    // The message names the file chosen: it used to name the temporary working copy.
    if (c.message != IDS_FILE_TYPE_UNKNOWN && c.message != IDS_FILE_OPEN_FAILED) {
      EXPECT_NE(host_.messages[0].text.find(c.path.string()), std::string::npos)
          << host_.messages[0].text;
      EXPECT_EQ(host_.messages[0].text.find("~FN"), std::string::npos) << host_.messages[0].text;
    }
    EXPECT_EQ(doc.GetDatabase(), nullptr);
    EXPECT_EQ(WorkingCopies(), 0u);
  }
  // The system's reason follows the text of a file that cannot be opened.
  host_.messages.clear();
  CFanfileDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(missing));
  EXPECT_NE(host_.messages[0].text.find("\nNo such file or directory"), std::string::npos);
}

// Used to: a FIFO passed the access test (opened read-write) and the header check then blocked
// in a read for ever; a file of any size was taken for a fan-curve file.
TEST_F(FanFileDocTest, AFifoUsedToBlockTheOpenForEverAndAnyFileSizeWasTried) {
  CFanfileDoc doc;
  ExpectEachRefusedWithItsReason(
      UnusualFiles(dir_.path(), ".fdb", kMaxDatabaseFileBytes), host_,
      [&](const std::filesystem::path& path) { return doc.OnOpenDocument(path); },
      [&] {
        EXPECT_EQ(doc.GetDatabase(), nullptr);
        EXPECT_EQ(WorkingCopies(), 0u);
      });
}

// Used to: a file whose integrity check fails opened without a word, listed some of its curves,
// and Save answered true writing a damaged file.
TEST_F(FanFileDocTest, ADamagedFileUsedToOpenWithoutAWordAndSaveAsSuccess) {
  const std::filesystem::path good = SavedFileOfManyPages();
  ASSERT_FALSE(good.empty());
  // The last page (a leaf of the curves' points) with its first two cell pointers swapped: the
  // engine opens the file and reads every curve, but its rows are out of order.
  std::string bytes = ReadBytes(good);
  ASSERT_GT(bytes.size(), 6u * 4096u);
  const std::size_t leaf = bytes.size() - 4096;
  ASSERT_EQ(bytes[leaf], '\x0d');  // a table's leaf page
  std::swap(bytes[leaf + 8], bytes[leaf + 10]);
  std::swap(bytes[leaf + 9], bytes[leaf + 11]);
  const std::filesystem::path damaged = dir_ / "damaged.fdb";
  {
    std::FILE* f = std::fopen(damaged.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  host_.messages.clear();
  CFanfileDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(damaged));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_MODEL_FILE_DAMAGED});
  const std::string& text = host_.messages[0].text;
  // The file named, then the damage the check found.
  EXPECT_EQ(
      text.rfind(FormatString2(LoadResString(IDS_MODEL_FILE_DAMAGED), damaged.string(), ""), 0), 0u)
      << text;
  EXPECT_EQ(text.find("~FN"), std::string::npos) << text;
  EXPECT_EQ(doc.GetDatabase(), nullptr);
  EXPECT_EQ(WorkingCopies(), 0u);
  EXPECT_FALSE(doc.OnSaveDocument(dir_ / "saved.fdb"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "saved.fdb"));
}

TEST_F(FanFileDocTest, AReadOnlyFileIsRefusedWithTheSystemsReason) {
  const std::filesystem::path path = SavedFile(0);
  ReadOnlyPath readOnly(path);
  if (!readOnly.Active()) GTEST_SKIP() << "the file cannot be made read-only here";
  CFanfileDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(path));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_NE(host_.messages[0].text.find('\n'), std::string::npos);
  EXPECT_EQ(WorkingCopies(), 0u);
}

// An older file: a header table of the columns it had before densities and frequencies (or
// before the saved pair), a point table without Efficiency.
std::filesystem::path OlderFile(const std::filesystem::path& path, int units, bool hasMeasured) {
  CDaoDatabase db;
  db.Create(path);
  std::string header =
      "CREATE TABLE FanCurveData (FanCurveID INTEGER PRIMARY KEY AUTOINCREMENT, [Row] LONG "
      "NOT NULL DEFAULT -1, Name TEXT(255), Setting TEXT(255), Comments TEXT(255), "
      "FanCurvePointTableName TEXT(255)";
  if (hasMeasured)
    header +=
        ", [Original Air Density] DOUBLE, [Actual Air Density] DOUBLE, "
        "[Original Frequency] LONG, [Actual Frequency] LONG";
  db.Execute(header + ")");
  db.Execute("CREATE TABLE MiscData ([Item Name] TEXT(255), [Item Value] TEXT(255))");
  db.Execute("INSERT INTO MiscData VALUES ('Units', '" + std::to_string(units) + "')");
  db.Execute(
      "INSERT INTO FanCurveData (FanCurveID, [Row], Name, FanCurvePointTableName) "
      "VALUES (3, 1, 'old', 'FanCurvePointTable3'), (4, 2, 'older', "
      "'FanCurvePointTable4')");
  if (hasMeasured)
    db.Execute(
        "UPDATE FanCurveData SET [Original Air Density] = 1.1, [Actual Air Density] = "
        "1.0, [Original Frequency] = 50, [Actual Frequency] = 55");
  db.Execute(
      "CREATE TABLE FanCurvePointTable3 (FanPointID INTEGER PRIMARY KEY AUTOINCREMENT, "
      "Quantity DOUBLE, Pressure DOUBLE, Description TEXT(255))");
  db.Execute("INSERT INTO FanCurvePointTable3 (Quantity, Pressure) VALUES (10, 2), (20, 1)");
  db.Execute(
      "CREATE TABLE FanCurvePointTable4 (FanPointID INTEGER PRIMARY KEY AUTOINCREMENT, "
      "Quantity DOUBLE, Pressure DOUBLE, Description TEXT(255))");
  return path;
}

TEST_F(FanFileDocTest, AnOlderFileGainsTheMissingColumnsFilledForItsUnitsWithoutBeingModified) {
  struct Case {
    int units;
    bool hasMeasured;
    const char* headers;  // original/actual density, original/actual frequency, saved pair
  };
  const Case cases[] = {
      {1, false, "1.2/1.2/60/60/1.2/60"},
      {0, false, "0.075/0.075/60/60/0.075/60"},
      // Only the saved pair is missing: the measured values stay.
      {0, true, "1.1/1.0/50/55/0.075/60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headers);
    const std::filesystem::path path =
        OlderFile(dir_ / ("older" + std::to_string(&c - cases) + ".fdb"), c.units, c.hasMeasured);
    const std::string before = ReadBytes(path);
    CFanfileDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUnits(), c.units);
    CDaoDatabase& db = *doc.GetDatabase();
    EXPECT_EQ(QueryColumn(db,
                          "SELECT [Original Air Density] || '/' || [Actual Air Density] || "
                          "'/' || [Original Frequency] || '/' || [Actual Frequency] || '/' "
                          "|| [Saved Air Density] || '/' || [Saved Frequency] FROM "
                          "FanCurveData ORDER BY FanCurveID"),
              (Strings{c.headers, c.headers}));
    // The point table is upgraded when it is first opened.
    Strings pressures, quantities, efficiencies, descriptions;
    ASSERT_TRUE(doc.GetPointStrings(3, pressures, quantities, efficiencies, descriptions));
    EXPECT_EQ(efficiencies, (Strings{"65", "65"}));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(host_.messages.empty());
  }
}

TEST_F(FanFileDocTest, ANewFileLeavesNothingWhenItsDatabaseCannotBeMade) {
  // The folder for working copies cannot take one.
  ReadOnlyPath readOnly(scratch_);
  if (!readOnly.Active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  CFanfileDoc doc;
  EXPECT_FALSE(doc.OnNewDocument());
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FANFILE_WORKING_COPY_FAILED});
  EXPECT_EQ(doc.GetDatabase(), nullptr);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(FanFileDocTest, TheWorkingCopyGoesWithTheDocument) {
  {
    CFanfileDoc doc;
    NewFile(doc, 0);
    ASSERT_TRUE(std::filesystem::exists(doc.GetWorkingCopyPath()));
    EXPECT_EQ(WorkingCopies(), 1u);
  }
  EXPECT_EQ(WorkingCopies(), 0u);
}

TEST_F(FanFileDocTest, TheViewsPrintSettingsAreKeptInTheFile) {
  const std::filesystem::path path = SavedFile(1);
  {
    CFanfileDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    PageSettings settings;
    settings.fontSize = 0;
    ASSERT_EQ(doc.GetPageSetup("FanFileView", settings), 1);
    EXPECT_EQ(settings.fontSize, 10);  // the table's defaults until set up
    EXPECT_FALSE(doc.IsModified());
    CPageSetupDlgData dialog;
    ASSERT_EQ(doc.FillPageSetupDialog("FanFileView", dialog), 1);
    dialog.leftMargin = 0.5;
    dialog.orientation = 1;
    dialog.fontSizeIndex = 2;
    dialog.verticalLines = false;
    ASSERT_EQ(doc.StorePageSetup("FanFileView", dialog), 1);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  CFanfileDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  PageSettings settings;
  ASSERT_EQ(reopened.GetPageSetup("FanFileView", settings), 1);
  EXPECT_EQ(settings.leftMargin, 0.5);
  EXPECT_EQ(settings.orientation, 1);
  EXPECT_EQ(settings.fontSize, 8);
  EXPECT_FALSE(settings.verticalLines);
  EXPECT_TRUE(settings.horizontalLines);
}

TEST_F(FanFileDocTest, SaveAsAndClosing) {
  const std::filesystem::path path = SavedFile(1);
  CFanfileDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(doc.SetCurveField("Comments", 1, "changed"));
  // Closing a modified file asks; Cancel keeps it open, No lets it go unsaved.
  host_.Answer(IDCANCEL);
  EXPECT_FALSE(doc.SaveModified());
  host_.Answer(IDNO);
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_SAVE_CHANGES_QUESTION, IDS_SAVE_CHANGES_QUESTION}));
  // Save As writes the other file and makes it the document's.
  const std::filesystem::path other = dir_ / "other.fdb";
  frame_.savePath = other;
  const std::string before = ReadBytes(path);
  ASSERT_TRUE(doc.OnFileSaveAs());
  EXPECT_EQ(doc.GetPathName(), other);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(QueryFileText(other, "SELECT Comments FROM FanCurveData WHERE FanCurveID = 1"),
            "changed");
  EXPECT_TRUE(doc.SaveModified());
  doc.OnCloseDocument();
  EXPECT_EQ(frame_.toolbars, std::vector<unsigned>{IDR_MAINFRAME});
}

// Used to: a damaged file's message gave the engine's complaint after the file's name ("*** in
// database main *** Page 5: btreeInitPage() returns error code 11"), its page numbers telling
// the user nothing.
TEST_F(FanFileDocTest, ADamagedFilesMessageNamesTheFileAndNoPageNumbers) {
  const std::filesystem::path good = SavedFileOfManyPages();
  ASSERT_FALSE(good.empty());
  const std::string bytes = ReadBytes(good);
  ASSERT_GT(bytes.size(), 6u * 4096u);
  const struct {
    const char* name;
    std::size_t from, to;  // the bytes overwritten
  } cases[] = {
      {"PagesOverwritten", 2 * 4096, 4 * 4096},
      {"ACellPointerOverwritten", bytes.size() - 4096 + 8, bytes.size() - 4096 + 10},
  };
  const std::regex pageNumbers("(Page|page|Tree|tree) [0-9]");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damagedBytes = bytes;
    for (std::size_t i = c.from; i < c.to; ++i) damagedBytes[i] = '\x5a';
    const std::filesystem::path damaged = dir_ / (std::string(c.name) + ".fdb");
    std::ofstream(damaged, std::ios::binary) << damagedBytes;
    host_.messages.clear();
    CFanfileDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(damaged));
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_MODEL_FILE_DAMAGED});
    const std::string& text = host_.messages[0].text;
    EXPECT_NE(text.find(damaged.string()), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, pageNumbers)) << text;
    EXPECT_EQ(text.find("***"), std::string::npos) << text;
    EXPECT_EQ(WorkingCopies(), 0u);
  }
}

}  // namespace
}  // namespace galv::test
