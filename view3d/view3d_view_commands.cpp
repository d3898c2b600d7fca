// The three-dimensional view: the parameter, the axis view and the active group as the view
// sets them, and its commands handed to the parts that run them: the fire results
// (networkviews/fire_browsing.h) and the bar's playback, the display commands (view3d_display_commands.h), the settings'
// dialogs (view3d_settings_dialogs.h) and the commands that change the model
// (view3d_edit_commands.h).
#include "document/group_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "platform/resources/command_ids.h"
#include "view3d/view3d_view.h"

namespace galv {

void CVisualView::OnLevelChanged() {
  if (window_ == nullptr) return;
  {
    CUpdateBatch batch(doc_, this);
    doc_.Groups().SetActiveGroup(window_->GetLevelSelection());
  }
  state_.activeGroup = doc_.GetActiveGroupID();
  Invalidate();
}

void CVisualView::SetParameter(int parameter) {
  if (parameter == settings_.currentParam) return;
  settings_.currentParam = parameter;
  state_.pass.scenePrepared = false;
  Invalidate();
}

void CVisualView::SetAxisView(int value) {
  if (value == settings_.axisView) return;
  settings_.axisView = value;
  switch (value) {
    case VisualAxisPlan: camera_.SetPlanView(); break;
    case VisualAxisLong: camera_.SetLongView(); break;
    case VisualAxisCross: camera_.SetCrossView(); break;
    case VisualPerspective: camera_.orthographic = false; break;
    case VisualParallel: camera_.orthographic = true; break;
    default: break;
  }
  Invalidate();
}

bool CVisualView::OnCommand(unsigned id) {
  if (id == IDC_RESULT_PLAY) {
    firePlayback_ = !firePlayback_;
    settings_.animation = true;
    Invalidate();
    return true;
  }
  return fire_.OnCommand(id) || display_.OnCommand(id) || dialogs_.OnCommand(id) ||
         edits_.OnCommand(id);
}

bool CVisualView::OnUpdateCommand(unsigned id, ViewCommandState& state) {
  state = {};
  if (id == IDC_RESULT_PLAY) {
    state.enabled = MainFrame().IsSorvaEnabled() && fire_.State().fireResultMode == 1;
    state.checked = firePlayback_;
    return true;
  }
  return fire_.OnUpdateCommand(id, state) || display_.OnUpdateCommand(id, state) ||
         dialogs_.OnUpdateCommand(id, state) || edits_.OnUpdateCommand(id, state);
}

}  // namespace galv
