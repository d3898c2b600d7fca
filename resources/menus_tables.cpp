// Menus, tool bars and accelerators of the main frame without a document and of the model's
// table views and form.
#include "resources/menu_popups.h"

namespace galvres {
namespace {

// ---- No document ---------------------------------------------------------------------------
const MenuTable kMainFrameMenu(IDR_MAINFRAME,
                               {FilePopupNoDocument(),
                                Popup("&View", {Check(ID_VIEW_TOOLBAR, "&Toolbar"),
                                                Check(ID_VIEW_STATUS_BAR, "Status &Bar")}),
                                HelpPopup()});
// New and Open are written out because DocumentButtons belongs to the bars of a model, and here no
// document is open. The zero is a separator before the about button.
const ToolbarTable kMainFrameToolbar(IDR_MAINFRAME,
                                     {Buttons({ID_FILE_NEW, ID_FILE_OPEN, 0}), HelpButtons()});

// ---- Model information -----------------------------------------------------------------------
const MenuTable kModelMenu(IDR_MODELTYPE, {FilePopupDocument(), EditPopupUndo(), ViewPopup(false),
                                           ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// This bar has no commands of its own, so any separators between its groups have to come from the
// shared parts. The other model bars insert their own list before ViewButtons and end it with a
// zero.
const ToolbarTable kModelToolbar(IDR_MODELTYPE,
                                 {DocumentButtons(), EditButtons(), ViewButtons(), HelpButtons()});

// ---- Branch input ------------------------------------------------------------------------------
MenuPart BranchSelectionItems() {
  // Used by the branch input and the branch template menus, so K and P must stay free as mnemonics
  // in both popups. The callers supply the separators around the pair.
  return Parts({Item(ID_SELECT_KFACTOR, "Select &K Factor..."),
                Item(ID_SELECT_RPERL, "Select R &per L...")});
}

// Shared by the branch input, branch results and contaminants menus, where F and O must stay free.
// It ends two of those lists or sits between separators, so it carries no separator itself.
MenuPart FindBranchItems() {
  return Parts({Item(ID_FIND_BRANCH, "&Find Branch..."), Item(ID_GOTO_BRANCH, "Go t&o Branch...")});
}

// The table's own popup takes the fourth place, between View and Model, as in the other table
// menus. GroupModeItems is spliced into the Branch popup itself, so its mnemonics share that level
// with A, I, D, E, X, T, M, K, P, F, O and L; check these before changing either list.
const MenuTable kBranchInputMenu(
    IDR_BRANCHINPUT,
    {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
     Popup("&Branch",
           {Item(ID_ADD_BRANCH, "&Add Branch"), Item(ID_INSERT_BRANCHES, "&Insert Branches"),
            Item(ID_DELETE_BRANCHES, "&Delete Branches"), Separator(),
            Item(ID_EDIT_BRANCH_DATA, "&Edit Branch Data..."),
            Item(ID_FAN_OR_FIXEDQ, "Fan or Fi&xed Q"),
            Item(ID_TEMPLATE_FROM_BRANCH, "New &Template from Branch"),
            Item(ID_ADD_BRANCHES_FROM_TEMPLATE, "Add Branches from Te&mplate..."), Separator(),
            BranchSelectionItems(), Separator(), FindBranchItems(), Separator(),
            Check(ID_SHOW_EXCLUDED_BRANCHES, "Show Exc&luded Branches"), Separator(),
            GroupModeItems()}),
     ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// The zeros make two groups: five commands that change branches, then the two searches.
// ID_EDIT_FIND is a different command from ID_FIND_BRANCH, and only the latter is listed in the
// Branch popup above.
const ToolbarTable kBranchInputToolbar(
    IDR_BRANCHINPUT,
    {DocumentButtons(), EditButtons(),
     Buttons({ID_ADD_BRANCH, ID_INSERT_BRANCHES, ID_DELETE_BRANCHES, ID_EDIT_BRANCH_DATA,
              ID_FAN_OR_FIXEDQ, 0, ID_EDIT_FIND, ID_FIND_BRANCH, 0}),
     ViewButtons(), HelpButtons()});

// ---- Branch templates ------------------------------------------------------------------------------
const MenuTable kBranchTemplateMenu(
    IDR_BRANCHTEMPLATE,
    {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
     Popup("&Template",
           {Item(ID_ADD_TEMPLATE, "&Add Branch"), Item(ID_DELETE_TEMPLATES, "&Delete Templates"),
            Separator(), Item(ID_EDIT_TEMPLATE_DATA, "&Edit Template Data..."),
            Item(ID_TEMPLATE_APPLY_FIELDS, "Applied &Fields..."), Separator(),
            BranchSelectionItems(), Separator(),
            Check(ID_SHOW_TEMPLATE_WARNING, "&Warn Before Templates Are Applied")}),
     ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// The three template commands have ids of their own, so they do not reach the handlers of
// ID_ADD_BRANCH or ID_DELETE_BRANCHES. The closing zero sets them apart from the view buttons.
const ToolbarTable kBranchTemplateToolbar(
    IDR_BRANCHTEMPLATE, {DocumentButtons(), EditButtons(),
                         Buttons({ID_ADD_TEMPLATE, ID_DELETE_TEMPLATES, ID_EDIT_TEMPLATE_DATA, 0}),
                         ViewButtons(), HelpButtons()});

// ---- Junctions ---------------------------------------------------------------------------------
const MenuTable kJunctionMenu(IDR_JUNCTIONS,
                              {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
                               Popup("&Junction",
                                     {Item(ID_ADD_JUNCTION, "&Add Junction"),
                                      Item(ID_DELETE_JUNCTIONS, "&Delete Junctions"), Separator(),
                                      Item(ID_FIND_JUNCTION, "&Find Junction...")}),
                               ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// The inner zero repeats the separator of the Junction popup, between the commands that change the
// table and the search; the last one closes the group before the view buttons.
const ToolbarTable kJunctionToolbar(IDR_JUNCTIONS, {DocumentButtons(), EditButtons(),
                                                    Buttons({ID_ADD_JUNCTION, ID_DELETE_JUNCTIONS,
                                                             0, ID_FIND_JUNCTION, 0}),
                                                    ViewButtons(), HelpButtons()});

// ---- Fans ----------------------------------------------------------------------------------------
MenuPart FanDataItems() {
  // In the fan input menu these follow Add, Delete and a separator; in the fan results menu they
  // are the whole popup. A separator at the start would therefore open the latter with a stray
  // line. E and C must not clash with A and D of the former.
  return Parts(
      {Item(ID_EDIT_FAN_DATA, "&Edit Fan Data..."), Item(ID_EDIT_FAN_CURVES, "Fan &Curve...")});
}

// The empty first argument means no extra items after Save As. It must be written out, since
// default arguments can be left off only from the end and the print text is the second parameter.
const MenuTable kFanInputMenu(
    IDR_FANINPUT,
    {FilePopupDocument({}, "&Print Active View..."), EditPopupTable(), ViewPopup(true),
     Popup("F&an", {Item(ID_ADD_FAN, "&Add Fan"), Item(ID_DELETE_FANS, "&Delete Fans"), Separator(),
                    FanDataItems()}),
     ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// The buttons follow the order of the Fan popup, but run as one group where the menu has a
// separator after Delete.
const ToolbarTable kFanInputToolbar(
    IDR_FANINPUT, {DocumentButtons(), EditButtons(),
                   Buttons({ID_ADD_FAN, ID_DELETE_FANS, ID_EDIT_FAN_DATA, ID_EDIT_FAN_CURVES, 0}),
                   ViewButtons(), HelpButtons()});

// Results offer no Add or Delete, so the popup consists of FanDataItems alone; these edit the same
// fan data and curves as the input table's commands, through the same ids.
const MenuTable kFanResultsMenu(IDR_FANRESULTS,
                                {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
                                 Popup("F&an", {FanDataItems()}), ModelPopup(), FirePopup(),
                                 WindowPopup(), HelpPopup()});
// EditButtons is left out here and in kBranchResultsToolbar, though both menus still have the full
// EditPopupTable. Undo and the other edit commands thus stay reachable from the menu.
const ToolbarTable kFanResultsToolbar(IDR_FANRESULTS,
                                      {DocumentButtons(),
                                       Buttons({ID_EDIT_FAN_DATA, ID_EDIT_FAN_CURVES, 0}),
                                       ViewButtons(), HelpButtons()});

// ---- Fixed quantities ----------------------------------------------------------------------------
const MenuTable kFixedQMenu(IDR_FIXEDQ,
                            {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
                             Popup("Fi&xed Quantity",
                                   {Item(ID_ADD_FIXEDQ, "&Add Fixed Quantity"),
                                    Item(ID_EDIT_FIXEDQ, "&Edit Fixed Quantity..."),
                                    Item(ID_DELETE_FIXEDQ, "&Delete Fixed Quantities")}),
                             ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// Add, Edit, Delete is the order of the popup above; the branch, template and fan bars put Delete
// before Edit. Keep each bar in step with its own menu.
const ToolbarTable kFixedQToolbar(IDR_FIXEDQ,
                                  {DocumentButtons(), EditButtons(),
                                   Buttons({ID_ADD_FIXEDQ, ID_EDIT_FIXEDQ, ID_DELETE_FIXEDQ, 0}),
                                   ViewButtons(), HelpButtons()});

// ---- Branch results ------------------------------------------------------------------------------
const MenuTable kBranchResultsMenu(IDR_BRANCHRESULTS,
                                   {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
                                    Popup("&Branch",
                                          {Item(ID_FAN_OR_FIXEDQ, "Fan or Fi&xed Q"), Separator(),
                                           FindBranchItems(), Separator(), GroupModeItems()}),
                                    ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// The bar starts its own list straight after the document buttons, without EditButtons. The search
// pair is the same as on the branch input bar, set off by zeros on both sides.
const ToolbarTable kBranchResultsToolbar(
    IDR_BRANCHRESULTS,
    {DocumentButtons(), Buttons({ID_FAN_OR_FIXEDQ, 0, ID_EDIT_FIND, ID_FIND_BRANCH, 0}),
     ViewButtons(), HelpButtons()});

// ---- Contaminants ----------------------------------------------------------------------------------
const MenuTable kContaminantsMenu(IDR_CONTAMINANTS,
                                  {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
                                   Popup("&Contaminant", {Item(ID_CALCULATE_CONTAMINANTS,
                                                               "&Calculate Contaminants"),
                                                          Separator(), FindBranchItems()}),
                                   ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// Calculation and search form one group here, although the menu separates them.
// ID_CALCULATE_CONTAMINANTS is also in the schematic's Model menu, so its handler must not assume
// that this table is the active view.
const ToolbarTable kContaminantsToolbar(IDR_CONTAMINANTS,
                                        {DocumentButtons(), EditButtons(),
                                         Buttons({ID_CALCULATE_CONTAMINANTS, ID_FIND_BRANCH, 0}),
                                         ViewButtons(), HelpButtons()});

// ---- Fire contaminants ---------------------------------------------------------------------------
const MenuTable kSorvaContaminantsMenu(
    IDR_SORVACONTAMINANTS,
    {FilePopupDocument(), EditPopupTable(), ViewPopup(true),
     Popup("&Contaminant", {Item(ID_SORVA_CONTAMINANT_ADD, "&Add Fire Contaminant"),
                            Item(ID_SORVA_CONTAMINANT_EDIT, "&Edit Fire Contaminant..."),
                            Item(ID_SORVA_CONTAMINANT_DELETE, "&Delete Fire Contaminants")}),
     ModelPopup(), FirePopup(), WindowPopup(), HelpPopup()});
// The popup has the same caption as that of the other contaminants table, but the ids are
// separate: these three edit the list of fire contaminants and do not start a calculation.
const ToolbarTable kSorvaContaminantsToolbar(
    IDR_SORVACONTAMINANTS,
    {DocumentButtons(), EditButtons(),
     Buttons({ID_SORVA_CONTAMINANT_ADD, ID_SORVA_CONTAMINANT_EDIT, ID_SORVA_CONTAMINANT_DELETE, 0}),
     ViewButtons(), HelpButtons()});

// ---- The fan-curve file --------------------------------------------------------------------------
const MenuTable kFanFileMenu(
    IDR_FANFILETYPE,
    {FilePopupDocument(Item(ID_IMPORT_FAN_DATABASE, "&Import Fan Database...")), EditPopupUndo(),
     Popup("&View", {Check(ID_VIEW_TOOLBAR, "&Toolbar"), Check(ID_VIEW_STATUS_BAR, "Status &Bar"),
                     Separator(), Item(ID_ZOOM_IN, "Zoom &In"), Item(ID_ZOOM_OUT, "Zoom O&ut"),
                     Item(ID_ZOOM_100, "Zoom &100")}),
     Popup("&Curve",
           {Item(ID_FAN_CURVE_ADD, "&Add Fan Curve"), Item(ID_FAN_CURVE_EDIT, "&Edit Fan Curve..."),
            Item(ID_FAN_CURVE_DELETE, "&Delete Fan Curves")}),
     WindowPopup(), HelpPopup()});
// The file commands are spelled out because the shared document, edit and view groups are meant
// for a model's bars. The zeros give three groups: New, Open and Save; Print; and the curve
// commands. Only HelpButtons is shared.
const ToolbarTable kFanFileToolbar(
    IDR_FANFILETYPE, {Buttons({ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0,
                               ID_FAN_CURVE_ADD, ID_FAN_CURVE_EDIT, ID_FAN_CURVE_DELETE, 0}),
                      HelpButtons()});

}  // namespace
}  // namespace galvres
