#pragma once
// Everything one paint of the schematic reads, gathered by the view when the paint starts
// (schematic_paint.cpp): the records and the layout of the network, the settings, and what the
// paint decides once (the letter height, the colour mode, the colours, the pens' widths, the
// texts of the printed title and legend). The layers of the paint (gridlines, the network, the
// fan values, the labels, the title and the legend) draw from it and write nothing but the
// label box of the current label.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/label_record.h"
#include "schematic/branch_figures.h"
#include "networkviews/branch_values.h"
#include "schematic/junction_marks.h"
#include "schematic/network_layout.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_labels.h"
#include "networkviews/network_records.h"
#include "schematic/schematic_settings.h"

namespace galv {

// "BGColor": 0 white, 1 light grey (192), 2 grey (112), 3 dark grey (80), 4 black; any other
// value white.
Colorref BackgroundColour(int bgColor);
// "FGColor": white when set, else black.
Colorref ForegroundColour(int fgColor);
// The colour a running fan is filled with (FigureStyle::fanFill).
Colorref FanFillColour(int fgColor, int bgColor);

// One row of the printed legend: the colour of its swatch and its text.
struct LegendRow {
  std::uint8_t colourIndex = 0;
  std::string text;
};

struct PaintState {
  PaintState(const SchematicSettings& s, const BranchRecordMap& b, const JunctionRecordMap& j,
             const NetworkIndex& i, const std::vector<SchematicFan>& f, SchematicLabels& l,
             const GroupStatusMap& g)
      : settings(s), branches(b), junctions(j), index(i), fans(f), labels(l), groups(g) {}

  const SchematicSettings& settings;
  const BranchRecordMap& branches;
  const JunctionRecordMap& junctions;
  const NetworkIndex& index;
  const std::vector<SchematicFan>& fans;
  SchematicLabels& labels;
  const GroupStatusMap& groups;

  std::int32_t activeGroup = -1;
  int axisView = 0;
  bool mode3d = false;
  bool rotateActive = false;  // a rotation drag in 3-D mode
  bool panActive = false;     // a middle-button pan
  bool printing = false;

  int h = 1;              // letter height, logical units
  int letterPixels = 13;  // the same on the device: the texts' height
  int colourMode = 0;     // of this paint: 0 none, 1 colour ranges, 2 branch codes
  int currentParam = 13;  // "CurrentParam"
  bool showValues = true;
  int timeIndex = 0;  // the fire time step shown; 0 none
  int fireResultKind = 0;
  int currentJunction = -1, currentBranch = -1, currentLabel = -1;
  // Left out of the paint with its branches while a drag holds it (-1: none).
  int draggedJunction = -1;
  int units = 1;

  Colorref foreground = 0;
  std::array<Colorref, 256> colours{};  // of each colour index
  ColorRanges ranges;
  BranchCodeColors codes;
  // The dual parameters' formats (CurrentParam 11).
  ValueFormat dualFormat1, dualFormat2;

  int normalWidth = 0;  // device pixels
  int highlightWidth = 1;
  int haloWidth = 6;  // of a marked branch

  FigureStyle figures;
  JunctionMarkStyle junctionMarks;

  // The labels' point sizes are raised by this on the screen; the device's resolution.
  int labelPointBonus = 0;
  int pixelsPerInch = 96;

  // Printing: the title block's four lines from the top (empty lines are left out) and the
  // legend's rows.
  std::array<std::string, 4> titleLines;
  std::vector<LegendRow> legendRows;
};

// Whether the reduced paint of a drag is in force: a rotation in 3-D mode or a pan.
inline bool IsReducedPaint(const PaintState& state) {
  return (state.mode3d && state.rotateActive) || state.panActive;
}

}  // namespace galv
