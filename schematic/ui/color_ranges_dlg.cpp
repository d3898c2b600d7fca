/*
 * Runs the colour-range dialog on a copy of the caller's data. The registered handler makes the
 * copy, opens the window on it and writes it back only after OK. In between, the grid model starts
 * from that copy, and the OK handler reads the grid back into it.
 */
#include "schematic/ui/color_ranges_dlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/host/host.h"
#include "windowkit/color_table.h"
#include "windowkit/window_shell.h"
#include "windowkit/wx_dialog_host.h"

namespace galv {

namespace {

constexpr unsigned kTitleText = 1111;
constexpr unsigned kGridPlace = 1112;
constexpr unsigned kRangeText = 1102;

}  // namespace

// GridModelHolder must stay the first base: bases are built in the order the class lists them, so
// the model exists by the time CGridDialog is handed it.
CColorRangesDlg::CColorRangesDlg(wxWindow* parent, ColorRangesDialogData& data,
                                 const CColorTable& colors)
    : GridModelHolder(data, colors.GetColorNames(),
                      [&colors](const std::string& name) {
                        return GridColour(colors.GetColorRefByName(name));
                      }),
      CGridDialog(parent, IDD_COLOR_RANGES, kGridPlace, model),
      data_(data) {
  if (!IsLoaded()) return;
  if (auto* title = Control<wxStaticText>(kTitleText))
    title->SetLabel(wxString::FromUTF8(data.title));
  if (auto* range = Control<wxStaticText>(kRangeText))
    range->SetLabel(wxString::FromUTF8(data.rangeText));
  // A colour chosen from the list shows in the sample at once.
  StoreChosenEntries();
  BindOK([this] { return model.Read(data_); });
  GetSizer()->SetSizeHints(this);
}

void RegisterColorRangesDialog(CWxDialogHost& host) {
  host.Register<ColorRangesDialogData>(
      IDD_COLOR_RANGES, [](wxWindow* parent, ColorRangesDialogData& data) {
        // The dialog works on a copy: Cancel leaves the caller's ranges as they were.
        ColorRangesDialogData edited = data;
        CColorRangesDlg dialog(parent, edited, WindowShell().GetColorTable());
        // A layout that failed to load ends as a Cancel, without a window being shown.
        if (!dialog.IsLoaded() || dialog.ShowModal() != wxID_OK) return IDCANCEL;
        data = edited;
        return IDOK;
      });
}

}  // namespace galv
