#include "schematic/ui/label_font_dlg.h"

#include <cmath>
#include <vector>

#include <wx/fontdlg.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

#include "document/label_dialog_data.h"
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

// The installed face the chooser opens on for a stored face. The system's chooser selects only a
// face it lists: a face the system lacks (the default labels' Arial on most Linux systems) used
// to open it with nothing selected and its Select button off. Such a face gives way to an
// installed one of its family (the pitch-and-family byte: 0x10 serif, 0x20 sans serif, 0x30
// fixed pitch), else the face of the system's own font.
wxString InstalledFace(const LogFont& font) {
  const wxString stored = wxString::FromUTF8(font.faceName);
  if (!stored.empty() && wxFontEnumerator::IsValidFacename(stored)) return stored;
  static const std::vector<const char*> kSans = {"Liberation Sans", "Arimo", "DejaVu Sans",
                                                 "Noto Sans", "FreeSans"};
  static const std::vector<const char*> kSerif = {"Liberation Serif", "Tinos", "DejaVu Serif",
                                                  "Noto Serif", "FreeSerif"};
  static const std::vector<const char*> kMono = {"Liberation Mono", "Cousine", "DejaVu Sans Mono",
                                                 "Noto Mono", "FreeMono"};
  const int family = font.pitchAndFamily & 0xF0;
  const std::vector<const char*>& candidates = family == 0x10   ? kSerif
                                               : family == 0x30 ? kMono
                                                                : kSans;
  for (const char* face : candidates)
    if (wxFontEnumerator::IsValidFacename(face)) return face;
  const wxString system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
  if (wxFontEnumerator::IsValidFacename(system)) return system;
  const wxArrayString faces = wxFontEnumerator::GetFacenames();
  return faces.empty() ? stored : faces[0];
}

int RunLabelFontDialog(wxWindow* parent, FontDialogData& data) {
  const double points = data.pointSizeTenths > 0 ? data.pointSizeTenths / 10.0 : 10.0;
  const wxString offeredFace = InstalledFace(data.font);
  wxFontInfo info(points);
  info.FaceName(offeredFace)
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
  // The face offered in place of a missing one, left as it was, keeps the stored name.
  std::string face = result.GetFaceName() == offeredFace && !data.font.faceName.empty()
                         ? data.font.faceName
                         : result.GetFaceName().utf8_string();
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
