// A value typed into one window of a model (each table, the fan-curve file's list, the model
// form's title) while the working copy could be written no more (made immutable, or under a
// file-size limit of nothing, as a full disk), said not stored as another window came forward,
// and the fault lifted: every command of the model from another of its windows stores it first
// (Ctrl+S saves it, F5 runs on it, Window > Close Window, File > Close and File > Exit leave
// nothing behind); a value that waits never goes over one stored in its field since without a
// question (two windows of one table, Window > New Window); with two values waiting in one table
// the notice names both, and a save that could not take them says so; a number the column cannot
// hold is refused at once.
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/galvwin_doc.h"
#include "gridkit/grid_strings.h"
#include "gridkit/ui/grid_window.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/value_check_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/model_view_strings.h"
#include "tableviews/ui/model_view_window.h"
#include "tests/ui/unstored_cell_fixture.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace waiting_value {
namespace {

// A place a value is typed into: a table of kUnstoredCellTables, or the model form's title.
struct WaitingPlace {
  UnstoredCellTable table;
  bool form = false;
};

void PrintTo(const WaitingPlace& place, std::ostream* out) { *out << place.table.name; }

std::vector<WaitingPlace> WaitingPlaces() {
  std::vector<WaitingPlace> places;
  for (const UnstoredCellTable& t : kUnstoredCellTables) places.push_back({t, false});
  places.push_back({{"ModelForm", ID_VIEW_MODEL_INFORMATION, "Title", "ModelInfo", "Title"}, true});
  return places;
}

// A road taken in another window of the model once the fault is lifted.
enum class Road { kCtrlS, kF5, kCloseWindow, kFileClose };

struct RoadCase {
  const char* name;
  Road road;
  const char* value;  // typed for it, a value no other road types
};

const RoadCase kRoads[] = {{"CtrlS", Road::kCtrlS, "7.5"},
                           {"F5", Road::kF5, "8.5"},
                           {"CloseWindow", Road::kCloseWindow, "6.5"},
                           {"FileClose", Road::kFileClose, "9.5"}};

class WaitingValueTest : public UnstoredCellFixture {
 protected:
  // The program with the place in front, and another window of the same document open behind
  // it: the model form for a table of the model, a Junctions window for the form, the second
  // window of the fan-curve file's list (Window > New Window).
  bool Open(const WaitingPlace& place) {
    if (place.form) {
      if (StartOnTheExampleCopy() == nullptr) return false;
      document_ = doc_;
      workingCopy_ = doc_->GetWorkingCopyPath();
      frame_ = form_ = ActiveFrame();
      Command(ID_VIEW_JUNCTION_DATA);
      Settle();
      other_ = ActiveFrame();
    } else {
      grid_ = OpenTable(place.table);
      if (grid_ == nullptr) return false;
      frame_ = ActiveFrame();
      if (place.table.command == 0) {
        Command(ID_WINDOW_NEW);
        Settle();
        other_ = ActiveFrame();
      } else {
        other_ = form_;
      }
    }
    if (other_ == nullptr || other_ == frame_) return false;
    BackToThePlace(place);
    return true;
  }
  // The place in front with the focus in it, once the program's window is active again (a
  // message box answered gives it back a moment later).
  void BackToThePlace(const WaitingPlace& place) {
    EXPECT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
    if (!place.form) {
      BackToTheTable(*frame_, *grid_);
      return;
    }
    if (ActiveFrame() != frame_) {
      ClickViewTab(Frame(), *frame_);
      EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == frame_; }));
    }
  }
  wxTextCtrl* Title() {
    auto* form = dynamic_cast<ui::CModelViewWindow*>(frame_->GetView());
    return form ? dynamic_cast<wxTextCtrl*>(form->FindWindow(WxId(model_view_ids::kTitle)))
                : nullptr;
  }
  // Types the value into the place, as a user does, leaving the editor (the field) as it is.
  void TypeIntoThePlace(const WaitingPlace& place, const std::string& value) {
    BackToThePlace(place);
    if (place.form) {
      wxTextCtrl* title = Title();
      ASSERT_NE(title, nullptr);
      ASSERT_TRUE(FocusOn(*title)) << "the title did not get the keyboard";
      title->SelectAll();
      wxUIActionSimulator().Text(value.c_str());
      ASSERT_TRUE(PumpUntil([&] { return title->GetValue().utf8_string() == value; }));
      return;
    }
    auto* view = dynamic_cast<CGridModel*>(&frame_->GetView()->GetDocumentView());
    ASSERT_NE(view, nullptr);
    col_ = view->FindColumnByName(place.table.column);
    ASSERT_GT(col_, 0);
    grid_->SetCurrentCell(1, col_);
    wxUIActionSimulator().Text(value.c_str());
    ASSERT_TRUE(PumpUntil([&] { return grid_->IsEditing() && grid_->GetEditText() == value; }));
  }
  // What the place shows of the value.
  std::string Shown(const WaitingPlace& place) {
    if (place.form) return Title() ? Title()->GetValue().utf8_string() : "<none>";
    return grid_->GetCellValue(0, col_ - 1).utf8_string();
  }
  // Whether a window of the document holds what was typed and could not be stored.
  bool AnyWindowWaits() {
    for (CViewBase* view : document_->GetViews())
      if (view->HoldsUnstoredEdits()) return true;
    return false;
  }
  // The notice of the value not stored, up to the engine's words.
  static std::string Notice(const WaitingPlace& place, const std::string& value) {
    return place.form ? FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), value,
                                      LoadResString(IDS_FORM_FIELD_TITLE))
                      : FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), value);
  }
  // The value typed, the other window's tab clicked under the fault: the notice, the other window
  // in front; the fault then lifted. False when the fault cannot be had here.
  bool LeaveTheValueUnderTheFault(const WaitingPlace& place, const FileFault& fault,
                                  const std::string& value) {
    TypeIntoThePlace(place, value);
    {
      FileFaultOn on(fault, workingCopy_);
      if (!on.Active()) return false;
      shownDialogs.clear();
      AnswerNextDialog(wxID_OK);
      ClickViewTab(Frame(), *other_);
      EXPECT_TRUE(
          PumpUntil([&] { return !shownDialogs.empty() && ActiveFrame() == other_; }, 20000))
          << Messages();
      Settle();
    }
    EXPECT_EQ(shownDialogs.size(), 1u) << Messages();
    if (!shownDialogs.empty()) {
      EXPECT_EQ(shownDialogs[0].message.rfind(Notice(place, value) + "\n\n", 0), 0u)
          << shownDialogs[0].message;
    }
    EXPECT_EQ(Shown(place), value);
    EXPECT_TRUE(AnyWindowWaits());
    shownDialogs.clear();
    return true;
  }
  std::string InModelTimes(const WaitingPlace& place, const std::string& value) {
    auto* model = dynamic_cast<CGalvwinDoc*>(document_);
    if (model == nullptr) return "<not a model>";
    return QueryText(*model->GetDatabase(), std::string("SELECT count(*) FROM [") +
                                                place.table.table + "] WHERE [" +
                                                place.table.field + "] = '" + value + "' OR [" +
                                                place.table.field + "] = " + value);
  }

  CChildFrame* frame_ = nullptr;
  CChildFrame* other_ = nullptr;
  ui::CKTRGridWindow* grid_ = nullptr;
  int col_ = 0;
};

class WaitingValueRoadTest
    : public WaitingValueTest,
      public ::testing::WithParamInterface<std::tuple<WaitingPlace, FileFault>> {};

// Used to: once the fault was lifted, Ctrl+S and F5 pressed in another window of the model left
// the value out without a word (the file kept the old value, the run ran on it), and File > Close
// there answered each time that the model "was not closed: what was typed into its windows could
// not be stored", though it could be.
TEST_P(WaitingValueRoadTest, EveryCommandFromAnotherWindowStoresTheValueFirst) {
  const auto& [place, fault] = GetParam();
  ASSERT_TRUE(Open(place));
  for (const RoadCase& road : kRoads) {
    const bool model = place.table.command != 0;
    if (road.road == Road::kF5 && !model) continue;
    SCOPED_TRACE(road.name);
    if (!LeaveTheValueUnderTheFault(place, fault, road.value))
      GTEST_SKIP() << "the working copy cannot be made read-only here";
    switch (road.road) {
      case Road::kCtrlS:
        ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
        PressKeyInFront('S', wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return !document_->IsModified(); }, 20000)) << Messages();
        Settle();
        EXPECT_TRUE(shownDialogs.empty()) << Messages();
        EXPECT_EQ(InFileTimes(place.table, road.value), "1");
        break;
      case Road::kF5:
        CloseUnscriptedDialogs();
        ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
        PressKeyInFront(WXK_F5);
        EXPECT_TRUE(PumpUntil([&] { return doc_->IsModifiedSinceSimulation() == 0; }, 30000))
            << Messages();
        Settle();
        EXPECT_EQ(Messages().find("not stored"), std::string::npos) << Messages();
        EXPECT_EQ(InModelTimes(place, road.value), "1");
        break;
      case Road::kCloseWindow: {
        Command(ID_WINDOW_CLOSE);
        EXPECT_TRUE(PumpUntil([&] { return App().GetFrames(*document_).size() == 1u; }, 20000));
        Settle();
        EXPECT_TRUE(shownDialogs.empty()) << Messages();
        EXPECT_FALSE(AnyWindowWaits());
        if (model) {
          EXPECT_EQ(InModelTimes(place, road.value), "1");
        }
        // Another window again, for the roads after.
        BackToThePlace(place);
        Command(place.form ? ID_VIEW_JUNCTION_DATA
                           : (model ? ID_VIEW_MODEL_INFORMATION : ID_WINDOW_NEW));
        Settle();
        other_ = ActiveFrame();
        ASSERT_NE(other_, frame_);
        if (model && !place.form) form_ = other_;
        break;
      }
      case Road::kFileClose:
        AnswerNextDialog(wxID_YES);
        Command(ID_FILE_CLOSE);
        EXPECT_TRUE(PumpUntil([&] { return App().GetDocuments().empty(); }, 20000)) << Messages();
        Settle();
        ASSERT_EQ(shownDialogs.size(), 1u) << Messages();
        EXPECT_EQ(shownDialogs[0].message.rfind("Save the changes to ", 0), 0u) << Messages();
        EXPECT_EQ(InFile(file_, std::string("SELECT count(*) FROM [") + place.table.table +
                                    "] WHERE [" + place.table.field + "] = '" + road.value +
                                    "' OR [" + place.table.field + "] = " + road.value),
                  "1");
        return;
    }
    // What the window shows is what the model holds.
    EXPECT_EQ(Shown(place).rfind(road.value, 0), 0u) << Shown(place);
    EXPECT_FALSE(AnyWindowWaits());
  }
}

std::string PlaceAndFault(
    const ::testing::TestParamInfo<std::tuple<WaitingPlace, FileFault>>& info) {
  return std::string(std::get<0>(info.param).table.name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EachPlaceUnderEachFault, WaitingValueRoadTest,
                         ::testing::Combine(::testing::ValuesIn(WaitingPlaces()),
                                            ::testing::ValuesIn(kFileFaults)),
                         PlaceAndFault);

class WaitingValueExitTest : public WaitingValueTest,
                             public ::testing::WithParamInterface<WaitingPlace> {};

// Once the fault is lifted, Exit chosen in another window asks to save the changes, and Yes saves
// the value waiting and ends the program.
TEST_P(WaitingValueExitTest, ExitFromAnotherWindowSavesTheValueWaiting) {
  const WaitingPlace& place = GetParam();
  ASSERT_TRUE(Open(place));
  if (!LeaveTheValueUnderTheFault(place, kFileFaults[0], "7.5"))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  AnswerNextDialog(wxID_YES);
  Command(ID_APP_EXIT);
  EXPECT_TRUE(PumpUntil([&] { return App().GetMainFrame() == nullptr; }, 20000)) << Messages();
  ASSERT_EQ(shownDialogs.size(), 1u) << Messages();
  EXPECT_EQ(shownDialogs[0].message.rfind("Save the changes to ", 0), 0u) << Messages();
  EXPECT_EQ(InFile(file_, std::string("SELECT count(*) FROM [") + place.table.table + "] WHERE [" +
                              place.table.field + "] = '7.5' OR [" + place.table.field + "] = 7.5"),
            "1");
}

INSTANTIATE_TEST_SUITE_P(EachPlace, WaitingValueExitTest, ::testing::ValuesIn(WaitingPlaces()),
                         [](const ::testing::TestParamInfo<WaitingPlace>& info) {
                           return std::string(info.param.table.name);
                         });

// What the user answers when the value waiting in one window would go over the value another
// window of the same table stored in the field after the fault was lifted.
struct StoredSince {
  const char* name;
  int button;  // 0: the question put away without a button
  const char* inFile;
  const char* shown;  // in both windows
  TurnAway away = TurnAway::kEscape;
};

void PrintTo(const StoredSince& c, std::ostream* out) { *out << c.name; }

// Escape and the close box answer as No does. (Used to: both wrote 7.5 over 9.9.)
const StoredSince kStoredSince[] = {{"Yes", wxID_YES, "7.5", "7.50000"},
                                    {"No", wxID_NO, "9.9", "9.90000"},
                                    {"Escape", 0, "9.9", "9.90000", TurnAway::kEscape},
                                    {"CloseBox", 0, "9.9", "9.90000", TurnAway::kCloseBox}};

class TwoWindowsOfOneTableTest
    : public WaitingValueTest,
      public ::testing::WithParamInterface<std::tuple<StoredSince, FileFault>> {};

// Used to: Branch Input, 7.5 typed into a Resistance under the fault and said not stored; the
// fault lifted, 9.9 typed into the same cell of the table's second window (Window > New Window)
// and stored; the first window's Ctrl+S then wrote 7.5 over 9.9 without a word.
TEST_P(TwoWindowsOfOneTableTest, TheValueWaitingGoesOverTheOneStoredSinceOnlyWhenTheUserSaysSo) {
  const auto& [answer, fault] = GetParam();
  const WaitingPlace place{kUnstoredCellTables[0]};
  grid_ = OpenTable(place.table);
  ASSERT_NE(grid_, nullptr);
  frame_ = ActiveFrame();
  Command(ID_WINDOW_NEW);
  Settle();
  other_ = ActiveFrame();
  ASSERT_NE(other_, frame_);
  auto* second = dynamic_cast<ui::CKTRGridWindow*>(other_->GetView()->GetViewWindow());
  ASSERT_NE(second, nullptr);
  if (!LeaveTheValueUnderTheFault(place, fault, "7.5"))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  // The second window stores 9.9 in the same field: a store of its own, no command.
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
  ASSERT_TRUE(FocusOn(*second)) << "the second window did not get the keyboard";
  second->SetCurrentCell(1, col_);
  wxUIActionSimulator().Text("9.9");
  ASSERT_TRUE(PumpUntil([&] { return second->IsEditing() && second->GetEditText() == "9.9"; }));
  wxUIActionSimulator().Char(WXK_TAB);
  ASSERT_TRUE(
      PumpUntil([&] { return second->GetCellValue(0, col_ - 1).utf8_string() == "9.90000"; }));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  EXPECT_EQ(Shown(place), "7.5");
  // Ctrl+S there: the question, then the save.
  if (answer.button != 0)
    AnswerNextDialog(answer.button);
  else
    TurnAwayNextDialog(answer.away);
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
  PressKeyInFront('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !document_->IsModified(); }, 20000)) << Messages();
  Settle();
  ASSERT_EQ(shownDialogs.size(), 1u) << Messages();
  EXPECT_EQ(
      shownDialogs[0].message,
      FormatString3(LoadResString(IDS_TYPED_VALUE_STORED_SINCE), "7.5",
                    FormatString2(LoadResString(IDS_CELL_IN_ROW), "Resistance", "1"), "9.90000"));
  EXPECT_EQ(InFile(file_, "SELECT Resistance FROM BranchData WHERE Row = 1"), answer.inFile);
  EXPECT_EQ(Shown(place), answer.shown);
  EXPECT_EQ(second->GetCellValue(0, col_ - 1).utf8_string(), answer.shown);
  EXPECT_FALSE(AnyWindowWaits());
}

INSTANTIATE_TEST_SUITE_P(
    EachAnswerUnderEachFault, TwoWindowsOfOneTableTest,
    ::testing::Combine(::testing::ValuesIn(kStoredSince), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<StoredSince, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// Used to: with two values waiting in Branch Input under the working copy made immutable, Ctrl+S
// named only the first typed, and then said nothing, though the file was saved without either.
TEST_F(WaitingValueTest, TwoValuesWaitingAreNamedAndTheSaveSaysTheFileLacksThem) {
  const WaitingPlace place{kUnstoredCellTables[0]};
  grid_ = OpenTable(place.table);
  ASSERT_NE(grid_, nullptr);
  frame_ = ActiveFrame();
  auto* view = dynamic_cast<CGridModel*>(&frame_->GetView()->GetDocumentView());
  ASSERT_NE(view, nullptr);
  const int resistance = view->FindColumnByName("Resistance");
  ASSERT_GT(resistance, 0);
  // Two rows whose resistance is typed.
  std::vector<int> rows;
  for (int row = 1; row <= view->GetRowCount() && rows.size() < 2; ++row)
    if (view->IsEditableCell(row, resistance)) rows.push_back(row);
  ASSERT_EQ(rows.size(), 2u);
  BackToThePlace(place);
  const FileFault immutable = kFileFaults[0];
  FileFaultOn on(immutable, workingCopy_);
  if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  std::size_t boxes = 0;
  for (const auto& [row, value] : {std::pair{rows[0], "7.5"}, std::pair{rows[1], "8.25"}}) {
    grid_->SetCurrentCell(row, resistance);
    wxUIActionSimulator().Text(value);
    ASSERT_TRUE(PumpUntil([&] { return grid_->IsEditing() && grid_->GetEditText() == value; }))
        << value << " in row " << row << ": " << grid_->IsEditing() << " " << grid_->GetEditText();
    AnswerNextDialog(wxID_OK);
    wxUIActionSimulator().Char(WXK_RETURN);
    ++boxes;
    ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= boxes; }, 20000));
    Settle();
    BackToThePlace(place);
  }
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK);
  AnswerNextDialog(wxID_OK);
  wxUIActionSimulator().Char('S', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2; }, 20000)) << Messages();
  Settle();
  ASSERT_EQ(shownDialogs.size(), 2u) << Messages();
  const std::string caption = view->GetListCaption("Resistance");
  const std::string names = caption + " in row " + FormatInt(rows[0]) + " (\"7.5\"), " + caption +
                            " in row " + FormatInt(rows[1]) + " (\"8.25\")";
  EXPECT_EQ(shownDialogs[0].message.rfind(
                FormatString1(LoadResString(IDS_CELL_VALUES_NOT_STORED), names) + "\n\n", 0),
            0u)
      << shownDialogs[0].message;
  EXPECT_EQ(shownDialogs[1].message,
            "What was typed into the windows of hongshagang.gmd was not saved: it could not be "
            "stored, and stays there to be stored and saved once the model can be written. The "
            "rest of the model was saved.");
  EXPECT_EQ(grid_->GetCellValue(rows[0] - 1, resistance - 1).utf8_string(), "7.5");
  EXPECT_EQ(grid_->GetCellValue(rows[1] - 1, resistance - 1).utf8_string(), "8.25");
  EXPECT_TRUE(document_->IsModified());
}

// How often a text stands in another.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

class TwoWindowsWaitingTest : public WaitingValueTest,
                              public ::testing::WithParamInterface<FileFault> {};

// Used to: a title waiting in the form and a value waiting in Junctions, a command from the form
// while the model still could not be written: its notice named the title three times ("The value
// "TITLEX" typed for Title was not stored ..." over and over) before the table's value.
TEST_P(TwoWindowsWaitingTest, TheNoticeNamesEachValueWaitingOnce) {
  const WaitingPlace form = WaitingPlaces().back();
  ASSERT_TRUE(form.form);
  ASSERT_TRUE(Open(form));
  // Junctions' X of its first row, typed under the fault and said not stored as the form's tab is
  // clicked; then the form's title likewise as the Junctions tab is.
  auto* table = dynamic_cast<ui::CKTRGridWindow*>(other_->GetView()->GetViewWindow());
  ASSERT_NE(table, nullptr);
  auto& view = dynamic_cast<CGridModel&>(table->View());
  const int x = view.FindColumnByName("X Coord");
  ASSERT_GT(x, 0);
  ClickViewTab(Frame(), *other_);
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == other_; }));
  BackToTheTable(*other_, *table);
  table->SetCurrentCell(1, x);
  wxUIActionSimulator().Text("515.5");
  ASSERT_TRUE(PumpUntil([&] { return table->IsEditing() && table->GetEditText() == "515.5"; }));
  FileFaultOn on(GetParam(), workingCopy_);
  if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  AnswerNextDialog(wxID_OK);
  ClickViewTab(Frame(), *frame_);
  ASSERT_TRUE(
      PumpUntil([&] { return shownDialogs.size() == 1u && ActiveFrame() == frame_; }, 20000))
      << Messages();
  Settle();
  wxTextCtrl* title = Title();
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(FocusOn(*title)) << "the title did not get the keyboard";
  title->SelectAll();
  wxUIActionSimulator().Text("TITLEX");
  ASSERT_TRUE(PumpUntil([&] { return title->GetValue() == "TITLEX"; }));
  AnswerNextDialog(wxID_OK);
  ClickViewTab(Frame(), *other_);
  ASSERT_TRUE(
      PumpUntil([&] { return shownDialogs.size() == 2u && ActiveFrame() == other_; }, 20000))
      << Messages();
  Settle();
  // Back to the form, the table's value said not stored again as its tab is left.
  AnswerNextDialog(wxID_OK);
  ClickViewTab(Frame(), *frame_);
  ASSERT_TRUE(
      PumpUntil([&] { return shownDialogs.size() == 3u && ActiveFrame() == frame_; }, 20000))
      << Messages();
  Settle();
  // Ctrl+S from the form, the model still not writable: one notice of both values, then the
  // save's own word.
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK);
  AnswerNextDialog(wxID_OK);
  PressKeyInFront('S', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2u; }, 20000)) << Messages();
  Settle();
  ASSERT_EQ(shownDialogs.size(), 2u) << Messages();
  const std::string& notice = shownDialogs[0].message;
  EXPECT_EQ(Occurrences(notice, "\"TITLEX\""), 1) << notice;
  EXPECT_EQ(Occurrences(notice, "\"515.5\""), 1) << notice;
  EXPECT_EQ(notice.rfind(FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), "TITLEX",
                                       LoadResString(IDS_FORM_FIELD_TITLE)),
                         0),
            0u)
      << notice;
}

INSTANTIATE_TEST_SUITE_P(EachFault, TwoWindowsWaitingTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

// Used to: Fan Input's Fan Status took "99999999999" and Return said that the value typed "was
// not stored: it could not be written. ... Numeric field overflow.", and every later command said
// so again until the cell was typed over.
TEST_F(WaitingValueTest, ANumberTheFanStatusCannotHoldIsRefusedAtOnce) {
  const WaitingPlace place{{"FanInput", ID_VIEW_FAN_INPUT, "Fan Status", "FanData", "Fan Status"}};
  grid_ = OpenTable(place.table);
  ASSERT_NE(grid_, nullptr);
  frame_ = ActiveFrame();
  auto* view = dynamic_cast<CGridModel*>(&frame_->GetView()->GetDocumentView());
  ASSERT_NE(view, nullptr);
  col_ = view->FindColumnByName("Fan Status");
  ASSERT_GT(col_, 0);
  const std::string shown = Shown(place);
  BackToThePlace(place);
  for (const char* typed : {"99999999999", "3000000000"}) {
    SCOPED_TRACE(typed);
    shownDialogs.clear();
    grid_->SetCurrentCell(1, col_);
    wxUIActionSimulator().Text(typed);
    ASSERT_TRUE(PumpUntil([&] { return grid_->IsEditing() && grid_->GetEditText() == typed; }));
    AnswerNextDialog(wxID_OK);
    wxUIActionSimulator().Char(WXK_RETURN);
    // The refusal, and the editor open again on the text typed.
    ASSERT_TRUE(PumpUntil(
        [&] {
          return !shownDialogs.empty() && grid_->IsEditing() && grid_->GetEditText() == typed;
        },
        20000));
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u) << Messages();
    EXPECT_EQ(shownDialogs[0].message,
              FormatString2(LoadResString(IDS_INTEGER_OUT_OF_RANGE), "-2147483648", "2147483647"));
    EXPECT_FALSE(AnyWindowWaits());
    ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return !grid_->IsEditing(); }));
    Settle();
  }
  // Nothing waits: Ctrl+S says nothing.
  shownDialogs.clear();
  EXPECT_EQ(Shown(place), shown);
  wxUIActionSimulator().Char('S', wxMOD_CONTROL);
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  EXPECT_FALSE(document_->IsModified());
}

}  // namespace
}  // namespace waiting_value
}  // namespace galv::test
