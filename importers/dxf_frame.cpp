/*
 * Chooses the factor and slides that bring a drawing into the model's coordinate range. Unless a
 * later drawing already fits, both Fit functions widen the factor by tens, settle the slides axis
 * by axis and finish in GrowUntilItFits. The frame is changed in place, even when the answer is
 * false.
 */
#include "importers/dxf_frame.h"

#include <algorithm>
#include <cmath>

namespace galv {

void DxfExtent::Add(int axis, double value) {
  if (IsEmpty(axis)) {
    min_[axis] = max_[axis] = value;
    return;
  }
  min_[axis] = std::min(min_[axis], value);
  max_[axis] = std::max(max_[axis], value);
}

void DxfExtent::Add(const DxfPoint& point) {
  Add(0, point.x);
  Add(1, point.y);
  Add(2, point.z);
}

void DxfExtent::Add(const DxfExtent& other) {
  for (int axis = 0; axis < 3; ++axis) {
    if (other.IsEmpty(axis)) continue;
    Add(axis, other.Min(axis));
    Add(axis, other.Max(axis));
  }
}

namespace {

bool AxisFits(const DxfExtent& extent, const DxfFrame& frame, int axis) {
  // One end against each bound is enough: the factor is positive, so the conversion keeps the
  // order of values.
  return extent.IsEmpty(axis) || (frame.ToModel(extent.Min(axis), axis) >= -kDxfModelRange &&
                                  frame.ToModel(extent.Max(axis), axis) <= kDxfModelRange);
}

bool TooWide(const DxfExtent& extent, double factor) {
  for (int axis = 0; axis < 3; ++axis)
    if (!extent.IsEmpty(axis) && (extent.Max(axis) - extent.Min(axis)) / factor > kDxfMaxExtent)
      return true;
  return false;
}

double MidpointSlide(const DxfExtent& extent, const DxfFrame& frame, int axis) {
  // The cut can leave an axis just outside: 0.5 to 2000000000.5 at factor 1 gets the slide
  // 1000000000 and ends at 1000000000.5.
  return std::trunc(extent.Mid(axis) / frame.factor);
}

// Step 3: grows the factor until every axis fits with its midpoint's slide.
bool GrowUntilItFits(const DxfExtent& extent, DxfFrame& frame) {
  while (!DxfExtentFits(extent, frame)) {
    // Tested before the multiplication, so that the 32-bit factor cannot overflow.
    if (frame.factor > kDxfMaxFactor / 10) return false;
    frame.factor *= 10;
    for (int axis = 0; axis < 3; ++axis)
      if (!AxisFits(extent, frame, axis)) frame.slide[axis] = MidpointSlide(extent, frame, axis);
  }
  return true;
}

// Step 1 from a factor: multiplied by 10 while the extent is too wide for it.
bool WidenFactor(const DxfExtent& extent, std::int32_t& factor) {
  while (TooWide(extent, factor)) {
    if (factor > kDxfMaxFactor / 10) return false;
    factor *= 10;
  }
  return true;
}

}  // namespace

bool DxfExtentFits(const DxfExtent& extent, const DxfFrame& frame) {
  for (int axis = 0; axis < 3; ++axis)
    if (!AxisFits(extent, frame, axis)) return false;
  return true;
}

bool FitDxfFirstImport(const DxfExtent& drawing, DxfFrame& frame) {
  // A factor of 0 would divide by zero, and a negative one would reverse the axes.
  if (frame.factor < 1) frame.factor = 1;
  if (!WidenFactor(drawing, frame.factor)) return false;
  for (int axis = 0; axis < 3; ++axis) {
    if (drawing.IsEmpty(axis)) continue;
    if (drawing.Max(axis) / frame.factor > kDxfModelRange ||
        drawing.Min(axis) / frame.factor < -kDxfModelRange)
      frame.slide[axis] = MidpointSlide(drawing, frame, axis);
  }
  return GrowUntilItFits(drawing, frame);
}

bool FitDxfLaterImport(const DxfExtent& drawing, const DxfExtent& existing, DxfFrame& frame) {
  if (frame.factor < 1) frame.factor = 1;
  if (DxfExtentFits(drawing, frame)) return true;
  DxfExtent common = drawing;
  common.Add(existing);
  const DxfFrame old = frame;
  // Starting again from 1 lets the new factor come out smaller than the old one.
  frame.factor = 1;
  if (!WidenFactor(common, frame.factor)) return false;
  for (int axis = 0; axis < 3; ++axis) {
    // Slides count in model units, so a new factor rescales them: slide 500 at factor 1 becomes 50
    // at factor 10, and drawing coordinate 500 still lands on 0.
    frame.slide[axis] = old.slide[axis] * old.factor / frame.factor;
    if (!AxisFits(common, frame, axis)) frame.slide[axis] = MidpointSlide(common, frame, axis);
  }
  return GrowUntilItFits(common, frame);
}

}  // namespace galv
