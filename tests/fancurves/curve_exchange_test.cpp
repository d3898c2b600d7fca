// The curve editor's exchange with fan-curve files: loading a curve with unit conversion and
// the fan laws, saving into a new or an existing file, and the refusals.
#include "fancurves/curve_exchange.h"

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_file/working_copy.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/select_fan_curve_dialog_data.h"
#include "fancurves/select_fan_curve_dialog_rules.h"
#include "tests/fancurves/fanfile_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_open_refusals.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Fixture for loading and saving curves. A test makes its files with MakeFile, takes an Editor,
// queues the answers to the units question and the selection dialog on host_, and only then calls
// the load or save. GridPoints shows what a load left in the editor; the file queries show what a
// save left on disk.
class CurveExchangeTest : public FanFileTest {
 protected:
  // A saved file of that unit system whose curves have these names, each at (density, 60 Hz)
  // with the points given.
  std::filesystem::path MakeFile(const std::string& name, int units, double density,
                                 const std::vector<std::string>& curves,
                                 const std::vector<GridPoint>& points) {
    const std::filesystem::path path = dir_ / name;
    CFanfileDoc doc;
    NewFile(doc, units);
    for (const std::string& curve : curves) {
      FanCurveDialogData data = AcceptedCurve(curve, points);
      // All three densities are equal, so loading such a curve without typing another density
      // leaves its pressures unscaled.
      data.originalDensity = data.actualDensity = data.savedDensity = density;
      std::int32_t id = -1;
      EXPECT_TRUE(doc.StoreCurveFromDlg(id, data));
    }
    std::vector<std::int32_t> ids;
    doc.GetCurveIDs(ids);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this method
    // returns the path.
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
  }

  // The selection dialog answered: the line chosen, the actual density and frequency typed
  // (unchanged when negative), the mode; `seen` receives what the dialog was given.
  void AnswerSelection(int line, double actualDensity = -1, int actualFrequency = -1,
                       int mode = SelectFanCurveDialogData::kAddNew,
                       SelectFanCurveDialogData* seen = nullptr) {
    // The answer runs later, inside the load or save, so the arguments are captured by copy.
    // `seen` is copied only as a pointer: what it points to must still exist when the dialog is
    // shown.
    host_.ExpectDialog<SelectFanCurveDialogData>(IDD_SELECT_FAN_CURVE,
                                                 [=](SelectFanCurveDialogData& data) {
                                                   // Copied before anything is chosen or typed, so a
                                                   // test sees the values the dialog opened with.
                                                   if (seen != nullptr) *seen = data;
                                                   ShowFanCurveLine(data, line);
                                                   // Zero counts as typed, since only negative values
                                                   // mean unchanged; that is how a test enters the
                                                   // density 0.0 that the load refuses.
                                                   if (actualDensity >= 0)
                                                     data.actualDensity = actualDensity;
                                                   if (actualFrequency >= 0)
                                                     data.actualFrequency = actualFrequency;
                                                   data.mode = mode;
                                                   data.chosenIndex = line;
                                                   return static_cast<int>(IDOK);
                                                 });
  }

  static FanCurveDialogData Editor(int units, bool fanFileMode = false) {
    FanCurveDialogData editor;
    editor.units = units;
    editor.fanFileMode = fanFileMode;
    // Units 1 start at 1.2 and other units at 0.075, the same air density in kg/m³ and lb/ft³.
    const double density = units == 1 ? 1.2 : 0.075;
    editor.originalDensity = editor.actualDensity = editor.savedDensity = density;
    // A marker: where a load is refused or cancelled, the tests check that this name is still
    // there.
    editor.name = "editor";
    editor.points.rows.resize(FanCurvePointGrid::kEditorRows);
    return editor;
  }

  // "quantity@pressure" of every grid row with a quantity.
  static Strings GridPoints(const FanCurveDialogData& editor) {
    Strings out;
    // A row with a pressure but no quantity does not appear, so an empty result means no
    // quantities, not an empty grid.
    for (const FanCurvePointGrid::Row& row : editor.points.rows)
      if (!row[FanCurvePointGrid::kQuantity].empty())
        out.push_back(row[FanCurvePointGrid::kQuantity] + "@" + row[FanCurvePointGrid::kPressure]);
    return out;
  }
};

TEST_F(CurveExchangeTest, LoadingAtAnotherActualDensityMovesThePressuresByTheFanLaws) {
  const std::filesystem::path file = MakeFile("curves.fdb", 1, 1.2, {"first", "second"},
                                              {{"10", "2.4", "70", "a"}, {"20", "1.2", "80", "b"}});
  FanCurveDialogData editor = Editor(1);
  SelectFanCurveDialogData seen;
  AnswerSelection(1, 1.1, -1, SelectFanCurveDialogData::kAddNew, &seen);
  ASSERT_TRUE(LoadCurveFromFanFile(editor, file));
  // The dialog listed both curves, preset with the first one's values, in the editor's units.
  ASSERT_EQ(seen.lines.size(), 2u);
  EXPECT_EQ(seen.lines[1].name, "second");
  EXPECT_EQ(seen.lines[0].originalDensityText, "1.2000");
  // Still 1.2, although 1.1 is typed, because the copy was taken before the typing.
  EXPECT_EQ(seen.actualDensity, 1.2);
  EXPECT_FALSE(seen.saveMode);
  EXPECT_EQ(seen.units, 1);

  EXPECT_EQ(editor.name, "second");
  EXPECT_EQ(editor.setting, "second setting");
  // In an editor outside fan-file mode the original density remains the curve's own, while the
  // actual and saved densities take the typed 1.1.
  EXPECT_EQ(editor.originalDensity, 1.2);
  EXPECT_EQ(editor.actualDensity, 1.1);
  EXPECT_EQ(editor.savedDensity, 1.1);
  EXPECT_EQ(editor.savedFrequency, 60);
  // Every moved cell is written again as the grid writes numbers.
  EXPECT_EQ(GridPoints(editor), (Strings{"10@2.2", "20@1.1"}));
  EXPECT_EQ(editor.points.rows.size(), 20u);
  EXPECT_EQ(editor.points.rows[0][FanCurvePointGrid::kDescription], "a");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(CurveExchangeTest, LoadingAMetricCurveIntoAnImperialEditorConvertsAndCountsLimits) {
  const std::filesystem::path file = MakeFile(
      "metric.fdb", 1, 1.2, {"m"}, {{"4.72", "25", "80", ""}, {"9.44", "2.49089", "", ""}});
  FanCurveDialogData editor = Editor(0);
  host_.Answer(IDOK);  // the units differ: convert
  AnswerSelection(0);
  ASSERT_TRUE(LoadCurveFromFanFile(editor, file));
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_UNITS_DIFFER, IDS_VALUES_LIMITED}));
  // The message starts with the number of values limited. Only the first pressure passes 100 and
  // is cut to it; the second, 2.49089 kPa, becomes 10 and is not counted.
  EXPECT_EQ(host_.messages[1].text.substr(0, 2), "1 ");  // 25 kPa is 100.366 in. w.g.
  EXPECT_EQ(editor.originalDensity, 0.075);
  EXPECT_EQ(editor.actualDensity, 0.075);
  EXPECT_EQ(GridPoints(editor), (Strings{"10@100", "20@10"}));
  // The input power follows the converted point: 10 kcfm x 100 in. w.g. / 0.8 in hp.
  EXPECT_EQ(editor.points.rows[0][FanCurvePointGrid::kInputPower], " 197.0");

  // Cancelling the units question leaves the editor as it was.
  FanCurveDialogData untouched = Editor(0);
  // No selection is queued: the units question comes first, and Cancel ends the load there.
  host_.Answer(IDCANCEL);
  EXPECT_FALSE(LoadCurveFromFanFile(untouched, file));
  EXPECT_EQ(untouched.name, "editor");
  EXPECT_TRUE(GridPoints(untouched).empty());
}

TEST_F(CurveExchangeTest, LoadingIntoAFanFileEditorKeepsThePointsAtTheCurvesOwnValues) {
  const std::filesystem::path file =
      MakeFile("curves.fdb", 1, 1.2, {"c"}, {{"10", "1.2", "70", ""}});
  FanCurveDialogData editor = Editor(1, true);
  AnswerSelection(0, 1.0, 50);
  ASSERT_TRUE(LoadCurveFromFanFile(editor, file));
  // Quantity x 50/60, pressure x 1.0/1.2 x (50/60)².
  EXPECT_EQ(GridPoints(editor), (Strings{"8.333333333333@0.6944444444444"}));
  // In fan-file mode the typed density and frequency become the curve's original ones, unlike the
  // load into an ordinary editor, which keeps the original 1.2.
  EXPECT_EQ(editor.originalDensity, 1.0);
  EXPECT_EQ(editor.originalFrequency, 50);
}

TEST_F(CurveExchangeTest, LoadingRefusesWhatIsNoFileOfCurves) {
  const std::filesystem::path good = MakeFile("curves.fdb", 1, 1.2, {"c"}, {});
  const std::filesystem::path empty = MakeFile("empty.fdb", 1, 1.2, {}, {});
  const std::filesystem::path capitals = dir_ / "curves.FDB";
  // A byte copy of a good file, so only the capitals in its extension can cause the refusal. The
  // folder must tell case apart, since copy_file fails when its target already exists.
  std::filesystem::copy_file(good, capitals);
  struct Case {
    std::filesystem::path path;
    unsigned message;
  };
  // The empty file must stay last: the messages are cleared for each case, and the check after the
  // loop reads the message left by the final one. The .fan path is never created, so it is refused
  // without a file being there.
  for (const Case& c :
       {Case{dir_ / "old.fan", IDS_EXCHANGE_LEGACY_ARCHIVE}, Case{capitals, IDS_FILE_TYPE_UNKNOWN},
        Case{empty, IDS_FAN_FILE_HAS_NO_CURVES}}) {
    SCOPED_TRACE(c.path.filename().string());
    host_.messages.clear();
    FanCurveDialogData editor = Editor(1);
    EXPECT_FALSE(LoadCurveFromFanFile(editor, c.path));
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message});
    EXPECT_EQ(editor.name, "editor");
  }
  // The message for a file without curves must name that file.
  EXPECT_NE(host_.messages[0].text.find(empty.string()), std::string::npos);
  // A cancelled selection changes nothing.
  host_.messages.clear();
  host_.ExpectDialog<SelectFanCurveDialogData>(
      IDD_SELECT_FAN_CURVE, [](SelectFanCurveDialogData&) { return static_cast<int>(IDCANCEL); });
  FanCurveDialogData editor = Editor(1);
  EXPECT_FALSE(LoadCurveFromFanFile(editor, good));
  EXPECT_EQ(editor.name, "editor");
  // So does a density the fan laws cannot take.
  AnswerSelection(0, 0.0);
  EXPECT_FALSE(LoadCurveFromFanFile(editor, good));
  // The messages were last cleared before the cancelled selection, so a single message here also
  // shows that cancelling said nothing.
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DENSITY_NOT_POSITIVE});
  EXPECT_EQ(editor.name, "editor");
  // Neither the refused nor the cancelled loads may leave a working copy behind.
  EXPECT_EQ(WorkingCopies(), 0u);
}

TEST_F(CurveExchangeTest, SavingIntoANewPathMakesAFileWithTheOneCurve) {
  FanCurveDialogData editor = Editor(1);
  editor.points.rows[0] = {"10", "2", "70", "", "first"};
  // A quantity without a pressure is no point: this row is missing from the saved curve, which
  // goes from 10 straight to 20.
  editor.points.rows[1] = {"15", "", "70", "", "no pressure"};
  // A missing efficiency does not drop the point; it is stored as 0.0.
  editor.points.rows[2] = {"20", "1", "", "", ""};
  const std::filesystem::path file = dir_ / "new.fdb";
  ASSERT_TRUE(SaveCurveToFanFile(editor, file));
  // The path holds no file yet, so there are no curves to choose from and the selection dialog is
  // not shown.
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(FileCurves(file), "editor:10.0@2.0/70.0,20.0@1.0/0.0");
  EXPECT_EQ(QueryFileText(file, "SELECT [Row] FROM FanCurveData"), "1");
  EXPECT_EQ(QueryFileText(file, "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'Units'"),
            "1");
  EXPECT_EQ(WorkingCopies(), 0u);
}

TEST_F(CurveExchangeTest, SavingAsANewCurveAddsItLastWithTheDialogsValues) {
  const std::filesystem::path file =
      MakeFile("three.fdb", 1, 1.15, {"a", "b", "c"}, {{"1", "1", "50", ""}});
  FanCurveDialogData editor = Editor(1);
  editor.points.rows[0] = {"30", "3", "60", "", ""};
  AnswerSelection(2, 1.05, 50);
  ASSERT_TRUE(SaveCurveToFanFile(editor, file));
  EXPECT_EQ(editor.originalDensity, 1.15);
  EXPECT_EQ(editor.actualDensity, 1.05);
  EXPECT_EQ(editor.actualFrequency, 50);
  EXPECT_EQ(FileCurves(file),
            "a:1.0@1.0/50.0 | b:1.0@1.0/50.0 | c:1.0@1.0/50.0 | editor:30.0@3.0/60.0");
  // Row 4 follows the three existing curves, and the densities stored are those the dialog gave,
  // not the 1.2 the editor began with.
  EXPECT_EQ(QueryFileText(file,
                          "SELECT [Row] || '/' || [Original Air Density] || '/' || [Actual "
                          "Air Density] FROM FanCurveData WHERE Name = 'editor'"),
            "4/1.15/1.05");
}

TEST_F(CurveExchangeTest, SavingOverTheChosenCurveReplacesItsHeaderAndPoints) {
  const std::filesystem::path file =
      MakeFile("two.fdb", 1, 1.2, {"a", "b"}, {{"1", "1", "50", ""}, {"2", "0.5", "50", ""}});
  FanCurveDialogData editor = Editor(1);
  editor.points.rows[0] = {"30", "3", "60", "", ""};
  AnswerSelection(0, -1, -1, SelectFanCurveDialogData::kReplace);
  ASSERT_TRUE(SaveCurveToFanFile(editor, file));
  // The replaced curve keeps its place before "b". It had two points and now has one, so its old
  // points are removed and not merely overwritten.
  EXPECT_EQ(FileCurves(file), "editor:30.0@3.0/60.0 | b:1.0@1.0/50.0,2.0@0.5/50.0");
}

TEST_F(CurveExchangeTest, SavingIntoAFileOfOtherUnitsStoresEverythingInTheFilesUnits) {
  const std::filesystem::path file = MakeFile("imperial.fdb", 0, 0.075, {"a"}, {});
  FanCurveDialogData editor = Editor(1);
  // Values chosen to convert to round figures: 4.72 m³/s is 10 kcfm and 24.9089 kPa is 100 in.
  // w.g.; in the next row 9.44 becomes 20 and 0.249089 becomes 1.
  editor.points.rows[0] = {"4.72", "24.9089", "70", "", ""};
  editor.points.rows[1] = {"9.44", "0.249089", "70", "", ""};
  host_.Answer(IDOK);
  AnswerSelection(0, -1, -1, SelectFanCurveDialogData::kReplace);
  ASSERT_TRUE(SaveCurveToFanFile(editor, file));
  // Only the units question is shown. The pressure of 100 lies exactly on the limit, so no message
  // about limited values follows.
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_UNITS_DIFFER});
  EXPECT_EQ(FileCurves(file), "editor:10.0@100.0/70.0,20.0@1.0/70.0");
  // The header densities too: 1.2 kg/m³ is 0.075 lb/ft³.
  EXPECT_EQ(QueryFileText(file,
                          "SELECT [Original Air Density] || '/' || [Saved Air Density] "
                          "FROM FanCurveData"),
            "0.075/0.075");

  // Cancelling the units question leaves the file as it was.
  const std::string before = ReadBytes(file);
  // As on loading, Cancel here ends the save before any selection is needed. The file is compared
  // byte for byte, so even a rewrite with equal content in another layout would be noticed.
  host_.Answer(IDCANCEL);
  EXPECT_FALSE(SaveCurveToFanFile(editor, file));
  EXPECT_EQ(ReadBytes(file), before);
}

// Used to: saving into a FIFO blocked for ever in the test of whether the file was there.
TEST_F(CurveExchangeTest, AFifoUsedToBlockASaveIntoItForEver) {
  const std::vector<UnusualFile> files = UnusualFiles(dir_.path(), ".fdb", kMaxDatabaseFileBytes);
  // Each file is tried twice with one editor, first as the target of a save and then as the source
  // of a load. The messages are cleared in between, so each attempt must give its own single
  // refusal.
  for (const UnusualFile& file : files) {
    SCOPED_TRACE(file.path.filename().string());
    host_.messages.clear();
    FanCurveDialogData editor = Editor(1);
    EXPECT_TRUE(
        RefusedInTime(files[0].path, [&] { return SaveCurveToFanFile(editor, file.path); }));
    // ASSERT, because the next line reads the first message and would run past the end of an empty
    // list.
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
    EXPECT_EQ(host_.messages[0].text, OpenFailedText(file.reason));
    EXPECT_EQ(WorkingCopies(), 0u);
    // Loading from it is refused by the file's own open.
    host_.messages.clear();
    EXPECT_TRUE(
        RefusedInTime(files[0].path, [&] { return LoadCurveFromFanFile(editor, file.path); }));
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
    // The editor has been through a refused save and a refused load by now and still has its own
    // name.
    EXPECT_EQ(editor.name, "editor");
  }
}

TEST_F(CurveExchangeTest, SavingRefusesWrongFilesAndAFailedSaveKeepsTheFile) {
  const std::filesystem::path good = MakeFile("curves.fdb", 1, 1.2, {"a"}, {});
  const std::filesystem::path archive = dir_ / "old.fan";
  const std::filesystem::path text = dir_ / "notes.txt";
  // Both copies hold a valid curve file, so they are refused for their extensions and not for
  // their content.
  std::filesystem::copy_file(good, archive);
  std::filesystem::copy_file(good, text);
  struct Case {
    std::filesystem::path path;
    unsigned message;
  };
  // The last path treats a regular file as a folder. It must stay last, because the check after
  // the loop reads the message of the final case and expects the system's reason in it.
  for (const Case& c :
       {Case{archive, IDS_EXCHANGE_LEGACY_ARCHIVE}, Case{text, IDS_FILE_TYPE_UNKNOWN},
        Case{good / "inside.fdb", IDS_FILE_OPEN_FAILED}}) {
    SCOPED_TRACE(c.path.string());
    host_.messages.clear();
    FanCurveDialogData editor = Editor(1);
    EXPECT_FALSE(SaveCurveToFanFile(editor, c.path));
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message});
  }
  EXPECT_NE(host_.messages[0].text.find("\nNot a directory"), std::string::npos);

  const std::string before = ReadBytes(good);
  host_.messages.clear();
  FanCurveDialogData editor = Editor(1);
  editor.points.rows[0] = {"1", "1", "1", "", ""};
  // The default mode adds a curve, so the save passes the selection and fails only when it comes
  // to write.
  AnswerSelection(0);
  {
    ReadOnlyPath readOnly(dir_.path());
    // GTEST_SKIP returns from the test at once, so the checks after the block run only where the
    // folder really became read-only.
    if (!readOnly.Active()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(SaveCurveToFanFile(editor, good));
  }
  // The file is looked at after the block, once the guard is gone: the failure gives one message
  // and the bytes are those read before the attempt.
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FANFILE_SAVE_FAILED});
  EXPECT_EQ(ReadBytes(good), before);
}

// Used to: a metric curve picked for an imperial editor showed "1.2000" under "Air Density
// (lb/ft³)", and an actual density typed there in lb/ft³ was taken for kg/m³ (0.0675 became
// 0.004 lb/ft³), on loading and on saving as a new curve alike.
TEST_F(CurveExchangeTest, ThePickerShowsTheCurvesDensitiesInTheEditorsUnits) {
  const std::filesystem::path file =
      MakeFile("metric.fdb", 1, 1.2, {"m"}, {{"4.72", "2.49089", "80", ""}});
  // Loading: shown as 0.075 lb/ft³; 0.0675 typed moves the 10 in. w.g. to 9.
  {
    FanCurveDialogData editor = Editor(0);
    SelectFanCurveDialogData seen;
    host_.Answer(IDOK);  // the units differ: convert
    AnswerSelection(0, 0.0675, -1, SelectFanCurveDialogData::kAddNew, &seen);
    ASSERT_TRUE(LoadCurveFromFanFile(editor, file));
    // The picker works in the editor's units 0 although the file is metric.
    EXPECT_EQ(seen.units, 0);
    ASSERT_EQ(seen.lines.size(), 1u);
    EXPECT_EQ(seen.lines[0].originalDensityText, "0.0750");
    EXPECT_EQ(seen.originalDensity, 0.075);
    EXPECT_EQ(seen.actualDensity, 0.075);
    EXPECT_EQ(editor.originalDensity, 0.075);
    EXPECT_EQ(editor.actualDensity, 0.0675);
    // 2.49089 kPa is 10 in. w.g., and 0.0675/0.075 is 0.9, which gives 9. Had the typed density
    // been taken for kg/m³, the pressure would have fallen almost to nothing.
    EXPECT_EQ(GridPoints(editor), (Strings{"10@9"}));
  }
  // Saving as a new curve: the dialog's values are the editor's, stored in the file's units
  // (0.0675 lb/ft³ is 1.08 kg/m³).
  {
    FanCurveDialogData editor = Editor(0);
    editor.points.rows[0] = {"10", "10", "70", "", ""};
    host_.Answer(IDOK);
    // The default mode adds, so "m" stays in the file and the query below has to pick the new
    // curve by its name.
    AnswerSelection(0, 0.0675);
    ASSERT_TRUE(SaveCurveToFanFile(editor, file));
    EXPECT_EQ(editor.originalDensity, 0.075);
    EXPECT_EQ(editor.actualDensity, 0.0675);
    // One lb/ft³ counts as 16 kg/m³ in these figures: 0.075 is stored as 1.2 and 0.0675 as 1.08,
    // while the editor keeps its own units.
    EXPECT_EQ(QueryFileText(file,
                            "SELECT [Original Air Density] || '/' || [Actual Air Density] FROM "
                            "FanCurveData WHERE Name = 'editor'"),
              "1.2/1.08");
  }
}

}  // namespace
}  // namespace galv::test
