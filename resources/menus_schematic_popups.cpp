// The schematic's menus of a junction and of a label under the pointer (the branch's menu is
// shared with the three-dimensional view, menus_drawings.cpp).
#include "resources/menu_popups.h"

namespace galvres {
namespace {

const MenuTable kJunctionPopup(
    IDR_JUNCTION_POPUP,
    {Popup("Junction", {Item(ID_EDIT_JUNCTION, "&Edit Junction..."),
                        Item(ID_TOGGLE_JUNCTION_VISIBLE, "&Show or Hide Number"), Separator(),
                        Item(ID_DELETE_JUNCTIONS, "&Delete Junction"), Separator(),
                        Item(ID_JUNCTION_CRITICAL_CONDITIONS, "C&ritical Conditions...")})});

const MenuTable kLabelPopup(IDR_LABEL_POPUP,
                            {Popup("Label", {Item(ID_EDIT_LABEL, "&Edit Label..."),
                                             Item(ID_CURRENT_LABEL_FONT, "&Font..."),
                                             Item(ID_DELETE_LABEL, "&Delete Label")})});

}  // namespace
}  // namespace galvres
