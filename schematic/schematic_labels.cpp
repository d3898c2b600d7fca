/*
 * Loads the model's labels and finds the one under a world point. Load fills the list that
 * HitTestLabelText walks; the hit test measures each candidate's text in pixels, converts the size
 * to world units and turns the box through GetLabelBoxCorners. It writes the far corner and the
 * corners back into each label it measures, so it needs the labels changeable.
 */
#include "schematic/schematic_labels.h"

#include <algorithm>
#include <cmath>

#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/junction_constants.h"
#include "modeldb/label_set.h"
#include "schematic/letter_height.h"
#include "schematic/schematic_settings.h"

namespace galv {

// The angle is in tenths of a degree, cut to whole degrees. At angle 0, (10,50) with far corner
// (110,30) gives (10,50), (110,50), (110,30), (10,30).
std::array<LabelPoint, 4> GetLabelBoxCorners(int angle, int x, int y, int farX, int farY) {
  constexpr float kPi = 3.1415927f;
  const int degrees = angle / 10;
  const float theta1 = static_cast<float>(360 - degrees) * kPi / 180.0f;
  const float theta3 = static_cast<float>(270 - degrees) * kPi / 180.0f;
  const float along = static_cast<float>(farX - x), down = static_cast<float>(farY - y);
  const LabelPoint c0{x, y};
  const LabelPoint c1{x + static_cast<int>(std::cos(theta1) * along),
                      y + static_cast<int>(std::sin(theta1) * along)};
  const LabelPoint c3{x - static_cast<int>(std::cos(theta3) * down),
                      y - static_cast<int>(std::sin(theta3) * down)};
  // Derived from the other three, so the box stays a parallelogram despite their rounding.
  const LabelPoint c2{c1.x + c3.x - c0.x, c1.y + c3.y - c0.y};
  return {c0, c1, c2, c3};
}

bool SchematicLabels::Load(ModelDocument& doc) {
  CLabelSet* set = doc.Tables().GetLabelSet();
  if (set == nullptr) {
    labels_.clear();
    return false;
  }
  std::vector<std::int32_t> ids;
  set->GetLabelIDs(ids);
  // Replaced once all are read: a read the database refuses leaves the labels as they were.
  std::vector<SchematicLabel> loaded;
  loaded.reserve(ids.size());
  for (std::int32_t id : ids) {
    if (id <= 0) continue;
    SchematicLabel entry;
    entry.id = id;
    // A label that cannot be read is left out, and Load still returns true.
    if (set->GetLabel(id, entry.label)) loaded.push_back(std::move(entry));
  }
  labels_ = std::move(loaded);
  return true;
}

int HitTestLabelText(SchematicLabels& labels, const LabelHitContext& context,
                     const WorldTransform& transform, ITextMeasure& measure, double x, double y) {
  if (!context.displayLabels) return -1;
  for (SchematicLabel& entry : labels.All()) {
    CLabel& label = entry.label;
    if (label.view != context.axisView) continue;
    // A label with group 0 or below belongs to no group and stays in the search.
    if (context.groupMode == GroupModeActive && label.group > 0 &&
        label.group != context.activeGroup)
      continue;
    if (label.start.x == COORD_UNSET || label.start.y == COORD_UNSET) continue;
    // The box as the label is drawn: its size with the screen's bonus, in pixels, in the view.
    const int points = label.font.height + context.zoomBonus - 1;
    const int pixels = PointsToPixels(points, context.pixelsPerInch);
    const DevicePoint extent = measure.TextExtent(label.text, label.font, pixels);
    const int width = static_cast<int>(transform.WorldLength(extent.x));
    const int height = static_cast<int>(transform.WorldLength(extent.y));
    label.SetFarCorner(label.start.x + width, label.start.y - height);
    const auto corners = GetLabelBoxCorners(label.font.orientation, label.start.x, label.start.y,
                                            label.farCorner.x, label.farCorner.y);
    label.boxCorners = corners;
    // The bounds are upright even for slanted text, so a point beside the letters can hit. Both
    // edges count, and the first label in list order wins.
    const LabelPoint low = label.GetBoxMin(), high = label.GetBoxMax();
    if (x >= low.x && x <= high.x && y >= low.y && y <= high.y) return entry.id;
  }
  return -1;
}

}  // namespace galv
