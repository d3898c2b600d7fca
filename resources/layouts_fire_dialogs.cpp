// Layouts of the fire dialogs: the control cards, the average values, the fire source, the
// time table with its event editor, the status list, the about box and the four result dialogs.
#include "dialogs/fire_parameter_forms.h"
#include "dialogs/fire_record_forms.h"
#include "platform/resources/command_ids.h"
#include "dialogs/time_table_forms.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::fire_ids;

// A caption, an edit and its unit label (label 0: none), as three cells of a grid.
Parts Field(const std::string& caption, unsigned edit, unsigned unit = 0, int width = 90) {
  // Returns three cells whether or not there is a unit; the spacer keeps the next caption from
  // sliding into the unit column. Units that cannot change are written into the caption, such as
  // "(min)" or "(%)", while the others get an empty label for the dialog to fill.
  return {Item(Label(0, caption)), Item(Text(edit, width)),
          unit == 0 ? Spacer(1) : Item(Label(unit, "", 110))};
}

// Flattens the groups of three into the one list that Columns(3, ...) lays out from left to right.
// The eight fields of the first control card, for example, become 24 cells in eight lines.
Parts Joined(std::initializer_list<Parts> parts) {
  Parts all;
  for (const Parts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A framed group of radio buttons, the first starting the group.
std::string RadioGroup(const std::string& heading, unsigned first,
                       std::initializer_list<const char*> labels) {
  // The buttons get consecutive ids, starting at first, in the order of the labels. Three labels
  // use first, first + 1 and first + 2, so those ids must be free in the dialog, and a label
  // inserted in the middle renumbers the ones after it.
  Parts buttons;
  unsigned button = first;
  for (const char* label : labels) {
    // Only the first button is passed true. It starts the group, so two groups in one dialog, such
    // as the output and the calculation of the first card, are chosen independently.
    buttons.push_back(Item(Radio(button, label, button == first), kAll));
    ++button;
  }
  return Framed(heading, buttons);
}

// Only the content of a notebook page, with no dialog or OK row of its own. It must be defined
// above kControlCards, which copies the text during static initialization in the order of
// definition. The two radio groups take three ids from kOutputSel and four from kCalcSel.
const std::string kCard1 = VBox(
    {Item(HBox({Item(Columns(
                         3,
                         Joined({Field("Reference temperature", id::kRefTemp, id::kRefTempUnit),
                                 Field("Reference density", id::kRefDensity, id::kRefDensityUnit),
                                 Field("Iterations in the temperature part", id::kItersInTempPart),
                                 Field("Iterations in the dynamic part", id::kItersInDynPart),
                                 Field("Time increment (s)", id::kTimeIncr),
                                 Field("Time span (min)", id::kTimeSpan),
                                 Field("Output interval (min)", id::kTimeInt),
                                 Field("Allowable error", id::kAllowableError)})),
                     kAll, 6),
                Item(VBox({Item(RadioGroup("Output", id::kOutputSel,
                                           {"Summary", "Standard", "Detailed"}),
                                kGrow, 3),
                           Item(RadioGroup("Calculation", id::kCalcSel,
                                           {"Network only", "Temperatures", "Dynamic part",
                                            "Quasi-steady state"}),
                                kGrow, 3)}),
                     kNone, 0)}),
          kGrow, 3),
     Item(Button(id::kCard1Defaults, "Defaults"), kAll, 6)});

// The second page, under the same rule of order as the first. Four of its nine fields have a unit
// label: the two temperatures, the temperature accuracy's companion limits being kept in the same
// grid, and the pressure drop.
const std::string kCard2 = VBox(
    {Item(
         HBox(
             {Item(Columns(
                       3,
                       Joined(
                           {Field("Starting temperature", id::kStartTemp, id::kStartTempUnit),
                            Field("Time span to quasi-steady state (min)", id::kTimeSpanToQuasi),
                            Field("Fume accuracy", id::kFumeAccuracy),
                            Field("Methane accuracy", id::kMethaneAccuracy),
                            Field("Temperature accuracy", id::kTempAccuracy, id::kTempAccuracyUnit),
                            Field("Pressure drop criterion", id::kPressureDropCriteria,
                                  id::kPressureDropUnit),
                            Field("Methane criterion (%)", id::kMethaneCriteria),
                            Field("Fume criterion (%)", id::kFumeCriteria),
                            Field("High temperature criterion", id::kHighTempCriteria,
                                  id::kHighTempUnit)})),
                   kAll, 6),
              Item(RadioGroup("Fan plot", id::kFanPlot, {"No fan plots", "Fan plots"}), kGrow, 3)}),
         kGrow, 3),
     Item(Button(id::kCard2Defaults, "Defaults"), kAll, 6)});

// Both cards are pages of one dialog, so a single OK or Cancel covers the two together. Their
// controls also share one set of ids, which is why each page has a defaults button with an id of
// its own.
const ComposedLayout kControlCards(
    IDD_SR_CONTROL_CARDS,
    Dialog(IDD_SR_CONTROL_CARDS, "Control Cards",
           VBox({Item(Notebook(0, {{"Control Card 1", kCard1}, {"Control Card 2", kCard2}}), kGrow,
                      6, 1),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The rock and the airway have separate grids inside their frames, so their columns are sized
// independently. Each of the six values has a unit label. The defaults button goes into the row
// with OK and Cancel.
const ComposedLayout kAvgValues(
    IDD_SR_AVG_VALUES,
    Dialog(
        IDD_SR_AVG_VALUES, "Average Values",
        VBox({Item(Framed("The rock",
                          {Item(Columns(3,
                                        Joined({Field("Thermal diffusivity", id::kThermalDiffRock,
                                                      id::kDiffusivityUnit),
                                                Field("Thermal conductivity", id::kThermalCondRock,
                                                      id::kConductivityUnit)})),
                                kNone, 0)}),
                   kGrow, 6),
              Item(Framed("The average airway",
                          {Item(Columns(3,
                                        Joined({Field("Friction factor", id::kFrictionFactor,
                                                      id::kFrictionFactorUnit),
                                                Field("Length", id::kLengthAirway, id::kLengthUnit),
                                                Field("Area", id::kAreaAirway, id::kAreaUnit),
                                                Field("Perimeter", id::kPerimeter,
                                                      id::kPerimeterUnit)})),
                                kNone, 0)}),
                   kGrow, 6),
              Item(Check(id::kUseAvgValues, "Use the average values"), kAll, 6),
              Item(OkCancelRow({Item(Button(id::kAvgDefaults, "Defaults"))}), kGrow, 6)})));

namespace tt = galv::time_table_ids;

// The list is changed through its three buttons and the dialog has just a Close button, so the
// layout offers no Cancel for changes already made. The stretch before Close pushes it to the
// right edge.
const ComposedLayout kTimeTable(
    IDD_SR_TIME_TABLE,
    Dialog(IDD_SR_TIME_TABLE, "Time Table",
           VBox({Item(Label(0, "Events, by their time (min):"), kAll, 6),
                 Item(HBox({Item(ListBox(tt::kList, 300, 220), kGrow, 3, 1),
                            Item(VBox({Item(Button(tt::kAdd, "Add..."), kGrow),
                                       Item(Button(tt::kEdit, "Edit..."), kGrow),
                                       Item(Button(tt::kDelete, "Delete"), kGrow)}),
                                 kNone, 0)}),
                      kGrow, 6, 1),
                 Item(HBox({Stretch(), Item(CloseButton(), kNone, 0)}), kGrow, 6)})));

// A cell of the value grid: the fan's edit and the source's edit (0: none), one shown at a time.
std::string ValueCell(unsigned fanEdit, unsigned sourceEdit) {
  // The fan's edit is present in each cell; the source's is added only for a nonzero id. Both go
  // in without a border, so that either one starts at the same place while the other is hidden.
  Parts edits = {Item(Text(fanEdit, 80), kNone, 0)};
  if (sourceEdit != 0) edits.push_back(Item(Text(sourceEdit, 80), kNone, 0));
  return HBox(edits);
}

// Fills a grid of five columns with five lines: labels, edits, a heading, labels, edits. That
// makes 25 cells, and each step below has to add exactly five of them or the later lines move out
// of their columns.
std::string ValueGrid() {
  Parts cells;
  // The ten column labels have consecutive ids: kLabel1 to kLabel1 + 4 here and kLabel1 + 5 to
  // kLabel1 + 9 in the fourth line. Their texts are empty because the grid serves both the fan and
  // the source.
  for (unsigned i = 0; i < 5; ++i) cells.push_back(Item(Label(tt::kLabel1 + i, "", 80)));
  // Pairs the fan's value i with the source's value i. Both sets are addressed by an offset from
  // their first id, so the ids in each set have to be consecutive.
  for (unsigned i = 0; i < 5; ++i)
    cells.push_back(Item(ValueCell(tt::kQF1 + i, tt::kFlowRate + i)));
  // The heading of the second half and its unit share the first cell of the third line.
  cells.push_back(Item(
      HBox({Item(Label(tt::kSecondLabel, "Pressure:")), Item(Label(tt::kSecondUnitLabel, "", 90))}),
      kNone, 0));
  // Fills up the heading's line: one cell above plus these four make five.
  for (int i = 0; i < 4; ++i) cells.push_back(Spacer(1));
  for (unsigned i = 0; i < 5; ++i) cells.push_back(Item(Label(tt::kLabel1 + 5 + i, "", 80)));
  // The source has fewer values than the fan in this line. Its sixth and seventh continue from
  // kFlowRate, the lead time stands in the last column under its own id, and 0 marks the two
  // columns between as fan only. For i = 2 the cell holds just the edit kPF1 + 2.
  const unsigned sources[] = {tt::kFlowRate + 5, tt::kFlowRate + 6, 0, 0, tt::kLeadTime};
  for (unsigned i = 0; i < 5; ++i) cells.push_back(Item(ValueCell(tt::kPF1 + i, sources[i])));
  return GappedColumns(5, cells);
}

// Holds the controls for the seven kinds of event at once, and the layout hides none of them.
// Captions that belong to particular kinds have ids, so the dialog can treat them together with
// their edits; the caption of the event time has id 0. The title and the labels around the
// resistance edit start empty.
const ComposedLayout kEditEvent(
    IDD_SR_EDIT_TIME_TABLE,
    Dialog(IDD_SR_EDIT_TIME_TABLE, "Event",
           VBox({Item(HBox({Item(RadioGroup("Event", tt::kEventType,
                                            {"Resistance change", "Fan characteristic",
                                             "Contamination", "Branch event", "Time increment",
                                             "Output interval", "Junction event"}),
                                 kGrow, 6),
                            Item(VBox({Item(HBox({Item(Label(0, "Event time (min):")),
                                                  Item(Text(tt::kEventTime, 70))}),
                                            kAll),
                                       Item(HBox({Item(Label(tt::kBranchLabel, "Branch ID:")),
                                                  Item(Text(tt::kBranchId, 70)),
                                                  Item(Label(tt::kRowLabel, "Row:")),
                                                  Item(Text(tt::kRow, 70))}),
                                            kAll),
                                       Item(HBox({Item(Label(tt::kTimeIncrementLabel,
                                                             "Time increment (s):")),
                                                  Item(Text(tt::kTimeIncrement, 70))}),
                                            kAll),
                                       Item(HBox({Item(Label(tt::kTimeIntervalLabel,
                                                             "Output interval (min):")),
                                                  Item(Text(tt::kTimeInterval, 70))}),
                                            kAll),
                                       Item(HBox({Item(Label(tt::kJunctionLabel, "Junction:")),
                                                  Item(Text(tt::kJunction, 70))}),
                                            kAll),
                                       Item(Label(tt::kTitle, "", 300), kAll),
                                       Item(HBox({Item(Label(tt::kValueLabel, "", 80)),
                                                  Item(Text(tt::kResistance, 90)),
                                                  Item(Label(tt::kUnitLabel, "", 90))}),
                                            kAll),
                                       Item(ValueGrid(), kAll)}),
                                 kGrow, 6, 1)}),
                      kGrow, 0, 1),
                 Item(OkCancelRow({}), kGrow, 6)})));

namespace fr = galv::fire_record_ids;

// A caption, a value and its unit label (label 0: none), as three cells of a grid.
Parts Shown(const std::string& caption, unsigned value, unsigned unit = 0) {
  // Has the same three-cell shape as Field, so the results can be joined in the same way, but with
  // a wider value and a narrower unit. The spacer again stands in for a missing unit.
  return {Item(Label(0, caption)), Item(Text(value, 150)),
          unit == 0 ? Spacer(1) : Item(Label(unit, "", 90))};
}

// The junctions are shown read-only because they say which branch the source is on; the
// description and the values below can be edited. Five of the eight fields have a unit label, and
// the other three name their unit in the caption.
const ComposedLayout kFireSource(
    IDD_SR_CONTAMINANTS,
    Dialog(IDD_SR_CONTAMINANTS, "Fire Source",
           VBox({Item(HBox({Item(Label(0, "From")), Item(ReadOnlyText(fr::kFrom, 70)),
                            Item(Label(0, "To")), Item(ReadOnlyText(fr::kTo, 70)),
                            Item(Label(0, "Description")), Item(Text(fr::kDescription, 200))}),
                      kAll, 6),
                 Item(Columns(
                          3,
                          Joined({Field("Flow rate", fr::kFlowRate, fr::kFlowRateUnit),
                                  Field("Concentration (%)", fr::kConcentration),
                                  Field("Heat transfer", fr::kHeatTransfer, fr::kHeatTransferUnit),
                                  Field("O2 concentration (%)", fr::kO2Concentration),
                                  Field("Contaminant production", fr::kContaminantProduction,
                                        fr::kContaminantProductionUnit),
                                  Field("Heat production", fr::kHeatProduction,
                                        fr::kHeatProductionUnit),
                                  Field("Reference quantity", fr::kReferenceQ, fr::kReferenceQUnit),
                                  Field("Lead time (min)", fr::kLeadTime)})),
                      kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The list takes the space above the buttons, and Refresh is handed to the OK and Cancel row as
// the dialog's own button.
const ComposedLayout kStatus(
    IDD_SORVA_STATUS,
    Dialog(IDD_SORVA_STATUS, "Fire Status",
           VBox({Item(ListBox(fr::kStatusList, 420, 160), kGrow, 6, 1),
                 Item(OkCancelRow({Item(Button(fr::kStatusButton, "Refresh"))}), kGrow, 6)})));

// A plain character array is filled before any static constructor runs, so it is ready for the
// dialog below. The stock name wxID_OK lets wxDialog close itself, and the default flag makes
// Enter press the button.
const char kOkButton[] =
    "<object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label><default>1</default></object>";

// Shows fixed text only. The long paragraph is given a width of 420, and the stretch puts the
// single button at the right.
const ComposedLayout kFireAbout(
    IDD_SORVA_ABOUT,
    Dialog(IDD_SORVA_ABOUT, "About the Fire Simulation",
           VBox({Item(Label(0, "Fire simulation"), kAll, 9),
                 Item(Label(0,
                            "The fire menu prepares a fire scenario on the model (its control "
                            "cards, average values, fire sources and time table of events), runs "
                            "the external fire simulation kernel on it, and reads the kernel's "
                            "listing back as fire results that the views show by time step.",
                            420),
                      kAll, 9),
                 Item(HBox({Stretch(), Item(kOkButton, kNone, 0)}), kGrow, 9)})));

// A result dialog: its values in a grid, and OK.
std::string ResultDialog(unsigned id, const std::string& title, const Parts& cells) {
  // Expects cells made by Shown, three for each value, so that they fit the three columns. The id
  // passed here must equal the one given to the ComposedLayout that stores the text.
  return Dialog(id, title,
                VBox({Item(Columns(3, cells), kAll, 9),
                      Item(HBox({Stretch(), Item(OkCancel(), kNone, 0)}), kGrow, 6)}));
}

// Six values give 18 cells. The position and the temperature have unit labels; the fume and
// methane shares have their percent sign in the caption.
const ComposedLayout kFumeFront(
    IDD_FUME_FRONT_DATA,
    ResultDialog(IDD_FUME_FRONT_DATA, "Fume Front",
                 Joined({Shown("Airway", fr::kFumeAirway), Shown("From junction", fr::kFumeFrom),
                         Shown("Position", fr::kFumePosition, fr::kFumePositionUnit),
                         Shown("Temperature", fr::kFumeTemperature, fr::kFumeTemperatureUnit),
                         Shown("Fume (%)", fr::kFume), Shown("Methane (%)", fr::kFumeMethane)})));

// After the airway come eight values at kHeatFirst to kHeatFirst + 7. The offset ties a caption to
// its control, so a line that is moved must keep its number. The unit labels have separate ids and
// cannot be found by the same offset.
const ComposedLayout kHeatContam(
    IDD_HEAT_CONTAM_DATA,
    ResultDialog(IDD_HEAT_CONTAM_DATA, "Heat and Contaminant Parameters",
                 Joined({Shown("Airway", fr::kHeatAirway),
                         Shown("Fixed flux", fr::kHeatFirst, fr::kHeatFluxUnit),
                         Shown("Fixed concentration (%)", fr::kHeatFirst + 1),
                         Shown("Fixed heat", fr::kHeatFirst + 2, fr::kHeatFixedHeatUnit),
                         Shown("O2-rich O2 (%)", fr::kHeatFirst + 3),
                         Shown("Fuel-rich fumes", fr::kHeatFirst + 4, fr::kHeatFuelRichFumesUnit),
                         Shown("Fuel-rich heat", fr::kHeatFirst + 5, fr::kHeatFuelRichHeatUnit),
                         Shown("Leading time", fr::kHeatFirst + 6),
                         Shown("Reference quantity", fr::kHeatFirst + 7, fr::kHeatRefQUnit)})));

// The temperature is the only one of the four values with a unit label, so the other three lines
// end in a spacer.
const ComposedLayout kJunctionCritical(
    IDD_JUNCTION_CRITICAL_DATA,
    ResultDialog(IDD_JUNCTION_CRITICAL_DATA, "Junction Critical Conditions",
                 Joined({Shown("Junction", fr::kJunction), Shown("Methane (%)", fr::kJunctionCH4),
                         Shown("Fumes (%)", fr::kJunctionFumes),
                         Shown("Temperature", fr::kJunctionTemperature,
                               fr::kJunctionTemperatureUnit)})));

// Seven values give 21 cells. The last two, temperature and headloss, have unit labels that start
// out empty.
const ComposedLayout kBranchCritical(
    IDD_BRANCH_CRITICAL_DATA,
    ResultDialog(IDD_BRANCH_CRITICAL_DATA, "Branch Critical Conditions",
                 Joined({Shown("Airway", fr::kBranchAirway), Shown("From", fr::kBranchFrom),
                         Shown("To", fr::kBranchTo), Shown("Methane (%)", fr::kBranchCH4),
                         Shown("Fumes (%)", fr::kBranchFumes),
                         Shown("Temperature", fr::kBranchTemperature, fr::kBranchTemperatureUnit),
                         Shown("Headloss", fr::kBranchHeadloss, fr::kBranchHeadlossUnit)})));

}  // namespace
}  // namespace galvres
