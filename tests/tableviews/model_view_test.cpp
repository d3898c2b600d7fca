// The model-information form without a window: its fields from the model, a store as one
// undoable change, refused values, the switch of the unit system, the commands that store the
// form first, the reversal of negative flows and the first update of an imported model.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/command_dialog_data.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tableviews/model_view.h"
#include "tableviews/model_view_ids.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/views_support/branch_test_model.h"
#include "tests/views_support/recording_view_hints.h"

namespace galv::test {
namespace {

namespace ids = model_view_ids;

// The form's controls as the window shows them.
class FormView : public CModelView {
 public:
  using CModelView::CModelView;
  std::string Shown(unsigned id) const { return State(id).text; }
  int ShownSelection(unsigned id) const { return State(id).selection; }
};

class ModelViewTest : public ::testing::Test {
 protected:
  explicit ModelViewTest(int units = 1) : model_(units) {}
  void SetUp() override { OpenView(); }

  void OpenView() {
    view_.reset();
    view_ = std::make_unique<FormView>(doc());
    view_->OnInitialUpdate();
  }
  CGalvwinDoc& doc() { return model_.doc(); }
  FormView& view() { return *view_; }
  std::string Stored(const std::string& field) {
    return QueryText(*doc().GetDatabase(), "SELECT [" + field + "] FROM ModelInfo");
  }
  // The user types into a field and then clicks into another.
  void TypeAndMove(unsigned field, const std::string& text, unsigned next) {
    view().UserEnter(field);
    view().UserText(field, text);
    view().UserLeave(field);
    view().UserEnter(next);
  }
  int UndoCount() { return doc().GetUndoRedo()->GetUndoCount(); }
  bool Enabled(unsigned command) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(command, state)) << command;
    return state.enabled;
  }

  ScriptedHost host_;
  BranchTestModel model_;
  std::unique_ptr<FormView> view_;
};

TEST_F(ModelViewTest, TheFormShowsTheModelsSettingsSizeAndCaption) {
  model_.AddFanLoop();
  doc().SetTitle("mine");
  OpenView();
  EXPECT_EQ(view().Shown(ids::kBranchCount), "3");
  EXPECT_EQ(view().Shown(ids::kJunctionCount), "3");
  EXPECT_EQ(view().Shown(ids::kFanCount), "1");
  EXPECT_EQ(view().Shown(ids::kFixedQCount), "0");
  EXPECT_EQ(view().ShownSelection(ids::kUnits), 1);
  EXPECT_EQ(view().Shown(ids::kDensityUnit), "kg/m3");
  EXPECT_EQ(view().Shown(ids::kReferenceJunction), Stored("Reference Junction"));
  EXPECT_EQ(view().Caption(), "mine - Model Information");
  EXPECT_EQ(view().GetCaption(), view().Caption());
}

TEST_F(ModelViewTest, ATitleStoredOnAFocusChangeIsOneUndoableChange) {
  const std::string before = Stored("Title");
  TypeAndMove(ids::kTitle, "North shaft", ids::kAirDensity);
  EXPECT_EQ(Stored("Title"), "North shaft");
  ASSERT_EQ(UndoCount(), 1);
  EXPECT_EQ(doc().GetUndoRedo()->PeekUndo()->m_nActionID, 10019u);
  // Moving on again with nothing changed stores nothing more.
  view().UserEnter(ids::kFanEfficiency);
  EXPECT_EQ(UndoCount(), 1);
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  EXPECT_EQ(Stored("Title"), before);
  // The form received the undo's update and shows the old title.
  EXPECT_EQ(view().Shown(ids::kTitle), before);
  EXPECT_TRUE(Enabled(grid_commands::kEditRedo));
}

// Undo and Redo follow the undo stack alone, whatever is being typed: greyed with their plain
// texts on an empty stack, else the newest step's text. Pressed while a value is typed, they find
// it stored first, as every command of the form's frame does (StoreBeforeCommand), so that Undo
// takes back that value's step and Redo puts it back. (They used to read "Undo Typing", on with
// an empty stack, and take the typing back without a step; Redo was off meanwhile.)
TEST_F(ModelViewTest, UndoAndRedoFollowTheStackAndFindTheValueTypedStoredFirst) {
  const auto item = [&](unsigned command) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(command, state)) << command;
    return state;
  };
  const std::string title = Stored("Title");
  const std::string density = Stored("Avg Air Density");
  const std::string densityShown = view().Shown(ids::kAirDensity);
  // A value typed on an empty stack: both items greyed, with their plain texts.
  view().UserEnter(ids::kTitle);
  view().UserText(ids::kTitle, "North shaft");
  EXPECT_TRUE(view().IsTypingValue());
  EXPECT_FALSE(item(grid_commands::kEditUndo).enabled);
  EXPECT_EQ(item(grid_commands::kEditUndo).text, LoadResString(IDS_UNDO_EMPTY));
  EXPECT_FALSE(item(grid_commands::kEditRedo).enabled);
  EXPECT_EQ(item(grid_commands::kEditRedo).text, LoadResString(IDS_REDO_EMPTY));
  // Stored as the focus moves on: a step, whose text Undo shows while another value is typed.
  view().UserLeave(ids::kTitle);
  view().UserEnter(ids::kAirDensity);
  ASSERT_EQ(UndoCount(), 1);
  view().UserText(ids::kAirDensity, "1.25");
  EXPECT_TRUE(item(grid_commands::kEditUndo).enabled);
  EXPECT_EQ(item(grid_commands::kEditUndo).text, "Undo Change Model Information");

  // Undo as the frame runs it: the density stored, then its step, the newest, undone.
  ASSERT_TRUE(view().StoreBeforeCommand());
  ASSERT_EQ(UndoCount(), 2);
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  EXPECT_EQ(Stored("Avg Air Density"), density);
  EXPECT_EQ(view().Shown(ids::kAirDensity), densityShown);
  EXPECT_EQ(Stored("Title"), "North shaft");
  EXPECT_EQ(view().Shown(ids::kTitle), "North shaft");
  EXPECT_EQ(UndoCount(), 1);
  EXPECT_FALSE(view().IsTypingValue());
  EXPECT_EQ(item(grid_commands::kEditRedo).text, "Redo Change Model Information");
  // Redo puts it back.
  ASSERT_TRUE(view().StoreBeforeCommand());
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditRedo));
  EXPECT_EQ(Stored("Avg Air Density"), "1.25");
  EXPECT_EQ(view().Shown(ids::kAirDensity), "1.25");
  // Undone again, and Redo pressed while another density is typed: that value is stored first,
  // a step of its own that ends the redo list, and there is nothing left to redo.
  ASSERT_TRUE(view().StoreBeforeCommand());
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  view().UserText(ids::kAirDensity, "1.3");
  EXPECT_TRUE(item(grid_commands::kEditRedo).enabled);
  ASSERT_TRUE(view().StoreBeforeCommand());
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditRedo));
  EXPECT_EQ(Stored("Avg Air Density"), "1.3");
  EXPECT_FALSE(item(grid_commands::kEditRedo).enabled);
  // Two Undos: the density, then the title.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(view().StoreBeforeCommand());
    ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  }
  EXPECT_EQ(Stored("Avg Air Density"), density);
  EXPECT_EQ(Stored("Title"), title);
  EXPECT_EQ(view().Shown(ids::kTitle), title);
  EXPECT_EQ(UndoCount(), 0);

  // A value refused stops the command before it: nothing is undone or stored, and the value
  // stays to be mended.
  view().UserText(ids::kFanEfficiency, "0");
  EXPECT_FALSE(view().StoreBeforeCommand());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(view().Shown(ids::kFanEfficiency), "0");
  EXPECT_EQ(Stored("Title"), title);
}

TEST_F(ModelViewTest, ARefusedValueStoresNothingAndTheFocusGoesBackToIt) {
  struct Case {
    unsigned field;
    std::string text;
    std::string message;  // a part of the message shown
  } cases[] = {
      {ids::kAirDensity, "2.5", "0.01"},
      {ids::kAirDensity, "0.005", "0.01"},
      {ids::kAirDensity, "dense", ""},
      {ids::kFanEfficiency, "0", "100"},
      {ids::kFanEfficiency, "100.5", "100"},
      {ids::kCostOfPower, "10.01", "10"},
      {ids::kCostOfPower, "-1", "10"},
      {ids::kReferenceJunction, "0", "10000"},
      {ids::kReferenceJunction, "10001", "10000"},
      {ids::kReferenceJunction, "1.5", ""},
      {ids::kTitle, std::string(51, 'x'), "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OpenView();
    const std::string density = Stored("Avg Air Density");
    const std::string title = Stored("Title");
    host_.messages.clear();
    const unsigned next = c.field == ids::kTitle ? ids::kCostOfPower : ids::kTitle;
    // A refused value together with a good one: neither is stored.
    view().UserText(ids::kComments, "changed");
    view().UserText(c.field, c.text);
    view().UserEnter(next);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].text.find(c.message), std::string::npos) << host_.messages[0].text;
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(Stored("Avg Air Density"), density);
    EXPECT_EQ(Stored("Title"), title);
    EXPECT_NE(Stored("Comments"), "changed");
    const auto focus = view().TakeFocusRequest();
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(focus->id, c.field);
    // On the way back to the refused field nothing is stored or refused again.
    view().UserEnter(c.field == ids::kFanEfficiency ? ids::kCostOfPower : ids::kFanEfficiency);
    view().UserEnter(c.field);
    EXPECT_EQ(host_.messages.size(), 1u);
    // Back there, leaving the value still refused refuses it again (it used to say nothing and
    // leave it unstored in its field), and the focus goes back to it once more.
    view().UserEnter(next);
    ASSERT_EQ(host_.messages.size(), 2u);
    EXPECT_EQ(host_.messages[1].text, host_.messages[0].text);
    EXPECT_EQ(UndoCount(), 0);
    const auto again = view().TakeFocusRequest();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->id, c.field);
    view().UserEnter(c.field);
    // Mended there, the next move stores.
    view().UserText(c.field, c.field == ids::kTitle ? "ok" : "1");
    view().UserEnter(next);
    EXPECT_EQ(host_.messages.size(), 2u);
    EXPECT_EQ(UndoCount(), 1);
    doc().UndoLast();
    doc().GetUndoRedo()->ClearRedo();
  }
}

// A view that, when the form's store reaches it, makes the form store again (as the focus
// changes a store causes in a window do).
class StoringAgainView : public CViewBase {
 public:
  StoringAgainView(CDocumentBase& doc, CModelView& form) : form_(form) { doc.AddView(this); }
  void OnUpdate(CViewBase*, long hint, CObject*) override {
    if (hint != HINT_CHANGES) return;
    form_.UserText(ids::kTitle, "changed during the store");
    answers.push_back(form_.StoreForm());
  }
  std::vector<bool> answers;

 private:
  CModelView& form_;
};

TEST_F(ModelViewTest, AStoreAskedWhileTheFormStoresIsSkipped) {
  StoringAgainView other(doc(), view());
  TypeAndMove(ids::kTitle, "First", ids::kAirDensity);
  ASSERT_FALSE(other.answers.empty());
  EXPECT_TRUE(std::all_of(other.answers.begin(), other.answers.end(), [](bool a) { return a; }));
  EXPECT_EQ(Stored("Title"), "First");
  EXPECT_EQ(UndoCount(), 1);
  EXPECT_FALSE(view().IsBusy());
  doc().RemoveView(&other);
}

TEST_F(ModelViewTest, ARefusedValueStopsTheSimulation) {
  model_.AddFanLoop();
  OpenView();
  TypeAndMove(ids::kFanEfficiency, "0", ids::kTitle);
  host_.messages.clear();
  ASSERT_TRUE(view().OnCommand(ID_EXECUTE_SIMULATION));
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(Stored("Number of Iterations"), "0");
  EXPECT_TRUE(doc().IsModifiedSinceSimulation());
}

TEST_F(ModelViewTest, ExecuteSimulationStoresTheFormAndRunsInOneBatch) {
  model_.AddFanLoop();
  OpenView();
  const int actions = UndoCount();
  view().UserText(ids::kTitle, "Before the run");
  ASSERT_TRUE(view().OnCommand(ID_EXECUTE_SIMULATION));
  EXPECT_EQ(Stored("Title"), "Before the run");
  EXPECT_NE(Stored("Number of Iterations"), "0");
  // The title's change is undoable; the run is not.
  EXPECT_EQ(UndoCount(), actions + 1);
  // Fresh results: the form says so and the pane is off.
  EXPECT_EQ(view().Shown(ids::kResultsStatus), LoadResString(723));
  EXPECT_FALSE(Enabled(grid_commands::kIndicatorModified));
  // An edit makes them stale.
  TypeAndMove(ids::kAirDensity, "1.1", ids::kTitle);
  EXPECT_EQ(view().Shown(ids::kResultsStatus), LoadResString(722));
  EXPECT_TRUE(Enabled(grid_commands::kIndicatorModified));
}

TEST_F(ModelViewTest, TheCommentsCommandStoresTheFormFirst) {
  view().UserText(ids::kTitle, "With comments");
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [](CommentsDialogData& data) {
    data.text = "Line one\r\nLine two";
    return IDOK;
  });
  ASSERT_TRUE(view().OnCommand(ids::kEditComments));
  EXPECT_EQ(Stored("Title"), "With comments");
  EXPECT_EQ(Stored("Comments"), "Line one\r\nLine two");
  EXPECT_EQ(view().Shown(ids::kComments), "Line one\r\nLine two");
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(ModelViewTest, NegativeFlowsAreReversedFromTheForm) {
  const BranchTestModel::Loop loop = model_.AddFanLoop();
  doc().OnExecuteSimulation();
  OpenView();
  ASSERT_TRUE(Enabled(ID_REVERSE_NEGATIVE_BRANCHES));
  RecordingViewHints other(doc());
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "3");
  EXPECT_EQ(model_.Field(loop.reversed, "To"), "1");
  EXPECT_EQ(model_.Field(loop.middle, "From"), "2");
  EXPECT_EQ(model_.Field(loop.fanBranch, "From"), "1");
  EXPECT_EQ(std::count(other.hints.begin(), other.hints.end(), HINT_RELOAD_MAPS), 1);
  EXPECT_FALSE(doc().GetUndoRedo()->CanUndo());
  // The command stays on, also while the results are out of date; the results still hold the
  // negative flow, so a second pass turns the branch back. (It was off until the next run.)
  model_.SetCell(loop.middle, "Description", "changed");
  ASSERT_NE(doc().IsModifiedSinceSimulation(), 0);
  EXPECT_TRUE(Enabled(ID_REVERSE_NEGATIVE_BRANCHES));
  ASSERT_TRUE(view().OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(model_.Field(loop.reversed, "From"), "1");
}

// An imported model takes the untitled name, also over a numbered one the shell gave it (which it
// used to keep).
TEST_F(ModelViewTest, AnImportedModelIsUntitledAtItsFirstUpdate) {
  struct Case {
    std::string title;
    std::string shown;
  } cases[] = {{"legacy.glw", "Untitled"}, {"Untitled3", "Untitled"}};
  for (const Case& c : cases) {
    doc().SetPathName(model_.path());
    doc().SetTitle(c.title);
    doc().MarkImported();
    OpenView();
    EXPECT_TRUE(doc().GetPathName().empty());
    EXPECT_EQ(doc().GetTitle(), c.shown);
    EXPECT_FALSE(doc().IsImported());
    EXPECT_EQ(view().Caption(), c.shown + " - Model Information");
  }
  // A model that was opened keeps its path.
  doc().SetPathName(model_.path());
  OpenView();
  EXPECT_EQ(doc().GetPathName(), model_.path());
}

class ImperialModelViewTest : public ModelViewTest {
 protected:
  ImperialModelViewTest() : ModelViewTest(0) {}
  std::string X(int junction) {
    return QueryText(
        *doc().GetDatabase(),
        "SELECT [X Coord] FROM JunctionData WHERE [Junction Number] = " + std::to_string(junction));
  }
};

TEST_F(ImperialModelViewTest, ChoosingTheOtherUnitsConvertsTheModelOnceAndTheSameNothing) {
  model_.AddJunctions(1, 2);
  OpenView();
  const std::string x = X(2);
  EXPECT_EQ(view().Shown(ids::kDensityUnit), "lb/ft3");
  view().UserSelect(ids::kUnits, 1);
  EXPECT_EQ(Stored("Units"), "1");
  // Once: the coordinate in metres (rounded to its places), not converted twice.
  EXPECT_NEAR(std::stod(X(2)), std::stod(x) * 0.3048, 0.05);
  EXPECT_EQ(view().Shown(ids::kDensityUnit), "kg/m3");
  // The converted density shown with two decimals in a metric model: the model's value, no
  // typing.
  EXPECT_EQ(view().Shown(ids::kAirDensity), "1.20");
  EXPECT_FALSE(view().IsTypingValue());
  ASSERT_EQ(UndoCount(), 1);
  const std::string converted = X(2);
  view().UserSelect(ids::kUnits, 1);
  EXPECT_EQ(X(2), converted);
  EXPECT_EQ(UndoCount(), 1);
  // One undo gives the model back as it was.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(Stored("Units"), "0");
  EXPECT_EQ(X(2), x);
  EXPECT_EQ(view().ShownSelection(ids::kUnits), 0);
}

TEST_F(ModelViewTest, UndoingAUnitSwitchGivesBackTheUnitsWithTheValues) {
  // Fault: the undo of a switch made through the form gave back the values and left [Units]
  // switched (a metric model marked imperial), whenever nothing else changed with the switch.
  model_.AddFanLoop();
  OpenView();
  const std::string x = QueryText(*doc().GetDatabase(),
                                  "SELECT [X Coord] FROM JunctionData WHERE [Junction Number] = 2");
  view().UserSelect(ids::kUnits, 0);
  ASSERT_EQ(Stored("Units"), "0");
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(Stored("Units"), "1");
  EXPECT_EQ(doc().GetUnits(), 1);
  EXPECT_EQ(QueryText(*doc().GetDatabase(),
                      "SELECT [X Coord] FROM JunctionData WHERE [Junction Number] = 2"),
            x);
  EXPECT_EQ(view().ShownSelection(ids::kUnits), 1);
  // And the redo switches again.
  ASSERT_TRUE(doc().RedoLast());
  EXPECT_EQ(Stored("Units"), "0");
}

TEST_F(ImperialModelViewTest, AUnitSwitchWithARefusedValueKeepsThePreviousUnits) {
  model_.AddJunctions(1, 2);
  OpenView();
  const std::string x = X(2);
  view().UserText(ids::kAirDensity, "3");
  view().UserSelect(ids::kUnits, 1);
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(Stored("Units"), "0");
  EXPECT_EQ(X(2), x);
  EXPECT_EQ(view().ShownSelection(ids::kUnits), 0);
  EXPECT_EQ(UndoCount(), 0);
}

// Used to: a store the model could not write stopped the command with only the engine's message,
// and said nothing of what was typed; the command now goes on with the model as stored.
TEST_F(ModelViewTest, AStoreTheModelCannotWriteNamesWhatWasTypedAndKeepsIt) {
  struct Typed {
    unsigned field;
    std::string column;
    std::string text;
  };
  const struct {
    const char* name;
    std::vector<Typed> typed;
    std::string words;  // the message's first words
  } cases[] = {
      {"a title",
       {{ids::kTitle, "Title", "North shaft"}},
       "The value \"North shaft\" typed for Title was not stored"},
      {"comments of two lines, the first cut short",
       {{ids::kComments, "Comments",
         "Surveyed in the spring of the year by the team\r\nFans checked"}},
       "The value \"Surveyed in the spring of the year by...\" typed for Comments was not "
       "stored"},
      {"two values",
       {{ids::kCostOfPower, "Cost of Power", "0.25"}, {ids::kTitle, "Title", "South shaft"}},
       "The values typed for Title (\"South shaft\"), Cost of power (\"0.25\") were not stored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenView();
    doc().SetModifiedFlag(false);
    host_.messages.clear();
    for (const Typed& typed : c.typed) view().UserText(typed.field, typed.text);
    const int changes = UndoCount();
    {
      FileSizeLimit nothing(0);
      EXPECT_TRUE(view().StoreBeforeCommand()) << "the command was stopped";
    }
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text.rfind(c.words, 0), 0u) << host_.messages[0].text;
    EXPECT_EQ(UndoCount(), changes);
    // Kept as typed; the model lacks it, and counts as modified.
    for (const Typed& typed : c.typed) EXPECT_EQ(view().Shown(typed.field), typed.text);
    EXPECT_TRUE(view().IsUnwritten());
    EXPECT_TRUE(doc().IsModified());
    // The next store, once the model can be written, stores it.
    EXPECT_TRUE(view().StoreBeforeCommand());
    EXPECT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(UndoCount(), changes + 1);
    EXPECT_FALSE(view().IsUnwritten());
    for (const Typed& typed : c.typed) EXPECT_EQ(Stored(typed.column), typed.text);
  }
}

// Used to: a title waiting in the form (typed while the model could not be written), another
// form of the model storing another title and then the one the model held before: the title
// counted as untouched, and the next command wrote the one waiting over it without a question.
TEST_F(ModelViewTest, AFieldEditedSinceAndBackStillAsksBeforeTheValueWaitingGoesOverIt) {
  const std::string title = Stored("Title");
  view().UserText(ids::kTitle, "North shaft");
  {
    FileSizeLimit nothing(0);
    EXPECT_TRUE(view().StoreBeforeCommand());
  }
  ASSERT_TRUE(view().HoldsUnstoredEdits());
  // Another form of the model, Window > New Window's, stores a title and then the old one again.
  FormView other(doc());
  other.OnInitialUpdate();
  for (const std::string& text : {std::string("South shaft"), title}) {
    other.UserText(ids::kTitle, text);
    ASSERT_TRUE(other.StoreBeforeCommand());
    ASSERT_EQ(Stored("Title"), text);
  }
  host_.messages.clear();
  host_.Answer(IDNO);
  EXPECT_TRUE(view().StoreBeforeCommand());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].stringId, IDS_TYPED_VALUE_STORED_SINCE);
  EXPECT_EQ(Stored("Title"), title);
  EXPECT_EQ(view().Shown(ids::kTitle), title);
  EXPECT_FALSE(view().HoldsUnstoredEdits());
}

}  // namespace
}  // namespace galv::test
