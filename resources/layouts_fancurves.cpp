// Layouts of the fan-curve dialogs: the curve editor, the curve selection of the exchange with
// fan-curve files, and the dialogs that place a fan on a branch and edit its data. Controls that
// the layouts cannot make (the tab strip, the point grid, the graph) are placeholders that the
// dialogs replace.
#include "fancurves/fan_curve_dialog_ids.h"
#include "resources/menu_builder.h"

namespace galvres {
namespace {

using namespace galv;

// The curve editor.
const LayoutEntry kFanCurve(IDD_FAN_CURVE, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="134">
    <title>Fan Curve</title>
    <style>wxDEFAULT_DIALOG_STYLE|wxRESIZE_BORDER</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP|wxEXPAND</flag>
        <border>10</border>
        <object class="wxFlexGridSizer">
          <cols>4</cols>
          <hgap>6</hgap>
          <vgap>4</vgap>
          <growablecols>1,3</growablecols>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Fan name</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1006"><size>150,-1</size></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Setting</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1007"><size>150,-1</size></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Comments</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1002"/>
          </object>
          <object class="spacer"/>
          <object class="spacer"/>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP|wxEXPAND</flag>
        <border>10</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <object class="wxFlexGridSizer">
              <cols>5</cols>
              <hgap>6</hgap>
              <vgap>4</vgap>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText" name="c1269"><label>Air Density (kg/m³)</label></object>
              </object>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText"><label>original</label></object>
              </object>
              <object class="sizeritem">
                <object class="wxTextCtrl" name="c1565"><size>70,-1</size></object>
              </object>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText"><label>actual</label></object>
              </object>
              <object class="sizeritem">
                <object class="wxTextCtrl" name="c1567"><size>70,-1</size></object>
              </object>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText"><label>Frequency (Hz)</label></object>
              </object>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText"><label>original</label></object>
              </object>
              <object class="sizeritem">
                <object class="wxTextCtrl" name="c1566"><size>70,-1</size></object>
              </object>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText"><label>actual</label></object>
              </object>
              <object class="sizeritem">
                <object class="wxTextCtrl" name="c1568"><size>70,-1</size></object>
              </object>
            </object>
          </object>
          <object class="spacer"><size>24,0</size></object>
          <object class="sizeritem">
            <object class="wxFlexGridSizer">
              <cols>2</cols>
              <hgap>6</hgap>
              <vgap>4</vgap>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText" name="c1214"><label>Fans in parallel</label></object>
              </object>
              <object class="sizeritem">
                <object class="wxTextCtrl" name="c1034"><size>50,-1</size></object>
              </object>
              <object class="sizeritem">
                <flag>wxALIGN_CENTER_VERTICAL</flag>
                <object class="wxStaticText" name="c1215"><label>Fans in series</label></object>
              </object>
              <object class="sizeritem">
                <object class="wxTextCtrl" name="c1035"><size>50,-1</size></object>
              </object>
            </object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT|wxALIGN_CENTER_VERTICAL</flag>
            <border>8</border>
            <object class="wxStaticText" name="c1211"><label>on the branch</label></object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP|wxEXPAND</flag>
        <border>10</border>
        <object class="wxPanel" name="c1928"><size>-1,30</size></object>
      </object>
      <object class="sizeritem">
        <option>1</option>
        <flag>wxLEFT|wxRIGHT|wxEXPAND</flag>
        <border>10</border>
        <object class="wxPanel" name="c1033"><size>600,340</size></object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP|wxEXPAND</flag>
        <border>10</border>
        <object class="wxStaticText" name="c1213">
          <label>Points in order of quantity; a row without a quantity is no point. The input power follows from the quantity, pressure and efficiency.</label>
        </object>
      </object>
      <object class="sizeritem">
        <option>1</option>
        <flag>wxLEFT|wxRIGHT|wxALIGN_CENTER_HORIZONTAL</flag>
        <border>10</border>
        <object class="wxPanel" name="c1585"><size>340,380</size></object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>10</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <object class="wxButton" name="c1064"><label>Load from File...</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT</flag>
            <border>6</border>
            <object class="wxButton" name="c1065"><label>Save to File...</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT</flag>
            <border>6</border>
            <object class="wxButton" name="c1010"><label>Remove Curve</label></object>
          </object>
          <object class="spacer"><option>1</option></object>
          <object class="sizeritem">
            <object class="wxButton" name="wxID_OK"><label>OK</label><default>1</default></object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT</flag>
            <border>6</border>
            <object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

// The curves of a fan-curve file to load from or save into.
const LayoutEntry kSelectFanCurve(IDD_SELECT_FAN_CURVE, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="120">
    <title>Load a Curve from the Fan Curve File</title>
    <style>wxDEFAULT_DIALOG_STYLE|wxRESIZE_BORDER</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <option>1</option>
        <flag>wxALL|wxEXPAND</flag>
        <border>10</border>
        <object class="wxDataViewListCtrl" name="c1216">
          <style>wxDV_SINGLE|wxDV_ROW_LINES</style>
          <size>460,180</size>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxEXPAND</flag>
        <border>10</border>
        <object class="wxFlexGridSizer">
          <cols>5</cols>
          <hgap>6</hgap>
          <vgap>4</vgap>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText" name="c1269"><label>Air Density (kg/m³)</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>original</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1565"><size>70,-1</size></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>actual</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1567"><size>70,-1</size></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText" name="c1569"><label>Frequency (Hz)</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>original</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1566"><size>70,-1</size></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>actual</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1568"><size>70,-1</size></object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP|wxEXPAND</flag>
        <border>10</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText" name="c1219">
              <label>Save the curve</label>
              <hidden>1</hidden>
            </object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT|wxALIGN_CENTER_VERTICAL</flag>
            <border>8</border>
            <object class="wxRadioButton" name="c1217">
              <label>as a new curve</label>
              <style>wxRB_GROUP</style>
              <hidden>1</hidden>
            </object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT|wxALIGN_CENTER_VERTICAL</flag>
            <border>8</border>
            <object class="wxRadioButton" name="c1218">
              <label>in place of the selected curve</label>
              <hidden>1</hidden>
            </object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxALIGN_RIGHT</flag>
        <border>10</border>
        <object class="wxStdDialogButtonSizer">
          <object class="button">
            <object class="wxButton" name="wxID_OK"><label>OK</label><default>1</default></object>
          </object>
          <object class="button">
            <object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

// What a branch without a fan or fixed quantity gets.
const LayoutEntry kFanOrFixedQuantity(IDD_FAN_OR_FIXED_QUANTITY, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="133">
    <title>Add to the Branch</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP</flag>
        <border>10</border>
        <object class="wxStaticText"><label>The branch has no fan and no fixed quantity. Add:</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>10</border>
        <object class="wxListBox" name="c1066">
          <style>wxLB_SINGLE</style>
          <size>260,80</size>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM|wxALIGN_RIGHT</flag>
        <border>10</border>
        <object class="wxStdDialogButtonSizer">
          <object class="button">
            <object class="wxButton" name="wxID_OK"><label>OK</label><default>1</default></object>
          </object>
          <object class="button">
            <object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

// A branch by its From and To junctions.
const LayoutEntry kAddFan(IDD_ADD_FAN, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="135">
    <title>Add Fan</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxALL</flag>
        <border>10</border>
        <object class="wxFlexGridSizer">
          <cols>2</cols>
          <hgap>8</hgap>
          <vgap>6</vgap>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>From junction</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1004"><size>80,-1</size></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>To junction</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1005"><size>80,-1</size></object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT</flag>
        <border>10</border>
        <object class="wxCheckBox" name="c1142">
          <label>Also the other direction</label>
          <hidden>1</hidden>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxALL|wxALIGN_RIGHT</flag>
        <border>10</border>
        <object class="wxStdDialogButtonSizer">
          <object class="button">
            <object class="wxButton" name="wxID_OK"><label>OK</label><default>1</default></object>
          </object>
          <object class="button">
            <object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

// A fan's data. The controls marked hidden take part in the exchange but are not shown.
const LayoutEntry kFanData(IDD_FAN_DATA, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="132">
    <title>Fan Data</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>10</border>
        <object class="wxFlexGridSizer">
          <cols>3</cols>
          <hgap>8</hgap>
          <vgap>6</vgap>
          <growablecols>1</growablecols>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>From junction</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1004"><size>80,-1</size></object>
          </object>
          <object class="spacer"/>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>To junction</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1005"><size>80,-1</size></object>
          </object>
          <object class="spacer"/>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Description</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1013"><size>240,-1</size></object>
          </object>
          <object class="spacer"/>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Fan curve</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL|wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1014"><style>wxTE_READONLY</style></object>
          </object>
          <object class="sizeritem">
            <object class="wxButton" name="c1015"><label>Fan Curve...</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>The fan is</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxBoxSizer">
              <orient>wxHORIZONTAL</orient>
              <object class="sizeritem">
                <object class="wxRadioButton" name="c1571">
                  <label>running</label>
                  <style>wxRB_GROUP</style>
                </object>
              </object>
              <object class="sizeritem">
                <flag>wxLEFT</flag>
                <border>10</border>
                <object class="wxRadioButton" name="c1572"><label>switched off</label></object>
              </object>
            </object>
          </object>
          <object class="spacer"/>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Operating point</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1018"><style>wxTE_READONLY</style></object>
          </object>
          <object class="spacer"/>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Fire run: pressure</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1016"><style>wxTE_READONLY</style></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText" name="c1063"><label>kPa</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText"><label>Fire run: airflow</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c1017"><style>wxTE_READONLY</style></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTER_VERTICAL</flag>
            <object class="wxStaticText" name="c1024"><label>m³/s</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1430"><label>Fans in parallel</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1034"/>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1431"><label>Fans in series</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1035"/>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1432"><label>Fan pressure</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1012"/>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1025"><label>kPa</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1433"><label>Air power</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1019"/>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1028"><label>kW</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1457"><label>Input power</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1458"/>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1459"><label>kW</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1434"><label>Operating cost</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxTextCtrl" name="c1020"/>
          </object>
          <object class="sizeritem">
            <object class="wxStaticText" name="c1435"><label>per year</label></object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM|wxEXPAND</flag>
        <border>10</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <object class="wxButton" name="c1010"><label>Delete Fan</label></object>
          </object>
          <object class="spacer"><option>1</option></object>
          <object class="sizeritem">
            <object class="wxButton" name="wxID_OK"><label>OK</label><default>1</default></object>
          </object>
          <object class="sizeritem">
            <flag>wxLEFT</flag>
            <border>6</border>
            <object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

}  // namespace
}  // namespace galvres
