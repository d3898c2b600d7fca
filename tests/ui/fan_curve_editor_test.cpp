// The curve editor in a window: points typed into its grid with the keyboard, the keys that move
// over the grid, refused cells, the fan laws on a changed density or frequency, the graph page
// with the operating point at its pixel, and OK and Cancel towards the caller's data.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "windowkit/page_tab_ctrl.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fancurves/fan_curve_plot.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_graph.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/value_check_strings.h"
#include "platform/text/number_text.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/resource_button_press.h"
#include "tests/ui/shell_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

using ui::CFanCurveDlg;
using Row = FanCurvePointGrid::Row;

// A metric curve of a fan of the model: three points, 1.2 kg/m³ and 60 Hz, two fans in
// parallel, and its operating point of the last run (all fans together).
FanCurveDialogData ModelCurve() {
  FanCurveDialogData data;
  data.units = 1;
  data.hasCurve = true;
  data.name = "Main fan";
  data.setting = "30 deg";
  data.originalDensity = data.actualDensity = 1.2;
  data.originalFrequency = data.actualFrequency = 60;
  // The input power as the point table fills it in ("%.0f").
  data.points.rows = {Row{"20.00", "3.000", "70", "86", "shut"},
                      Row{"30.00", "2.500", "75", "100", ""},
                      Row{"40.00", "1.500", "68", "88", ""}};
  data.fansInParallel = 2;
  data.hasOperatingPoint = true;
  data.operatingPoint.fanQuantity = 70.0;  // 35 m³/s each
  data.operatingPoint.fanPressure = 2.4;
  data.operatingPoint.inputPower = 160.0;
  return data;
}

class FanCurveEditorTest : public WxTest {
 protected:
  void SetUp() override {
    WxTest::SetUp();
    // The layouts are read as the program reads them.
    wxXmlResource::Get()->InitAllHandlers();
  }
  void Open(FanCurveDialogData data) {
    data_ = std::move(data);
    dialog_ = new CFanCurveDlg(nullptr, data_);
    ASSERT_TRUE(dialog_->IsLoaded());
    dialog_->TransferDataToWindow();
    dialog_->Show();
    // The dialog takes the keyboard as a window the user works in: the virtual display has no
    // window manager to give it, and the keyboard would follow the pointer, which a test before
    // may have left outside the dialog (focus changes, and the fan laws they apply, then never
    // came).
    dialog_->Raise();
    // A focus change inside the dialog reaches its controls only once the dialog is the active
    // window, which the window system makes it when it gets to it.
    EXPECT_TRUE(PumpUntil([&] { return dialog_->IsActive(); }))
        << "the dialog did not get the keyboard";
    Settle();
    grid_ = dialog_->Grid();
  }
  void TearDown() override {
    if (dialog_) dialog_->Destroy();
    Pump();
  }
  std::string Cell(int row, int col) { return grid_->GetCellValue(row, col).utf8_string(); }
  std::string Edit(unsigned id) {
    return dialog_->Control<wxTextCtrl>(id)->GetValue().utf8_string();
  }
  // Types into the grid as a user does: the text, then a key; each handled before the next
  // (the window system has delivered it, and the dialog has done what it does with it).
  void Type(const std::string& text, int key = 0, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator sim;
    if (!text.empty()) sim.Text(text.c_str());
    Settle();
    if (key != 0) sim.Char(key, modifiers);
    Settle();
  }
  void GoTo(int row, int col) {
    grid_->SetFocus();
    grid_->SetGridCursor(row, col);
    Settle();
  }
  // Leaves a fan-law field with a value typed into it, for the dialog's name, as a click into
  // the name does; waits until the dialog has taken the field's value (holds).
  void LeaveWith(unsigned field, const std::string& value, const std::function<bool()>& holds) {
    auto* edit = dialog_->Control<wxTextCtrl>(field);
    edit->SetFocus();
    edit->ChangeValue(value);
    dialog_->Control<wxTextCtrl>(CFanCurveDlg::IDC_NAME)->SetFocus();
    EXPECT_TRUE(PumpUntil(holds)) << "the dialog did not take " << value;
    Settle();
  }
  std::pair<int, int> Cursor() { return {grid_->GetGridCursorRow(), grid_->GetGridCursorCol()}; }

  ScriptedHost host_;
  FanCurveDialogData data_;
  CFanCurveDlg* dialog_ = nullptr;
  ui::CFanCurveGrid* grid_ = nullptr;
};

TEST_F(FanCurveEditorTest, PointsTypedWithTheKeyboardAreCheckedAndGiveTheirInputPower) {
  FanCurveDialogData data = ModelCurve();
  data.points.rows.clear();
  Open(data);
  SaveSnapshot(dialog_, "fan_curve_editor_empty");
  GoTo(0, 0);
  // Tab moves right, passes over the input power and wraps to the next row.
  Type("10", WXK_TAB);
  EXPECT_EQ(Cursor(), std::make_pair(0, 1));
  Type("2.5", WXK_TAB);
  Type("70", WXK_TAB);
  EXPECT_EQ(Cursor(), std::make_pair(0, 4)) << "the input power is passed over";
  EXPECT_EQ(Cell(0, 3), "  35.7");  // 10 x 2.5 / 0.70, once the efficiency was left
  Type("first", WXK_TAB);
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
  Type("20", WXK_RETURN);
  Type("1.25", WXK_RETURN);
  EXPECT_EQ(Cell(1, 3), "   0.0");  // as the pressure was left, before the efficiency came
  // Enter in the efficiency stores it and stays: the cell to its right, the input power, is
  // never current. The efficiency is left for it all the same: the input power follows.
  Type("80", WXK_RETURN);
  EXPECT_EQ(Cursor(), std::make_pair(1, 2));
  EXPECT_EQ(Cell(1, 2), "80");
  EXPECT_EQ(Cell(1, 3), "  31.2");  // 20 x 1.25 / 0.80
  Type("", WXK_TAB);
  EXPECT_EQ(Cursor(), std::make_pair(1, 4));
  // The catalogue's forms of the numbers are what the grid keeps.
  EXPECT_EQ(Cell(0, 0), "10.00");
  EXPECT_EQ(Cell(0, 1), "2.500");
  EXPECT_EQ(Cell(1, 0), "20.00");
  EXPECT_EQ(Cell(1, 3), "  31.2");
  EXPECT_EQ(Cell(0, 4), "first");

  // A quantity another point has, written differently, is refused: the message, a beep, and
  // the cell keeps its editor with the typed text.
  // While the message is up its cell shows what was typed (it showed the point's empty value).
  std::vector<std::string> shownUnderMessages;
  host_.onMessage = [&](const RecordedMessage&) { shownUnderMessages.push_back(Cell(2, 0)); };
  GoTo(2, 0);
  Type("10.0", WXK_TAB);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_DUPLICATE_QUANTITY));
  EXPECT_EQ(shownUnderMessages, std::vector<std::string>{"10.0"});
  host_.onMessage = nullptr;
  EXPECT_EQ(grid_->BeepCount(), 1);
  EXPECT_EQ(Cursor(), std::make_pair(2, 0));
  EXPECT_TRUE(grid_->IsCellEditControlShown());
  EXPECT_EQ(Cell(2, 0), "");
  // A text that is no number: the catalogue's message.
  wxUIActionSimulator().Char(WXK_ESCAPE);
  Pump();
  Type("abc", WXK_TAB);
  EXPECT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(Cursor(), std::make_pair(2, 0));

  // OK refuses while the cell is refused; after emptying it, OK hands the points over.
  PressResourceButton(dialog_, wxID_OK);
  EXPECT_EQ(host_.messages.size(), 3u);
  EXPECT_TRUE(dialog_->IsShown());
  wxUIActionSimulator().Char(WXK_ESCAPE);
  Pump();
  PressResourceButton(dialog_, wxID_OK);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(data_.changed, FAN_CURVE_EDITED);
  ASSERT_GE(data_.points.rows.size(), 2u);
  EXPECT_EQ(data_.points.rows[0], (Row{"10.00", "2.500", "70", "  35.7", "first"}));
  EXPECT_EQ(data_.points.rows[1][FanCurvePointGrid::kPressure], "1.250");
}

// A number cell typed empty is no number and is refused; Delete outside the editor empties a
// cell, so that its row is no point.
TEST_F(FanCurveEditorTest, DeleteEmptiesACellAndATypedEmptyNumberIsRefused) {
  Open(ModelCurve());
  GoTo(2, 0);
  Type("", WXK_DELETE);
  EXPECT_FALSE(grid_->IsCellEditControlShown());
  EXPECT_EQ(Cell(2, 0), "");
  EXPECT_EQ(Cell(2, 3), "   0.0");
  EXPECT_EQ(Cell(2, 1), "1.500");
  EXPECT_TRUE(host_.messages.empty());

  // A pressure typed away: the catalogue's message, the editor stays on the cell.
  GoTo(1, 1);
  Type("x");
  ASSERT_TRUE(grid_->IsCellEditControlShown());
  Type("", WXK_BACK);
  Type("", WXK_TAB);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_VALUE_NOT_A_NUMBER));
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
  wxUIActionSimulator().Char(WXK_ESCAPE);
  Settle();
  EXPECT_EQ(Cell(1, 1), "2.500");

  PressResourceButton(dialog_, wxID_OK);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(data_.points.rows[2][FanCurvePointGrid::kQuantity], "");
  EXPECT_EQ(data_.points.rows[2][FanCurvePointGrid::kPressure], "1.500");
  EXPECT_EQ(data_.points.rows[1][FanCurvePointGrid::kPressure], "2.500");
}

// The grid shows the points as the caller filled them in, the input power in its "%.0f"; a row's
// input power is computed again ("%6.1f") once one of its numbers is left. (Every row's used to
// be computed as the grid opened.)
TEST_F(FanCurveEditorTest, TheInputPowerShowsAsFilledInUntilItsRowIsLeft) {
  Open(ModelCurve());
  EXPECT_EQ(Cell(0, 3), "86");
  EXPECT_EQ(Cell(1, 3), "100");
  EXPECT_EQ(Cell(2, 3), "88");
  EXPECT_EQ(Cell(3, 3), "");
  GoTo(0, 0);
  Type("", WXK_TAB);
  EXPECT_EQ(Cursor(), std::make_pair(0, 1));
  EXPECT_EQ(Cell(0, 3), "  85.7");  // 20 x 3 / 0.70
  EXPECT_EQ(Cell(1, 3), "100");
}

TEST_F(FanCurveEditorTest, TheKeysLeaveTheGridAtItsEnds) {
  Open(ModelCurve());
  // Shift+Tab in the first cell goes to the control before the grid; Tab in the last cell to
  // the one after it.
  GoTo(0, 0);
  Type("", WXK_TAB, wxMOD_SHIFT);
  EXPECT_NE(wxWindow::FindFocus(), nullptr);
  EXPECT_FALSE(grid_->IsDescendant(wxWindow::FindFocus()));
  GoTo(19, 4);
  Type("", WXK_TAB);
  EXPECT_FALSE(grid_->IsDescendant(wxWindow::FindFocus()));
  // Enter in the last cell stays; the input power column is never current.
  GoTo(19, 4);
  Type("", WXK_RETURN);
  EXPECT_EQ(Cursor(), std::make_pair(19, 4));
  grid_->SetGridCursor(3, 3);
  Pump();
  EXPECT_EQ(Cursor(), std::make_pair(19, 4));
}

TEST_F(FanCurveEditorTest, ALeftFrequencyOrDensityMovesThePointsByTheFanLaws) {
  Open(ModelCurve());
  LeaveWith(ui::IDC_ACTUAL_FREQUENCY, "50",
            [&] { return dialog_->Working().savedFrequency == 50; });
  EXPECT_NEAR(Atof(Cell(0, 0)), 20.0 * 50 / 60, 1e-9);
  EXPECT_NEAR(Atof(Cell(0, 1)), 3.0 * 25 / 36, 1e-9);
  EXPECT_EQ(dialog_->Working().savedFrequency, 50);

  const std::string atFrequency = Cell(0, 1);
  LeaveWith(ui::IDC_ACTUAL_DENSITY, "1.10", [&] { return Cell(0, 1) != atFrequency; });
  EXPECT_NEAR(Atof(Cell(0, 0)), 20.0 * 50 / 60, 1e-9);
  EXPECT_NEAR(Atof(Cell(0, 1)), 3.0 * 25 / 36 * 1.1 / 1.2, 1e-9);
  // The edits keep what was typed.
  EXPECT_EQ(Edit(ui::IDC_ACTUAL_DENSITY), "1.10");
  EXPECT_EQ(Edit(ui::IDC_ACTUAL_FREQUENCY), "50");

  // A density of 0 is refused and goes back; nothing moves.
  const std::string before = Cell(0, 1);
  LeaveWith(ui::IDC_ACTUAL_DENSITY, "0", [&] { return host_.Showed(IDS_DENSITY_NOT_POSITIVE); });
  EXPECT_TRUE(host_.Showed(IDS_DENSITY_NOT_POSITIVE));
  EXPECT_EQ(Edit(ui::IDC_ACTUAL_DENSITY), "1.1");
  EXPECT_EQ(Cell(0, 1), before);

  // Cancel: the caller's curve is as it was.
  PressResourceButton(dialog_, wxID_CANCEL);
  EXPECT_EQ(data_.points.rows[0][FanCurvePointGrid::kQuantity], "20.00");
  EXPECT_EQ(data_.actualFrequency, 60);
  EXPECT_EQ(data_.changed, FAN_CURVE_UNCHANGED);
}

// The attributes the grid draws a cell with (its own, its column's and the grid's), which the
// grid keeps to itself and to the windows made from it.
struct CellAttributes : wxGrid {
  using wxGrid::GetCellAttr;
};

// A cell's picture as the grid draws it, with the grid's own renderer and attributes.
wxImage CellPicture(wxGrid& grid, int row, int col) {
  const wxRect rect(0, 0, grid.GetColSize(col), grid.GetRowSize(row));
  wxBitmap bitmap(rect.GetSize());
  wxMemoryDC dc(bitmap);
  wxGridCellAttr* (wxGrid::*cellAttr)(int, int) const = &CellAttributes::GetCellAttr;
  wxGridCellAttr* attr = (grid.*cellAttr)(row, col);
  wxGridCellRenderer* renderer = grid.GetCellRenderer(row, col);
  renderer->Draw(grid, *attr, dc, rect, row, col, false);
  renderer->DecRef();
  attr->DecRef();
  dc.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

// What a cell of that size shows of a number's text: the longest start of the text followed by an
// ellipsis whose picture is the cell's, drawn in a grid of the same font and alignment; empty when
// none is (the cell shows another part of the text).
std::string StartShown(wxGrid& grid, int row, int col, const std::string& text) {
  const wxImage shown = CellPicture(grid, row, col);
  wxGrid sample(grid.GetParent(), wxID_ANY);
  sample.CreateGrid(1, 1);
  sample.SetDefaultCellFont(grid.GetCellFont(row, col));
  sample.SetColSize(0, grid.GetColSize(col));
  sample.SetRowSize(0, grid.GetRowSize(row));
  int horizontal = 0, vertical = 0;
  grid.GetCellAlignment(row, col, &horizontal, &vertical);
  sample.SetCellAlignment(0, 0, horizontal, vertical);
  std::string found;
  for (std::size_t length = 1; length < text.size(); ++length)
    for (const char* ellipsis : {"...", "\u2026"}) {
      const std::string start = text.substr(0, length);
      sample.SetCellValue(0, 0, wxString::FromUTF8(start + ellipsis));
      const wxImage candidate = CellPicture(sample, 0, 0);
      if (candidate.GetSize() == shown.GetSize() &&
          std::equal(candidate.GetData(),
                     candidate.GetData() + 3 * candidate.GetWidth() * candidate.GetHeight(),
                     shown.GetData()))
        found = start;
    }
  sample.Hide();
  return found;
}

// Mended fault: after the actual frequency went from 60 to 50 the quantity and pressure cells
// showed the tail of their unrounded texts ("666666667", "333333333"), which read as other
// numbers. The value stays unrounded; the cell shows its start and an ellipsis.
TEST_F(FanCurveEditorTest, ARescaledPointShowsTheStartOfItsUnroundedNumber) {
  Open(ModelCurve());
  LeaveWith(ui::IDC_ACTUAL_FREQUENCY, "50",
            [&] { return dialog_->Working().savedFrequency == 50; });
  ASSERT_EQ(dialog_->Working().savedFrequency, 50);
  SaveSnapshot(dialog_, "fan_curve_editor_rescaled");
  for (const auto& [row, col, value] :
       {std::tuple{0, 0, 20.0 * 50 / 60}, std::tuple{0, 1, 3.0 * 25 / 36},
        std::tuple{2, 1, 1.5 * 25 / 36}}) {
    SCOPED_TRACE(Cell(row, col));
    EXPECT_NEAR(Atof(Cell(row, col)), value, 1e-9);
    ASSERT_GT(Cell(row, col).size(), 12u);
    const std::string start = StartShown(*grid_, row, col, Cell(row, col));
    EXPECT_GE(start.size(), 4u) << "the cell does not show the number's start";
  }
}

TEST_F(FanCurveEditorTest, TheGraphPageShowsTheCurveAndTheOperatingPointAtItsPixel) {
  Open(ModelCurve());
  dialog_->Tabs()->SetCurSel(1);
  Pump(200);
  EXPECT_TRUE(dialog_->Graph()->IsShown());
  EXPECT_FALSE(grid_->IsShown());
  SaveSnapshot(dialog_, "fan_curve_editor_graph");
  const std::string file = SaveSnapshot(dialog_->Graph(), "fan_curve_graph");
  wxImage image(file, wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());

  // The operating point of one of the two fans: 35 m³/s on the 0..40 axis is pixel 175 from the
  // axis, and 2.4 kPa on the 0..3 axis is 200 pixels up.
  const FanCurvePlot plot = dialog_->Graph()->Plan();
  ASSERT_TRUE(plot.hasOperatingPoint);
  EXPECT_EQ(plot.operatingPressure, (PlotPoint{75 + 175, 100}));
  auto colourAt = [&](int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  };
  auto isRed = [&](int x, int y) {
    const wxColour c = colourAt(x, y);
    return c.Red() > 200 && c.Green() < 80 && c.Blue() < 80;
  };
  // The guide line down to the quantity axis and the one across to the pressure axis.
  EXPECT_TRUE(isRed(250, 200)) << colourAt(250, 200).GetAsString().utf8_string();
  EXPECT_TRUE(isRed(160, 100)) << colourAt(160, 100).GetAsString().utf8_string();
  // The curve through its points is blue: between 20 m³/s at 3 kPa and 30 m³/s at 2.5 kPa.
  const PlotPoint a = plot.series[0].onCurve, b = plot.series[1].onCurve;
  const wxColour mid = colourAt((a.x + b.x) / 2, (a.y + b.y) / 2);
  EXPECT_GT(mid.Blue(), 150);
  EXPECT_LT(mid.Red(), 120);
  // Back on the table page the graph is hidden again.
  dialog_->Tabs()->SetCurSel(0);
  Pump();
  EXPECT_FALSE(dialog_->Graph()->IsShown());
}

// A maker's curve from its shut-off point (Q = 0) used to draw an empty graph: the series ended
// at the first point with Q = 0, and the axes were those of an empty curve. The free-delivery
// point (P = 0) ends the series as any point at P 0 does.
TEST_F(FanCurveEditorTest, ACurveFromItsShutOffPointIsDrawnFromTheAxis) {
  FanCurveDialogData data = ModelCurve();
  data.hasOperatingPoint = false;
  data.points.rows = {Row{"0.00", "2.400", "0", "", "shut-off"},
                      Row{"20.00", "2.100", "60", "", ""}, Row{"40.00", "1.500", "75", "", ""},
                      Row{"60.00", "0.000", "", "", ""}};
  Open(data);
  dialog_->Tabs()->SetCurSel(1);
  EXPECT_TRUE(PumpUntil([&] { return dialog_->Graph()->IsShownOnScreen(); }));
  Settle();
  const std::string file = SaveSnapshot(dialog_->Graph(), "fan_curve_graph_from_shut_off");
  SaveSnapshot(dialog_, "fan_curve_editor_graph_from_shut_off");
  wxImage image(file, wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  const FanCurvePlot plot = dialog_->Graph()->Plan();
  ASSERT_EQ(plot.series.size(), 3u);
  // The quantity axis runs to 40 m³/s, the pressure axis to 3 kPa.
  EXPECT_EQ(plot.quantityAxis.labels.back().text, "40");
  EXPECT_EQ(plot.pressureAxis.labels.back().text, "3.0");
  // The curve starts on the pressure axis and is drawn in blue from there: the middle of its
  // first segment, from (0, 2.4 kPa) to (20 m³/s, 2.1 kPa).
  EXPECT_EQ(plot.series[0].onCurve.x, 75);
  const PlotPoint a = plot.series[0].onCurve, b = plot.series[1].onCurve;
  const wxColour mid(image.GetRed((a.x + b.x) / 2, (a.y + b.y) / 2),
                     image.GetGreen((a.x + b.x) / 2, (a.y + b.y) / 2),
                     image.GetBlue((a.x + b.x) / 2, (a.y + b.y) / 2));
  EXPECT_GT(mid.Blue(), 150) << mid.GetAsString().utf8_string();
  EXPECT_LT(mid.Red(), 120) << mid.GetAsString().utf8_string();
  // The points with an efficiency have their power markers.
  EXPECT_EQ(plot.powerMarkers.size(), 2u);
}

TEST_F(FanCurveEditorTest, FanFileModeKeepsTheMeasuredValuesAndOffersNoFanCounts) {
  FanCurveDialogData data = ModelCurve();
  data.fanFileMode = true;
  data.hasOperatingPoint = false;
  data.actualDensity = 1.1;
  Open(data);
  SaveSnapshot(dialog_, "fan_curve_editor_fan_file");
  EXPECT_FALSE(dialog_->FindWindow(WxId(CFanCurveDlg::IDC_REMOVE_CURVE))->IsShown());
  EXPECT_FALSE(dialog_->FindWindow(WxId(CFanCurveDlg::IDC_FANS_IN_PARALLEL))->IsShown());
  EXPECT_EQ(Edit(ui::IDC_ORIGINAL_DENSITY), "1.200");
  EXPECT_EQ(Edit(ui::IDC_ACTUAL_DENSITY), "1.200");
  EXPECT_FALSE(dialog_->Control<wxTextCtrl>(ui::IDC_ACTUAL_DENSITY)->IsEditable());
  // The name holds 20 characters: OK refuses a longer one with the range message.
  dialog_->Control<wxTextCtrl>(CFanCurveDlg::IDC_NAME)->ChangeValue(std::string(21, 'n'));
  PressResourceButton(dialog_, wxID_OK);
  EXPECT_TRUE(dialog_->IsShown());
  EXPECT_EQ(host_.messages.size(), 1u);
  dialog_->Control<wxTextCtrl>(CFanCurveDlg::IDC_NAME)->ChangeValue("Spare fan");
  PressResourceButton(dialog_, wxID_OK);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(data_.name, "Spare fan");
  EXPECT_DOUBLE_EQ(data_.actualDensity, 1.2);
  EXPECT_DOUBLE_EQ(data_.savedDensity, 1.2);
}

// In fan-file mode, leaving a density or frequency edit writes the original value only into the
// read-only actual edit beside it; the original edit keeps what was typed, which OK stores.
TEST_F(FanCurveEditorTest, AFanFileCurveKeepsTheOriginalValuesAsTyped) {
  FanCurveDialogData data = ModelCurve();
  data.fanFileMode = true;
  data.hasOperatingPoint = false;
  Open(data);
  LeaveWith(ui::IDC_ORIGINAL_DENSITY, "1.2345",
            [&] { return Edit(ui::IDC_ACTUAL_DENSITY) == "1.234"; });
  EXPECT_EQ(Edit(ui::IDC_ORIGINAL_DENSITY), "1.2345");
  LeaveWith(ui::IDC_ORIGINAL_FREQUENCY, "50",
            [&] { return Edit(ui::IDC_ACTUAL_FREQUENCY) == "50"; });
  EXPECT_EQ(Edit(ui::IDC_ORIGINAL_FREQUENCY), "50");
  EXPECT_EQ(Edit(ui::IDC_ORIGINAL_DENSITY), "1.2345");
  // Nothing moved: the curve stays at its measured values.
  EXPECT_EQ(Cell(0, 0), "20.00");
  EXPECT_EQ(Cell(0, 1), "3.000");
  PressResourceButton(dialog_, wxID_OK);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(data_.changed, FAN_CURVE_EDITED);
  EXPECT_DOUBLE_EQ(data_.originalDensity, 1.2345);
  EXPECT_DOUBLE_EQ(data_.actualDensity, 1.2345);
  EXPECT_DOUBLE_EQ(data_.savedDensity, 1.2345);
  EXPECT_EQ(data_.originalFrequency, 50);
  EXPECT_EQ(data_.actualFrequency, 50);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FanCurveEditorTest, RemovingTheCurveAsksFirst) {
  Open(ModelCurve());
  // A refused cell is stored first, as before every button: the remove button does no more.
  GoTo(0, 0);
  Type("abc");
  PressResourceButton(dialog_, CFanCurveDlg::IDC_REMOVE_CURVE);
  EXPECT_TRUE(dialog_->IsShown());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_VALUE_NOT_A_NUMBER));
  wxUIActionSimulator().Char(WXK_ESCAPE);
  Settle();
  host_.messages.clear();
  host_.Answer(IDNO);
  PressResourceButton(dialog_, CFanCurveDlg::IDC_REMOVE_CURVE);
  EXPECT_TRUE(dialog_->IsShown());
  host_.Answer(IDYES);
  PressResourceButton(dialog_, CFanCurveDlg::IDC_REMOVE_CURVE);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(data_.changed, FAN_CURVE_DELETED);
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_REMOVE_CURVE_QUESTION, IDS_REMOVE_CURVE_QUESTION}));
}

}  // namespace
}  // namespace galv::test
