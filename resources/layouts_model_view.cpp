// Layout of the model-information form: the model's settings, its size, the state of its last
// simulation run and its comments.
#include "resources/layout_builder.h"
#include "tableviews/model_view_ids.h"

namespace galvres {
namespace {

using namespace xrc;
namespace id = galv::model_view_ids;

// A caption and its value (an edit or a list), with the value's unit after it when it has one.
Parts Row(const std::string& caption, const std::string& value, const std::string& unit = "") {
  // Both value and unit are pieces of layout that are already built, not plain text, and an empty
  // unit means there is none. A value with a unit is wrapped in one horizontal box so that the
  // pair still fills a single cell: the cost of power, with its "$/kWh", takes as many cells as
  // the title, which has no unit.
  const std::string shown =
      unit.empty()
          ? value
          : HBox({Item(value, kCentred, 0), Item(unit, "wxLEFT|wxALIGN_CENTER_VERTICAL", 6)});
  // Two cells in either case, to match the 2 columns the form asks for. The borders are 0 because
  // the grid's own gaps, 10 and 6, set the rows and columns apart.
  return {Item(Label(0, caption), kCentred, 0), Item(shown, kCentred, 0)};
}

// Keeping the order matters, since position alone pairs a caption with its value: six rows of two
// give a list of 12 cells. The unnamed namespace keeps this function apart from those with the
// same name and parameters in the other layout files; without it they would clash when the program
// is linked.
Parts Joined(std::initializer_list<Parts> parts) {
  Parts all;
  for (const Parts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A shown value: wide enough for the longest text it gets (a date, a count).
std::string Value(unsigned control) { return Label(control, "", 150); }

// A form gets no title and has no OK row. The two middle frames have a share of 1 each, so both
// gain width, and the left border of 24 parts them. The comments have a share of 1 in the form and
// again in their frame; both are needed for extra height to reach the edit. The density unit has
// an id because it depends on the chosen units, while "%" and "$/kWh" are fixed. In the two lists
// of results a new entry needs both its cells, a caption and a Value.
const ComposedLayout kModelView(
    id::IDD_MODEL_VIEW,
    Form(id::IDD_MODEL_VIEW,
         VBox({Item(Framed("Model",
                           {Item(GappedColumns(
                                     2,
                                     Joined({Row("Title", Text(id::kTitle, 420)),
                                             Row("Units", Choice(id::kUnits, 160,
                                                                 {"Imperial", "Metric (SI)"})),
                                             Row("Average air density", Text(id::kAirDensity, 90),
                                                 Label(id::kDensityUnit, "lb/ft3", 60)),
                                             Row("Average fan efficiency",
                                                 Text(id::kFanEfficiency, 90), Label(0, "%")),
                                             Row("Cost of power", Text(id::kCostOfPower, 90),
                                                 Label(0, "$/kWh")),
                                             Row("Reference junction",
                                                 Text(id::kReferenceJunction, 90))}),
                                     "", 10, 6),
                                 kAll, 3)}),
                    kGrow, 8),
               Item(HBox({Item(Framed("Model size",
                                      {Item(GappedColumns(2,
                                                          {Item(Label(0, "Branches")),
                                                           Item(Value(id::kBranchCount)),
                                                           Item(Label(0, "Junctions")),
                                                           Item(Value(id::kJunctionCount)),
                                                           Item(Label(0, "Fans")),
                                                           Item(Value(id::kFanCount)),
                                                           Item(Label(0, "Fixed quantities")),
                                                           Item(Value(id::kFixedQCount)),
                                                           Item(Label(0, "Execution errors")),
                                                           Item(Value(id::kErrorCount))},
                                                          "", 10, 0),
                                            kAll, 3)}),
                               kNone, 0, 1),
                          Item(Framed("Last simulation",
                                      {Item(GappedColumns(2,
                                                          {Item(Label(0, "Date")),
                                                           Item(Value(id::kExecuteDate)),
                                                           Item(Label(0, "Time")),
                                                           Item(Value(id::kExecuteTime)),
                                                           Item(Label(0, "Iterations")),
                                                           Item(Value(id::kIterations)),
                                                           Item(Label(0, "Results out of date")),
                                                           Item(Value(id::kResultsStatus))},
                                                          "", 10, 0),
                                            kAll, 3)}),
                               "wxLEFT", 24, 1)}),
                    kGrow, 8),
               Item(Framed("Comments", {Item(MultiLineText(id::kComments, 560, 110), kGrow, 3, 1),
                                        Item(Button(id::kEditComments, "&Comments..."), kAll, 3)}),
                    "wxALL|wxEXPAND", 8, 1)})));

}  // namespace
}  // namespace galvres
