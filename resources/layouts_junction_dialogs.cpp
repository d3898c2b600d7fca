// Layouts of the junction dialog, the junction numbering dialog and the find and go-to dialogs.
#include "dialogs/find_dialogs.h"
#include "dialogs/junction_forms.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;

// A caption, an edit and (unless unit is 0) a unit label, as three cells of a grid.
Parts Field(const std::string& caption, unsigned edit, unsigned unit = 0, int width = 100) {
  // There are three cells in either case. With unit 0 a spacer fills the third; without it every
  // later caption would move one column to the left. Field("X", kX, kXUnit, 120) gives a caption,
  // an edit 120 wide and a unit label; Field("Methane (%)", kMethane) gives a caption, an edit 100
  // wide and a spacer.
  return {Item(Label(0, caption)), Item(Text(edit, width), kGrow),
          unit == 0 ? Spacer(1) : Item(Label(unit, "(m)", 70))};
}

// Flattens the rows into one list of cells and keeps their order, because the grid is filled from
// a flat list, row after row. The six fields of the junction dialog become 18 cells, which is six
// rows of three.
Parts Joined(std::initializer_list<Parts> parts) {
  Parts all;
  for (const Parts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

namespace j = junction_ids;

// The 3 has to equal the number of cells Field returns, or captions and edits no longer stand
// under each other.
const ComposedLayout kJunction(
    IDD_JUNCTION_DATA,
    Dialog(IDD_JUNCTION_DATA, "Junction",
           VBox({Item(Columns(3,
                              Joined({Field("Junction number", j::kNumber),
                                      Field("X", j::kX, j::kXUnit, 120),
                                      Field("Y", j::kY, j::kYUnit, 120),
                                      Field("Z", j::kZ, j::kZUnit, 120),
                                      Field("Temperature", j::kTemperature, j::kTemperatureUnit),
                                      Field("Methane (%)", j::kMethane)}),
                              1),
                      kGrow, 8),
                 Item(Check(j::kInAtmosphere, "Opens to the atmosphere"), kAll, 8),
                 Item(OkCancel(), kRight, 8)})));

// The number in the edit counts only while the box is clear, which is why its caption starts with
// "Otherwise".
const ComposedLayout kJunctionCreation(
    IDD_JUNCTION_CREATION,
    Dialog(IDD_JUNCTION_CREATION, "Junction Numbering",
           VBox({Item(Check(j::kUseLeastNumber, "New junctions take the least free number"), kAll,
                      8),
                 Item(HBox({Item(Label(0, "Otherwise the next number is")),
                            Item(Text(j::kNextNumber, 80))}),
                      kAll, 8),
                 Item(OkCancel(), kRight, 8)})));

namespace f = find_ids;

// Only the first radio button of a set gets true, and the ones after it belong to the same set; if
// the buttons are reordered, the true has to stay with the first. The search by the From junction
// alone has no use for the To junction, and the To caption has an id, unlike the From caption, so
// it can be changed along with its edit.
const ComposedLayout kFindBranch(
    IDD_FIND_BRANCH,
    Dialog(
        IDD_FIND_BRANCH, "Find Branch",
        VBox({Item(Columns(2, {Item(Label(0, "From junction")), Item(Text(f::kFrom, 90)),
                               Item(Label(f::kToLabel, "To junction")), Item(Text(f::kTo, 90))}),
                   kAll, 6),
              Item(Framed("Find",
                          {Item(Radio(f::kByBothJunctions,
                                      "The branch from the From junction to the To junction", true),
                                kAll),
                           Item(Radio(f::kByFromJunction, "The next branch at the From junction",
                                      false),
                                kAll)}),
                   kAll, 6),
              Item(OkCancel(), kRight, 6)})));

// kBranchNumber is a different constant from kSchematicBranchNumber, which the schematic's dialog
// below uses for its own branch number.
const ComposedLayout kGoToBranch(
    IDD_GOTO_BRANCH,
    Dialog(IDD_GOTO_BRANCH, "Go to Branch",
           VBox({Item(HBox({Item(Label(0, "Branch number")), Item(Text(f::kBranchNumber, 90))}),
                      kAll, 6),
                 Item(OkCancel(), kRight, 6)})));

const ComposedLayout kFindJunction(
    IDD_FIND_JUNCTION,
    Dialog(IDD_FIND_JUNCTION, "Find Junction",
           VBox({Item(HBox({Item(Label(0, "Junction number")), Item(Text(f::kJunctionNumber, 90))}),
                      kAll, 6),
                 Item(OkCancel(), kRight, 6)})));

// Number 0 means "use the junctions", so 0 cannot itself be looked up: 12 asks for branch 12,
// while 0 with From 3 and To 7 asks for the branch between those junctions. kFrom and kTo are
// shared with kFindBranch; that works because controls are looked up within their own dialog.
const ComposedLayout kFindBranchInSchematic(
    IDD_FIND_BRANCH_IN_SCHEMATIC,
    Dialog(IDD_FIND_BRANCH_IN_SCHEMATIC, "Find Branch",
           VBox({Item(Label(0, "The branch number, or (with number 0) its junctions:"), kAll, 6),
                 Item(Columns(2, {Item(Label(0, "Branch number")),
                                  Item(Text(f::kSchematicBranchNumber, 90)),
                                  Item(Label(0, "From junction")), Item(Text(f::kFrom, 90)),
                                  Item(Label(0, "To junction")), Item(Text(f::kTo, 90))}),
                      kAll, 6),
                 Item(OkCancel(), kRight, 6)})));

}  // namespace
}  // namespace galvres
