#pragma once
// The schematic's first drawing: the background in its colour and each laid-out branch as a
// plain line in the foreground colour. Lines wholly outside the window are left out and lines
// crossing its edge are cut there, so that no coordinate far outside the device reaches it.
// Drawing reads the view's records and writes nothing.
//
// Cases: tests/schematic/plain_network_drawing_test.cpp.
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_records.h"
#include "schematic/schematic_settings.h"

namespace galv {

// "BGColor": 0 white, 1 light grey (192), 2 grey (112), 3 dark grey (80), 4 black; any other
// value white.
Colorref BackgroundColour(int bgColor);
// "FGColor": white when set, else black.
Colorref ForegroundColour(int fgColor);

// Cuts the world segment to the rectangle; false when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double bottom,
                 double right, double top);

void DrawPlainNetwork(const BranchRecordMap& branches, const SchematicSettings& settings,
                      const WorldTransform& transform, ISchematicCanvas& canvas);

}  // namespace galv
