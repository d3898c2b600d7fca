// Layouts of the shell's dialogs and dialog bars: the about box and the two fire-result bars.
#include <string>

#include "document/select_units_dialog_data.h"
#include "resources/layout_builder.h"
#include "resources/menu_builder.h"

namespace galvres {
namespace {

// The about box is written out as finished XRC, where a control's name is what code must use to
// find it, so a renamed name has to be changed on both sides. The root's name, 130, is plain text
// beside the IDD_ABOUTBOX key, and the compiler can't check that they agree. The picture c1561 has
// no bitmap here and shows nothing until code sets one. Line c1560 is created hidden, so it takes
// no room until it is shown and the dialog laid out again. The entity &#10; breaks the description
// into two lines.
const LayoutEntry kAboutBox(IDD_ABOUTBOX, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="130">
    <title>About Galvwin</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>12</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <flag>wxRIGHT|wxALIGN_TOP</flag>
            <border>12</border>
            <object class="wxStaticBitmap" name="c1561"/>
          </object>
          <object class="sizeritem">
            <object class="wxBoxSizer">
              <orient>wxVERTICAL</orient>
              <object class="sizeritem">
                <object class="wxStaticText" name="c1562">
                  <label>Galvwin</label>
                  <font><size>14</size><weight>bold</weight></font>
                </object>
              </object>
              <object class="sizeritem">
                <flag>wxTOP</flag>
                <border>4</border>
                <object class="wxStaticText" name="c1563"><label>Version 0.1</label></object>
              </object>
              <object class="sizeritem">
                <flag>wxTOP</flag>
                <border>8</border>
                <object class="wxStaticText" name="c1564">
                  <label>Models and simulates the ventilation network of an underground mine:&#10;airways, junctions, fans, regulators and fixed quantities.</label>
                </object>
              </object>
              <object class="sizeritem">
                <flag>wxTOP</flag>
                <border>8</border>
                <object class="wxStaticText" name="c1560">
                  <label>With the fire-simulation front end.</label>
                  <hidden>1</hidden>
                </object>
              </object>
            </object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxALIGN_RIGHT</flag>
        <border>12</border>
        <object class="wxButton" name="wxID_OK">
          <label>OK</label>
          <default>1</default>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

// The units question of a new model or fan-curve file.
const xrc::ComposedLayout kSelectUnits(
    IDD_SELECT_UNITS,
    xrc::Dialog(IDD_SELECT_UNITS, "Units",
                xrc::VBox({xrc::Item(xrc::RadioBox(1212, "Units of the new file",
                                                   {"Imperial (ft, kcfm, in. w.g.)",
                                                    "Metric (m, m3/s, Pa)"}),
                                     xrc::kGrow, 12),
                           xrc::Item(xrc::OkCancel(), "wxLEFT|wxRIGHT|wxBOTTOM|wxALIGN_RIGHT",
                                     12)})));

// The fire-result bars: mode, result kind, junction values and, in time-step mode, the time
// list with its step buttons. The schematic's bar adds four result-kind buttons, the
// three-dimensional view's bar a playback button.
std::string ResultBarLayout(const char* id, const char* extra) {
  // The text is the fixed head, the id, the fixed body, the extra items and the closing tags,
  // joined in that order. Starting from a std::string makes each + append, since two character
  // pointers can't be added. The head ends inside the name attribute and the next piece begins
  // with its closing quote, so id "180" yields name="180". Neither argument is escaped: extra must
  // be complete sizeritem objects, which become the last rows of the vertical sizer. The choices
  // c33039 and c1283 start without entries, and the arrow labels need &lt; and &gt; to stay valid
  // XML.
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name=")") +
         id + R"(">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP</flag>
        <border>6</border>
        <object class="wxStaticText"><label>Show</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>6</border>
        <object class="wxChoice" name="c33040">
          <content>
            <item>Fire input</item>
            <item>Results by time step</item>
            <item>Final results</item>
          </content>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT</flag>
        <border>6</border>
        <object class="wxStaticText"><label>Branches show</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>6</border>
        <object class="wxChoice" name="c33039"/>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT</flag>
        <border>6</border>
        <object class="wxStaticText"><label>Junctions show</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>6</border>
        <object class="wxChoice" name="c1282">
          <content>
            <item>None</item>
            <item>Temperature</item>
            <item>Fumes</item>
            <item>Methane</item>
          </content>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP</flag>
        <border>6</border>
        <object class="wxStaticText" name="c33173"><label>Time step</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>6</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <flag>wxRIGHT|wxALIGN_CENTER_VERTICAL</flag>
            <border>4</border>
            <object class="wxStaticText" name="c33050"><label>Time</label></object>
          </object>
          <object class="sizeritem">
            <option>1</option>
            <object class="wxChoice" name="c1283"/>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT|wxALIGN_CENTER_VERTICAL</flag>
            <border>4</border>
            <object class="wxStaticText" name="c33051"><label></label></object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM</flag>
        <border>6</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <object class="wxButton" name="c33042"><label>|&lt;</label><style>wxBU_EXACTFIT</style></object>
          </object>
          <object class="sizeritem">
            <object class="wxButton" name="c33043"><label>&lt;</label><style>wxBU_EXACTFIT</style></object>
          </object>
          <object class="sizeritem">
            <object class="wxButton" name="c33044"><label>&gt;</label><style>wxBU_EXACTFIT</style></object>
          </object>
          <object class="sizeritem">
            <object class="wxButton" name="c33045"><label>&gt;|</label><style>wxBU_EXACTFIT</style></object>
          </object>
        </object>
      </object>)" +
         extra + R"(
    </object>
  </object>
</resource>
)";
}

// The text needs an object of its own because LayoutEntry takes only a character pointer; a
// temporary string would be gone as soon as the entry was built. The extra row is a grid with two
// columns and no row count, so the sizer works out the rows from the number of children: four
// buttons give two rows, No Marks and Critical above Backflow and Recirculation. A fifth button
// would start a third row. wxEXPAND makes the buttons fill their cells, so they come out equally
// wide despite their different labels.
const std::string kSchematicResultBarText = ResultBarLayout("180", R"(
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM</flag>
        <border>6</border>
        <object class="wxGridSizer">
          <cols>2</cols>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxButton" name="c33188"><label>No Marks</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxButton" name="c33189"><label>Critical</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxButton" name="c33190"><label>Backflow</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxButton" name="c33191"><label>Recirculation</label></object>
          </object>
        </object>
      </object>)");
// The entry registers the pointer from c_str(), so the string above has to keep its contents for
// as long as layouts are looked up; being const, it never reallocates them. Objects in one source
// file are initialized from top to bottom, which is why the text must stand before its entry. With
// the two swapped, c_str() would be called on a string that is not constructed yet.
const LayoutEntry kSchematicResultBar(IDD_SCHEMATIC_RESULTBAR, kSchematicResultBarText.c_str());

// Under root name 182 this bar gets the same shared controls, with the same names, as the
// schematic's bar, so code that finds them by name can serve both. Its extra row holds a toggle
// button, which stays pressed after a click and so can show whether playback is on, and a label
// that completes the sentence: Play, through the time steps.
const std::string kVisualResultBarText = ResultBarLayout("182", R"(
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM</flag>
        <border>6</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <object class="wxToggleButton" name="c33174"><label>Play</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT|wxALIGN_CENTER_VERTICAL</flag>
            <border>6</border>
            <object class="wxStaticText" name="c33175"><label>through the time steps</label></object>
          </object>
        </object>
      </object>)");
// Here too the entry keeps only a pointer into the string above, so the same order and lifetime
// rules hold. Each bar needs its own string, because the two texts differ in root name and last
// row.
const LayoutEntry kVisualResultBar(IDD_VISUAL_RESULTBAR, kVisualResultBarText.c_str());

}  // namespace
}  // namespace galvres
