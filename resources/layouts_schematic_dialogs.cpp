// Layouts of the schematic's small dialogs: the junction range, the letter sizes, the list of
// branches an operation acts on, and the notice shown before a template is applied.
#include "resources/layout_builder.h"
#include "schematic/schematic_dialog_forms.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::schematic_dialog_ids;

const ComposedLayout kJunctionRange(
    IDD_JUNCTION_RANGE,
    Dialog(IDD_JUNCTION_RANGE, "Junction Range",
           VBox({Item(Columns(2, {Item(Label(0, "Maximum junction number")),
                                  Item(Text(id::kMaximum, 90)),
                                  Item(Label(0, "Minimum junction number")),
                                  Item(Text(id::kMinimum, 90))}),
                      kAll, 6),
                 Item(Check(id::kIgnoreRange, "Ignore the range (show every junction)"), kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

const ComposedLayout kLetterSize(
    IDD_LETTER_SIZE,
    Dialog(IDD_LETTER_SIZE, "Letter Size",
           VBox({Item(Columns(3,
                              {Item(Label(0, "Screen")), Item(Text(id::kScreenHeight, 70)),
                               Item(Label(0, "points (4 to 18)")), Item(Label(0, "Print")),
                               Item(Text(id::kPrintHeight, 70)), Item(Label(0, "points (4 to 14)")),
                               Item(Label(0, "DXF")), Item(Text(id::kDxfHeight, 70)),
                               Item(Label(0, "units (1 to 200)"))}),
                      kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

const ComposedLayout kBranchList(
    IDD_BRANCH_LIST,
    Dialog(IDD_BRANCH_LIST, "Branches",
           VBox({Item(HBox({Item(Label(0, "Branches:")), Item(Label(id::kBranchCount, "", 60))}),
                      kAll, 6),
                 Item(Label(id::kBranchListHeader, "Branch   From     To       Group"), kAll, 6),
                 Item(ListBox(id::kBranchList, 380, 200), kGrow, 6, 1),
                 Item(OkCancelRow({}), kGrow, 6)}),
           true));

const ComposedLayout kTemplateWarning(
    IDD_SHOW_TEMPLATE_WARNING,
    Dialog(IDD_SHOW_TEMPLATE_WARNING, "Apply Template",
           VBox({Item(Label(id::kNotice, "", 360), kAll, 10),
                 Item(Check(id::kDoNotShowAgain, "Do not show this message again"), kAll, 10),
                 Item(OkCancelRow({}), kGrow, 6)})));

}  // namespace
}  // namespace galvres
