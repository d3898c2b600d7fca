// The labels layer of the schematic's paint.
#include "modeldb/junction_constants.h"
#include "schematic/letter_height.h"
#include "schematic/paint_layers.h"

namespace galv {

void DrawLabels(WorldPainter& painter, const PaintState& state) {
  if (state.settings.displayLabels == 0) return;
  ISchematicCanvas& canvas = painter.Canvas();
  for (SchematicLabel& entry : state.labels.All()) {
    CLabel& label = entry.label;
    // 1-3. The axis view, the group filter, a label not placed.
    if (label.view != state.axisView) continue;
    if (label.group > 0) {
      const int mode = state.settings.groupMode;
      if (mode == GroupModeStatus) {
        const auto found = state.groups.find(label.group);
        if (found != state.groups.end() && found->second == 0) continue;
      }
      if (mode == GroupModeActive && label.group != state.activeGroup) continue;
    }
    if (label.start.x == COORD_UNSET || label.start.y == COORD_UNSET) continue;
    // 4-5. Its font at its size (raised on the screen as the letters are), its colour.
    const int pixels =
        PointsToPixels(label.font.height + state.labelPointBonus, state.pixelsPerInch);
    painter.SetFontPixels(label.font, pixels, label.font.orientation);
    canvas.SetTextColour(static_cast<Colorref>(label.color));
    const double x = label.start.x, y = label.start.y;
    painter.Text(x, y, label.text, AlignLeft | AlignTop);
    // 6. The current label's box, turned with its text.
    if (entry.id != state.currentLabel) continue;
    const WorldPoint extent = painter.TextExtent(label.text);
    label.SetFarCorner(label.start.x + static_cast<int>(extent.x),
                       label.start.y - static_cast<int>(extent.y));
    label.boxCorners = GetLabelBoxCorners(label.font.orientation, label.start.x, label.start.y,
                                          label.farCorner.x, label.farCorner.y);
    canvas.SetPen(Rgb(0, 0, 0), 0);
    std::vector<LPoint> box;
    for (const LabelPoint& corner : label.boxCorners) box.push_back({corner.x, corner.y});
    painter.Lines(box, true);
  }
}

}  // namespace galv
