/*
 * Fills a frame with one centred text where a real view would stand, and keeps the frame's caption
 * in step with the document's title.
 */
#include "app/placeholder_view.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/app_strings.h"
#include "app/child_frame.h"
#include "app/doc_template.h"
#include "document/format_string.h"
#include "platform/resources/resource_strings.h"

namespace galv {

CPlaceholderView::CPlaceholderView(CChildFrame& frame, const CDocTemplate& docTemplate,
                                   const std::string& reason)
    : wxPanel(&frame),
      CShellView(docTemplate.GetResourceId()),
      name_(wxString::FromUTF8(docTemplate.GetName())) {
  // A reason replaces the standard text entirely; the view's name is not added to it.
  const std::string shown =
      reason.empty() ? FormatString1(LoadResString(IDS_VIEW_PLACEHOLDER), docTemplate.GetName())
                     : reason;
  auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(shown), wxDefaultPosition,
                                wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->AddStretchSpacer();
  // The equal stretch spacers above and below share the spare height, which keeps the text in the
  // middle.
  sizer->Add(text, 0, wxALIGN_CENTER | wxALL, 20);
  sizer->AddStretchSpacer();
  SetSizer(sizer);
}

void CPlaceholderView::ShowCaption() {
  CDocumentBase* document = GetDocument();
  const wxString title = document ? wxString::FromUTF8(document->GetTitle()) : wxString();
  // Title "North" and view name "Fans" give "North - Fans"; without a document or a title it is
  // just "Fans".
  SetFrameCaption(title.empty() ? name_ : title + " - " + name_);
}

}  // namespace galv
