#pragma once
// The three-dimensional view's display commands: the parameter shown, the axis views and the
// projections, the colour and group modes, the display switches, the animation and the fading
// of the labels, the level list and the view's bars, each with its update rule. The part sees
// the view through a context that names what it reads and what it may change.
//
// Cases: tests/view3d/view3d_view_commands_test.cpp; tests/ui/view3d_window_test.cpp.
#include "networkviews/view_command_state.h"
#include "view3d/view3d_settings.h"

namespace galv {

class IVisualWindow;

// What the display commands read of the view and may change in it.
class IVisualDisplayContext {
 public:
  // The window (null: none) with its bars.
  virtual IVisualWindow* Window() = 0;
  // Reads the settings, the parameter that some items test, the fire-result mode (which fire
  // parameters it allows) and whether the projection is parallel.
  virtual const VisualSettings& Settings() const = 0;
  virtual int ParameterShown() const = 0;
  virtual int FireResultMode() const = 0;
  virtual bool IsParallelProjection() const = 0;
  virtual bool IsResultBarShown() const = 0;
  // The settings changed in place: the switches, the colour mode, the animation, the fading.
  virtual VisualSettings& ChangeSettings() = 0;
  virtual void SetParameterShown(int parameter) = 0;
  // The parameter, the axis view and the group mode set as the view sets them.
  virtual void SetParameter(int parameter) = 0;
  virtual void SetAxisView(int axisView) = 0;
  virtual void SetGroupMode(int mode) = 0;
  virtual void ReloadGroupStatus() = 0;
  // The level bar's group made the active group.
  virtual void OnLevelChanged() = 0;
  // The fire-result bar shown or hidden.
  virtual void ShowResultBar(bool show) = 0;
  // The branches' colours are to be found again.
  virtual void ColoursChanged() = 0;
  // A frame is to be drawn.
  virtual void Invalidate() = 0;

 protected:
  ~IVisualDisplayContext() = default;
};

class VisualDisplayCommands {
 public:
  explicit VisualDisplayCommands(IVisualDisplayContext& view) : view_(view) {}

  // Runs a display command; false for another command.
  bool OnCommand(unsigned id);
  // The command's state; false for another command.
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;

 private:
  // The parameter items: the view's own, the fire parameters and "two parameters".
  bool OnParameterCommand(unsigned id);
  bool OnUpdateParameterCommand(unsigned id, ViewCommandState& state) const;
  // The axis views and projections, the colour modes and the group modes.
  bool OnModeCommand(unsigned id);
  bool OnUpdateModeCommand(unsigned id, ViewCommandState& state) const;
  // The display switches, the animation, the fading, the level list and the bars.
  bool OnSwitchCommand(unsigned id);
  bool OnUpdateSwitchCommand(unsigned id, ViewCommandState& state) const;

  IVisualDisplayContext& view_;
};

}  // namespace galv
