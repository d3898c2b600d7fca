#pragma once
// The figures the schematic draws for one branch at a time: its value text, the flow arrow, the
// symbols of doors, walls, curtains and regulators, the fixed-quantity mark, the fan figure
// with its value, and the fire markers (fume front and heat source). Every size derives from
// the letter height h of the paint, in logical units; coordinates are whole logical units with
// y rising upwards, rounded as the figures define them.
//
// Each routine draws with the pen in force unless it says otherwise; texts go through the
// painter in the view's font at height h, turned by the branch's escapement.
//
// Cases: tests/schematic/branch_figures_test.cpp.
#include <cstdint>
#include <string>

#include "modeldb/label_record.h"
#include "schematic/world_painter.h"

namespace galv {

// What pass 2 of the paint knows of a branch when it draws the branch's figures.
struct BranchDrawingRecord {
  int h = 1;  // letter height, logical units
  int branchId = 0;
  double angle = 0.0;  // of the line, radians, -pi/2 to pi/2
  int escapement = 1;  // of its texts, tenths of a degree
  LPoint anchor;       // where the figure goes
  int direction = 1;   // 1 to 4: DirectionClass
  bool backflow = false;
  LPoint from, to;  // the drawn end points, From end first
};

// The angle and text escapement of a line from (x1, y1) to (x2, y2): a level line has angle 0
// and escapement 1, an upright one +-pi/2 and 2701 or 899; otherwise the escapement turns the
// text along the line, never to exactly 0, 90, 180 or 270 degrees.
void BranchAngle(const LPoint& from, const LPoint& to, double& angle, int& escapement);

// The class of a line by its ends: 1 left to right with y not falling, 4 left to right with y
// falling, 2 right to left with y not falling, 3 right to left with y falling.
int DirectionClass(const LPoint& from, const LPoint& to);

// The point a share of the way along the line from its left end (the From end in classes 1
// and 4), each coordinate rounded half away from zero.
LPoint PointFromLeftEnd(const LPoint& from, const LPoint& to, int direction, double share);

// The compass direction of the effective flow (From to To, or To to From under backflow): 1
// towards -x, 2 -x +y, 3 +y, 4 +x +y, 5 +x, 6 +x -y, 7 -y, 8 -x -y. A line less than 10
// units from level counts as level (1 or 5), else one less than 10 units from upright as
// upright (3 or 7).
int GetSymbolDirection(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       bool backflow);

// What the figures draw with besides the pen in force.
struct FigureStyle {
  // The letters' height on the device (the letter height h of the figures, in pixels).
  int letterPixels = 13;
  Colorref foreground = 0;
  // The colour a running fan is filled with: white on a white foreground, else the inverse of
  // the background (the look of a fill that inverts what lies under it).
  Colorref fanFill = 0;
  LogFont font;
  bool showValues = true;
};

class BranchFigures {
 public:
  BranchFigures(WorldPainter& painter, const FigureStyle& style) : p_(painter), style_(style) {}

  // The text at the record's anchor, in the foreground colour unless a colour is given.
  void DrawTextAt(const BranchDrawingRecord& r, const std::string& text, unsigned align);
  void DrawTextAt(const BranchDrawingRecord& r, const std::string& text, unsigned align,
                  Colorref colour);
  // A chevron at the anchor pointing with the flow; under backflow also a bar across the
  // branch. Only while values are shown.
  void DrawFlowArrow(const BranchDrawingRecord& r);
  void DrawDoorSymbol(const BranchDrawingRecord& r, bool twin);
  void DrawWallSymbol(const BranchDrawingRecord& r, bool twin);
  void DrawCurtainSymbol(const BranchDrawingRecord& r);
  // The regulator symbol, with the text beside it when there is one.
  void DrawBranchSymbolText(const BranchDrawingRecord& r, const std::string& text);
  // The fan figure (a square and a trapezoid on its side towards the To end) with its text;
  // small for a booster. Outlined when the fan is off, else filled.
  void DrawOffsetText(const BranchDrawingRecord& r, const std::string& text, bool small,
                      bool fanOff);
  // The fixed-quantity mark: the small fan figure for a booster (outlined when the fan in the
  // branch is off), else the regulator symbol, with the text, in a thin pen of the foreground
  // colour; the pen in force is given back.
  void DrawFixedQuantityMark(const BranchDrawingRecord& r, const std::string& text, bool booster,
                             bool fanOff = false);
  // A red bow tie across the branch where the fume front is: a share of the way from the end
  // `first` to the end `second`.
  void DrawFumeFrontMarker(const LPoint& first, const LPoint& second, double share, int h);
  // Red, yellow and orange boxes beside the branch's midpoint.
  void DrawHeatSourceMarker(const LPoint& from, const LPoint& to, int h);

 private:
  // The text in the view's font at the letters' height with the record's escapement.
  void Text(const BranchDrawingRecord& r, const LPoint& at, const std::string& text, unsigned align,
            Colorref colour);

  WorldPainter& p_;
  const FigureStyle& style_;
};

}  // namespace galv
