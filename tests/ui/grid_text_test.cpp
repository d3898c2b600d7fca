// The texts of a grid window's cells and headers, drawn by the grid's own text painter
// (gridkit/ui/grid_text.h), against the same window drawn through the toolkit's string renderer
// and header renderers: the two pictures are the same pixels, for a table of the kinds of cell
// the table views show (numbers right-aligned, texts left-aligned, choices centred, read-only,
// static grey and coloured cells, bold text, texts longer than their cells, empty cells, headers
// of several lines), with the current cell and a selected range, zoomed, and with frozen columns
// scrolled aside.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

#include "gridkit/grid_model.h"
#include "gridkit/ui/grid_text.h"
#include "gridkit/ui/grid_window.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace grid_text_test {

// A grid of every kind of cell the table views draw, row after row.
class CellKindsGrid : public CGridModel {
 public:
  int GetRowCount() const override { return 40; }
  void Setup() {
    GridDrawLock lock(Kit());
    LayoutColumns();
    Kit().SyncRows();
  }
  void Zoom(int percent) { SetZoom(percent); }

 protected:
  bool BuildColumnList() override {
    m_columnNames = {"Row",    "Number", "Text", "Choice",      "Read Only",
                     "Static", "Bold",   "Long", "Wide Number", "Coloured"};
    return true;
  }
  int GetHeaderLineCount() override { return 3; }
  std::string GetColumnCaption(const std::string& name, bool withUnits) override {
    if (name == "Number") return withUnits ? "Quantity\n(m³/s)" : "Quantity";
    if (name == "Wide Number") return withUnits ? "Pressure\nDrop\n(Pa)" : "Pressure Drop";
    if (name == "Long") return "Description";
    return std::string();  // the name, broken into lines
  }
  bool SetDefaultColumnWidths() override {
    for (int col = 1; col <= GetColCount(); ++col) SetColumnWidth(col, 86);
    SetColumnWidth(FindColumnByName("Long"), 70);
    SetColumnWidth(FindColumnByName("Wide Number"), 48);
    return true;
  }
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override {
    if (name == "Number" || name == "Wide Number") {
      style.decimals = 3;
    } else if (name == "Text" || name == "Long") {
      style.alignment = GridAlignment::kLeft;
    } else if (name == "Choice") {
      style.alignment = GridAlignment::kCentre;
      style.control = GridControl::kChoiceList;
      style.choices = std::make_shared<const std::vector<std::string>>(
          std::vector<std::string>{"Yes", "No", "Auto"});
    } else if (name == "Static") {
      style.control = GridControl::kStatic;
      style.textColour = kGreyText;
    } else if (name == "Bold") {
      style.bold = true;
      style.alignment = GridAlignment::kLeft;
    }
    return true;
  }
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override {
    if (row % 7 == 0 && name != "Choice") return true;  // an empty cell now and then
    const double value = row * 12.3456 - 100.0;
    if (name == "Number") {
      style.value = std::to_string(value);
    } else if (name == "Text") {
      style.value =
          row % 3 == 0 ? "Abzweig Süd " + std::to_string(row) : "Airway " + std::to_string(row);
    } else if (name == "Choice") {
      style.value = row % 2 == 0 ? "Yes" : "Auto";
    } else if (name == "Read Only") {
      style.value = std::to_string(row * 3);
      style.readOnly = true;
    } else if (name == "Static") {
      style.value = std::to_string(value / 7.0);
    } else if (name == "Bold") {
      style.value = "Fan " + std::to_string(row);
    } else if (name == "Long") {
      style.value = "A description much longer than its cell, row " + std::to_string(row);
    } else if (name == "Wide Number") {
      style.value = std::to_string(value * 100000.0);
    } else if (name == "Coloured") {
      style.value = row % 2 == 0 ? "N/A" : "12";
      style.backgroundColour = row % 2 == 0 ? 0xFFF0C0 : 0xD0E8FF;
      style.textColour = row % 2 == 0 ? 0x800000 : kBlackText;
    }
    return true;
  }
};

// What differs between two pictures: the number of pixels and the first of them.
struct PictureDifference {
  int pixels = 0;
  int firstX = -1;
  int firstY = -1;
};

// Within area (the pictures' own coordinates).
PictureDifference Compare(const wxImage& a, const wxImage& b, const wxRect& area) {
  PictureDifference difference;
  for (int y = area.GetTop(); y <= area.GetBottom() && y < a.GetHeight(); ++y)
    for (int x = area.GetLeft(); x <= area.GetRight() && x < a.GetWidth(); ++x) {
      if (a.GetRed(x, y) == b.GetRed(x, y) && a.GetGreen(x, y) == b.GetGreen(x, y) &&
          a.GetBlue(x, y) == b.GetBlue(x, y))
        continue;
      if (difference.pixels++ == 0) {
        difference.firstX = x;
        difference.firstY = y;
      }
    }
  return difference;
}

// Pixels dark enough to be text strokes.
int DarkPixels(const wxImage& image) {
  int dark = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      dark += image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
  return dark;
}

// Both pictures into the screenshots' folder, for a look at what differs.
void SavePair(const std::string& name, const wxImage& ours, const wxImage& toolkits) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  ours.SaveFile(std::string(GALV_SCREENSHOT_DIR) + "/" + name + "_ours.png", wxBITMAP_TYPE_PNG);
  toolkits.SaveFile(std::string(GALV_SCREENSHOT_DIR) + "/" + name + "_toolkits.png",
                    wxBITMAP_TYPE_PNG);
}

// One way of showing the grid.
struct GridCase {
  const char* name;
  int zoom;
  int frozenColumns;
  int scrolledColumns;  // scrolled sideways by about as many columns (0: not scrolled)
};

class GridTextTest : public WxTest {
 protected:
  void TearDown() override {
    if (frame_ != nullptr) {
      frame_->Destroy();
      Pump();
    }
  }

  // The grid shown as the case says, with the current cell and a selected range.
  void Show(const GridCase& shown) {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Cell kinds", wxDefaultPosition, wxSize(760, 560));
    grid_ = new ui::CKTRGridWindow(frame_, model_);
    // The toolkit's scroll bars lie over the cells and fade after a while: left out, so that the
    // pictures show the cells alone (the grid scrolls all the same).
    grid_->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    frame_->Show();
    Settle();
    model_.Setup();
    model_.Zoom(shown.zoom);
    grid_->SetCurrentCell(3, 2);
    grid_->SelectBlock(5, 0, 8, 2);
    Settle();
    if (shown.frozenColumns > 0) {
      ASSERT_TRUE(grid_->FreezeColumns(shown.frozenColumns));
      Settle();
    }
    if (shown.scrolledColumns > 0) {
      int unitX = 0, unitY = 0;
      grid_->GetScrollPixelsPerUnit(&unitX, &unitY);
      int left = 0;
      for (int col = shown.frozenColumns; col < shown.frozenColumns + shown.scrolledColumns; ++col)
        left += grid_->GetColSize(col);
      grid_->Scroll(unitX > 0 ? left / unitX : 0, 0);
    }
    // Drawn once more when the window has settled (its scroll bars shown), as the toolkit's road
    // is below.
    Settle();
    grid_->ForceRefresh();
    Settle();
  }

  // The part of the grid's picture its cells and headers take.
  wxRect CellsAndHeaders() const {
    wxWindow* cells = grid_->GetGridWindow();
    const wxPoint at = cells->GetPosition();
    const wxSize size = cells->GetClientSize();
    return wxRect(0, 0, at.x + size.x, at.y + size.y);
  }

  // The toolkit's own road for the cells' and headers' texts from now on.
  void UseTheToolkitsTexts() {
    grid_->RegisterDataType(wxGRID_VALUE_STRING, new wxGridCellStringRenderer,
                            new wxGridCellTextEditor);
    grid_->GetTable()->SetAttrProvider(new wxGridCellAttrProvider);
    grid_->ForceRefresh();
    Settle();
  }

  CellKindsGrid model_;
  wxFrame* frame_ = nullptr;
  ui::CKTRGridWindow* grid_ = nullptr;
};

const GridCase kGridCases[] = {
    {"zoom_100", 100, 0, 0},
    {"zoom_50", 50, 0, 0},
    {"zoom_150", 150, 0, 0},
    {"frozen_scrolled", 100, 2, 3},
};

class GridTextCaseTest : public GridTextTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTextCaseTest, TheCellsAndHeadersAreTheToolkitsPixels) {
  const GridCase& shown = GetParam();
  Show(shown);
  ASSERT_FALSE(HasFatalFailure());
  const std::string name = std::string("grid_text_") + shown.name;
  SaveSnapshot(frame_, name);

  // The grid's own road: the texts go through its painter.
  const long before = grid_->TextPainter().DrawnTexts();
  const wxImage ours = DrawnImage(grid_);
  const long drawn = grid_->TextPainter().DrawnTexts() - before;
  ASSERT_TRUE(ours.IsOk());
  // Every cell on screen and every header has a text, but for the empty cells.
  EXPECT_GT(drawn, 60);

  UseTheToolkitsTexts();
  const long painted = grid_->TextPainter().DrawnTexts();
  const wxImage toolkits = DrawnImage(grid_);
  EXPECT_EQ(grid_->TextPainter().DrawnTexts(), painted)
      << "the toolkit's road drew through the painter";
  ASSERT_TRUE(toolkits.IsOk());
  EXPECT_GT(DarkPixels(toolkits), 2000) << "the picture shows no texts";

  const PictureDifference difference = Compare(ours, toolkits, CellsAndHeaders());
  EXPECT_EQ(difference.pixels, 0) << "first at " << difference.firstX << ", " << difference.firstY;
  if (difference.pixels != 0) SavePair(name, ours, toolkits);
}

INSTANTIATE_TEST_SUITE_P(Shown, GridTextCaseTest, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                           return std::string(info.param.name);
                         });

// What the screen shows (the window system's own surface, not a picture the toolkit draws for
// the test) is the same with either road too: after the whole window was painted, and after the
// paint of the cells a new selection and a new current cell change (parts of the window).
TEST_F(GridTextTest, TheScreenShowsTheToolkitsPixels) {
  Show({"screen", 100, 1, 1});
  ASSERT_FALSE(HasFatalFailure());
  const auto select = [this](bool again) {
    // The toolkit's own cursor move: the window stays where it is scrolled to.
    grid_->ClearSelection();
    if (again) {
      grid_->SelectBlock(10, 1, 12, 4);
      grid_->SetGridCursor(10, 2);
    } else {
      grid_->SelectBlock(5, 0, 8, 2);
      grid_->SetGridCursor(2, 1);
    }
    grid_->Update();
    // On the screen once the windows have settled: the X server has drawn what it was sent.
    Settle();
  };
  const auto whole = [this] {
    grid_->ForceRefresh();
    grid_->Update();
    Settle();
    return ScreenImage(grid_);
  };
  const long before = grid_->TextPainter().DrawnTexts();
  const wxImage ours = whole();
  select(true);
  const wxImage oursChanged = ScreenImage(grid_);
  EXPECT_GT(grid_->TextPainter().DrawnTexts(), before);

  UseTheToolkitsTexts();
  select(false);
  const long painted = grid_->TextPainter().DrawnTexts();
  const wxImage toolkits = whole();
  select(true);
  const wxImage toolkitsChanged = ScreenImage(grid_);
  EXPECT_EQ(grid_->TextPainter().DrawnTexts(), painted);

  for (const auto& [name, a, b] :
       {std::tuple<const char*, const wxImage&, const wxImage&>{"grid_text_screen", ours, toolkits},
        {"grid_text_screen_changed", oursChanged, toolkitsChanged}}) {
    ASSERT_TRUE(a.IsOk());
    ASSERT_TRUE(b.IsOk());
    EXPECT_GT(DarkPixels(b), 2000) << name << ": the screen shows no texts";
    const PictureDifference difference = Compare(a, b, CellsAndHeaders());
    EXPECT_EQ(difference.pixels, 0)
        << name << ": first at " << difference.firstX << ", " << difference.firstY;
    if (difference.pixels != 0) SavePair(name, a, b);
  }
  // The change was painted: the two screens differ where the selection moved.
  EXPECT_GT(Compare(ours, oursChanged, CellsAndHeaders()).pixels, 0);
}

}  // namespace grid_text_test
}  // namespace galv::test
