#include "schematic/ui/label_font_dlg.h"

#include <cmath>

#include <wx/fontdlg.h>

#include "document/label_dialogs.h"
#include "platform/host/host.h"
#include "windowkit/wx_dialog_host.h"

namespace galv {

namespace {

// Colours of the model are 0x00BBGGRR.
wxColour ToWxColour(std::int32_t color) {
  return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::int32_t FromWxColour(const wxColour& colour) {
  return colour.Red() | (colour.Green() << 8) | (colour.Blue() << 16);
}

int RunLabelFontDialog(wxWindow* parent, FontDialogData& data) {
  const double points = data.pointSizeTenths > 0 ? data.pointSizeTenths / 10.0 : 10.0;
  wxFontInfo info(points);
  info.FaceName(wxString::FromUTF8(data.font.faceName))
      .Italic(data.font.italic != 0)
      .Underlined(data.font.underline != 0)
      .Strikethrough(data.font.strikeOut != 0);
  wxFont font(info);
  if (data.font.weight > 0) font.SetNumericWeight(data.font.weight);
  wxFontData fontData;
  fontData.SetInitialFont(font);
  fontData.SetColour(ToWxColour(data.color));
  fontData.EnableEffects(true);
  wxFontDialog dialog(parent, fontData);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  const wxFontData& chosen = dialog.GetFontData();
  const wxFont result = chosen.GetChosenFont();
  if (!result.IsOk()) return IDCANCEL;
  std::string face = result.GetFaceName().utf8_string();
  if (face.size() > LogFont::kFaceNameLength) face.resize(LogFont::kFaceNameLength);
  data.font.faceName = face;
  data.font.weight = result.GetNumericWeight();
  data.font.italic = result.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
  data.font.underline = result.GetUnderlined() ? 1 : 0;
  data.font.strikeOut = result.GetStrikethrough() ? 1 : 0;
  data.pointSizeTenths = static_cast<int>(std::lround(result.GetFractionalPointSize() * 10.0));
  if (chosen.GetColour().IsOk()) data.color = FromWxColour(chosen.GetColour());
  return IDOK;
}

}  // namespace

void RegisterLabelFontDialog(CWxDialogHost& host) {
  host.Register<FontDialogData>(IDD_CHOOSE_FONT, &RunLabelFontDialog);
}

}  // namespace galv
