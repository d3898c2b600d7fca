// The view of a fan-curve file without a window: its columns, its cells, the row commands that
// open the curve editor, reordering that the file keeps, the save's closing and reopening of
// the database, the caption and the page setup.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "document/page_setup_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/fanfile_view.h"
#include "gridkit/grid_command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/headless_grid_kit.h"
#include "gridkit/grid_strings.h"
#include "platform/text/number_text.h"
#include "tests/fancurves/fanfile_fixture.h"
#include "tests/fancurves/legacy_fixtures.h"

namespace galv::test {
namespace {

using Ids = std::vector<std::int32_t>;

// A view that records the captions it was given.
class CaptionedFanFileView : public CFanFileView {
 public:
  using CFanFileView::CFanFileView;
  std::vector<std::string> captions;

 protected:
  void ShowFrameCaption(const std::string& caption) override { captions.push_back(caption); }
};

// Another view of the same document, counting the redraws it is told about.
class CountingView : public CViewBase {
 public:
  void OnUpdate(CViewBase*, long hint, CObject*) override { hints.push_back(hint); }
  std::vector<long> hints;
};

class FanFileViewTest : public FanFileTest {
 protected:
  void SetUp() override {
    FanFileTest::SetUp();
    NewFile(doc_, 1);
    a_ = AddStoredCurve(doc_, "Alpha", {{"10", "2.5", "70", "first"}, {"20", "2", "75", ""}});
    b_ = AddStoredCurve(doc_, "Beta", {{"5", "1", "60", ""}});
    c_ = AddStoredCurve(doc_, "Gamma", {});
    doc_.SetCurveOrder({a_, b_, c_});
    doc_.AddView(&other_);
  }
  void Open() {
    kit_.reset();
    view_ = std::make_unique<CaptionedFanFileView>(doc_);
    kit_ = std::make_unique<HeadlessGridKit>(*view_);
    view_->OnInitialUpdate();
  }
  int Col(const std::string& name) { return view_->FindColumnByName(name); }
  std::string Text(int row, const std::string& column) {
    return view_->GetCellText(row, Col(column));
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int row = 1; row <= view_->GetRowCount(); ++row) names.push_back(Text(row, "Fan Name"));
    return names;
  }
  Ids Listed() {
    Ids ids;
    EXPECT_TRUE(doc_.GetCurveIDs(ids));
    return ids;
  }
  // The next curve editor is answered with this curve (or cancelled).
  void AnswerEditor(const std::string& name, bool accept) {
    host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [name, accept](FanCurveDialogData& d) {
      if (!accept) return static_cast<int>(IDCANCEL);
      EXPECT_TRUE(d.fanFileMode);
      d.name = name;
      d.points.rows[0] = {"7", "1.5", "65", "", ""};
      d.changed = FAN_CURVE_EDITED;
      return static_cast<int>(IDOK);
    });
  }

  CFanfileDoc doc_;
  CountingView other_;
  std::int32_t a_ = 0, b_ = 0, c_ = 0;
  std::unique_ptr<CaptionedFanFileView> view_;
  std::unique_ptr<HeadlessGridKit> kit_;
};

TEST_F(FanFileViewTest, ShowsOneRowPerCurveWithCataloguedCaptionsAndItsOwnWidths) {
  Open();
  ASSERT_EQ(view_->GetColCount(), 5);
  struct Column {
    const char* name;
    const char* header;  // the catalogue's caption; the column's name where it has none
    int width;           // of the grid's default 80
  };
  const Column columns[] = {{"Fan Name", "Fan\nName", 160},
                            {"Fan Setting", "Fan\nSetting", 160},
                            {"Comments", "Comments", 240},
                            {"Air Density", "Air Density", 80},
                            {"Frequency", "Frequency", 80}};
  for (int col = 1; col <= 5; ++col) {
    SCOPED_TRACE(columns[col - 1].name);
    EXPECT_EQ(view_->m_columnNames[col], columns[col - 1].name);
    EXPECT_EQ(view_->GetColumnHeader(col), columns[col - 1].header);
    EXPECT_EQ(view_->GetColumnWidth(col), columns[col - 1].width);
    EXPECT_EQ(view_->GetStyleRowCol(1, col).alignment, GridAlignment::kLeft);
  }
  EXPECT_EQ(view_->m_columnNames[0], "Curve Number");
  EXPECT_EQ(view_->GetHeaderLineCount(), 2);

  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(view_->GetRowHeaderText(2), "2");
  EXPECT_EQ(Text(1, "Fan Setting"), "Alpha setting");
  EXPECT_EQ(Text(3, "Comments"), "Gamma comments");
  EXPECT_EQ(Atof(Text(1, "Air Density")), 0.075);  // the editor's default, as stored
  EXPECT_EQ(Text(1, "Frequency"), "60");
  // The density and frequency belong with the points: shown only, never typed over.
  EXPECT_FALSE(view_->IsEditableCell(1, Col("Air Density")));
  EXPECT_FALSE(view_->IsEditableCell(1, Col("Frequency")));
  EXPECT_TRUE(view_->IsEditableCell(1, Col("Comments")));
  EXPECT_EQ(view_->captions.back(), doc_.GetTitle() + LoadResString(IDS_FANFILE_VIEW_CAPTION));
}

// The catalogue knows neither the air density nor the frequency: they are headed by their names
// in either unit system.
TEST_F(FanFileViewTest, AnImperialFilesDensityAndFrequencyAreHeadedByTheirNames) {
  CFanfileDoc imperial;
  NewFile(imperial, 0);
  CaptionedFanFileView view(imperial);
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  EXPECT_EQ(view.GetColumnHeader(view.FindColumnByName("Air Density")), "Air Density");
  EXPECT_EQ(view.GetColumnHeader(view.FindColumnByName("Frequency")), "Frequency");
}

TEST_F(FanFileViewTest, ATypedNameIsCheckedByTheCatalogueAndStoredAtOnce) {
  Open();
  kit_->SetCurrentCell(2, Col("Fan Name"));
  ASSERT_TRUE(kit_->Type("Beta renamed"));
  EXPECT_TRUE(view_->StoreCurrentCell());
  EXPECT_EQ(Text(2, "Fan Name"), "Beta renamed");
  std::string name, setting, comments;
  ASSERT_TRUE(doc_.GetCurveNames(b_, name, setting, comments));
  EXPECT_EQ(name, "Beta renamed");
  EXPECT_EQ(other_.hints, (std::vector<long>{HINT_CHANGES}));

  // Names hold 20 characters: a longer one is refused with the catalogue's message and stays
  // in the editor; nothing is stored.
  ASSERT_TRUE(kit_->Type("A name of more than twenty characters"));
  EXPECT_FALSE(view_->StoreCurrentCell());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("20"), std::string::npos) << host_.messages[0].text;
  EXPECT_TRUE(kit_->IsEditing());
  EXPECT_EQ(kit_->GetEditText(), "A name of more than twenty characters");
  ASSERT_TRUE(doc_.GetCurveNames(b_, name, setting, comments));
  EXPECT_EQ(name, "Beta renamed");
}

TEST_F(FanFileViewTest, AppendingOpensTheEditorAndCancelLeavesTheFileAsItWas) {
  Open();
  doc_.SetModifiedFlag(false);
  AnswerEditor("", false);
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_ADD));
  EXPECT_EQ(view_->GetRowCount(), 3);
  EXPECT_EQ(Listed(), (Ids{a_, b_, c_}));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(other_.hints.empty());

  AnswerEditor("Delta", true);
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_ADD));
  ASSERT_EQ(view_->GetRowCount(), 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta"}));
  int row = 0, col = 0;
  ASSERT_TRUE(kit_->GetCurrentCell(row, col));
  EXPECT_EQ(row, 4);
  // The new curve was made last, and the file keeps it there.
  const Ids listed = Listed();
  EXPECT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed.back(), view_->m_rowRecordIDs.back());
  EXPECT_EQ(doc_.GetPointCount(listed.back()), 1);
  EXPECT_EQ(other_.hints, (std::vector<long>{HINT_CHANGES}));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(FanFileViewTest, EditingTheSelectedCurveStoresTheEditorsCurve) {
  Open();
  kit_->SetCurrentCell(3, 1);
  AnswerEditor("Gamma edited", true);
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_EDIT));
  EXPECT_EQ(Text(3, "Fan Name"), "Gamma edited");
  EXPECT_EQ(doc_.GetPointCount(c_), 1);
  EXPECT_GE(kit_->rowRedraws, 1);

  // Two rows selected: no curve to edit, no editor.
  const size_t dialogs = host_.dialogsShown.size();
  kit_->SelectRows(1, 2);
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_EDIT));
  EXPECT_EQ(host_.dialogsShown.size(), dialogs);
}

// Edit and Delete are not greyed on an empty list; chosen there, they open no editor, ask
// nothing and change nothing.
TEST_F(FanFileViewTest, EditAndDeleteStayOnOverAnEmptyListAndDoNothingThere) {
  for (std::int32_t curve : {a_, b_, c_}) ASSERT_TRUE(doc_.DeleteCurve(curve));
  Open();
  ASSERT_EQ(view_->GetRowCount(), 0);
  doc_.SetModifiedFlag(false);
  const std::size_t dialogs = host_.dialogsShown.size();
  for (unsigned id : {ID_FAN_CURVE_ADD, ID_FAN_CURVE_EDIT, ID_FAN_CURVE_DELETE}) {
    CommandState state;
    ASSERT_TRUE(view_->OnUpdateCommand(id, state));
    EXPECT_TRUE(state.enabled) << id;
  }
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_EDIT));
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_DELETE));
  EXPECT_EQ(host_.dialogsShown.size(), dialogs);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(view_->GetRowCount(), 0);
}

TEST_F(FanFileViewTest, DeletingSelectedRowsDeletesTheirCurves) {
  Open();
  kit_->SelectRows(1, 2);
  CommandState state;
  ASSERT_TRUE(view_->OnUpdateCommand(ID_FAN_CURVE_DELETE, state));
  EXPECT_TRUE(state.enabled);
  EXPECT_TRUE(view_->OnCommand(ID_FAN_CURVE_DELETE));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gamma"}));
  EXPECT_EQ(Listed(), (Ids{c_}));
  EXPECT_EQ(doc_.GetPointCount(a_), 0);
  EXPECT_FALSE(doc_.GetDatabase()->TableExists("FanCurvePointTable" + std::to_string(a_)));
  EXPECT_EQ(other_.hints, (std::vector<long>{HINT_CHANGES}));
}

// The file keeps no undo: Undo and Redo are off with their plain texts (an empty text used to be
// set on them, which shows a blank menu item; then none, so that Undo kept reading "Undo Typing"
// once the typing was taken back).
TEST_F(FanFileViewTest, UndoAndRedoAreOffWithTheirPlainTexts) {
  Open();
  for (unsigned id : {grid_commands::kEditUndo, grid_commands::kEditRedo}) {
    CommandState state;
    ASSERT_TRUE(view_->OnUpdateCommand(id, state));
    EXPECT_FALSE(state.enabled) << id;
    EXPECT_EQ(state.text,
              LoadResString(id == grid_commands::kEditUndo ? IDS_UNDO_EMPTY : IDS_REDO_EMPTY))
        << id;
  }
}

TEST_F(FanFileViewTest, AMovedRowKeepsItsPlaceThroughSaveAndReopen) {
  Open();
  // Gamma dragged to the top.
  view_->MoveRows(3, 3, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gamma", "Alpha", "Beta"}));
  EXPECT_EQ(Listed(), (Ids{c_, a_, b_}));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(other_.hints, (std::vector<long>{HINT_CHANGES}));

  // The save closes the database under the view: it reads no cell until it is back.
  const std::filesystem::path file = dir_ / "moved.fdb";
  ASSERT_TRUE(doc_.OnSaveDocument(file));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gamma", "Alpha", "Beta"}));
  EXPECT_EQ(kit_->BatchDepth(), 0);

  CFanfileDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(file));
  Ids ids;
  ASSERT_TRUE(reopened.GetCurveIDs(ids));
  EXPECT_EQ(ids, (Ids{c_, a_, b_}));
}

TEST_F(FanFileViewTest, WhileTheSaveHasTheDatabaseClosedNoCellIsRead) {
  Open();
  view_->OnUpdate(nullptr, HINT_DATABASE_CLOSING, nullptr);
  EXPECT_EQ(kit_->BatchDepth(), 1);
  doc_.CloseDatabase();
  EXPECT_EQ(Text(1, "Fan Name"), "");  // nothing read from a closed database
  ASSERT_TRUE(doc_.OpenDatabase(doc_.GetWorkingCopyPath(), false));
  view_->OnUpdate(nullptr, HINT_DATABASE_REOPENED, nullptr);
  EXPECT_EQ(kit_->BatchDepth(), 0);
  EXPECT_EQ(Text(1, "Fan Name"), "Alpha");
}

TEST_F(FanFileViewTest, AFileMadeFromAnArchiveIsUntitledWhenFirstShown) {
  // A document opened from a legacy archive is new and marked imported; whatever name the shell
  // gave it ("Untitled2" here), the view drops its path and titles it as an untitled document.
  CFanfileDoc imported;
  const std::filesystem::path archive = dir_ / "old.fan";
  {
    const Bytes bytes = FanArchive1001();
    std::ofstream out(archive, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  AnswerUnits(1);
  ASSERT_TRUE(imported.OnOpenDocument(archive));
  ASSERT_TRUE(imported.IsImported());
  imported.SetTitle("Untitled2");
  CaptionedFanFileView view(imported);
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  EXPECT_FALSE(imported.IsImported());
  EXPECT_TRUE(imported.GetPathName().empty());
  EXPECT_EQ(imported.GetTitle(), LoadResString(IDS_UNTITLED));
  EXPECT_EQ(view.GetRowCount(), 2);
  EXPECT_EQ(view.captions.back(),
            LoadResString(IDS_UNTITLED) + LoadResString(IDS_FANFILE_VIEW_CAPTION));

  // Without a name from the shell it takes the untitled name too.
  CFanfileDoc second;
  AnswerUnits(1);
  ASSERT_TRUE(second.OnOpenDocument(archive));
  CaptionedFanFileView secondView(second);
  HeadlessGridKit secondKit(secondView);
  secondView.OnInitialUpdate();
  EXPECT_EQ(second.GetTitle(), LoadResString(IDS_UNTITLED));
}

TEST_F(FanFileViewTest, PageSetupIsKeptInTheFileAndPrintingTakesIt) {
  Open();
  host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [](PageSetupDialogData& d) {
    d.layout.orientation = 1;
    d.layout.leftMargin = 0.5;
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(view_->OnCommand(ID_FILE_PAGE_SETUP));
  EXPECT_TRUE(doc_.IsModified());
  view_->ApplyPrintSettings();
  EXPECT_TRUE(view_->GetPrintMetrics().landscape);
  EXPECT_EQ(view_->GetPrintMetrics().leftMargin, 36);
}

}  // namespace
}  // namespace galv::test
