/*
 * Shows a text in a frame that floats on its parent, with a button that closes it.
 */
#include "dialogs/ui/listing_viewer.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace galv::ui {

namespace {

wxString ListingText(const std::string& bytes) {
  wxString text = wxString::FromUTF8(bytes);
  // FromUTF8 gives an empty string for invalid UTF-8, so an empty result from bytes that are not
  // empty means another encoding. Latin-1 maps every byte to one character: a lone 0xE9 becomes é.
  if (text.empty() && !bytes.empty()) text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
  return text;
}

}  // namespace

CListingViewer::CListingViewer(wxWindow* parent, const std::string& title, const std::string& text)
    : wxFrame(parent, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(900, 640),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT) {
  auto* panel = new wxPanel(this);
  text_ = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
  text_->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
  text_->ChangeValue(ListingText(text));
  // The caret goes to the start so that the listing opens at its first line.
  text_->SetInsertionPoint(0);
  auto* close = new wxButton(panel, wxID_CLOSE);
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(text_, wxSizerFlags(1).Expand().Border(wxALL, 6));
  sizer->Add(close, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
  panel->SetSizer(sizer);
}

}  // namespace galv::ui
