#pragma once
// The schematic view's display dialogs: junction range, letter sizes, label positions, the
// default label font, background and junction colours, pen widths and highlight, the drawing
// grid and the zoom window. Each opens its dialog over the view's settings and, after OK, the
// view takes over each changed value and writes it to the model's settings at once.
//
// Cases: tests/schematic/schematic_view_dialogs_test.cpp.
#include "networkviews/view_command_state.h"

namespace galv {

struct SchematicViewContext;

class SchematicDisplayDialogs {
 public:
  explicit SchematicDisplayDialogs(const SchematicViewContext& context) : ctx_(context) {}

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
  const SchematicViewContext& ctx_;
};

}  // namespace galv
