// The branch template table without a window: its columns, the cells its masks leave out, the
// cells that follow the airway profile, the rib-height check, the applied-fields command, the
// template limit and the rows that come and go through the document with undo.
#include <algorithm>
#include <string>
#include <vector>

#include "document/command_dialog_data.h"
#include "document/document_strings.h"
#include "document/template_area.h"
#include "document/template_choice_dialog_data.h"
#include "document/template_document_strings.h"
#include "modeldb/branch_strings.h"
#include "modeldb/template_apply_mask.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_template_view.h"
#include "gridkit/column_chooser.h"
#include "gridkit/column_chooser_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/model_table_strings.h"
#include "gridkit/grid_strings.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

// Runs the branch template table in a headless grid and compares what its cells show with what
// BranchTemplateData holds. Tests make templates through doc().Templates(), call OpenView, then
// type or send commands through the grid and read the result back by SQL. The inherited SetUp also
// puts five branches in the model, which lets tests check that template edits leave branches
// alone. Text, TypeAndStore and Enabled go through the view, so OpenView must come before them,
// while AddTemplate, TemplateField, SetApply and Apply need just the document.
class BranchTemplateViewTest : public BranchViewTest<CBranchTemplateView> {
 protected:
  // A template named so, made silently (no title asked, nothing to undo); its key.
  std::int32_t AddTemplate(const std::string& name) {
    // The key goes back to the caller, so the checks here are EXPECT: a fatal ASSERT returns
    // without a value and does not compile in a function that returns one.
    const std::int32_t id = doc().Templates().NewTemplateFromBranch(-1, true);
    EXPECT_GT(id, 0);
    EXPECT_GT(doc().Templates().SetTemplateCellText("Template Name", id, name), 0);
    return id;
  }
  // Reads the stored text past the view, so it differs from what a cell shows: a Resistance stored
  // as "0.25" is displayed as "0.25000". The brackets let field names hold spaces, as in "Rib
  // Height". The template's key stands in the BranchID column.
  std::string TemplateField(std::int32_t id, const std::string& field) {
    return QueryText(
        *doc().GetDatabase(),
        "SELECT [" + field + "] FROM BranchTemplateData WHERE BranchID = " + std::to_string(id));
  }
  // Replaces the whole mask, so callers build it from kAll and clear the bits they want left out.
  // A failed ASSERT here leaves just this helper; the calling test carries on.
  void SetApply(std::int32_t id, std::uint64_t mask) {
    ASSERT_TRUE(doc().Templates().SetTemplateApply(id, &mask));
  }
  std::uint64_t Apply(std::int32_t id) {
    std::uint64_t mask = 0;
    EXPECT_TRUE(doc().Templates().GetTemplateApply(id, &mask));
    return mask;
  }
  // Two things are checked: the view must answer for the command at all, and then whether it is
  // on. A command that is off is still expected to be answered.
  bool Enabled(unsigned command) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(command, state)) << command;
    return state.enabled;
  }
  // The title dialog answered with a title (OK) or cancelled (empty title).
  void ExpectTitle(const std::string& title) {
    // Scripts the answer before the command that opens the dialog, so it must be called first. The
    // title is captured by value because the answer runs after this helper has returned, when a
    // reference to the parameter could dangle.
    host_.ExpectDialog<TemplateTitleDialogData>(IDD_TEMPLATE_TITLE,
                                                [title](TemplateTitleDialogData& data) {
                                                  if (title.empty()) return IDCANCEL;
                                                  data.title = title;
                                                  return IDOK;
                                                });
  }
  // False when the grid refuses the typing or when the view refuses to store; in the first case
  // storing is not tried. After a refused store the caller gives up the edit with CancelEdit
  // before typing again.
  bool TypeAndStore(int row, const std::string& column, const std::string& text) {
    GoTo(row, column);
    return kit().Type(text) && view().StoreCurrentCell();
  }

  // Both masks in one value: bits 0 to 31 are the Apply flags, bits 32 to 63 the Apply2 flags. The
  // cast to an unsigned 32-bit value first keeps a set top bit of kApplyAll from being
  // sign-extended over the upper half.
  static constexpr std::uint64_t kAll =
      static_cast<std::uint32_t>(kApplyAll) | (std::uint64_t{kApply2All} << 32);
  static constexpr std::uint64_t kLength = std::uint64_t{1} << kApplyLength.bit;
};

TEST_F(BranchTemplateViewTest, ColumnsAreTheTemplateFieldsWithoutResultsKeysAndMasks) {
  const std::int32_t id = AddTemplate("Drift 4x4");
  OpenView();
  const std::vector<std::string>& names = view().m_columnNames;
  // Guards the names.begin() + 4 below, which would run past the end of a shorter list.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"Template Number", "Template Name", "Description", "Type"}));
  // Each of these names must be missing altogether, whatever its position; the columns after the
  // first four are not held to an order.
  for (const char* absent : {"Flag", "Surface State", "Calculated Resistance", "Pressure Drop",
                             "Quantity", "Equivelent Length", "BranchID", "Apply", "Apply2", "Row",
                             "GroupID", "Group Number", "FQi"})
    EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
  for (const char* present : {"Group Name", "Resistance", "KFactor", "Airway Profile", "Rib Height",
                              "Conductivity", "CH4 Emission Per Unit Area"})
    EXPECT_EQ(std::count(names.begin(), names.end(), present), 1) << present;
  EXPECT_EQ(view().HeaderRowHeight(), 4 * kit().LineHeight());
  EXPECT_EQ(view().m_rowRecordIDs, std::vector<std::int32_t>{id});
  EXPECT_EQ(Text(1, "Template Name"), "Drift 4x4");
  EXPECT_EQ(kit().caption, doc().GetTitle() + LoadResString(IDS_TEMPLATE_CAPTION));
  // Lists as in the branch table; the choices are the template table's.
  const GridCellStyle type = view().GetStyleRowCol(1, Col("Type"));
  EXPECT_EQ(type.control, GridControl::kChoiceList);
  EXPECT_EQ(view().GetStyleRowCol(1, Col("Airway Profile")).alignment, GridAlignment::kCentre);
  EXPECT_EQ(view().GetStyleRowCol(1, Col("Template Name")).alignment, GridAlignment::kLeft);
  EXPECT_EQ(view().GetColumnWidth(Col("Template Name")), 20 * kit().CharWidth());
}

TEST_F(BranchTemplateViewTest, FieldsTheMasksLeaveOutReadNA) {
  const std::int32_t id = AddTemplate("T");
  ASSERT_GT(doc().Templates().SetTemplateCellText("Auto Length", id, LoadResString(IDS_CHOICE_OFF)),
            0);
  ASSERT_GT(doc().Templates().SetTemplateCellText("Length", id, "120"), 0);
  ASSERT_GT(doc().Templates().SetTemplateCellText("Note 1", id, "wet"), 0);
  // Length and Note 1 are cleared in the lower mask. Conductivity belongs to the second mask, so
  // its bit is moved up by 32; without that the flag of some other field would be cleared.
  SetApply(id, kAll & ~kLength & ~(std::uint64_t{1} << kApplyNote1.bit) &
                   ~(std::uint64_t{1} << (32 + kApplyConductivity.bit)));
  OpenView();
  EXPECT_EQ(Text(1, "Length"), "N/A");
  EXPECT_EQ(Text(1, "Note 1"), "N/A");
  EXPECT_EQ(Text(1, "Conductivity"), "N/A");
  EXPECT_FALSE(view().IsEditableCell(1, Col("Note 1")));
  // Note 2 is still applied but has no text: an empty applied cell reads empty and can be edited,
  // so "N/A" tells a left-out field from an empty one.
  EXPECT_EQ(Text(1, "Note 2"), "");
  EXPECT_TRUE(view().IsEditableCell(1, Col("Note 2")));
  EXPECT_EQ(Text(1, "Template Name"), "T");
  // A field applied again shows its value.
  SetApply(id, kAll);
  // The view was not opened again, so the cell follows the new mask at once. The 120 and the note
  // were kept in the table while their flags were off; leaving a field out hides its value without
  // clearing it.
  EXPECT_EQ(Text(1, "Length"), "120.0");
  EXPECT_EQ(Text(1, "Note 1"), "wet");
}

TEST_F(BranchTemplateViewTest, DimensionCellsFollowTheTemplatesAirwayProfile) {
  struct Case {
    unsigned profile;
    std::vector<std::string> editable;
    std::vector<std::string> fixed;  // "N/A", static: the cursor passes over them
  };
  const Case cases[] = {
      {IDS_PROFILE_RECTANGULAR,
       {"Width", "Height"},
       {"Diameter", "Invert Height", "Rib Height", "Arch Factor"}},
      {IDS_PROFILE_CIRCULAR,
       {"Diameter", "Invert Height"},
       {"Width", "Height", "Rib Height", "Arch Factor"}},
      {IDS_PROFILE_ARCHED,
       {"Width", "Height", "Rib Height", "Arch Factor"},
       {"Diameter", "Invert Height"}},
  };
  const std::int32_t id = AddTemplate("T");
  // A result of 0 passes here and just a negative one fails, unlike the calls that demand a result
  // above 0.
  ASSERT_GT(
      doc().Templates().SetTemplateCellText("Auto Rib Height", id, LoadResString(IDS_CHOICE_OFF)),
      -1);
  OpenView();
  // All cases run on one open view, each profile typed over the last, so cells must also come
  // back. Width is editable under the rectangular profile, "N/A" under the circular one and
  // editable again under the arched one.
  for (const Case& c : cases) {
    ASSERT_TRUE(TypeAndStore(1, "Airway Profile", LoadResString(c.profile))) << c.profile;
    EXPECT_EQ(Text(1, "Airway Profile"), LoadResString(c.profile));
    for (const std::string& column : c.editable)
      EXPECT_TRUE(view().IsEditableCell(1, Col(column))) << c.profile << " " << column;
    for (const std::string& column : c.fixed) {
      EXPECT_FALSE(view().IsEditableCell(1, Col(column))) << c.profile << " " << column;
      EXPECT_EQ(Text(1, column), "N/A") << c.profile << " " << column;
    }
  }
  // Without the profile among the applied fields no dimension is applied.
  SetApply(id, kAll & ~(std::uint64_t{1} << kApplyAirwayProfile.bit));
  // The profile is still the arched one of the last case, under which Width, Height and Rib Height
  // were editable. Their "N/A" here therefore comes from the cleared profile flag and not from the
  // profile itself.
  for (const char* column : {"Width", "Height", "Rib Height", "Diameter"})
    EXPECT_EQ(Text(1, column), "N/A") << column;
}

TEST_F(BranchTemplateViewTest, RibHeightMayNotExceedTheTemplatesHeight) {
  struct Case {
    const char* height;
    const char* rib;
    bool accepted;
    unsigned message;  // 0: none expected
  };
  // The limit includes the height itself: with a height of 2.5 a rib of 2.5 passes and 3 does not.
  // A height of 0 counts as no height, or the last case would refuse 3 as well.
  const Case cases[] = {
      {"2.5", "3", false, IDS_RIB_HEIGHT_ABOVE_HEIGHT},
      {"2.5", "2.5", true, 0},
      {"2.5", "1.2", true, 0},
      // Without a height the catalogue's limit is the only one.
      {"0", "3", true, 0},
  };
  const std::int32_t id = AddTemplate("T");
  ASSERT_GT(doc().Templates().SetTemplateCellText("Airway Profile", id,
                                                  LoadResString(IDS_PROFILE_ARCHED)),
            0);
  ASSERT_GE(
      doc().Templates().SetTemplateCellText("Auto Rib Height", id, LoadResString(IDS_CHOICE_OFF)),
      0);
  OpenView();
  for (const Case& c : cases) {
    // Stored behind the open view, so the check has to read the template's present height on each
    // call and not one remembered from opening.
    ASSERT_GE(doc().Templates().SetTemplateCellText("Height", id, c.height), 0);
    // Both strings are made afresh for each case, so a message left by a refused case cannot pass
    // for one of the next.
    std::string text = c.rib, message;
    EXPECT_EQ(view().ValidateCellValue("Rib Height", text, message, 1), c.accepted)
        << c.height << " " << c.rib;
    if (c.message != 0) {
      EXPECT_EQ(message, LoadResString(c.message));
    }
  }
  // The catalogue's own check comes first; the stored value is the template's.
  ASSERT_GE(doc().Templates().SetTemplateCellText("Height", id, "2.5"), 0);
  std::string text = "abc", message;
  EXPECT_FALSE(view().ValidateCellValue("Rib Height", text, message, 1));
  EXPECT_FALSE(message.empty());
  // The same rule reached by typing: here the refusal must also show the message to the user,
  // where ValidateCellValue just hands it back.
  EXPECT_FALSE(TypeAndStore(1, "Rib Height", "3"));
  EXPECT_TRUE(ShowedMessage(IDS_RIB_HEIGHT_ABOVE_HEIGHT));
  kit().CancelEdit();
  EXPECT_TRUE(TypeAndStore(1, "Rib Height", "2"));
  EXPECT_EQ(TemplateField(id, "Rib Height"), "2.0");
}

TEST_F(BranchTemplateViewTest, AppliedFieldsChooseTheMasksAndKeepHiddenColumnsFlags) {
  const std::int32_t id = AddTemplate("T");
  ASSERT_GT(doc().Templates().SetTemplateCellText("Auto Length", id, LoadResString(IDS_CHOICE_OFF)),
            0);
  ASSERT_GT(doc().Templates().SetTemplateCellText("Length", id, "75"), 0);
  const std::uint64_t note3 = std::uint64_t{1} << kApplyNote3.bit;
  // Length starts left out although 75 is stored, so the dialog has one field to add and the
  // stored value can be seen to return.
  SetApply(id, kAll & ~kLength);
  OpenView();
  EXPECT_EQ(Text(1, "Length"), "N/A");
  // A hidden column is not offered; its flag must survive the dialog.
  view().SetColumnWidth(Col("Note 3"), 0);
  GoTo(1, "Type");
  host_.ExpectDialog<ActiveColumnsDialogData>(
      IDD_ACTIVE_COLUMNS, [&](ActiveColumnsDialogData& data) {
        // Tells whether a caption is in a list. Columns are compared by their list caption, which
        // GetListCaption gives and which need not be the column's name.
        auto has = [](const std::vector<std::string>& captions, const std::string& caption) {
          return std::find(captions.begin(), captions.end(), caption) != captions.end();
        };
        const std::string length = view().GetListCaption("Length");
        EXPECT_TRUE(has(data.inactiveCaptions, length));
        EXPECT_FALSE(has(data.activeCaptions, length));
        EXPECT_TRUE(has(data.activeCaptions, view().GetListCaption("Group Name")));
        EXPECT_FALSE(has(data.activeCaptions, "Template Name"));
        EXPECT_FALSE(has(data.activeCaptions, view().GetListCaption("Note 3")));
        EXPECT_FALSE(has(data.inactiveCaptions, view().GetListCaption("Note 3")));
        // The user adds Length and removes Description.
        ChooserLists lists = ActiveColumnsChooserLists(data);
        // Add and Remove act on the selected index, so each selection is looked up by caption just
        // before its move. Description is searched for after Add, since adding Length may shift
        // the positions in the used list.
        for (size_t i = 0; i < lists.Unused().size(); ++i)
          if (lists.Unused()[i].text == length) lists.unusedSelection = static_cast<int>(i);
        lists.Add();
        for (size_t i = 0; i < lists.Used().size(); ++i)
          if (lists.Used()[i].text == view().GetListCaption("Description"))
            lists.usedSelection = static_cast<int>(i);
        lists.Remove();
        // Carries the edited lists back into the dialog data; the moves above were made on a
        // separate ChooserLists object.
        EXPECT_TRUE(AcceptActiveColumns(lists, data));
        return IDOK;
      });
  EXPECT_TRUE(Enabled(ID_TEMPLATE_APPLY_FIELDS));
  view().OnCommand(ID_TEMPLATE_APPLY_FIELDS);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  const std::uint64_t description = std::uint64_t{1} << kApplyDescription.bit;
  // The mask began as kAll without Length; adding Length and removing Description leaves kAll
  // without Description. Note 3 was in neither list, so its flag has to be carried over from the
  // old mask and not rebuilt from the lists.
  EXPECT_EQ(Apply(id), kAll & ~description);
  EXPECT_NE(Apply(id) & note3, 0u);
  EXPECT_EQ(Text(1, "Length"), "75.0");
  EXPECT_EQ(Text(1, "Description"), "N/A");
}

TEST_F(BranchTemplateViewTest, TemplatesAreAddedWithATitleDeletedAndNeverInserted) {
  const std::int32_t first = AddTemplate("First");
  OpenView();
  // Shift+Enter inserts nothing.
  GoTo(1, "Resistance");
  // The key is reported as handled although no row appears.
  EXPECT_TRUE(view().ProcessKeys(GridKey::kEnter, kKeyShift));
  EXPECT_EQ(view().GetRowCount(), 1);
  // Enter past the last entry cell of the last row asks for a new template's title.
  GoTo(1, "Parallel Factor");
  ExpectTitle("Ramp");
  // Parallel Factor is the last entry cell, so Enter has no further cell to go to in the last row.
  // The title answer has to be scripted before the key is sent.
  EXPECT_TRUE(view().ProcessKeys(GridKey::kEnter, 0));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  ASSERT_EQ(view().GetRowCount(), 2);
  const std::int32_t ramp = view().m_rowRecordIDs[1];
  EXPECT_EQ(Text(2, "Template Name"), "Ramp");
  // The new template is placed after the existing one, and the cursor moves to its row.
  EXPECT_EQ(TemplateField(ramp, "Row"), "2");
  EXPECT_EQ(Current().first, 2);
  // Cancelling the title adds nothing.
  ExpectTitle("");
  view().OnCommand(ID_ADD_TEMPLATE);
  EXPECT_EQ(view().GetRowCount(), 2);
  // One undo removes the added template, redo brings it back.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().m_rowRecordIDs, std::vector<std::int32_t>{first});
  ASSERT_TRUE(doc().RedoLast());
  ASSERT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(Text(2, "Template Name"), "Ramp");
  // Delete the selected whole rows, one undo step for both.
  kit().SelectRows(1, 2);
  EXPECT_TRUE(Enabled(ID_DELETE_TEMPLATES));
  view().OnCommand(ID_DELETE_TEMPLATES);
  EXPECT_EQ(view().GetRowCount(), 0);
  EXPECT_EQ(doc().Templates().GetTemplateCount(), 0);
  EXPECT_FALSE(Enabled(ID_TEMPLATE_APPLY_FIELDS));
  // A single undo must bring back both templates in their old order, which shows the deletion of
  // two rows was recorded as one step.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(doc().Templates().GetTemplateCount(), 2);
  EXPECT_EQ(Text(1, "Template Name"), "First");
}

TEST_F(BranchTemplateViewTest, TheFiftyFirstTemplateIsRefused) {
  for (int i = 0; i < 50; ++i) AddTemplate("T" + std::to_string(i + 1));
  OpenView();
  ASSERT_EQ(view().GetRowCount(), 50);
  // No title answer is scripted: the limit has to be checked before the title is asked.
  view().OnCommand(ID_ADD_TEMPLATE);
  EXPECT_TRUE(host_.Showed(IDS_TOO_MANY_TEMPLATES));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);  // no title asked
  EXPECT_EQ(view().GetRowCount(), 50);
  EXPECT_EQ(doc().Templates().GetTemplateCount(), 50);
}

TEST_F(BranchTemplateViewTest, ACellEditIsOneUndoableChangeOfTheTemplateOnly) {
  const std::int32_t id = AddTemplate("T");
  // Branches and templates have separate keys that can be equal. With the same key in both tables,
  // an edit written to the wrong table would change branches_[0] and be caught below.
  ASSERT_EQ(id, branches_[0]) << "the template's key should be a branch's, for the check below";
  const std::string branchResistance = model_.Field(branches_[0], "Resistance");
  OpenView();
  EXPECT_TRUE(TypeAndStore(1, "Resistance", "0.25"));
  EXPECT_EQ(TemplateField(id, "Resistance"), "0.25");
  EXPECT_EQ(model_.Field(branches_[0], "Resistance"), branchResistance);
  EXPECT_EQ(Text(1, "Resistance"), "0.25000");
  // Undo and redo tell the grid to draw the value again: it used to keep showing the one undone
  // until something else redrew the window.
  int told = kit().redraws + kit().rowRedraws;
  // Full and row redraws are added up, since either is enough to refresh the cell.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(TemplateField(id, "Resistance"), "0.0");
  EXPECT_EQ(Text(1, "Resistance"), "0.00000");
  EXPECT_GT(kit().redraws + kit().rowRedraws, told) << "undo";
  // Counted again after the undo, or the redraws the undo caused would satisfy the check of the
  // redo.
  told = kit().redraws + kit().rowRedraws;
  ASSERT_TRUE(doc().RedoLast());
  EXPECT_EQ(Text(1, "Resistance"), "0.25000");
  EXPECT_GT(kit().redraws + kit().rowRedraws, told) << "redo";
}

// A name or a note longer than its field is refused by the model as it is stored: said not
// stored, and kept in its cell as typed (a text of 300 characters).
TEST_F(BranchTemplateViewTest, ANameOrNoteTooLongForItsFieldIsSaidNotStoredAndKeptInItsCell) {
  const std::int32_t id = AddTemplate("T");
  OpenView();
  // ExpectKeptUnstored ends by storing the first 200 characters, so each of these fields holds a
  // text afterwards and no edit is left waiting.
  for (const char* column : {"Template Name", "Note 1", "Note 4"})
    ExpectKeptUnstored(1, column, std::string(300, 't'), [&] { return TemplateField(id, column); });
  // The longest name shown to fit: 255 characters are stored whole, where 300 were refused.
  EXPECT_TRUE(TypeAndStore(1, "Template Name", std::string(255, 't')));
  EXPECT_EQ(TemplateField(id, "Template Name"), std::string(255, 't'));
  // The template's fire values are in no catalogue rule: taken as typed, the table keeping their
  // leading number. (They had ranges and refused these texts.)
  EXPECT_TRUE(TypeAndStore(1, "Avg Rock Temperature", "1,5"));
  // Reading stops at the comma, so "1,5" is kept as 1.0 and not as one and a half.
  EXPECT_EQ(TemplateField(id, "Avg Rock Temperature"), "1.0");
  EXPECT_TRUE(TypeAndStore(1, "CH4 Emission Rate", "-1"));
  EXPECT_EQ(TemplateField(id, "CH4 Emission Rate"), "-1.0");
}

TEST_F(BranchTemplateViewTest, KFactorSelectionStoresIntoTheTemplateNeverIntoABranch) {
  const std::int32_t id = AddTemplate("T");
  // As the keys are equal, a K factor stored into the branch table by mistake would show in
  // branches_[0].
  ASSERT_EQ(id, branches_[0]);
  const std::string branchKFactor = model_.Field(branches_[0], "KFactor");
  OpenView();
  // A template carries no fan or fixed quantity.
  EXPECT_FALSE(Enabled(ID_FAN_OR_FIXEDQ));
  ASSERT_TRUE(TypeAndStore(1, "Type", LoadResString(IDS_TYPE_RESISTANCE)));
  GoTo(1, "KFactor");
  EXPECT_FALSE(Enabled(ID_SELECT_KFACTOR));
  // No dialog is scripted for this key press. F3 counts as handled in the KFactor column even
  // while the selection command is off.
  EXPECT_EQ(view().ProcessKeys(GridKey::kF3, 0), true);  // its column: taken, nothing opens
  // The template's Type decides which selection is offered: with the K factor type
  // ID_SELECT_KFACTOR comes on while ID_SELECT_RPERL stays off.
  ASSERT_TRUE(TypeAndStore(1, "Type", LoadResString(IDS_TYPE_KFACTOR)));
  GoTo(1, "KFactor");
  EXPECT_TRUE(Enabled(ID_SELECT_KFACTOR));
  EXPECT_FALSE(Enabled(ID_SELECT_RPERL));
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    d.result = "0.015";
    return IDOK;
  });
  EXPECT_TRUE(view().ProcessKeys(GridKey::kF3, 0));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(TemplateField(id, "KFactor"), "0.015");
  EXPECT_EQ(model_.Field(branches_[0], "KFactor"), branchKFactor);
  // The selection is an undo step of its own: one undo returns the K factor to 0.0.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(TemplateField(id, "KFactor"), "0.0");
}

TEST_F(BranchTemplateViewTest, TheWarningSwitchIsStoredWithTheModel) {
  AddTemplate("T");
  OpenView();
  // The starting state is read and not assumed, so the test holds whichever way the switch stands
  // in a new model.
  const bool before = view().IsShowingTemplateWarning();
  CommandState state;
  ASSERT_TRUE(view().OnUpdateCommand(ID_SHOW_TEMPLATE_WARNING, state));
  EXPECT_EQ(state.checked, before);
  view().OnCommand(ID_SHOW_TEMPLATE_WARNING);
  // Starts at -1, which is neither of the two stored values, so a value that was not filled in
  // cannot pass for 0 or 1.
  int stored = -1;
  ASSERT_TRUE(doc().GetMiscInt("ShowTemplateWarning", stored, false));
  EXPECT_EQ(stored, before ? 0 : 1);
  // A new view on the same document has no memory of the switch, so it must take the state from
  // the model.
  OpenView();
  EXPECT_EQ(view().IsShowingTemplateWarning(), !before);
  // Copy and paste do not serve the table; Find follows the grid's own rule.
  EXPECT_FALSE(Enabled(grid_commands::kEditCopy));
  EXPECT_FALSE(Enabled(grid_commands::kEditPaste));
}

}  // namespace
}  // namespace galv::test
