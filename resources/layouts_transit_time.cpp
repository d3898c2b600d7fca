// Layouts of the transit-time dialogs: the sequence with its results grid and total, the
// library of stored sequences, and the list of junctions that do not exist.
#include "dialogs/transit_time_ids.h"
#include "network/transit_time_dialog_data.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::transit_ids;

// A dialog that only reports: its OK closes it.
std::string OkOnly() {
  // The fragment has no sizeritem around it, so it can't stand alone in a sizer; the caller wraps
  // it in Item, as kJunctionsNotFound does. The wxStdDialogButtonSizer handler expects each button
  // inside an object of class button. The default flag lets Enter press OK.
  return "<object class=\"wxStdDialogButtonSizer\">"
         "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_OK\">"
         "<label>OK</label><default>1</default></object></object></object>";
}

// The six items of the first block fill three columns row by row, as label, field and button, so
// an item added or removed shifts the ones after it. Labels with id 0 are fixed text, while
// kTotalTime has an id because it starts empty and is filled later. The access keys J, A, O, S and
// E are all different; a new control needs another letter.
const ComposedLayout kTransitTime(
    IDD_TRANSIT_TIME,
    Dialog(IDD_TRANSIT_TIME, "Transit Time",
           VBox({Item(GappedColumns(3,
                                    {Item(Label(0, "&Junctions:"), kCentred, 0),
                                     Item(Text(id::kSequence, 300), "wxEXPAND", 0),
                                     Item(Button(id::kCalculate, "C&alculate"), "wxEXPAND", 0),
                                     Item(Label(0, "C&omment:"), kCentred, 0),
                                     Item(Text(id::kComment, 300), "wxEXPAND", 0),
                                     Item(Button(id::kSequenceLists, "&Sequence Lists..."),
                                          "wxEXPAND", 0)},
                                    "1"),
                      kGrow, 8),
                 Item(Label(0,
                            "Junction numbers separated by commas, in the direction of the air."),
                      "wxLEFT|wxRIGHT", 8),
                 Item(Placeholder(id::kResultsGrid, 412, 210), kGrow, 8, 1),
                 Item(HBox({Item(Label(0, "Total transit time (h:m:s):"), kCentred, 0),
                            Item(Label(id::kTotalTime, "", 120), "wxLEFT|wxALIGN_CENTER_VERTICAL",
                                 6)}),
                      "wxLEFT|wxRIGHT", 8),
                 Item(Check(id::kEntryMode, "Transit-time &entry mode"), kAll, 8),
                 Item(OkCancelRow({}), kGrow, 8)}),
           true));

// The Spacer fills the sixth cell, as the comment row has no button; without it the second row
// would be one cell short. The fields reuse the ids kSequence and kComment from kTransitTime, so
// look them up within their own dialog.
const ComposedLayout kSequenceLists(
    IDD_SEQUENCE_LISTS,
    Dialog(IDD_SEQUENCE_LISTS, "Sequence Lists",
           VBox({Item(Label(0, "Stored sequences:"), "wxLEFT|wxRIGHT|wxTOP", 8),
                 Item(HBox({Item(ListBox(id::kLibrary, 340, 160), kGrow, 0, 1),
                            Item(VBox({Item(Button(id::kTakeOver, "&Take Over"), kGrow),
                                       Item(Button(id::kDelete, "&Delete"), kGrow)}),
                                 kNone, 0)}),
                      kGrow, 8, 1),
                 Item(GappedColumns(3,
                                    {Item(Label(0, "&Junctions:"), kCentred, 0),
                                     Item(Text(id::kSequence, 260), "wxEXPAND", 0),
                                     Item(Button(id::kAdd, "&Add"), "wxEXPAND", 0),
                                     Item(Label(0, "C&omment:"), kCentred, 0),
                                     Item(Text(id::kComment, 260), "wxEXPAND", 0), Spacer(1)},
                                    "1"),
                      kGrow, 8),
                 Item(OkCancelRow({}), kGrow, 8)})));

// The read-only field is given just an id and a width, so the junction list has to be filled in
// before the dialog is shown.
const ComposedLayout kJunctionsNotFound(
    IDD_JUNCTIONS_NOT_FOUND,
    Dialog(IDD_JUNCTIONS_NOT_FOUND, "Junctions Not Found",
           VBox({Item(Label(0, "These junctions do not exist in the model:"), kAll, 8),
                 Item(ReadOnlyText(id::kMissingJunctions, 300), kGrow, 8),
                 Item(OkOnly(), "wxALL|wxALIGN_RIGHT", 8)})));

}  // namespace
}  // namespace galvres
