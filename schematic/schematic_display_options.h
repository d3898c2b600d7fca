#pragma once
// The schematic view's display options: what a branch shows and how the network is coloured,
// the display switches, the colour ranges of each parameter, the view's bars, the two model
// commands of its menus (reversing the branches of negative flow, the contaminant calculation),
// the status text of the shown parameter, and Display > Two Parameters. Every setting a command
// changes is stored in the model the moment it changes.
//
// Cases: tests/schematic/schematic_view_display_test.cpp.
#include <string>

#include "networkviews/view_command_state.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"

namespace galv {

class ISchematicWindow;
class ModelDocument;

// What the display options read of the view and may change in it.
class ISchematicDisplayContext {
 public:
  // The document's face (the settings it stores, the model commands) and the window (null:
  // none) with its bars and status text.
  virtual ModelDocument& Doc() = 0;
  virtual ISchematicWindow* Window() = 0;
  // The display settings: read, and changed by the commands.
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  // Reads the marks (the fire results shown); whether the value texts show is the part's.
  virtual const SchematicViewMarks& Marks() const = 0;
  virtual void SetShowValues(bool show) = 0;
  // The layout made again when next needed; the picture drawn again.
  virtual void InvalidateLayout() = 0;
  virtual void Repaint() = 0;

 protected:
  ~ISchematicDisplayContext() = default;
};

class SchematicDisplayOptions {
 public:
  explicit SchematicDisplayOptions(ISchematicDisplayContext& view) : view_(view) {}

  // The display commands and Two Parameters; false for other ids.
  bool OnCommand(unsigned id);
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;
  // "CurrentParam": stored when it changes, the values drawn again, the status text refreshed.
  void SetCurrentParam(int parameter);
  // "ColorMode" (0 none, 1 colour ranges, 2 branch codes) and whether the value texts show.
  void SetColorMode(int mode, bool showValuesToo);
  // The shown parameter's name and unit (and the fire time step while the results are browsed by
  // time step) in the status pane.
  void ShowParameterStatus();
  std::string ParameterStatus() const;
  // The two-parameter dialog over "DualParam1", "DualParam2", "DualColor1" and "DualColor2"
  // (each added with the view's value when missing); on OK the view takes the two parameters
  // and colours, stores the four and repaints. Whether the dialog was confirmed.
  bool EditDualParameters();

 private:
  bool OnDisplayCommand(unsigned id);
  bool OnUpdateDisplayCommand(unsigned id, ViewCommandState& state) const;
  // Display > Two Parameters: the dialog, and when it is confirmed parameter 11. Enabled
  // always, ticked while the two parameters show.
  bool OnDualParameterCommand(unsigned id);
  bool OnUpdateDualParameterCommand(unsigned id, ViewCommandState& state) const;

  ISchematicDisplayContext& view_;
};

}  // namespace galv
