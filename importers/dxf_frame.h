#pragma once
// The model frame of imported drawings: a drawing coordinate c (in the model's unit system)
// enters the model as c / F - S, with the whole-number scaling factor F and a slide S per axis,
// so that the drawing fits the model's junction coordinates, -1000000000 to 1000000000. The
// model keeps the frame in its settings ("DXFScalingFactor", "DXFSlideX", "DXFSlideY",
// "DXFSlideZ"); every later drawing imported into it uses the same frame while it fits.
// Cases: tests/importers/dxf_frame_test.cpp.
#include <array>
#include <cstdint>

#include "importers/dxf_drawing.h"

namespace galv {

// The model's coordinate range and the widest extent a frame fits.
inline constexpr double kDxfModelRange = 1000000000.0;
inline constexpr double kDxfMaxExtent = 2000000000.0;
// The largest factor a model keeps (its setting is a 32-bit whole number).
inline constexpr std::int32_t kDxfMaxFactor = 1000000000;

struct DxfFrame {
  std::int32_t factor = 1;
  std::array<double, 3> slide{};  // X, Y, Z

  double ToModel(double c, int axis) const { return c / factor - slide[axis]; }
  // The drawing coordinate of a model coordinate (the frame's inverse).
  double ToDrawing(double m, int axis) const { return (m + slide[axis]) * factor; }
  bool operator==(const DxfFrame&) const = default;
};

// The smallest and largest value per axis (0 X, 1 Y, 2 Z) of what was added to it; an axis
// nothing was added to is empty.
class DxfExtent {
 public:
  void Add(int axis, double value);
  void Add(const DxfPoint& point);
  void Add(const DxfExtent& other);
  bool IsEmpty(int axis) const { return !(min_[axis] <= max_[axis]); }
  double Min(int axis) const { return min_[axis]; }
  double Max(int axis) const { return max_[axis]; }
  double Mid(int axis) const { return (min_[axis] + max_[axis]) / 2.0; }

 private:
  std::array<double, 3> min_{1.0, 1.0, 1.0};
  std::array<double, 3> max_{0.0, 0.0, 0.0};
};

// Whether every non-empty axis of the extent (drawing units) lies within the model's range in
// the frame.
bool DxfExtentFits(const DxfExtent& extent, const DxfFrame& frame);

// The frame of a first import, from the frame the model holds:
//  1. the factor is multiplied by 10 while the extent divided by it is wider than 2000000000 on
//     any axis;
//  2. an axis whose extent divided by the factor passes the range gets the slide of its
//     midpoint divided by the factor, cut to a whole number toward zero; the others keep their
//     slide;
//  3. should the drawing still not fit (a midpoint cut short, a slide kept), the factor grows
//     by 10 and every axis that does not fit takes its midpoint's slide, until it fits.
// False when it would need a factor above kDxfMaxFactor (frame then undefined).
bool FitDxfFirstImport(const DxfExtent& drawing, DxfFrame& frame);

// The frame of a later import. When the drawing fits the model's frame, the frame stays.
// Otherwise the frame is widened so that the drawing and the model's junctions (`existing`, in
// drawing units, that is through the old frame's inverse) both fit: the factor becomes the
// smallest power of ten by which the common extent is no wider than 2000000000 on any axis; an
// axis keeps its drawing origin (the old slide times the old factor, divided by the new one)
// when the common extent fits with it, and takes the slide of the common extent's midpoint
// otherwise; step 3 of the first import follows. False when the factor would pass
// kDxfMaxFactor.
bool FitDxfLaterImport(const DxfExtent& drawing, const DxfExtent& existing, DxfFrame& frame);

}  // namespace galv
