/*
 * Builds the XRC text of dialogs and forms from the inside out, each call returning a string that
 * the enclosing call embeds. Controls and sizers come back as bare objects, Item wraps them for a
 * sizer, the boxes and grids join such items, and Dialog or Form adds the document around the top
 * sizer. Labels, titles, entries and values are escaped on the way in, while fragments, flags and
 * styles are inserted as given, so they must already be valid XRC. ComposedLayout then holds the
 * finished text and hands it to LayoutEntry.
 */
#include "resources/layout_builder.h"

#include "resources/menu_builder.h"

namespace galvres::xrc {

namespace {

// Works in a single pass, so the ampersand of an inserted entity is not escaped again. Text that
// already contains entities would be escaped twice, so callers pass plain text. UTF-8 bytes go
// through unchanged.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The leading space lets the result follow the class attribute directly: 1269 adds the name c1269,
// and 0 adds nothing, leaving the object without a name to look it up by.
std::string Name(unsigned id) {
  return id == 0 ? std::string() : " name=\"c" + std::to_string(id) + "\"";
}

std::string Joined(const Parts& items) {
  std::string out;
  for (const std::string& item : items) out += item;
  return out;
}

// The items must be sizer items or spacers, since a sizer in XRC does not take a bare control as
// its child.
std::string Box(const char* orient, const Parts& items) {
  return std::string("<object class=\"wxBoxSizer\"><orient>") + orient + "</orient>" +
         Joined(items) + "</object>";
}

std::string Size(int width, int height) {
  return "<size>" + std::to_string(width) + "," + std::to_string(height) + "</size>";
}

// A height of -1 leaves the control its default height, so 355 gives "355,-1". A negative width
// writes no size at all, but 0 is still written.
std::string WidthOnly(int width) { return width < 0 ? std::string() : Size(width, -1); }

}  // namespace

// The name is the bare id, without the "c" that controls get, so 295 is named "295". The sizer
// must be a single bare sizer, not wrapped by Item.
std::string Dialog(unsigned id, const std::string& title, const std::string& sizer,
                   bool resizable) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">"
         "<object class=\"wxDialog\" name=\"" +
         std::to_string(id) + "\"><title>" + Escaped(title) +
         "</title><style>wxDEFAULT_DIALOG_STYLE" + (resizable ? "|wxRESIZE_BORDER" : "") +
         "</style>" + sizer + "</object></resource>";
}

std::string Form(unsigned id, const std::string& sizer) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">"
         "<object class=\"wxPanel\" name=\"" +
         std::to_string(id) + "\"><style>wxTAB_TRAVERSAL</style>" + sizer + "</object></resource>";
}

std::string VBox(const Parts& items) { return Box("wxVERTICAL", items); }

std::string HBox(const Parts& items) { return Box("wxHORIZONTAL", items); }

std::string Framed(const std::string& label, const Parts& items, bool vertical) {
  // A bold heading over the items, indented below it. (A box with a frame keeps, on GTK, the
  // width it was first given: it would never let a dialog shrink to what it shows.)
  const std::string heading = "<object class=\"wxStaticText\"><label>" + Escaped(label) +
                              "</label><font><weight>bold</weight></font></object>";
  // The body starts 12 in from the left and the heading 3, which makes the indent 9. wxEXPAND
  // gives the body the full width of the outer vertical box.
  const std::string body = Box(vertical ? "wxVERTICAL" : "wxHORIZONTAL", items);
  return Box("wxVERTICAL", {Item(heading, "wxTOP|wxLEFT", 3), Item(body, "wxLEFT|wxEXPAND", 12)});
}

// Cells fill row by row in the order of the items, so a cell left empty needs a Spacer to keep
// later ones in their columns. Column indexes start at 0, which is why 0 counts as growable and a
// negative number means none.
std::string Columns(int count, const Parts& items, int growable) {
  std::string out = "<object class=\"wxFlexGridSizer\"><cols>" + std::to_string(count) +
                    "</cols><vgap>0</vgap><hgap>0</hgap>";
  if (growable >= 0) out += "<growablecols>" + std::to_string(growable) + "</growablecols>";
  return out + Joined(items) + "</object>";
}

std::string GappedColumns(int count, const Parts& items, const std::string& growable, int hgap,
                          int vgap) {
  std::string out = "<object class=\"wxFlexGridSizer\"><cols>" + std::to_string(count) +
                    "</cols><vgap>" + std::to_string(vgap) + "</vgap><hgap>" +
                    std::to_string(hgap) + "</hgap>";
  // The list is written as given, with indexes from 0: "1,3" lets the second and fourth columns
  // grow.
  if (!growable.empty()) out += "<growablecols>" + growable + "</growablecols>";
  return out + Joined(items) + "</object>";
}

std::string Notebook(unsigned id, const std::vector<Page>& pages) {
  std::string out = "<object class=\"wxNotebook\"" + Name(id) + ">";
  // A notebook page has to be a window, so each page's sizer is put inside a panel of its own;
  // wxTAB_TRAVERSAL lets the Tab key move among its controls.
  for (const Page& page : pages)
    out += "<object class=\"notebookpage\"><label>" + Escaped(page.label) +
           "</label><object class=\"wxPanel\"><style>wxTAB_TRAVERSAL</style>" + page.sizer +
           "</object></object>";
  return out + "</object>";
}

std::string Item(const std::string& object, const char* flags, int border, int proportion) {
  // XRC takes a spacer directly as a sizer's child, so it is not wrapped, and the flags, border
  // and proportion given with it are dropped. The match is at position 0 only, so a box that
  // merely contains a spacer is still wrapped.
  if (object.rfind("<object class=\"spacer\"", 0) == 0) return object;
  std::string out = "<object class=\"sizeritem\">";
  if (*flags != '\0') out += std::string("<flag>") + flags + "</flag>";
  if (border > 0) out += "<border>" + std::to_string(border) + "</border>";
  if (proportion > 0) out += "<option>" + std::to_string(proportion) + "</option>";
  return out + object + "</object>";
}

std::string Spacer(int width, int height) {
  return "<object class=\"spacer\">" + Size(width, height) + "</object>";
}

// The option of 1 claims the spare room along the direction of the box; two of these in one box
// share it equally.
std::string Stretch() {
  return "<object class=\"spacer\"><option>1</option>" + Size(0, 0) + "</object>";
}

// A width of 200 writes both the size "200,-1" and a wrap of 200; the default of -1 writes
// neither, and the label takes the size of its text.
std::string Label(unsigned id, const std::string& text, int width) {
  // A label of a given width breaks its text into lines of that width: cut to its width, it
  // would show only the start of the text.
  const std::string wrap = width > 0 ? "<wrap>" + std::to_string(width) + "</wrap>" : "";
  return "<object class=\"wxStaticText\"" + Name(id) + "><label>" + Escaped(text) + "</label>" +
         WidthOnly(width) + wrap + "</object>";
}

std::string Text(unsigned id, int width, const char* style) {
  std::string out = "<object class=\"wxTextCtrl\"" + Name(id) + ">" + WidthOnly(width);
  if (*style != '\0') out += std::string("<style>") + style + "</style>";
  return out + "</object>";
}

std::string ReadOnlyText(unsigned id, int width) { return Text(id, width, "wxTE_READONLY"); }

std::string MultiLineText(unsigned id, int width, int height, bool readOnly,
                          const std::string& value) {
  return "<object class=\"wxTextCtrl\"" + Name(id) + ">" + Size(width, height) +
         "<style>wxTE_MULTILINE|wxTE_WORDWRAP" + (readOnly ? "|wxTE_READONLY" : "") +
         "</style><value>" + Escaped(value) + "</value></object>";
}

std::string Check(unsigned id, const std::string& label) {
  return "<object class=\"wxCheckBox\"" + Name(id) + "><label>" + Escaped(label) +
         "</label></object>";
}

// With no entries the content element is left out and the control starts empty. Otherwise the
// order of the entries sets their indexes, from 0.
std::string Choice(unsigned id, int width, const Parts& entries) {
  std::string out = "<object class=\"wxChoice\"" + Name(id) + ">" + WidthOnly(width);
  if (!entries.empty()) {
    out += "<content>";
    for (const std::string& entry : entries) out += "<item>" + Escaped(entry) + "</item>";
    out += "</content>";
  }
  return out + "</object>";
}

// The style replaces the default wxLB_SINGLE rather than adding to it.
std::string ListBox(unsigned id, int width, int height, const Parts& entries, const char* style) {
  std::string out = "<object class=\"wxListBox\"" + Name(id) + ">" + Size(width, height) +
                    "<style>" + style + "</style>";
  if (!entries.empty()) {
    out += "<content>";
    for (const std::string& entry : entries) out += "<item>" + Escaped(entry) + "</item>";
    out += "</content>";
  }
  return out + "</object>";
}

// With wxRA_SPECIFY_COLS the dimension counts columns, so 1 stacks the buttons in one column. The
// order of the entries sets the selection index, from 0.
std::string RadioBox(unsigned id, const std::string& label, const Parts& entries) {
  std::string out =
      "<object class=\"wxRadioBox\"" + Name(id) + "><label>" + Escaped(label) + "</label><content>";
  for (const std::string& entry : entries) out += "<item>" + Escaped(entry) + "</item>";
  return out + "</content><dimension>1</dimension><style>wxRA_SPECIFY_COLS</style></object>";
}

std::string DataViewList(unsigned id, int width, int height) {
  return "<object class=\"wxDataViewListCtrl\"" + Name(id) + ">" + Size(width, height) +
         "<style>wxDV_SINGLE|wxDV_ROW_LINES</style></object>";
}

std::string Button(unsigned id, const std::string& label) {
  return "<object class=\"wxButton\"" + Name(id) + "><label>" + Escaped(label) +
         "</label></object>";
}

// wxRB_GROUP opens a group that the radio buttons created after it join, so the first one must
// come before the others in the layout.
std::string Radio(unsigned id, const std::string& label, bool first) {
  return "<object class=\"wxRadioButton\"" + Name(id) + "><label>" + Escaped(label) + "</label>" +
         (first ? "<style>wxRB_GROUP</style>" : "") + "</object>";
}

// Without this style a resize may repaint just the newly exposed part, leaving a drawing scaled to
// the panel partly stale.
std::string Canvas(unsigned id, int width, int height) {
  return "<object class=\"wxPanel\"" + Name(id) + ">" + Size(width, height) +
         "<style>wxFULL_REPAINT_ON_RESIZE</style></object>";
}

// The class "unknown" makes wxWidgets reserve a place that AttachUnknownControl later fills,
// finding it by name; the id must therefore not be 0.
std::string Placeholder(unsigned id, int width, int height) {
  return "<object class=\"unknown\"" + Name(id) + ">" + Size(width, height) + "</object>";
}

// The parts are taken by value, so appending leaves the caller's list as it was. They must already
// be sizer items; the stretch after them pushes the buttons to the right edge.
std::string OkCancelRow(Parts left) {
  left.push_back(Stretch());
  left.push_back(Item(OkCancel(), kNone, 0));
  return HBox(left);
}

// The button sizer recognises its buttons by their standard ids and orders them for the platform,
// so these names must stay wxID_OK and wxID_CANCEL rather than c-numbers.
std::string OkCancel() {
  return "<object class=\"wxStdDialogButtonSizer\">"
         "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_OK\">"
         "<label>OK</label><default>1</default></object></object>"
         "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_CANCEL\">"
         "<label>Cancel</label></object></object></object>";
}

// Keeping the id wxID_CANCEL lets wxDialog's standard handling close the dialog from this button
// and from Escape.
std::string CloseButton() {
  return "<object class=\"wxButton\" name=\"wxID_CANCEL\"><label>Close</label></object>";
}

// The last closing tag belongs to the outermost object, so the flag lands on the control itself
// even when it has nested objects. Apply this before Item: on a wrapped control the flag would go
// to the sizer item instead. Text without a closing tag comes back unchanged.
std::string Hidden(const std::string& control) {
  const std::size_t end = control.rfind("</object>");
  if (end == std::string::npos) return control;
  return control.substr(0, end) + "<hidden>1</hidden>" + control.substr(end);
}

// LayoutEntry gets a pointer into xrc_, not into the parameter, which is moved from and gone after
// construction. That pointer is good only while this object lives and its text is unchanged, so
// layouts are declared as static constants.
ComposedLayout::ComposedLayout(unsigned id, std::string xrc) : xrc_(std::move(xrc)) {
  LayoutEntry(id, xrc_.c_str());
}

}  // namespace galvres::xrc
