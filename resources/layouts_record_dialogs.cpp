// Layouts of the small record dialogs: the fixed quantity, the contaminant, the comments, the
// three option dialogs, the shock-loss factor and the title of a new template.
#include "dialogs/record_forms.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::record_ids;

// A caption, a value and its unit label, as three cells of a grid (unit 0: none; a unit text
// of its own when given).
Parts Field(const std::string& caption, const std::string& value, unsigned unit = 0,
            const std::string& unitText = "") {
  // The spacer is used only when there is neither an id nor a text, so either can be given alone.
  // Field("Gas concentration", value, 0, "(%)") gets a fixed label, Field("Gas flow", value, 1094)
  // gets an empty label 90 wide whose text has to be set at run time, and Field("From", value)
  // gets the spacer. All three results have three cells.
  return {Item(Label(0, caption)), Item(value),
          unit == 0 && unitText.empty() ? Spacer(1) : Item(Label(unit, unitText, 90))};
}

// Takes lists of cells from any source, so a row written out by hand can stand between rows made
// by Field, as the orifice area does in kFixedQ.
Parts Joined(std::initializer_list<Parts> parts) {
  Parts all;
  for (const Parts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The orifice row is written out because its caption needs an id, 1343, and Field gives its
// captions id 0. It still has to supply three cells, or the operating cost below it would be
// shifted. The four values at the top can be typed in, while the results are read-only. Unit
// labels with an id start empty, and the cost has a fixed unit and so needs no id.
const ComposedLayout kFixedQ(
    IDD_FIXED_QUANTITY,
    Dialog(
        IDD_FIXED_QUANTITY, "Fixed Quantity",
        VBox(
            {Item(Columns(3, Joined({Field("From", Text(id::kFrom, 90)),
                                     Field("To", Text(id::kTo, 90)),
                                     Field("Description", Text(id::kFixedQDescription, 220)),
                                     Field("Fixed quantity", Text(id::kFixedQuantity, 90), 1024)})),
                  kAll, 6),
             Item(Framed(
                      "Results of the last simulation",
                      {Item(Columns(3,
                                    Joined({Field("Booster pressure",
                                                  ReadOnlyText(id::kBoosterPressure, 90), 1025),
                                            Field("Regulator resistance",
                                                  ReadOnlyText(id::kRegulatorResistance, 90), 1029),
                                            Field("Total resistance",
                                                  ReadOnlyText(id::kTotalResistance, 90), 1030),
                                            Field("Branch resistance",
                                                  ReadOnlyText(id::kBranchResistance, 90), 1031),
                                            {Item(Label(1343, "Orifice area")),
                                             Item(ReadOnlyText(id::kOrificeArea, 90)),
                                             Item(Label(1062, "", 90))},
                                            Field("Operating cost",
                                                  ReadOnlyText(id::kOperatingCost, 90), 0,
                                                  "($/year)")})),
                            kNone, 0)}),
                  kGrow, 6),
             Item(Check(id::kIrOption, "IR"), kAll),
             Item(OkCancelRow({Item(Button(id::kDelete, "Delete"))}), kGrow, 6)})));

// kFrom and kTo are the ids of the fixed-quantity dialog, but here they are read-only: the branch
// is shown, not chosen. Only the emission rate, the concentration and the threshold can be typed
// in. Unit label 1024 also recurs from that dialog, again beside a quantity; ids have to be unique
// only within one dialog.
const ComposedLayout kContaminant(
    IDD_CONTAMINANT,
    Dialog(IDD_CONTAMINANT, "Contaminant",
           VBox({Item(HBox({Item(Label(0, "Branch ID")), Item(ReadOnlyText(id::kBranchId, 60)),
                            Item(Label(0, "From")), Item(ReadOnlyText(id::kFrom, 70)),
                            Item(Label(0, "To")), Item(ReadOnlyText(id::kTo, 70))}),
                      kAll, 6),
                 Item(Columns(3,
                              Joined({Field("Description", ReadOnlyText(id::kDescription, 200)),
                                      Field("Air quantity", ReadOnlyText(id::kQuantity, 90), 1024),
                                      Field("Surface state", ReadOnlyText(id::kSurfaceState, 200)),
                                      Field("Emission rate", Text(id::kEmissionRate, 90), 1093),
                                      Field("Concentration", Text(id::kEmissionConcentration, 90),
                                            0, "(%)"),
                                      Field("Data threshold", Text(id::kThreshold, 90))})),
                      kAll, 6),
                 Item(Framed("Results of the last simulation",
                             {Item(Columns(3, Joined({Field("Gas flow",
                                                            ReadOnlyText(id::kGasFlowResult, 90),
                                                            1094),
                                                      Field("Gas concentration",
                                                            ReadOnlyText(id::kGasConcentration, 90),
                                                            0, "(%)")})),
                                   kNone, 0)}),
                      kGrow, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The share of 1 gives the edit all the spare height; the row of buttons grows in width only.
const ComposedLayout kComments(
    IDD_EDIT_COMMENTS, Dialog(IDD_EDIT_COMMENTS, "Comments",
                              VBox({Item(MultiLineText(id::kComments, 460, 240), kGrow, 6, 1),
                                    Item(OkCancelRow({}), kGrow, 6)})));

// The option dialogs: what to do with the existing branches, and the setting itself.
std::string OptionDialog(unsigned layout, const std::string& title, const std::string& setting) {
  // The radio ids run on from a base, so the offset of the chosen button is the choice: kAction +
  // 2 means on for every branch, kEnable + 1 means on for the setting. Reordering the buttons
  // would change what an offset means, and the ids after each base must not be used for other
  // controls in the dialog. Each set has its own first button with true, which keeps the two
  // choices independent. The three dialogs built here share these ids and differ in dialog id,
  // title and the heading of the second frame.
  return Dialog(
      layout, title,
      VBox(
          {Item(Framed("The existing branches",
                       {Item(Radio(id::kAction, "Leave them as they are", true), kAll),
                        Item(Radio(id::kAction + 1, "Switch it off on every branch", false), kAll),
                        Item(Radio(id::kAction + 2, "Switch it on on every branch", false), kAll)}),
                kGrow, 6),
           Item(Framed(setting, {Item(Radio(id::kEnable, "Off", true), kAll),
                                 Item(Radio(id::kEnable + 1, "On", false), kAll)}),
                kGrow, 6),
           Item(OkCancelRow({}), kGrow, 6)}));
}

// The last text becomes the heading over Off and On, so it is worded as a statement that On makes
// true; the same holds for the two dialogs below.
const ComposedLayout kAutoLength(IDD_AUTO_LENGTH,
                                 OptionDialog(IDD_AUTO_LENGTH, "Auto Length",
                                              "New branches take their length automatically"));
const ComposedLayout kAreaEntry(IDD_AREA_ENTRY, OptionDialog(IDD_AREA_ENTRY, "Area Entry",
                                                             "Areas are entered for new branches"));
const ComposedLayout kShowParameter(IDD_SHOW_PARAMETER,
                                    OptionDialog(IDD_SHOW_PARAMETER, "Show Parameter",
                                                 "The schematic shows the parameter"));

// Has to differ from kShockLossFactor and kShockLossHelp, which stand in the same dialog.
constexpr unsigned kShockLossText = 1580;
const char kShockLossExplanation[] =
    "A shock loss is the pressure an airway loses at a bend, a junction, a change of its "
    "cross-section or an obstruction, as a multiple of the velocity pressure: the shock-loss "
    "factor. The branch's shock resistance is the factor times the air density, divided by "
    "twice the square of its area. The table of factors lists typical values.";

// The explanation is part of the layout, so no code has to fill it in. It has no share of the
// spare height, unlike the edit of the comments dialog, and so stays 110 high.
const ComposedLayout kShockLoss(
    IDD_CALC_SHOCK_LOSS,
    Dialog(
        IDD_CALC_SHOCK_LOSS, "Shock Loss",
        VBox({Item(MultiLineText(kShockLossText, 380, 110, true, kShockLossExplanation), kGrow, 6),
              Item(HBox({Item(Label(0, "Shock-loss factor")), Item(Text(id::kShockLossFactor, 90)),
                         Item(Button(id::kShockLossHelp, "Table of Factors..."))}),
                   kAll, 6),
              Item(OkCancelRow({}), kGrow, 6)})));

// Here id stands for record_ids, so kTitle is that namespace's constant and not the one of the
// same name in the model form.
const ComposedLayout kTemplateTitle(
    IDD_TEMPLATE_TITLE,
    Dialog(IDD_TEMPLATE_TITLE, "New Template",
           VBox({Item(HBox({Item(Label(0, "Template name")), Item(Text(id::kTitle, 240))}), kAll,
                      6),
                 Item(OkCancelRow({}), kGrow, 6)})));

}  // namespace
}  // namespace galvres
