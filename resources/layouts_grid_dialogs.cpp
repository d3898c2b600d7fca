// Layouts of the dialogs with a grid: the template selection, the library of K factors or
// resistances per length, the branch codes and the groups. The grid takes over its placeholder.
#include "dialogs/grid_dialog_ids.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::grid_dialog_ids;

// The dialog's id is given twice, to ComposedLayout and to Dialog, here and in the layouts below,
// so a changed id has to change in both places. The placeholder only reserves an id and a size of
// 560 by 260 for the grid. The heading has id 0, while the count's caption has an id of its own,
// so that its text can be reached at run time.
const ComposedLayout kSelectTemplate(
    IDD_SELECT_TEMPLATE,
    Dialog(IDD_SELECT_TEMPLATE, "Select Template",
           VBox({Item(Label(0, "Choose the template (click its row):"), kAll, 6),
                 Item(Placeholder(id::kTemplateGrid, 560, 260), kGrow, 6, 1),
                 Item(HBox({Item(Label(id::kCountLabel, "Number of branches")),
                            Item(Text(id::kCount, 70))}),
                      kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The unit label starts empty, so its width of 200 has to be enough for whatever unit is written
// into it later.
const ComposedLayout kSelectKFactor(
    IDD_SELECT_KFACTOR,
    Dialog(IDD_SELECT_KFACTOR, "Select K Factor",
           VBox({Item(HBox({Item(Label(0, "Values")), Item(Label(id::kLibraryUnit, "", 200))}),
                      kAll, 6),
                 Item(Placeholder(id::kLibraryGrid, 600, 320), kGrow, 6, 1),
                 Item(Label(0, "Edit the library in place; OK takes the value of the current row."),
                      kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The list given to OkCancelRow holds extra buttons for the row of OK and Cancel; the other
// layouts here pass an empty one.
const ComposedLayout kBranchCodes(
    IDD_BRANCH_CODES,
    Dialog(IDD_BRANCH_CODES, "Branch Codes",
           VBox({Item(Placeholder(id::kCodeGrid, 440, 250), kGrow, 6, 1),
                 Item(OkCancelRow({Item(Button(id::kMakeDefaultCode, "Make Default"))}), kGrow,
                      6)})));

// Spare room has to be handed down at both levels: the outer 1 gives it to the box with the grid
// and the buttons, the inner 1 to the grid within that box. The button column has no share and
// keeps its width, and kGrow on each button makes them equally wide.
const ComposedLayout kJunctionGroups(
    IDD_JUNCTION_GROUPS,
    Dialog(IDD_JUNCTION_GROUPS, "Groups",
           VBox({Item(HBox({Item(Placeholder(id::kGroupGrid, 520, 300), kGrow, 0, 1),
                            Item(VBox({Item(Button(id::kAddGroup, "Add"), kGrow),
                                       Item(Button(id::kDeleteGroup, "Delete"), kGrow),
                                       Item(Button(id::kMakeDefaultGroup, "Make Default"), kGrow),
                                       Item(Button(id::kSortGroups, "Sort"), kGrow),
                                       Item(Button(id::kShowAllGroups, "Show All"), kGrow),
                                       Item(Button(id::kHideAllGroups, "Hide All"), kGrow)}),
                                 kNone, 0)}),
                      kGrow, 6, 1),
                 Item(OkCancelRow({}), kGrow, 6)})));

}  // namespace
}  // namespace galvres
