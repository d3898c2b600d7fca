#pragma once
// What the tests of the fan-curve file document share: a fixture with the scripted host, a main
// frame that records what it is asked, the system's temporary folder pointed into the test's
// folder (so that working copies can be counted), and curves made through the document.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/main_frame_services.h"
#include "document/select_units_dialog_data.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fancurves/fanfile_doc.h"
#include "tests/support/file_checks.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

// Installs itself for its lifetime; the save prompt answers savePath (cancelled when empty).
class RecordingMainFrame : public IMainFrameServices {
 public:
  RecordingMainFrame() { previous_ = SetMainFrameServices(this); }
  ~RecordingMainFrame() override { SetMainFrameServices(previous_); }

  bool IsSorvaEnabled() override { return true; }
  void SwitchToolbar(unsigned templateId, bool) override { toolbars.push_back(templateId); }
  void SetModelFolder(const std::filesystem::path&) override {}
  std::filesystem::path GetModelFolder() override { return {}; }
  int GetColumnPrecision(const std::string&, int) override { return -1; }
  std::string GetColumnCaption(const std::string& column, int) override { return column; }
  std::string GetColorName(int) override { return {}; }
  int GetColorIndex(const std::string&) override { return -1; }
  bool PromptForOpenFile(std::filesystem::path&, std::string&) override { return false; }
  bool PromptForSaveFile(std::filesystem::path& path) override {
    ++savePrompts;
    if (savePath.empty()) return false;
    path = savePath;
    return true;
  }
  bool IsSetDefaultsCommandLine() override { return false; }

  std::vector<unsigned> toolbars;
  std::filesystem::path savePath;
  int savePrompts = 0;

 private:
  IMainFrameServices* previous_ = nullptr;
};

// One point as the editor's grid holds it: quantity, pressure, efficiency, description.
struct GridPoint {
  std::string quantity, pressure, efficiency, description;
};

class FanFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = dir_ / "tmp";
    std::filesystem::create_directory(scratch_);
    const char* before = std::getenv("TMPDIR");
    if (before != nullptr) previousTmp_ = before;
    hadTmp_ = before != nullptr;
    ::setenv("TMPDIR", scratch_.c_str(), 1);
  }
  void TearDown() override {
    if (hadTmp_)
      ::setenv("TMPDIR", previousTmp_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  // The working copies (their private folders) that exist now.
  size_t WorkingCopies() const { return FilesIn(scratch_); }

  // The units question of a new file answered with `units` (or cancelled).
  void AnswerUnits(int units, bool cancel = false) {
    host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS,
                                              [units, cancel](SelectUnitsDialogData& data) {
                                                if (cancel) return static_cast<int>(IDCANCEL);
                                                data.units = units;
                                                return static_cast<int>(IDOK);
                                              });
  }
  // A new file of that unit system.
  void NewFile(CFanfileDoc& doc, int units) {
    AnswerUnits(units);
    ASSERT_TRUE(doc.OnNewDocument());
  }

  // Editor data of an accepted curve with these points.
  static FanCurveDialogData AcceptedCurve(const std::string& name,
                                          const std::vector<GridPoint>& points) {
    FanCurveDialogData dialog;
    dialog.name = name;
    dialog.setting = name + " setting";
    dialog.comments = name + " comments";
    for (const GridPoint& p : points)
      dialog.points.rows.push_back({p.quantity, p.pressure, p.efficiency, "", p.description});
    dialog.changed = FAN_CURVE_EDITED;
    return dialog;
  }
  // Stores a new curve through the document and answers its id.
  std::int32_t AddStoredCurve(CFanfileDoc& doc, const std::string& name,
                              const std::vector<GridPoint>& points) {
    std::int32_t id = -1;
    EXPECT_TRUE(doc.StoreCurveFromDlg(id, AcceptedCurve(name, points)));
    return id;
  }

  // "name:q@p/e,q@p/e" for every curve of a closed file, in display order.
  static std::string FileCurves(const std::filesystem::path& file) {
    CDaoDatabase db;
    db.Open(file, false, true);
    std::string out;
    for (const std::string& row :
         QueryColumn(db,
                     "SELECT FanCurveID || ':' || Name || ':' || FanCurvePointTableName FROM "
                     "FanCurveData ORDER BY [Row], FanCurveID")) {
      const size_t first = row.find(':');
      const size_t last = row.rfind(':');
      if (!out.empty()) out += " | ";
      out += row.substr(first + 1, last - first - 1) + ":";
      out += QueryText(db,
                       "SELECT group_concat(Quantity || '@' || Pressure || '/' || Efficiency, "
                       "',') FROM (SELECT * FROM [" +
                           row.substr(last + 1) + "] ORDER BY Quantity)");
    }
    return out;
  }

  TempDir dir_;
  ScriptedHost host_;
  RecordingMainFrame frame_;
  std::filesystem::path scratch_;

 private:
  std::string previousTmp_;
  bool hadTmp_ = false;
};

}  // namespace galv::test
