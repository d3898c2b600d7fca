// A curve of a metric fan-curve file loaded into a fan of an imperial model, on the road the user
// takes: Fan Input, Fan > Fan Curve, the editor's Load button, the file, the units question; the
// picker shows the curve's densities in the model's units, under their caption, and what is typed
// there is taken in those units; the editor and the model get the curve converted.
#include <cstdint>
#include <string>

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_law_edits.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/table_window_test.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using Row = FanCurvePointGrid::Row;

class FanCurveUnitsWindowTest : public TableWindowTest {
 protected:
  // An imperial model whose loop is driven by a fan of a fixed pressure, without a curve. Saved,
  // opened through File Open.
  CGalvwinDoc* OpenImperialModelWithFan() {
    const std::filesystem::path path = dir_ / "imperial.gmd";
    {
      BranchTestModel model;
      model.AddFanLoop();
      EXPECT_TRUE(model.doc().Tables().GetModelInfoSet()->SetUnits(0));
      EXPECT_TRUE(model.doc().OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  static std::string TextOf(wxDialog& dialog, unsigned id) {
    wxWindow* control = dialog.FindWindow(WxId(id));
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().utf8_string();
    return control != nullptr ? control->GetLabel().utf8_string() : std::string("(no control)");
  }
};

// Used to: the picker showed "Air Density (lb/ft³)" over the metric file's "1.2000", and an actual
// density typed there in lb/ft³ was taken for kg/m³: 0.0675 became 0.004 lb/ft³, and the fan laws
// moved the curve's 12.044 in. w.g. to 0.642 where 10.84 was asked for.
TEST_F(FanCurveUnitsWindowTest, AMetricCurveIsPickedAndTakenInTheImperialModelsUnits) {
  const std::filesystem::path library = dir_ / "metric.fdb";
  // 10 m³/s at 3 kPa: 21.19 kcfm at 12.044 in. w.g.
  MakeMetricFanCurveFile(library, {{"Alpha", "25 deg", "", {Row{"10", "3", "70", "", ""}}}});
  Start();
  CGalvwinDoc* doc = OpenImperialModelWithFan();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->GetUnits(), 0);
  Command(ID_VIEW_FAN_INPUT);
  ui::CTableViewWindow* fans = ActiveTable();
  ASSERT_NE(fans, nullptr);
  ASSERT_EQ(fans->GetNumberRows(), 1);
  fans->SelectRow(0);
  Pump();

  files_.pickAnswers.push_back(library);
  std::string editorOriginal, editorActual;
  wxDialog* editor = nullptr;
  // 1. The editor presses its Load button once its own loop runs.
  HandleNextDialog(
      [&editor](wxDialog& dialog) {
        editor = &dialog;
        dialog.CallAfter(
            [&dialog] { PressButton(dialog, WxId(ui::CFanCurveDlg::IDC_LOAD_FROM_FILE)); });
      },
      "");
  // 2. The file's units differ from the model's: go on.
  AnswerNextDialog(wxID_OK, "fan-curve-units-question");
  // 3. The picker: the curve's densities in lb/ft³; 90 % of the original typed as the actual.
  std::string caption, original, actual;
  HandleNextDialog(
      [&](wxDialog& picker) {
        caption = TextOf(picker, ui::IDC_DENSITY_CAPTION);
        original = TextOf(picker, ui::IDC_ORIGINAL_DENSITY);
        actual = TextOf(picker, ui::IDC_ACTUAL_DENSITY);
        dynamic_cast<wxTextCtrl*>(picker.FindWindow(WxId(ui::IDC_ACTUAL_DENSITY)))
            ->ChangeValue("0.0675");
        SaveSnapshot(&picker, "fan-curve-units-picker");
        PressButton(picker, wxID_OK);
        // 4. Back in the editor: its densities read, then OK.
        ASSERT_NE(editor, nullptr);
        wxDialog* loadedInto = editor;
        loadedInto->CallAfter([&, loadedInto] {
          editorOriginal = TextOf(*loadedInto, ui::IDC_ORIGINAL_DENSITY);
          editorActual = TextOf(*loadedInto, ui::IDC_ACTUAL_DENSITY);
          SaveSnapshot(loadedInto, "fan-curve-units-editor");
          PressButton(*loadedInto, wxID_OK);
        });
      },
      "");
  Command(ID_EDIT_FAN_CURVES);
  Settle();
  EXPECT_EQ(shownDialogs.size(), 3u);
  EXPECT_EQ(caption, "Air Density (lb/ft\xC2\xB3)");
  EXPECT_EQ(original, "0.0750");
  EXPECT_EQ(actual, "0.0750");
  EXPECT_EQ(Atof(editorOriginal), 0.075) << editorOriginal;
  EXPECT_EQ(Atof(editorActual), 0.0675) << editorActual;

  // The fan's curve in the model: the header in lb/ft³, the point converted and moved by the
  // density (12.044 x 0.9).
  CDaoDatabase& db = *doc->GetDatabase();
  const std::string curve = QueryText(db, "SELECT FanCurveID FROM FanData");
  ASSERT_GT(Atol(curve), 0);
  EXPECT_EQ(QueryText(db,
                      "SELECT [Name] || '/' || [Original Air Density] || '/' || [Actual Air "
                      "Density] FROM FanCurveData WHERE FanCurveID = " +
                          curve),
            "Alpha/0.075/0.0675");
  const std::string table = doc->Tables().GetFanCurveSet()->GetPointTableName(Atol(curve));
  EXPECT_NEAR(Atof(QueryText(db, "SELECT Quantity FROM [" + table + "]")), 21.19, 1e-9);
  EXPECT_NEAR(Atof(QueryText(db, "SELECT Pressure FROM [" + table + "]")), 12.044 * 0.9, 1e-6);
}

}  // namespace
}  // namespace galv::test
