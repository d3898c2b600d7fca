#pragma once
// The three-dimensional view's settings that its dialogs set and the model keeps: the letter
// heights, the junction range, the junction colours, the background colour, each parameter's
// colour ranges, and the junction nodes' switch. Each writes back only what changed. The part
// sees the view through a context that names what it reads and what it may change.
//
// Cases: tests/view3d/view3d_view_commands_test.cpp; tests/ui/view3d_window_test.cpp.
#include "networkviews/view_command_state.h"
#include "view3d/view3d_settings.h"

namespace galv {

class IVisualWindow;
class ModelDocument;
struct ColorRangeCommand;

// What the settings' dialogs read of the view and may change in it.
class IVisualSettingsContext {
 public:
  virtual ModelDocument& Doc() = 0;
  // The window (null: none): its colour dialog, its fonts and its drawing.
  virtual IVisualWindow* Window() = 0;
  virtual const VisualSettings& Settings() const = 0;
  // The settings changed in place by a dialog's answer.
  virtual VisualSettings& ChangeSettings() = 0;
  // The branches' colours are to be found again.
  virtual void ColoursChanged() = 0;
  // A frame is to be drawn.
  virtual void Invalidate() = 0;
  // The view is to be steady no longer: the next frame shows its labels.
  virtual void ClearSteady() = 0;

 protected:
  ~IVisualSettingsContext() = default;
};

class VisualSettingsDialogs {
 public:
  explicit VisualSettingsDialogs(IVisualSettingsContext& view) : view_(view) {}

  // Runs a dialog's command; false for another command.
  bool OnCommand(unsigned id);
  // The command's state; false for another command.
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;

 private:
  // The colour-range dialog of the command's parameter; the branches recoloured when the ranges
  // changed, and the view unsteady after OK whether they changed or not.
  void EditColorRanges(const ColorRangeCommand& command);
  void OnLetterHeights();
  void OnJunctionRange();
  void OnJunctionColors();
  void OnBackgroundColor();
  void OnShowJunctionNodes();

  IVisualSettingsContext& view_;
};

}  // namespace galv
