/*
 * Lays a wrapped message out in the middle of a panel and builds the frame's caption from the
 * document's title and a resource string.
 */
#include "view3d/ui/view3d_unavailable.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "view3d/view3d_strings.h"
#include "windowkit/child_frame.h"

namespace galv::ui {

CVisualUnavailableView::CVisualUnavailableView(CChildFrame& frame, const std::string& reason)
    : wxPanel(&frame), CShellView(IDR_VISUAL), reason_(wxString::FromUTF8(reason)) {
  auto* text = new wxStaticText(this, wxID_ANY, reason_, wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL);
  // Wrapped before the sizer measures it; the line breaks go into the label, and reason_ keeps the
  // text unbroken.
  text->Wrap(420);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // This spacer and the one below the text share the spare height equally.
  sizer->AddStretchSpacer();
  sizer->Add(text, 0, wxALIGN_CENTER | wxALL, 20);
  sizer->AddStretchSpacer();
  SetSizer(sizer);
}

void CVisualUnavailableView::ShowCaption() {
  CDocumentBase* document = GetDocument();
  // Without a document the caption is the resource string alone.
  const std::string title = document != nullptr ? document->GetTitle() : std::string();
  SetFrameCaption(wxString::FromUTF8(title + LoadResString(IDS_VISUAL_CAPTION)));
}

}  // namespace galv::ui
