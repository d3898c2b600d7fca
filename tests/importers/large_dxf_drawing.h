#pragma once
// The drawing the DXF benchmarks import, and the tests that compare how it is stored: 50,000
// entities on four layers, block definitions included, whose chosen layer ("Airways") holds
// about 8,000 line segments (a grid of 64 by 64 points drawn as lines, polylines and light
// polylines) and 1,500 texts. (Header only: the benchmarks use it too.)
#include <string>
#include <vector>

#include "tests/importers/dxf_drawing_builder.h"

namespace galv::test {

namespace large_dxf {

inline constexpr int kGrid = 64;  // points per side of the chosen layer's grid
inline constexpr double kSpacing = 25.0;
inline constexpr int kTexts = 1500;
inline constexpr int kEntities = 50000;
inline constexpr const char* kLayer = "Airways";

inline DxfXy3 GridPoint(int row, int column) {
  return {column * kSpacing, row * kSpacing, -100.0 - row * 2.0};
}

// The chosen layer: rows 0 to 15 as LINE entities, rows 16 to 31 as POLYLINEs, the other rows
// as LWPOLYLINEs at their row's height; every column as LINE entities. Then the texts, and the
// other three layers' entities up to the total.
inline std::string GenerateDrawing() {
  DxfDrawingBuilder drawing;
  for (int b = 0; b < 20; ++b) {
    drawing.Block("SYMBOL" + std::to_string(b));
    for (int i = 0; i < 10; ++i) drawing.Line(kLayer, {0, 0, 0}, {1.0 + i, 2, 0});
    drawing.EndBlock();
  }
  int entities = 0;
  for (int row = 0; row < kGrid; ++row) {
    std::vector<DxfXy3> points;
    for (int column = 0; column < kGrid; ++column) points.push_back(GridPoint(row, column));
    if (row < 16) {
      for (int column = 1; column < kGrid; ++column, ++entities)
        drawing.Line(kLayer, points[column - 1], points[column]);
    } else if (row < 32) {
      drawing.Polyline(kLayer, points);
      entities += 1 + kGrid + 1;
    } else {
      for (DxfXy3& p : points) p.z = 0;
      drawing.LwPolyline(kLayer, points, 0, GridPoint(row, 0).z);
      ++entities;
    }
  }
  for (int column = 0; column < kGrid; ++column)
    for (int row = 1; row < kGrid; ++row, ++entities)
      drawing.Line(kLayer, GridPoint(row - 1, column), GridPoint(row, column));
  for (int t = 0; t < kTexts; ++t, ++entities)
    drawing.Text(kLayer, (t % 60) * 26.0, (t / 60) * 26.0, (t % 8) * 45.0,
                 "Drift " + std::to_string(t));
  static const char* const kOthers[] = {"Services", "Survey", "Geology"};
  for (int i = 0; entities < kEntities; ++i, ++entities) {
    const char* layer = kOthers[i % 3];
    if (i % 4 == 0)
      drawing.Text(layer, i * 0.5, i * 0.25, 0, "note " + std::to_string(i));
    else
      drawing.Line(layer, {i * 1.0, 0, 0}, {i * 1.0, 10, 5});
  }
  return drawing.Bytes();
}

}  // namespace large_dxf

// The drawing's bytes, made once.
inline const std::string& LargeDxfDrawing() {
  static const std::string bytes = large_dxf::GenerateDrawing();
  return bytes;
}

}  // namespace galv::test
