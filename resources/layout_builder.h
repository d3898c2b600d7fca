#pragma once
// How the data files write the layouts of dialogs: the XRC text of a dialog composed from small
// parts, so that a layout reads as the dialog looks and shared parts are written once.
//
//     const ComposedLayout kTitle(IDD_TEMPLATE_TITLE,
//         Dialog(295, "New Template", VBox({
//             Item(HBox({Item(Label(0, "Name")), Item(Text(355, 200), kGrow)})),
//             Item(OkCancel(), kRight)})));
//
// Controls are named c<id> (the window id of the control id, windowkit/wx_ids.h); an id of 0
// leaves a label unnamed. Texts are escaped for XML; "&" in a label marks its mnemonic.
#include <initializer_list>
#include <string>
#include <vector>

namespace galvres::xrc {

// Sizer item flags.
inline constexpr const char* kNone = "";
inline constexpr const char* kAll = "wxALL";
inline constexpr const char* kGrow = "wxALL|wxEXPAND";
inline constexpr const char* kRight = "wxALL|wxALIGN_RIGHT";
inline constexpr const char* kMiddle = "wxALL|wxALIGN_CENTER_VERTICAL";
inline constexpr const char* kLeftGap = "wxLEFT|wxALIGN_CENTER_VERTICAL";
inline constexpr const char* kCentred = "wxALIGN_CENTER_VERTICAL";

using Parts = std::vector<std::string>;

// A dialog with its title and its top sizer; a resizable one has a border to drag.
std::string Dialog(unsigned id, const std::string& title, const std::string& sizer,
                   bool resizable = false);
// A form: a panel (for a view's window) with its top sizer.
std::string Form(unsigned id, const std::string& sizer);
// Sizers: boxes, a group of items under a heading, a grid of columns (growable: the column that
// takes the extra width, -1 none).
std::string VBox(const Parts& items);
std::string HBox(const Parts& items);
std::string Framed(const std::string& label, const Parts& items, bool vertical = true);
std::string Columns(int count, const Parts& items, int growable = -1);
// The same with gaps between the cells (for items without borders of their own) and any number
// of growable columns ("1,3"; "" none).
std::string GappedColumns(int count, const Parts& items, const std::string& growable = "",
                          int hgap = 6, int vgap = 4);
// Tabbed pages, each a heading and the sizer of its page.
struct Page {
  std::string label;
  std::string sizer;
};
std::string Notebook(unsigned id, const std::vector<Page>& pages);
// A sizer item around an object (a control or a sizer); a spacer is its own item and is
// answered as it is.
std::string Item(const std::string& object, const char* flags = kMiddle, int border = 3,
                 int proportion = 0);
// An empty place in a sizer, and one that takes the spare room.
std::string Spacer(int width, int height = 1);
std::string Stretch();

// Controls.
// A static text; one of a width (above 0) breaks its text into lines of that width.
std::string Label(unsigned id, const std::string& text, int width = -1);
std::string Text(unsigned id, int width = 80, const char* style = "");
std::string ReadOnlyText(unsigned id, int width = 80);
std::string MultiLineText(unsigned id, int width, int height, bool readOnly = false,
                          const std::string& value = "");
std::string Check(unsigned id, const std::string& label);
std::string Choice(unsigned id, int width = 120, const Parts& entries = {});
// A list of single choice, of those items.
std::string ListBox(unsigned id, int width, int height, const Parts& entries = {},
                    const char* style = "wxLB_SINGLE");
// A framed group of radio buttons, one per entry, in one column.
std::string RadioBox(unsigned id, const std::string& label, const Parts& entries);
// A list of rows with columns the dialog adds.
std::string DataViewList(unsigned id, int width, int height);
std::string Button(unsigned id, const std::string& label);
// A radio button; first starts its group.
std::string Radio(unsigned id, const std::string& label, bool first);
// A plain panel the dialog draws on.
std::string Canvas(unsigned id, int width, int height);
// A place a control of the dialog's own takes over (a grid).
std::string Placeholder(unsigned id, int width, int height);
// OK (the default button) and Cancel, in the order of the platform.
std::string OkCancel();
// A row of the dialog's own parts at the left and OK and Cancel at the right.
std::string OkCancelRow(Parts left);
// The Cancel button of a dialog that has nothing to cancel (a modeless list).
std::string CloseButton();
// A control that starts hidden (the dialog shows it when it applies).
std::string Hidden(const std::string& control);

// A layout whose text is composed when the module loads.
class ComposedLayout {
 public:
  ComposedLayout(unsigned id, std::string xrc);

 private:
  std::string xrc_;
};

}  // namespace galvres::xrc
