#pragma once
// The window that shows the fire kernel's listing: its text read-only (it can be selected and
// copied), in a fixed-width font without wrapping, so that the kernel's columns line up. It stays
// open beside the model's windows until the user closes it.
#include <string>

#include <wx/frame.h>

class wxTextCtrl;

namespace galv::ui {

class CListingViewer : public wxFrame {
 public:
  // text: the listing's bytes (UTF-8, else taken as Latin-1).
  CListingViewer(wxWindow* parent, const std::string& title, const std::string& text);

  wxTextCtrl* GetTextCtrl() const { return text_; }

 private:
  wxTextCtrl* text_ = nullptr;
};

}  // namespace galv::ui
