/*
 * Stands in for a real view: handlers bound in the constructor log what reaches the window into
 * public members for a test to read, once Register has made the kind's template build such views.
 */
#include "tests/ui/test_view.h"

#include "windowkit/child_frame.h"
#include "app/galvwin_app.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/command_ids.h"

namespace galv::test {

TestModelView::TestModelView(CChildFrame& frame, unsigned kind, bool showsResultBar)
    : wxPanel(&frame), CModelShellView(kind), showsResultBar_(showsResultBar) {
  // The ids logged are those of WxId, not the raw command ids; without Skip() the event ends here.
  for (unsigned command : {ID_ADD_BRANCH, ID_GROUP_MODE_ALL, IDC_RESULT_NEXT, IDC_RESULT_PLAY})
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); },
        WxId(command));
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { choices.push_back(event.GetId()); });
  // The flag is read afresh at each update event, so a test may flip it at any time.
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(modifiedSinceSimulation); },
      WxId(ID_INDICATOR_MODIFIED));
}

void TestModelView::OnActivateView(bool active) {
  if (active) ++activations;
  CModelShellView::OnActivateView(active);
}

void TestModelView::Register(unsigned kind, bool showsResultBar) {
  TheApp().GetTemplates().Find(kind)->SetViewFactory([kind, showsResultBar](CChildFrame& frame) {
    // The frame, as the wxWidgets parent, deletes the view.
    return new TestModelView(frame, kind, showsResultBar);
  });
}

}  // namespace galv::test
