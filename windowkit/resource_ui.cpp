#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"

#include <algorithm>
#include <map>
#include <regex>
#include <stack>

#include <wx/aui/auibar.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "platform/resources/resource_tables.h"

namespace galv {

namespace {

wxString FromUtf8(const char* text) { return text ? wxString::FromUTF8(text) : wxString(); }

std::map<unsigned, wxString> KeysOf(unsigned id) {
  std::map<unsigned, wxString> keys;
  for (const GalvResAccelerator& key : LoadResAccelerators(id))
    keys.emplace(key.command, FromUtf8(key.keys));
  return keys;
}

// Makes sure the layout of id is known to the XRC loader; false when the module has none.
bool EnsureLayoutLoaded(unsigned id) {
  if (wxXmlResource::Get()->GetResourceNode(wxString::Format("%u", id))) return true;
  const char* text = LoadResLayout(id);
  if (text == nullptr) return false;
  // Each control "c<id>" takes the window id of its control id.
  static const std::regex controlName("name=\"c([0-9]+)\"");
  const std::string layout(text);
  for (auto match = std::sregex_iterator(layout.begin(), layout.end(), controlName);
       match != std::sregex_iterator(); ++match)
    wxXmlResource::GetXRCID("c" + wxString((*match)[1].str()),
                            WxId(static_cast<unsigned>(std::stoul((*match)[1].str()))));
  auto document = std::make_unique<wxXmlDocument>();
  wxStringInputStream stream(wxString::FromUTF8(text));
  if (!document->Load(stream)) return false;
  if (!wxXmlResource::Get()->LoadDocument(document.release(), wxString::Format("galvres-%u", id)))
    return false;
  return true;
}

}  // namespace

std::string CommandPrompt(unsigned command) {
  const std::string text = LoadResString(command);
  return text.substr(0, text.find('\n'));
}

std::string CommandTip(unsigned command) {
  const std::string text = LoadResString(command);
  const auto feed = text.find('\n');
  return feed == std::string::npos ? std::string() : text.substr(feed + 1);
}

wxMenuBar* CreateResMenuBar(unsigned id, std::vector<wxMenu*>* recentFiles) {
  const auto items = LoadResMenu(id);
  if (items.empty()) return nullptr;
  const auto keys = KeysOf(id);
  auto* bar = new wxMenuBar;
  std::stack<std::pair<wxMenu*, wxString>> open;  // the popups being filled, with their text
  for (const GalvResMenuItem& item : items) {
    wxMenu* menu = open.empty() ? nullptr : open.top().first;
    switch (item.kind) {
      case GALVRES_MENU_POPUP: open.push({new wxMenu, FromUtf8(item.text)}); break;
      case GALVRES_MENU_END: {
        auto [popup, text] = open.top();
        open.pop();
        if (open.empty())
          bar->Append(popup, text);
        else
          open.top().first->AppendSubMenu(popup, text);
        break;
      }
      case GALVRES_MENU_SEPARATOR:
        if (menu) menu->AppendSeparator();
        break;
      case GALVRES_MENU_RECENT_FILES:
        if (menu) {
          auto* recent = new wxMenu;
          menu->AppendSubMenu(recent, FromUtf8(item.text));
          if (recentFiles) recentFiles->push_back(recent);
        }
        break;
      case GALVRES_MENU_ITEM:
      case GALVRES_MENU_CHECK:
        if (menu) {
          wxString label = FromUtf8(item.text);
          auto key = keys.find(item.command);
          if (key != keys.end()) label += "\t" + key->second;
          menu->Append(WxId(item.command), label, wxString::FromUTF8(CommandPrompt(item.command)),
                       item.kind == GALVRES_MENU_CHECK ? wxITEM_CHECK : wxITEM_NORMAL);
        }
        break;
    }
  }
  return bar;
}

wxString MenuItemTextWithKey(unsigned id, int windowId, const wxString& text) {
  if (text.Find('\t') != wxNOT_FOUND) return text;
  for (const GalvResAccelerator& key : LoadResAccelerators(id))
    if (WxId(key.command) == windowId) return text + "\t" + FromUtf8(key.keys);
  return text;
}

wxAcceleratorTable CreateResAccelerators(unsigned id) {
  std::vector<wxAcceleratorEntry> entries;
  for (const GalvResAccelerator& key : LoadResAccelerators(id)) {
    wxAcceleratorEntry entry;
    if (entry.FromString(FromUtf8(key.keys))) {
      entry.Set(entry.GetFlags(), entry.GetKeyCode(), WxId(key.command));
      entries.push_back(entry);
    }
  }
  return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

wxBitmap LoadResBitmapAsWx(unsigned id) {
  const char* const* xpm = LoadResBitmap(id);
  return xpm ? wxBitmap(xpm) : wxBitmap();
}

bool LoadResToolbarInto(wxAuiToolBar& bar, unsigned id) {
  const auto buttons = LoadResToolbar(id);
  bar.ClearTools();
  for (const GalvResButton& button : buttons) {
    if (button.command == 0) {
      bar.AddSeparator();
      continue;
    }
    const wxString tip = wxString::FromUTF8(CommandTip(button.command));
    bar.AddTool(WxId(button.command), tip, LoadResBitmapAsWx(button.command), tip,
                button.kind == GALVRES_BUTTON_CHECK ? wxITEM_CHECK : wxITEM_NORMAL);
    bar.SetToolLongHelp(WxId(button.command), wxString::FromUTF8(CommandPrompt(button.command)));
  }
  bar.Realize();
  return !buttons.empty();
}

namespace {
// A text whose layout gives it a font of its own (a bold heading) took its size from the font it
// was made with, before the layout's font reached it: a heading longer than what lies below it
// ran out of the dialog. Each is measured again in its own font, and the dialog fitted again.
void RemeasureTexts(wxWindow& window, bool& changed) {
  for (wxWindow* child : window.GetChildren()) {
    auto* text = dynamic_cast<wxStaticText*>(child);
    if (text != nullptr && !text->GetLabelText().empty()) {
      // The toolkit measures a window that was never shown in the font it was made with.
      text->InvalidateBestSize();
      wxSize best = text->GetBestSize();
      int width = 0, height = 0;
      for (const wxString& line : wxSplit(text->GetLabelText(), '\n', '\0')) {
        const wxSize extent = text->GetTextExtent(line.empty() ? wxString("W") : line);
        width = std::max(width, extent.x);
        height += extent.y;
      }
      best.IncTo(wxSize(width, height));
      if (best.x > text->GetSize().x || best.y > text->GetSize().y) {
        text->SetMinSize(best);
        changed = true;
      }
    }
    RemeasureTexts(*child, changed);
  }
}
}  // namespace

bool LoadDialogLayout(wxDialog& dialog, wxWindow* parent, unsigned id) {
  if (!EnsureLayoutLoaded(id) ||
      !wxXmlResource::Get()->LoadDialog(&dialog, parent, wxString::Format("%u", id)))
    return false;
  bool changed = false;
  RemeasureTexts(dialog, changed);
  if (changed && dialog.GetSizer() != nullptr) dialog.GetSizer()->SetSizeHints(&dialog);
  return true;
}

wxPanel* LoadPanelLayout(wxWindow* parent, unsigned id) {
  if (!EnsureLayoutLoaded(id)) return nullptr;
  wxPanel* panel = wxXmlResource::Get()->LoadPanel(parent, wxString::Format("%u", id));
  // A panel's headings as a dialog's: the window it lies in takes its first size from them.
  bool changed = false;
  if (panel != nullptr) RemeasureTexts(*panel, changed);
  return panel;
}

}  // namespace galv
