// The view's paint on a model file: it writes nothing (not even the fans' display order), its
// letters grow as the window shows less of the drawing, value texts are formatted when the
// values change and not at every paint, a printer without colours prints without colour and
// legend, a model without a network shows only its gridlines, and two parameters chosen from
// the menu are drawn at each branch's middle.
#include <optional>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "modeldb/fan_input_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/letter_height.h"
#include "schematic/recording_canvas.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/support/sql_query.h"
#include "tests/support/table_snapshot.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

// The colour table and the decimals of the catalogue, as the program answers them.
class PaintingMainFrame : public ForwardingMainFrame {
 public:
  int GetColumnPrecision(const std::string& column, int) override {
    return column == "Resistance" ? 3 : 2;
  }
  std::uint32_t GetColorRef(std::uint32_t index) override {
    return index < 16 ? Rgb(static_cast<int>(index), 100, 200) : index;
  }
};

class SchematicPaintTest : public SchematicViewTest {
 protected:
  // Every text the canvas recorded.
  static std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& t : canvas.OfKind(Kind::Text)) texts.push_back(t.text);
    return texts;
  }
  static bool HasText(const RecordingCanvas& canvas, const std::string& text) {
    const auto texts = Texts(canvas);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  void SetResistance(std::int32_t branch, double value) {
    Doc().GetDatabase()->Execute("UPDATE BranchData SET [Calculated Resistance] = " +
                                 FormatRoundTrip(value) + " WHERE BranchID = " + FormatInt(branch));
  }

  PaintingMainFrame frame_;
};

TEST_F(SchematicPaintTest, PaintingAndPrintingWriteNothingNotEvenTheFansOrder) {
  // Mended: the fans' values were found through the fan table's ids, a pass that renumbers
  // [Row] 1..n, so every paint rewrote the display order of a table whose rows run 5, 9.
  const std::int32_t first = model_->AddFan(model_->east, 1.5);
  const std::int32_t second = model_->AddFan(model_->north, 2.0);
  Doc().GetDatabase()->Execute("UPDATE FanData SET Row = 5 WHERE FanID = " + FormatInt(first));
  Doc().GetDatabase()->Execute("UPDATE FanData SET Row = 9 WHERE FanID = " + FormatInt(second));
  Doc().GetDatabase()->Execute("UPDATE FanData SET [Fan Status] = 1 WHERE FanID = " +
                               FormatInt(second));
  {
    // The first opening's paint stores the window fitted to the client area (PlanScreenX...),
    // which a later paint of the same window writes again unchanged.
    RecordingCanvas first(DeviceRect{0, 0, 800, 600});
    OpenView().Paint(first);
  }
  Reopen();
  CSchematicView& view = OpenView();
  ASSERT_FALSE(Doc().IsModified());
  // A print job starts by reading the view's page settings (their row added when missing).
  view.Printing().LoadPageSetup();
  const TablesText before = SnapshotTables(*Doc().GetDatabase(), SnapshotPlan{});
  view.Settings().currentParam = ParamQuantity;
  view.ValuesChanged();
  RecordingCanvas screen(DeviceRect{0, 0, 800, 600});
  view.Paint(screen);
  view.Paint(screen);
  // The fans, from the view's own list: the first running (filled), the second off (outlined).
  ASSERT_EQ(view.Fans().size(), 2u);
  EXPECT_FALSE(view.Fans()[0].off);
  EXPECT_TRUE(view.Fans()[1].off);
  EXPECT_EQ(screen.OfKind(Kind::Polygon).size(), 4u) << "the running fan, twice";
  ASSERT_FALSE(view.Fans()[0].valueText.empty());
  EXPECT_TRUE(HasText(screen, view.Fans()[0].valueText));
  // The window printed.
  RecordingCanvas paper(DeviceRect{0, 0, 5100, 6600}, CanvasDevice{600, true, false, 1 << 24});
  const DeviceRect rect = view.Printing().PrintRect(5100, 6600, 600, 600);
  view.Printing().PrintPage(paper, rect);
  EXPECT_FALSE(paper.lines.empty());
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(QueryColumn(*Doc().GetDatabase(), "SELECT Row FROM FanData ORDER BY FanID"),
            (std::vector<std::string>{"5", "9"}));
  const TablesText after = SnapshotTables(*Doc().GetDatabase(), SnapshotPlan{});
  EXPECT_EQ(after, before) << DescribeDifferences(before, after);
}

TEST_F(SchematicPaintTest, ScreenLettersGrowAsTheWindowShowsLessOfTheDrawing) {
  CSchematicView& view = OpenView();
  view.Settings().currentParam = ParamBranchNumber;
  view.ValuesChanged();
  auto letterPixels = [&] {
    RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
    view.Paint(canvas);
    for (const auto& t : canvas.OfKind(Kind::Text))
      if (t.text == FormatInt(model_->east)) return t.font.pixelHeight;
    ADD_FAILURE() << "no branch number drawn";
    return 0;
  };
  // The screen's letter height (10 points) less 1 at the full width, 2 more at a quarter.
  EXPECT_EQ(view.LetterPoints(false), 9);
  EXPECT_EQ(letterPixels(), PointsToPixels(9, 96));
  // A window a quarter of the drawing wide about the east drift's middle (100, 0).
  const std::int64_t quarter =
      (view.Geometry().RightBound(false) - view.Geometry().LeftBound()) / 4;
  ASSERT_TRUE(view.ZoomToRect(100 - quarter / 2, -quarter / 2, 100 + quarter / 2, quarter / 2));
  EXPECT_EQ(view.LetterPoints(false), 12);
  EXPECT_EQ(letterPixels(), PointsToPixels(12, 96));
  // Printed letters keep the printer's size.
  EXPECT_EQ(view.LetterPoints(true), 8);
}

TEST_F(SchematicPaintTest, ValueTextsAreFormattedWhenTheValuesChange) {
  SetResistance(model_->east, 0.25);
  CSchematicView& view = OpenView();
  view.Settings().currentParam = ParamResistance;
  view.ValuesChanged();
  RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
  view.Paint(canvas);
  EXPECT_TRUE(view.ValuesCurrent());
  EXPECT_EQ(view.Branches().Find(model_->east)->view.valueText, "0.250");
  EXPECT_TRUE(HasText(canvas, "0.250"));
  // Another paint formats nothing again, until the values change.
  view.Branches().Find(model_->east)->data.m_dCalculatedResistance = 0.5;
  canvas.Reset();
  view.Paint(canvas);
  EXPECT_TRUE(HasText(canvas, "0.250"));
  view.ValuesChanged();
  canvas.Reset();
  view.Paint(canvas);
  EXPECT_TRUE(HasText(canvas, "0.500"));
}

// Gas concentrations shown read "Contaminate Data Threshold", stored with its default (0.005)
// when the model lacks it, without marking the model modified; other parameters leave it alone.
// It used to be read without being stored.
TEST_F(SchematicPaintTest, GasConcentrationsShownStoreTheirThresholdWhenMissing) {
  CSchematicView& view = OpenView();
  ASSERT_EQ(Stored("Contaminate Data Threshold"), "(missing)");
  RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
  view.Paint(canvas);  // the window fitted to the client area stored
  Doc().SetModifiedFlag(false);
  for (int parameter : {ParamQuantity, ParamGasFlow}) {
    view.Settings().currentParam = parameter;
    view.ValuesChanged();
    view.Paint(canvas);
    EXPECT_EQ(Stored("Contaminate Data Threshold"), "(missing)") << parameter;
  }
  view.Settings().currentParam = ParamGasConcentration;
  view.ValuesChanged();
  view.Paint(canvas);
  EXPECT_EQ(Stored("Contaminate Data Threshold"), "0.005000");
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(SchematicPaintTest, TwoParametersChosenFromTheMenuAreDrawnAtEachBranchsMiddle) {
  SetResistance(model_->east, 0.25);
  CSchematicView& view = OpenView();
  view.Settings().showJNums = 0;  // no junction numbers among the texts
  host_.ExpectDialog<DualParametersDialogData>(IDD_DUAL_PARAMETERS,
                                               [](DualParametersDialogData& d) {
                                                 d.parameter1 = 6;  // resistance
                                                 d.parameter2 = 7;  // branch number
                                                 d.colour1 = 9;
                                                 d.colour2 = 12;
                                                 return IDOK;
                                               });
  ASSERT_TRUE(view.OnCommand(ID_SHOW_DUAL_PARAMETERS));
  RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
  view.Paint(canvas);
  // The east drift: its resistance in the first colour above its middle, its number in the
  // second below it, both at its middle (100, 0).
  std::optional<RecordingCanvas::Primitive> first, second;
  for (const auto& t : canvas.OfKind(Kind::Text)) {
    if (t.text == "0.250") first = t;
    if (t.text == FormatInt(model_->east) && t.textColour == Rgb(12, 100, 200)) second = t;
  }
  ASSERT_TRUE(first.has_value()) << "the resistance of the east drift";
  ASSERT_TRUE(second.has_value()) << "the number of the east drift";
  EXPECT_EQ(first->textColour, Rgb(9, 100, 200));
  EXPECT_EQ(first->align, AlignLeft | AlignBottom);
  EXPECT_EQ(second->align, AlignLeft | AlignTop);
  EXPECT_EQ(first->points[0], second->points[0]);
  EXPECT_EQ(first->points[0], view.Transform().ToDevice(100, 0));
  // Every branch drawn shows both values.
  int resistances = 0;
  for (const auto& t : canvas.OfKind(Kind::Text))
    resistances += t.textColour == Rgb(9, 100, 200) ? 1 : 0;
  int drawn = 0;
  view.Branches().ForEach([&](const BranchRecord& r) { drawn += r.view.drawn ? 1 : 0; });
  EXPECT_EQ(resistances, drawn);
}

TEST_F(SchematicPaintTest, APrinterWithoutColoursPrintsWithoutColourAndLegend) {
  SetResistance(model_->east, 0.25);
  CSchematicView& view = OpenView();
  const double maxima[6] = {0.1, 0.3, 0.5, 1, 2, 3};
  const std::uint8_t colours[6] = {3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(Doc().Libraries().OpenColorRanges2("Resistance", maxima, colours));
  view.Settings().currentParam = ParamResistance;
  view.Settings().colorMode = 1;
  view.ValuesChanged();
  auto print = [&](int colourCount) {
    RecordingCanvas paper(DeviceRect{0, 0, 5100, 6600},
                          CanvasDevice{600, true, false, colourCount});
    const DeviceRect rect = view.Printing().PrintRect(5100, 6600, 600, 600);
    view.Printing().PrintPage(paper, rect);
    return paper;
  };
  const RecordingCanvas colour = print(1 << 24);
  bool ranged = false;
  for (const auto& line : colour.lines) ranged |= line.pen.colour == Rgb(4, 100, 200);
  EXPECT_TRUE(ranged) << "the east drift in its range's colour";
  EXPECT_TRUE(HasText(colour, "0.100 - 0.300"));
  EXPECT_TRUE(HasText(colour, "0.000 - 0.100"));
  const RecordingCanvas mono = print(2);
  for (const auto& line : mono.lines) EXPECT_NE(line.pen.colour, Rgb(4, 100, 200));
  EXPECT_FALSE(HasText(mono, "0.100 - 0.300"));
  // The title block either way: the program, the model's file, the parameter and the time.
  EXPECT_TRUE(HasText(mono, Doc().GetPathName().string()));
}

TEST_F(SchematicPaintTest, AModelWithoutANetworkShowsItsGridlinesOnlyOnTheScreen) {
  BranchTestModel empty;
  view_ = std::make_unique<CSchematicView>(empty.doc());
  view_->SetWindow(&window_);
  view_->OnClientResized(800, 600);
  view_->OnInitialUpdate();
  view_->Settings().showXGridlines = 1;
  view_->Settings().xGridSpacing = 1000;
  RecordingCanvas screen(DeviceRect{0, 0, 800, 600});
  view_->Paint(screen);
  EXPECT_EQ(screen.clears.size(), 1u);
  EXPECT_FALSE(screen.lines.empty());
  for (const auto& line : screen.lines) EXPECT_EQ(line.pen.style, PenStyle::Dot);
  RecordingCanvas paper(DeviceRect{0, 0, 5100, 6600}, CanvasDevice{600, true, false, 1 << 24});
  view_->Printing().PrintPage(paper, DeviceRect{600, 600, 4500, 6000});
  EXPECT_TRUE(paper.primitives.empty());
  view_.reset();
}

}  // namespace
}  // namespace galv::test
