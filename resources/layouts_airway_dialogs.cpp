// Layouts of the branch data dialog (178) and the template data dialog (1982). The two share
// their parts; the template dialog adds an apply box to each value it can apply and lacks the
// branch's junctions, shock loss and hand-over buttons.
#include "dialogs/airway_dialog_ids.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::airway_ids;

// Widths shared by both columns' grids. Many unit labels and some captions start with an empty
// text, so a fixed width holds their column open until the dialog gives them one.
constexpr int kEdit = 90;
constexpr int kUnit = 120;
constexpr int kCaption = 110;

// Which dialog a part is for.
enum class Kind { kBranch, kTemplate };

// An apply box of the template dialog (an empty cell in the branch dialog).
std::string Apply(Kind kind, unsigned box) {
  // A box id of 0 gives a spacer in the template dialog too, for rows that have no box or get
  // theirs later. A cell is returned in either case, because the grids fill by position: one
  // missing cell would move everything after it one column to the left.
  return kind == Kind::kTemplate && box != 0 ? Item(Check(box, "")) : Spacer(1);
}

// Several controls sharing one place (one is shown at a time).
std::string Alternatives(const Parts& controls) {
  Parts items;
  // No border, so that the alternatives begin at the same spot once the others are hidden. Nothing
  // in this string hides a control, so choosing the visible one is left to the dialog.
  for (const std::string& control : controls) items.push_back(Item(control, kNone, 0));
  return HBox(items);
}

// Builds one line of a four-column grid: caption, edit, unit, apply box. A caller with nothing for
// a column passes Spacer(1), and applyBox 0 leaves the last cell empty, so the result has four
// cells for either kind.
Parts Row(Kind kind, const std::string& caption, const std::string& edit, const std::string& unit,
          unsigned applyBox) {
  return {Item(caption), Item(edit), Item(unit), Apply(kind, applyBox)};
}

// Flattens rows into the single cell list that Columns takes, keeping their order. Cell c of row r
// lands at index 4 * r + c, which Profile relies on when it replaces single cells.
Parts Joined(std::initializer_list<Parts> parts) {
  Parts all;
  for (const Parts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// ---- the left column ---------------------------------------------------------------------------

std::string Identity(Kind kind) {
  // The lines stack from top to bottom. The first and the last depend on the kind, while the grid
  // between them is common to both dialogs.
  Parts rows;
  if (kind == Kind::kBranch) {
    rows.push_back(
        Item(HBox({Item(Label(id::kLabelFrom, "From")), Item(Text(id::kFrom, 70)),
                   Item(Label(id::kLabelTo, "To")), Item(Text(id::kTo, 70)),
                   Item(Button(id::kReverse, "Reverse")),
                   Item(Label(id::kLabelBranchId, "Branch ID")), Item(Text(id::kBranchId, 60))}),
             kNone, 0));
  } else {
    rows.push_back(Item(HBox({Item(Label(0, "Template name"), kMiddle),
                              Item(Text(id::kTemplateName, 250), kMiddle)}),
                        kNone, 0));
  }
  // No value here has a unit, but the third column is still filled with spacers so that the apply
  // boxes stay in the fourth. Group puts two choices, number and name, into one cell, so the
  // single box 1973 stands for both.
  rows.push_back(Item(
      Columns(
          4,
          Joined({Row(kind, Label(0, "Description"), Text(id::kDescription, 250), Spacer(1), 1974),
                  Row(kind, Label(0, "Group"),
                      HBox({Item(Choice(id::kGroupNumber, 60), kNone, 0),
                            Item(Choice(id::kGroupName, 185), kLeftGap, 5)}),
                      Spacer(1), 1973),
                  Row(kind, Label(0, "Branch code"), Choice(id::kBranchCode, 250), Spacer(1), 1969),
                  Row(kind, Label(0, "Symbol"), Choice(id::kSymbol, 250), Spacer(1), 1970)})),
      kNone, 0));
  // The template's line replaces the atmosphere check. "Excluded" has an apply box there but no
  // control for a value, while the display check has both a control and its own box.
  if (kind == Kind::kBranch)
    rows.push_back(Item(Check(id::kInAtmosphere, "One end opens to the atmosphere"), kAll));
  else
    rows.push_back(
        Item(HBox({Item(Check(id::kDisplayParameter, "Display the parameter")), Apply(kind, 1971),
                   Item(Spacer(20)), Item(Label(0, "Excluded")), Apply(kind, 1972)}),
             kNone, 0));
  return VBox(rows);
}

std::string Resistance(Kind kind) {
  // The edits that can stand in the value cell, one per way of giving the resistance. The pressure
  // drop is offered for a branch only, which leaves four edits there and three in the template,
  // the same number as the apply boxes 1994 to 1996 below.
  Parts values{Text(id::kResistance, kEdit)};
  if (kind == Kind::kBranch) values.push_back(Text(id::kPressureDrop, kEdit));
  values.push_back(Text(id::kKFactor, kEdit));
  values.push_back(Text(id::kRPerL, kEdit));
  // Two buttons with the same text but different ids share one place, one for the K factor and one
  // for the resistance per length, so the dialog has to show the one that belongs to the visible
  // edit.
  const std::string library = Alternatives(
      {Button(id::kSelectKFactor, "Library..."), Button(id::kSelectRPerL, "Library...")});
  // The second line is written out cell by cell instead of through Row, because its last cell
  // holds three alternative boxes and Row accepts a single box id. It must still supply exactly
  // four cells.
  Parts rows = Joined(
      {Row(kind, Label(0, "Type"), Choice(id::kType, 210), Spacer(1), 1976),
       {Item(Label(id::kTypeCaption, "Resistance", kCaption)), Item(Alternatives(values)),
        Item(HBox({Item(Label(id::kTypeUnit, "", kUnit), kMiddle, 0), Item(library, kNone, 0)})),
        Item(kind == Kind::kTemplate
                 ? Alternatives({Check(1994, ""), Check(1995, ""), Check(1996, "")})
                 : Spacer(1))}});
  // The branch's extra line goes in before the length lines are appended, so it appears directly
  // under the resistance value. Its box id is 0, since the template has no such line. The list
  // copies the old rows before the assignment replaces them.
  if (kind == Kind::kBranch)
    rows = Joined(
        {rows, Row(kind, Label(id::kSecondCaption, "", kCaption),
                   Alternatives({Text(id::kQuantity, kEdit), Text(id::kEquivalentLength, kEdit)}),
                   Label(id::kSecondUnit, "", kUnit), 0)});
  // These two lines end the grid, which then has five lines (20 cells) for a branch and four (16
  // cells) for a template.
  rows = Joined({rows,
                 Row(kind, Label(0, "Length"), Text(id::kLength, kEdit),
                     Label(id::kLengthUnit, "(m)", kUnit), 1968),
                 Row(kind, Spacer(1), Check(id::kAutoLength, "Auto length"), Spacer(1), 1960)});
  return Framed("Resistance", {Item(Columns(4, rows), kNone, 0)});
}

// Takes no kind because only the branch dialog calls it. The unit label starts empty, with a width
// of its own.
std::string ShockLoss() {
  return Framed("Shock loss",
                {Item(HBox({Item(Check(id::kShockResistanceEntry, "Shock resistance")),
                            Item(Text(id::kShockResistance, kEdit)),
                            Item(Label(id::kShockResistanceUnit, "", 80)),
                            Item(Button(id::kShockLoss, "Shock Loss..."))}),
                      kNone, 0)});
}

std::string Notes(Kind kind) {
  // One edit serves whichever note the selector names. That is why the template adds four
  // alternative boxes, 1983 to 1986, in one place beside it instead of a box per line.
  Parts items{Item(Choice(id::kNoteSelector, 100)), Item(Text(id::kNote, 280), kGrow, 3, 1)};
  if (kind == Kind::kTemplate)
    items.push_back(
        Item(Alternatives({Check(1983, ""), Check(1984, ""), Check(1985, ""), Check(1986, "")})));
  return Framed("Notes", {Item(HBox(items), kGrow, 0)});
}

// ---- the right column --------------------------------------------------------------------------

std::string Profile(Kind kind) {
  // The order of these rows matters: the code below replaces cells by index. The width and height
  // rows pass box id 0, which leaves a spacer in their fourth cell to be exchanged in the template
  // dialog.
  const Parts rows = Joined(
      {Row(kind, Label(0, "Profile"), Choice(id::kProfile, 130), Spacer(1), 1961),
       Row(kind, Label(id::kDimensionCaption1, "Width", kCaption),
           Alternatives({Text(id::kWidth, kEdit), Text(id::kDiameter, kEdit)}),
           Label(id::kDimensionUnit1, "(m)", 50), 0),
       Row(kind, Label(1935, "Height", kCaption),
           Alternatives({Text(id::kRectangleHeight, kEdit), Text(id::kArchHeight, kEdit),
                         Text(id::kInvertHeight, kEdit)}),
           Label(1939, "(m)", 50), 0),
       Row(kind, Label(1936, "", kCaption), Text(id::kRibHeight, kEdit), Label(1940, "", 50), 1964),
       Row(kind, Label(1937, "", kCaption), Text(id::kArchFactor, kEdit), Label(1941, "", 50),
           1965),
       Row(kind, Spacer(1), Check(id::kAutoRibHeight, "Auto rib height"), Spacer(1), 1958)});
  // The apply boxes of the first two dimensions follow their shown edit.
  Parts dimensions = rows;
  // Row 1 (width) fills cells 4 to 7 and row 2 (height) cells 8 to 11, so 7 and 11 are their apply
  // cells. A row inserted above them, or a cell added to Row, shifts these numbers and would
  // overwrite an edit or a caption instead.
  if (kind == Kind::kTemplate) {
    dimensions[7] = Item(Alternatives({Check(1987, ""), Check(1988, "")}));
    dimensions[11] = Item(Alternatives({Check(1989, ""), Check(1990, "")}));
  }
  // The picture stands to the right of the grid. The text for conflicts lies below both, outside
  // the horizontal box, so it can use the full width of the frame.
  return Framed("Airway profile", {Item(HBox({Item(Columns(4, dimensions), kNone, 0),
                                              Item(Canvas(id::kPicture, 150, 150), kAll, 3)}),
                                        kNone, 0),
                                   Item(MultiLineText(id::kConflict, 300, 48, true), kGrow, 3)});
}

std::string CrossSection(Kind kind) {
  // The automatic area check stands in the edit column above the area it concerns, with no
  // caption. The parallel factor has no unit, so a spacer takes that cell.
  const Parts rows = Joined(
      {Row(kind, Spacer(1), Check(id::kAutoArea, "Auto area"), Spacer(1), 1959),
       Row(kind, Label(0, "Area"), Text(id::kArea, kEdit), Label(id::kAreaUnit, "", 50), 1966),
       Row(kind, Label(0, "Perimeter"), Text(id::kPerimeter, kEdit),
           Label(id::kDimensionLengthUnit, "", 50), 1967),
       Row(kind, Label(0, "Parallel factor"), Text(id::kParallelFactor, kEdit), Spacer(1), 1978)});
  return Framed("Cross-section", {Item(Columns(4, rows), kNone, 0)});
}

std::string Fire(Kind kind) {
  // The apply box ids do not follow the order of the lines: the temperature in the third line has
  // 2001, while the two CH4 lines after it have 1999 and 2000. Moving a line must take its id
  // along.
  const Parts rows =
      Joined({Row(kind, Label(0, "Rock conductivity"), Text(id::kConductivity, kEdit),
                  Label(id::kConductivityUnit, "", kUnit), 1997),
              Row(kind, Label(0, "Rock diffusivity"), Text(id::kDiffusivity, kEdit),
                  Label(id::kDiffusivityUnit, "", kUnit), 1998),
              Row(kind, Label(0, "Avg rock temperature"), Text(id::kAvgRockTemperature, kEdit),
                  Label(id::kTemperatureUnit, "", kUnit), 2001),
              Row(kind, Label(0, "CH4 emission rate"), Text(id::kCh4EmissionRate, kEdit),
                  Label(id::kCh4RateUnit, "", kUnit), 1999),
              Row(kind, Label(0, "CH4 per unit area"), Text(id::kCh4EmissionPerArea, kEdit),
                  Label(id::kCh4PerAreaUnit, "", kUnit), 2000)});
  return Framed("Fire simulation", {Item(Columns(4, rows), kNone, 0)});
}

// ---- the dialogs -------------------------------------------------------------------------------

std::string AirwayDialog(Kind kind) {
  // Parts appear in the order they are pushed, so the branch's shock loss has to be added between
  // the resistance and the notes.
  Parts left{Item(Identity(kind), kGrow), Item(Resistance(kind), kGrow)};
  if (kind == Kind::kBranch) left.push_back(Item(ShockLoss(), kGrow));
  left.push_back(Item(Notes(kind), kGrow));
  const Parts right{Item(Profile(kind), kGrow), Item(CrossSection(kind), kGrow),
                    Item(Fire(kind), kGrow)};
  Parts buttons;
  // The dialog's own items for the button row. In the template dialog the first is a label, which
  // explains the two buttons after it and the unnamed apply boxes above.
  if (kind == Kind::kBranch) {
    buttons = {Item(Button(id::kMakeTemplate, "Make Template...")),
               Item(Button(id::kApplyTemplate, "Apply Template...")),
               Item(Button(id::kFanOrFixedQ, "Fan / Fixed Q...")),
               Item(Button(id::kContaminant, "Contaminant..."))};
  } else {
    buttons = {Item(Label(0, "The template applies the ticked values:")),
               Item(Button(id::kApplyAll, "Apply All")),
               Item(Button(id::kApplyNone, "Apply None"))};
  }
  // The same id names the dialog in its text and, below, the entry it is stored under. The two
  // have to agree for each kind.
  const unsigned layout = kind == Kind::kBranch ? IDD_BRANCH_DATA : IDD_TEMPLATE_DATA;
  return Dialog(
      layout, kind == Kind::kBranch ? "Branch Data" : "Template Data",
      VBox({Item(HBox({Item(VBox(left), kGrow, 4), Item(VBox(right), kGrow, 4)}), kGrow, 4),
            Item(OkCancelRow(buttons), kGrow, 6)}));
}

// Nothing else here refers to these two objects; they exist for what their constructors do with
// the id and the text. Both texts are composed during static initialization, so the functions
// above must not depend on anything the running program sets up.
const ComposedLayout kBranch(IDD_BRANCH_DATA, AirwayDialog(Kind::kBranch));
const ComposedLayout kTemplate(IDD_TEMPLATE_DATA, AirwayDialog(Kind::kTemplate));

}  // namespace
}  // namespace galvres
