#pragma once
// The schematic view's display dialogs: junction range, letter sizes, label positions, the
// default label font, background and junction colours, pen widths and highlight, the drawing
// grid and the zoom window. Each opens its dialog over the view's settings and, after OK, the
// view takes over each changed value and writes it to the model's settings at once.
//
// Cases: tests/schematic/schematic_view_dialogs_test.cpp.
#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"
#include "schematic/schematic_settings.h"
#include "schematic/view_geometry.h"

namespace galv {

class ModelDocument;
class SchematicGroupSelection;
class SchematicNavigation;

// What the display dialogs read of the view and may change in it.
class ISchematicDialogsContext {
 public:
  // The document's face, which stores each changed value.
  virtual ModelDocument& Doc() = 0;
  // The settings the dialogs show: read, and changed after OK.
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  // Reads the geometry (the slots' extents and the current window).
  virtual const SchematicGeometry& Geometry() const = 0;
  // The branches, whose selection marks the highlight clears.
  virtual BranchRecordMap& ChangeBranches() = 0;
  // The parts the dialogs end in: the selections by group and the zoom to a window.
  virtual SchematicGroupSelection& GroupSelection() = 0;
  virtual SchematicNavigation& Navigation() = 0;
  // The picture drawn again.
  virtual void Repaint() = 0;

 protected:
  ~ISchematicDialogsContext() = default;
};

class SchematicDisplayDialogs {
 public:
  explicit SchematicDisplayDialogs(ISchematicDialogsContext& view) : view_(view) {}

  // Opens the dialog of the command; false for other ids.
  bool OnCommand(unsigned id);
  // Every dialog command is enabled; false for other ids.
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;

  // The dialogs, one per command.
  void OnJunctionRange();
  void OnLetterSize();
  void OnLabelPositions();
  void OnChooseLabelFont();
  void OnBackgroundColors();
  void OnJunctionColors();
  void OnLineHighlight();
  void OnGridSettings();
  void OnZoomWindow();

 private:
  ISchematicDialogsContext& view_;
};

}  // namespace galv
