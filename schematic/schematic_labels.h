#pragma once
// The labels of the schematic as the view keeps them: read from the label table once, in the
// table's order, and kept until a label change reaches the view; the drawing and the label hit
// test read these, never the table. Each label's box is its text's extent in its font at the
// size it is drawn, turned by its angle about its start point.
//
// Cases: tests/schematic/schematic_labels_test.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/label_record.h"
#include "schematic/world_transform.h"

namespace galv {

class ModelDocument;

// The four corners of a label's text box from the start point (x, y) and the far corner of the
// unturned box, turned by the angle (tenths of a degree), in single precision with pi taken as
// 3.1415927: corner 0 the start point, corner 1 along the text, corner 3 down from the start,
// corner 2 opposite.
std::array<LabelPoint, 4> GetLabelBoxCorners(int angle, int x, int y, int farX, int farY);

// The extent in pixels of a text in a font of a given pixel height (the canvas's metrics).
class ITextMeasure {
 public:
  virtual ~ITextMeasure() = default;
  virtual DevicePoint TextExtent(const std::string& text, const LogFont& font, int pixelHeight) = 0;
};

struct SchematicLabel {
  std::int32_t id = 0;
  CLabel label;
};

class SchematicLabels {
 public:
  // Reads every label of the table (the default-font row is none); false when the table cannot
  // be read (no labels then).
  bool Load(ModelDocument& doc);
  void Clear() { labels_.clear(); }
  const std::vector<SchematicLabel>& All() const { return labels_; }
  std::vector<SchematicLabel>& All() { return labels_; }

 private:
  std::vector<SchematicLabel> labels_;
};

// What the label hit test needs of the view.
struct LabelHitContext {
  int axisView = 0;
  int groupMode = 0;
  std::int32_t activeGroup = -1;
  bool displayLabels = true;
  // The size bonus of screen letters (LetterZoomBonus) and the screen's vertical resolution.
  int zoomBonus = 0;
  int pixelsPerInch = 96;
};

// The id of the first label (in table order) whose turned box contains the world point; -1
// when none, or when labels are not shown. Only labels of the axis view count; with group mode
// 2 a label of a group (id above 0) only of the active group; a label not placed never. Each
// label tested gets its far corner and box corners as it would be drawn.
int HitTestLabelText(SchematicLabels& labels, const LabelHitContext& context,
                     const WorldTransform& transform, ITextMeasure& measure, double x, double y);

}  // namespace galv
