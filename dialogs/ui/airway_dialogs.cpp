#include "dialogs/ui/airway_dialogs.h"

#include <wx/dcclient.h>

namespace galv {

template <class FormType>
template <class Data>
CAirwayDlg<FormType>::CAirwayDlg(wxWindow* parent, unsigned layoutId, const Data& data)
    : CFormDialogOf<FormType>(parent, layoutId, data) {
  if (!this->IsLoaded()) return;
  picture_ = this->Window(airway_ids::kPicture);
  if (picture_ != nullptr) {
    picture_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    picture_->Bind(wxEVT_PAINT, &CAirwayDlg::OnPaintPicture, this);
  }
  this->AddTips(this->TheForm().Tips());
}

template <class FormType>
void CAirwayDlg<FormType>::OnRepaint() {
  this->Refresh();
  if (picture_ != nullptr) picture_->Refresh();
}

template <class FormType>
void CAirwayDlg<FormType>::OnPaintPicture(wxPaintEvent&) {
  wxPaintDC dc(picture_);
  // The background of the control, then the square the picture fills.
  dc.SetBackground(wxBrush(picture_->GetParent()->GetBackgroundColour()));
  dc.Clear();
  // The client rectangle, its right and bottom the first pixels outside; each shape drawn
  // covers its box from the left and top edges up to the pixel before its right and bottom. (The
  // toolkit strokes an ellipse out to the far edges of the size it is given: one pixel less.)
  const wxSize size = picture_->GetClientSize();
  const ProfilePicture picture =
      this->TheForm().Picture(PictureRect{0, 0, size.GetWidth(), size.GetHeight()});
  const auto box = [](const PictureRect& r) {
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  };
  const auto ellipseBox = [](const PictureRect& r) {
    return wxRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
  };
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(box(picture.square));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  if (picture.rectangle) dc.DrawRectangle(box(*picture.rectangle));
  if (picture.circle) dc.DrawEllipse(ellipseBox(*picture.circle));
  for (const PictureLine& line : picture.lines) dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
  if (picture.upperHalfEllipse)
    dc.DrawEllipticArc(ellipseBox(*picture.upperHalfEllipse).GetPosition(),
                       ellipseBox(*picture.upperHalfEllipse).GetSize(), 0.0, 180.0);
}

int RunBranchDataDialog(wxWindow* parent, CBranchDataDlgData& data) {
  CBranchDataDlg dialog(parent, IDD_BRANCH_DATA, data);
  return RunFormDialogWindow(dialog, data);
}

int RunTemplateDataDialog(wxWindow* parent, CTemplateDataDlgData& data) {
  CTemplateDataDlg dialog(parent, IDD_TEMPLATE_DATA, data);
  return RunFormDialogWindow(dialog, data);
}

template class CAirwayDlg<CBranchDataForm>;
template class CAirwayDlg<CTemplateDataForm>;

}  // namespace galv
