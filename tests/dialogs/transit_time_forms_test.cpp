// The transit-time dialogs' rules without windows: the library of stored sequences (add,
// delete and the selection after it, take over, OK), the transit-time dialog's calculation into
// its results grid and total, its hand-over to the library dialog, and the results grid's
// layout, joined error cells and keys.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/transit_time_forms.h"
#include "gridkit/column_catalog.h"
#include "gridkit/headless_grid_kit.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace tid = transit_ids;

// Both messages are compared as whole strings, so the line breaks count, the one at the end of the
// second included.
constexpr const char* kInvalidList =
    "The junction list is not valid.\nPlease enter positive integers separated by commas.";
constexpr const char* kTooFewJunctions = "The junction list must contain at least two junctions.\n";

// ---- the library of stored sequences -----------------------------------------------------------

SequenceListDialogData Library(std::vector<std::string> lists) {
  // Lists and comments are parallel: entry i of one belongs to entry i of the other. The comments
  // are built first because the move on the following line takes the strings out of the parameter.
  SequenceListDialogData data;
  for (const std::string& list : lists) data.comments.push_back("about " + list);
  data.lists = std::move(lists);
  return data;
}

TEST(SequenceListForm, OpensWithTheStoredSequencesAndTheFirstSelected) {
  ScriptedHost host;
  SequenceListDialogData data = Library({"1,2", "2,3"});
  // The current sequence is separate from the library: selecting the first entry on opening does
  // not copy it over "5,6".
  data.sequence = "5,6";
  data.comment = "now";
  CSequenceListForm form(data);
  form.Initialise();
  EXPECT_EQ(form.State(tid::kLibrary).items, (std::vector<std::string>{"1,2", "2,3"}));
  EXPECT_EQ(form.State(tid::kLibrary).selection, 0);
  EXPECT_EQ(form.State(tid::kSequence).text, "5,6");
  EXPECT_EQ(form.State(tid::kComment).text, "now");

  CSequenceListForm empty(Library({}));
  empty.Initialise();
  EXPECT_EQ(empty.State(tid::kLibrary).selection, -1);
}

// Each case opens a library, selects an entry, types a current sequence and then performs one
// action. The list, the selection, the current sequence, the message and the focus are checked
// after every action, so a case also shows what its action leaves alone.
TEST(SequenceListForm, TheButtonsEditTheLibraryAndTheSelectionFollows) {
  enum Action { kAdd, kDelete, kTakeOver, kDoubleClick, kOK };
  struct Case {
    const char* what;
    std::vector<std::string> lists;
    // Opening selects the first entry by itself, so having no selection must be asked for with -1.
    int selected;       // the entry the user selected (-1: none)
    const char* typed;  // the current sequence typed before the button
    Action action;
    std::vector<std::string> after;
    // After a delete this is the smaller of the deleted index and the last index left: deleting 2
    // of three gives min(2, 1) = 1, deleting 1 of three gives min(1, 1) = 1, and deleting the only
    // entry gives min(0, -1) = -1.
    int selection;        // the entry selected afterwards
    // Only kOK sets the result this is compared with; for the other actions it stays at its
    // initial true.
    bool accepted;        // OK: the dialog closes
    const char* message;  // the message shown, "" for none
    // The control that must be asked to take the focus; nullopt where no request may be pending.
    std::optional<unsigned> focus;
    const char* current;  // the current sequence afterwards
  };
  const Case cases[] = {
      {"deleting the last of three selects the new last",
       {"1,2", "2,3", "3,4"},
       2,
       "9,8",
       kDelete,
       {"1,2", "2,3"},
       1,
       true,
       "",
       std::nullopt,
       "9,8"},
      {"deleting the middle selects the entry now in its place",
       {"1,2", "2,3", "3,4"},
       1,
       "9,8",
       kDelete,
       {"1,2", "3,4"},
       1,
       true,
       "",
       std::nullopt,
       "9,8"},
      {"deleting the only entry leaves no selection",
       {"1,2"},
       0,
       "9,8",
       kDelete,
       {},
       -1,
       true,
       "",
       std::nullopt,
       "9,8"},
      {"delete without a selection does nothing",
       {"1,2", "2,3"},
       -1,
       "9,8",
       kDelete,
       {"1,2", "2,3"},
       -1,
       true,
       "",
       std::nullopt,
       "9,8"},
      {"a valid sequence is added, duplicates too",
       {"1,2"},
       0,
       "1,2",
       kAdd,
       {"1,2", "1,2"},
       0,
       true,
       "",
       std::nullopt,
       "1,2"},
      {"an invalid sequence is not added and keeps the focus",
       {"1,2"},
       0,
       "1,,2",
       kAdd,
       {"1,2"},
       0,
       true,
       kInvalidList,
       tid::kSequence,
       "1,,2"},
      {"a single junction is not added",
       {"1,2"},
       0,
       "7",
       kAdd,
       {"1,2"},
       0,
       true,
       kTooFewJunctions,
       tid::kSequence,
       "7"},
      {"take over copies the selected entry",
       {"1,2", "2,3"},
       1,
       "9,8",
       kTakeOver,
       {"1,2", "2,3"},
       1,
       true,
       "",
       std::nullopt,
       "2,3"},
      {"a double click takes over",
       {"1,2", "2,3"},
       0,
       "9,8",
       kDoubleClick,
       {"1,2", "2,3"},
       0,
       true,
       "",
       std::nullopt,
       "1,2"},
      {"take over without a selection does nothing",
       {"1,2"},
       -1,
       "9,8",
       kTakeOver,
       {"1,2"},
       -1,
       true,
       "",
       std::nullopt,
       "9,8"},
      {"OK with an empty sequence is refused",
       {"1,2"},
       0,
       "",
       kOK,
       {"1,2"},
       0,
       false,
       kTooFewJunctions,
       tid::kSequence,
       ""},
      {"OK with a valid sequence closes",
       {},
       -1,
       "4,5,6",
       kOK,
       {},
       -1,
       true,
       "",
       std::nullopt,
       "4,5,6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh host for each case, so the message count below starts at zero.
    ScriptedHost host;
    CSequenceListForm form(Library(c.lists));
    form.Initialise();
    form.UserSelect(tid::kLibrary, c.selected);
    // Typed after the selection and, in the delete and take-over cases, found in no library list,
    // so a take-over shows as a changed text and a delete must leave it standing.
    form.UserText(tid::kSequence, c.typed);
    bool accepted = true;
    switch (c.action) {
      case kAdd: form.UserClick(tid::kAdd); break;
      case kDelete: form.UserClick(tid::kDelete); break;
      case kTakeOver: form.UserClick(tid::kTakeOver); break;
      case kDoubleClick: form.UserDoubleClick(tid::kLibrary); break;
      case kOK: accepted = form.OnOK(); break;
    }
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(form.State(tid::kLibrary).items, c.after);
    // The list on screen and the data handed back are two copies of the library and must change
    // together.
    EXPECT_EQ(form.GetData().lists, c.after);
    // A comment left behind or dropped alone would shift the comments of the entries after it.
    EXPECT_EQ(form.GetData().comments.size(), c.after.size());
    EXPECT_EQ(form.State(tid::kLibrary).selection, c.selection);
    EXPECT_EQ(form.State(tid::kSequence).text, c.current);
    if (*c.message == '\0') {
      EXPECT_TRUE(host.messages.empty());
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
    }
    const auto focus = form.TakeFocusRequest();
    // The request is reduced to its control id, so that a case without a request compares as
    // nullopt.
    EXPECT_EQ(focus ? std::optional<unsigned>(focus->id) : std::nullopt, c.focus);
  }
}

TEST(SequenceListForm, EntriesKeepTheirCommentsThroughAddDeleteAndTakeOver) {
  ScriptedHost host;
  CSequenceListForm form(Library({"1,2", "2,3"}));
  form.Initialise();
  form.UserText(tid::kSequence, "3,4");
  form.UserText(tid::kComment, "new");
  // The library is now "1,2", "2,3", "3,4". Deleting index 0 moves "3,4" from index 2 to index 1,
  // which is the entry then selected and taken over, and its comment has to move with it.
  form.UserClick(tid::kAdd);
  form.UserSelect(tid::kLibrary, 0);
  form.UserClick(tid::kDelete);
  form.UserSelect(tid::kLibrary, 1);
  form.UserClick(tid::kTakeOver);
  EXPECT_EQ(form.State(tid::kComment).text, "new");
  EXPECT_EQ(form.GetData().comments, (std::vector<std::string>{"about 2,3", "new"}));
  // OK after editing the library still needs a valid current sequence.
  form.UserText(tid::kSequence, "");
  EXPECT_FALSE(form.OnOK());
  form.UserText(tid::kSequence, "3,4");
  EXPECT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().lists, (std::vector<std::string>{"2,3", "3,4"}));
}

// ---- the transit-time dialog -------------------------------------------------------------------

// A metric network: junctions 1 to 5; 1 -> 2 of 10 m² x 100 m at 20 m³/s (50 s), 2 -> 3 of
// 5 m² x 18000 m at 1 m³/s (90000 s), 3 -> 4 without a result, nothing between 4 and 5.
class FakeNetwork : public ITransitTimeModel {
 public:
  // Junction 5 exists although no branch reaches it, so a path from 4 to 5 passes the junction
  // check and fails later, at the branch look-up.
  bool JunctionExists(int number) override { return number >= 1 && number <= 5; }
  // Returns 1 when the branch is stored in the direction asked for, 2 when it is stored the other
  // way round and 0 when there is none; in that last case *branch is not written. Asking for 2 to
  // 1 gives branch 1 and returns 2.
  int FindBranchBetween(int from, int to, std::int32_t* branch) override {
    for (const auto& [id, ends] : ends_) {
      if (ends == std::make_pair(from, to)) return *branch = id, 1;
      if (ends == std::make_pair(to, from)) return *branch = id, 2;
    }
    return 0;
  }
  int GetBranchFlowData(std::int32_t branch, CTTCalc* calc) override {
    // The id has to come from FindBranchBetween: at() throws for an id the map does not hold. Both
    // maps therefore need the same keys.
    const Data& data = data_.at(branch);
    calc->m_dArea = data.area;
    calc->m_dLength = data.length;
    // Area and length are filled in already at this point; only the quantity is left unset when 2
    // is returned.
    if (!data.hasResult) return 2;
    calc->m_dQuantity = data.quantity;
    return 1;
  }
  int GetUnits() override { return 1; }

 private:
  struct Data {
    double area, length, quantity;
    bool hasResult;
  };
  std::map<std::int32_t, std::pair<int, int>> ends_{{1, {1, 2}}, {2, {2, 3}}, {3, {3, 4}}};
  std::map<std::int32_t, Data> data_{
      {1, {10.0, 100.0, 20.0, true}}, {2, {5.0, 18000.0, 1.0, true}}, {3, {4.0, 10.0, 0.0, false}}};
};

class TransitTimeFormTest : public ::testing::Test {
 protected:
  // The data points to the fixture's network, which outlives the forms because they are locals of
  // the test bodies. The library has one entry, so a test can tell it from the current sequence.
  TransitTimeDialogData Data(const std::string& sequence) {
    TransitTimeDialogData data;
    data.units = 1;
    data.model = &network_;
    data.sequence = sequence;
    data.comment = "intake";
    data.lists = {"1,2"};
    data.comments = {"first"};
    return data;
  }
  // The text a cell of the results grid shows.
  static std::string Cell(COKARTransTimeResultsGrid& grid, int row, int col) {
    return grid.GetCellText(row, col);
  }
  // Row and column as one pair, so that a check compares both and prints both when it fails.
  std::pair<int, int> Current(HeadlessGridKit& kit) {
    int row = 0, col = 0;
    kit.GetCurrentCell(row, col);
    return {row, col};
  }

  ScriptedHost host_;
  FakeNetwork network_;
};

TEST_F(TransitTimeFormTest, OpensWithTheStoredValuesAnEmptyGridAndNoTotal) {
  TransitTimeDialogData data = Data("1,2,3");
  data.entryMode = 1;
  CTransitTimeForm form(data);
  // The headless kit takes the place of the grid's window and is attached before Setup. Being
  // declared after the form, it is destroyed before the grid it was given.
  HeadlessGridKit kit(form.Grid());
  form.Grid().Setup();
  form.Initialise();
  EXPECT_EQ(form.State(tid::kSequence).text, "1,2,3");
  EXPECT_EQ(form.State(tid::kSequence).maxLength, 255);
  EXPECT_EQ(form.State(tid::kComment).text, "intake");
  EXPECT_EQ(form.State(tid::kComment).maxLength, 50);
  EXPECT_TRUE(form.State(tid::kEntryMode).checked);
  // The total stays blank until a calculation has run; it does not open as a zero time.
  EXPECT_EQ(form.State(tid::kTotalTime).text, "");
  EXPECT_EQ(form.Grid().GetRowCount(), 0);
}

// The total of a path longer than a day keeps its whole hours (the day used to be dropped, so
// that 25 hours read as one).
TEST_F(TransitTimeFormTest, CalculateFillsTheGridAndTheTotalBeyondADay) {
  CTransitTimeForm form(Data("1,2,3"));
  COKARTransTimeResultsGrid& grid = form.Grid();
  HeadlessGridKit kit(grid);
  grid.Setup();
  form.Initialise();
  // A step's time is area times length over quantity: 10 * 100 / 20 = 50 s and 5 * 18000 / 1 =
  // 90000 s. The sum of 90050 s is 25 whole hours and 50 s.
  form.UserClick(tid::kCalculate);
  ASSERT_EQ(grid.GetRowCount(), 2);
  // Column 0 is the row number, 1 and 2 the junctions, then quantity, length, area and time. The
  // decimals differ by column: two, one, two and none.
  EXPECT_EQ(Cell(grid, 1, 0), "1");
  EXPECT_EQ(Cell(grid, 1, 1), "1");
  EXPECT_EQ(Cell(grid, 1, 2), "2");
  EXPECT_EQ(Cell(grid, 1, 3), "20.00");
  EXPECT_EQ(Cell(grid, 1, 4), "100.0");
  EXPECT_EQ(Cell(grid, 1, 5), "10.00");
  EXPECT_EQ(Cell(grid, 1, 6), "50");
  EXPECT_EQ(Cell(grid, 2, 6), "90000");
  EXPECT_EQ(form.State(tid::kTotalTime).text, "25:00:50");
  EXPECT_EQ(Current(kit), std::make_pair(1, 1));
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(TransitTimeFormTest, AFailedStepShowsItsErrorAcrossTheJoinedCellsAndTheTotalIsError) {
  CTransitTimeForm form(Data("1,2,3,4,5"));
  COKARTransTimeResultsGrid& grid = form.Grid();
  HeadlessGridKit kit(grid);
  grid.Setup();
  form.Initialise();
  form.UserClick(tid::kCalculate);
  // A failed step does not end the calculation: row 4 is there although row 3 failed. The total
  // then reads "Error" and not the 90050 s of the two steps that worked.
  ASSERT_EQ(grid.GetRowCount(), 4);
  EXPECT_EQ(form.State(tid::kTotalTime).text, "Error");
  // A computed row: separate cells, right-aligned.
  EXPECT_FALSE(grid.IsErrorRow(1));
  for (int col = 1; col <= 6; ++col) {
    const GridCellStyle style = grid.GetStyleRowCol(1, col);
    // A cell outside a joined range may have no span at all, which counts as one column.
    EXPECT_EQ(style.columnSpan.value_or(1), 1) << col;
    EXPECT_EQ(style.alignment, GridAlignment::kRight) << col;
  }
  // Rows 3 (no result) and 4 (no branch): the error text left-aligned over columns 3 to 6.
  const std::pair<int, const char*> errors[] = {{3, "Error -- airflow not available"},
                                                {4, "Error -- branch not found"}};
  for (const auto& [row, text] : errors) {
    EXPECT_TRUE(grid.IsErrorRow(row));
    const GridCellStyle joined = grid.GetStyleRowCol(row, 3);
    EXPECT_EQ(joined.DisplayText(), text);
    // Columns 3, 4, 5 and 6 make the span of 4, starting at column 3.
    EXPECT_EQ(joined.columnSpan, 4);
    EXPECT_EQ(joined.alignment, GridAlignment::kLeft);
    for (int col = 4; col <= 6; ++col) {
      // A covered cell holds the distance back to the joined cell as a negative span: -1 in column
      // 4, -2 in column 5 and -3 in column 6.
      EXPECT_EQ(grid.GetStyleRowCol(row, col).columnSpan, 3 - col) << row << " " << col;
      EXPECT_EQ(Cell(grid, row, col), "") << row << " " << col;
    }
    // The junction columns lie outside the joined range, so a failed row still says where its step
    // starts.
    EXPECT_EQ(Cell(grid, row, 1), row == 3 ? "3" : "4");
  }
}

TEST_F(TransitTimeFormTest, MissingJunctionsAreListedAndTheGridKeepsWhatItShowed) {
  CTransitTimeForm form(Data("1,2"));
  HeadlessGridKit kit(form.Grid());
  form.Grid().Setup();
  form.Initialise();
  form.UserClick(tid::kCalculate);
  ASSERT_EQ(form.Grid().GetRowCount(), 1);
  // The answer must be scripted before the click that opens the dialog. The checks inside it run
  // only if the dialog really opens, which the UnusedDialogs() check below makes sure of.
  host_.ExpectDialog<JunctionsNotFoundDialogData>(IDD_JUNCTIONS_NOT_FOUND,
                                                  [](JunctionsNotFoundDialogData& d) {
                                                    EXPECT_EQ(d.junctions, "9,12");
                                                    return static_cast<int>(IDOK);
                                                  });
  // Junction 4 exists, so just 9 and 12 may be listed. The text itself is a valid list; it is the
  // model that does not know the junctions.
  form.UserText(tid::kSequence, "4,9,12");
  form.UserClick(tid::kCalculate);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  // The row and the total still belong to "1,2": the junctions are checked before the old results
  // are replaced.
  EXPECT_EQ(form.Grid().GetRowCount(), 1);
  EXPECT_EQ(form.State(tid::kTotalTime).text, "00:00:50");
}

TEST_F(TransitTimeFormTest, AnInvalidSequenceIsRefusedByCalculateAndOK) {
  // The blank after the comma is what makes this sequence invalid; "1,2" is accepted further down.
  CTransitTimeForm form(Data("1, 2"));
  HeadlessGridKit kit(form.Grid());
  form.Grid().Setup();
  form.Initialise();
  form.UserClick(tid::kCalculate);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, kInvalidList);
  auto focus = form.TakeFocusRequest();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->id, tid::kSequence);
  EXPECT_EQ(form.Grid().GetRowCount(), 0);

  EXPECT_FALSE(form.OnOK());
  // OK makes the same check as Calculate and asks for the focus again, so the request is read a
  // second time.
  focus = form.TakeFocusRequest();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->id, tid::kSequence);
  form.UserText(tid::kSequence, "1,2");
  form.UserCheck(tid::kEntryMode, true);
  EXPECT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().sequence, "1,2");
  EXPECT_EQ(form.GetData().entryMode, 1);
}

TEST_F(TransitTimeFormTest, TheLibraryDialogWorksOnCopiesAndItsOKRenamesCancel) {
  CTransitTimeForm form(Data("1,2"));
  form.Initialise();
  // Cancel in the library changes nothing.
  host_.ExpectDialog<SequenceListDialogData>(IDD_SEQUENCE_LISTS, [](SequenceListDialogData& d) {
    // The library gets what stands in the controls now, not the "1,2" the dialog was opened with.
    EXPECT_EQ(d.sequence, "2,3");
    EXPECT_EQ(d.comment, "typed");
    EXPECT_EQ(d.lists, (std::vector<std::string>{"1,2"}));
    // These changes are made to the dialog's own data; with IDCANCEL the form must ignore them.
    d.lists.clear();
    d.sequence = "4,5";
    return static_cast<int>(IDCANCEL);
  });
  form.UserText(tid::kSequence, "2,3");
  form.UserText(tid::kComment, "typed");
  form.UserClick(tid::kSequenceLists);
  EXPECT_EQ(form.State(tid::kSequence).text, "2,3");
  // The form has written no text to the Cancel button yet, so it keeps its caption until a library
  // OK changes it to "Close".
  EXPECT_FALSE(form.State(tid::kCancel).Has(ControlState::kText));
  // OK brings the library's sequence, comment and entries back.
  host_.ExpectDialog<SequenceListDialogData>(IDD_SEQUENCE_LISTS, [](SequenceListDialogData& d) {
    d.lists = {"1,2", "4,5"};
    d.comments = {"first", "second"};
    d.sequence = "4,5";
    d.comment = "second";
    return static_cast<int>(IDOK);
  });
  form.UserClick(tid::kSequenceLists);
  EXPECT_EQ(form.State(tid::kSequence).text, "4,5");
  EXPECT_EQ(form.State(tid::kComment).text, "second");
  EXPECT_EQ(form.State(tid::kCancel).text, "Close");
  EXPECT_TRUE(form.OnOK());
  // The library entries leave the form together with its own data on OK, still paired with their
  // comments.
  EXPECT_EQ(form.GetData().lists, (std::vector<std::string>{"1,2", "4,5"}));
  EXPECT_EQ(form.GetData().comments, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

// ---- the results grid --------------------------------------------------------------------------

TEST(TransitTimeResultsGrid, HeadersWidthsAndTheCataloguesDecimals) {
  ScriptedHost host;
  // Captions and decimals depend on the unit system, so the grid is built for metric (1) and for
  // the other one (0).
  for (int units : {1, 0}) {
    COKARTransTimeResultsGrid grid(units);
    HeadlessGridKit kit(grid);
    grid.SetupResultsGrid();
    grid.Setup();
    // The count leaves out the row header, which is column 0. The loop over the widths therefore
    // runs from 0 to 6 and needs seven entries.
    ASSERT_EQ(grid.GetColCount(), 6);
    EXPECT_EQ(grid.GetColumnHeader(0), "Row");
    EXPECT_EQ(grid.GetColumnHeader(1), "From");
    EXPECT_EQ(grid.GetColumnHeader(2), "To");
    EXPECT_EQ(grid.GetColumnHeader(3), GetColumnCaption("Quantity", units));
    EXPECT_EQ(grid.GetColumnHeader(6), "Time\n(s)");
    // Two lines of header.
    EXPECT_EQ(grid.HeaderRowHeight(), 2 * kit.LineHeight());
    // Widths are given in characters and scaled by the kit's character width, so they hold for any
    // font.
    const int widths[] = {5, 7, 7, 9, 7, 7, 7};
    for (int col = 0; col <= 6; ++col)
      EXPECT_EQ(grid.GetColumnWidth(col), widths[col] * kit.CharWidth()) << col;
    // Indexed by col - 3: column 3 is the quantity, 4 the length and 5 the area. The decimals are
    // read before SetResults, so they come from the column setup and not from a result.
    const char* names[] = {"Quantity", "Length", "Area"};
    for (int col = 3; col <= 5; ++col)
      EXPECT_EQ(grid.GetStyleRowCol(1, col).decimals,
                std::optional<int>(GetColumnPrecision(names[col - 3], units)))
          << col;
    // Nothing can be typed into the results.
    CTTCalc step;
    // One step gives the grid a row, so there is a cell in which typing can be refused.
    step.m_nFrom = 1;
    step.m_nTo = 2;
    grid.SetResults({step});
    EXPECT_TRUE(grid.GetStyleRowCol(1, 1).IsReadOnly());
    EXPECT_FALSE(kit.Type("7"));
  }
}

TEST(TransitTimeResultsGrid, TabEnterAndShiftTabRunRowByRowAndLeaveAtTheEnds) {
  ScriptedHost host;
  COKARTransTimeResultsGrid grid(1);
  HeadlessGridKit kit(grid);
  grid.SetupResultsGrid();
  grid.Setup();
  // An empty grid takes every key and does nothing with it.
  for (GridKey key : {GridKey::kTab, GridKey::kEnter, GridKey::kDown, GridKey::kDelete})
    EXPECT_TRUE(grid.ProcessKeys(key, 0));
  // Even Tab does not move the focus out of an empty grid.
  EXPECT_TRUE(kit.focusMoves.empty());

  std::vector<CTTCalc> steps(2);
  // Row 1 stays a normal row of six cells, while row 2 becomes an error row with columns 3 to 6
  // joined.
  steps[1].m_byStatus = TT_NO_BRANCH;
  grid.SetResults(steps);
  int row = 0, col = 0;
  // Reads the current cell afresh at each call, so a check sees the position after the latest key.
  const auto at = [&] {
    kit.GetCurrentCell(row, col);
    return std::make_pair(row, col);
  };
  EXPECT_EQ(at(), std::make_pair(1, 1));
  // Five Tabs go from column 1 to column 6; the sixth wraps to the first cell of the next row.
  for (int i = 0; i < 5; ++i) grid.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(at(), std::make_pair(1, 6));
  grid.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(at(), std::make_pair(2, 1));
  kit.SetCurrentCell(2, 6);
  // Both rows are selected so that the key has a selection to clear.
  kit.Select({1, 1, 2, 6});
  // Enter at the last cell stays, without a selection.
  EXPECT_TRUE(grid.ProcessKeys(GridKey::kEnter, 0));
  EXPECT_EQ(at(), std::make_pair(2, 6));
  EXPECT_TRUE(kit.GetSelection().empty());
  EXPECT_TRUE(kit.focusMoves.empty());
  // Tab there leaves the grid forwards.
  EXPECT_TRUE(grid.ProcessKeys(GridKey::kTab, 0));
  // The kit adds an entry each time the focus leaves the grid: 1 forwards, -1 backwards.
  EXPECT_EQ(kit.focusMoves, (std::vector<int>{1}));
  // The joined cell of the error row is the row's last: from it Tab leaves, Shift+Tab goes to
  // column 2, Enter stays.
  kit.SetCurrentCell(2, 3);
  EXPECT_TRUE(grid.ProcessKeys(GridKey::kEnter, 0));
  EXPECT_EQ(at(), std::make_pair(2, 3));
  EXPECT_TRUE(grid.ProcessKeys(GridKey::kTab, 0));
  EXPECT_EQ(kit.focusMoves, (std::vector<int>{1, 1}));
  // Column 4 is covered by the joined cell and counts as part of it, so Shift+Tab must skip column
  // 3 and land on 2.
  kit.SetCurrentCell(2, 4);
  grid.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(at(), std::make_pair(2, 2));
  // The list is set back to a single 1, so the last check shows that running back a row adds
  // nothing and leaving at (1, 1) adds one -1.
  kit.focusMoves.clear();
  kit.focusMoves.push_back(1);
  // Shift+Tab runs back a row at column 1 and leaves backwards at (1, 1).
  kit.SetCurrentCell(2, 1);
  grid.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(at(), std::make_pair(1, 6));
  kit.SetCurrentCell(1, 1);
  grid.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(kit.focusMoves, (std::vector<int>{1, -1}));
  // The moving keys and Delete clear the selection and leave the move to the grid control.
  for (GridKey key : {GridKey::kDown, GridKey::kPageUp, GridKey::kHome, GridKey::kDelete}) {
    // Selected anew for each key, since the key before has cleared it.
    kit.Select({1, 1, 1, 2});
    // False passes the key on to the grid control. On the empty grid above, Down and Delete
    // returned true and ended there.
    EXPECT_FALSE(grid.ProcessKeys(key, 0));
    EXPECT_TRUE(kit.GetSelection().empty());
  }
}

}  // namespace
}  // namespace galv::test
