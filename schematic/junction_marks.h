#pragma once
// The marks of a junction at a branch end: its node (a circle, a triangle at a junction with
// one branch, a square for the current junction), the magenta square of the first junction
// picked for a merge, its number and its value (relative pressure, or the fire value chosen).
// Sizes derive from the letter height h of the paint.
//
// The paint draws the marks of both ends of every branch it draws. A junction shared by
// several branches gets each of its figures once: drawing the same figure again at the same
// place changes nothing a user could see but would darken smoothed edges.
//
// Cases: tests/schematic/junction_marks_test.cpp.
#include <string>
#include <unordered_map>

#include "modeldb/label_record.h"
#include "networkviews/network_records.h"
#include "schematic/world_painter.h"

namespace galv {

struct JunctionMarkStyle {
  int h = 1;
  int letterPixels = 13;    // h on the device
  bool colourMode = false;  // the paint colours by ranges or codes
  bool showNodes = true, showNumbers = true, showRelPress = true;
  int junctionValueKind = 0;  // the fire value shown: 0 none, 1 temperature, 2 fumes, 3 methane
  int mergeFirstJunction = -1;
  Colorref foreground = 0;
  int penWidth = 0;  // of the nodes outside a colour mode
  // In a colour mode: the nodes and numbers, the relative pressures, the critical junctions.
  Colorref junctionColour = 0, relPressureColour = 0, criticalColour = 0;
  LogFont font;
  // Decimals of "Relative Pressure", "Temperature", "Fumes", "Methane".
  int pressureDecimals = -1, temperatureDecimals = -1, fumesDecimals = -1, methaneDecimals = -1;
  std::string tooLargeText;  // shown for a value above 99999
};

// The value text of a junction: "[value]" with the decimals of its kind, the too-large text
// above 99999; empty when no value is shown.
std::string JunctionValueText(const JunctionRecord& junction, const JunctionMarkStyle& style);

class JunctionMarks {
 public:
  JunctionMarks(WorldPainter& painter, const JunctionMarkStyle& style)
      : p_(painter), style_(style) {}

  // The marks of the junction at its point in the view; highlighted: the current junction, or
  // an end of the current branch. Nothing for a junction without a point or not visible.
  void Draw(const JunctionRecord& junction, bool highlighted);
  // The same, with the figures drawn of the junction so far kept by the caller (a paint that
  // keeps its own table of the junctions it drew): done starts at 0 for each junction.
  void Draw(const JunctionRecord& junction, bool highlighted, unsigned& done);

 private:
  enum : unsigned { kNode = 1, kHighlight = 2, kTexts = 4 };
  WorldPainter& p_;
  const JunctionMarkStyle& style_;
  std::unordered_map<int, unsigned> drawn_;
};

}  // namespace galv
