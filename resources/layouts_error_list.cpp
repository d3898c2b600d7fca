// Layout of the execution error list (modeless): how many errors, their texts, and the button
// that shows the branch of the selected one.
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace xrc;

constexpr unsigned kErrorListId = 138;

const ComposedLayout kErrorList(
    kErrorListId,
    Dialog(kErrorListId, "Execution Errors",
           VBox({Item(HBox({Item(Label(0, "Errors:"), "wxRIGHT|wxALIGN_CENTER_VERTICAL", 6),
                            Item(Label(1058, "0"), kCentred, 0)}),
                      "wxLEFT|wxRIGHT|wxTOP", 12),
                 Item(ListBox(1059, 640, 200, {}, "wxLB_SINGLE|wxLB_HSCROLL"), kGrow, 12, 1),
                 Item(HBox({Item(Button(1584, "&Select Branch"), "wxRIGHT", 8),
                            Item(CloseButton(), kNone, 0)}),
                      "wxLEFT|wxRIGHT|wxBOTTOM|wxALIGN_RIGHT", 12)}),
           true));

}  // namespace
}  // namespace galvres
