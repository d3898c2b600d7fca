#pragma once
// What the tests of the schematic's paint share: records laid out in a plan whose window maps
// one logical unit onto one pixel (device x = x, device y = 1000 - y), a paint state over them
// with a letter height of 20 units, and a recording canvas.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "schematic/network_layout.h"
#include "schematic/paint_state.h"
#include "schematic/recording_canvas.h"
#include "schematic/world_painter.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {

// The colour the tests' colour table gives an index: a value no other index has.
inline Colorref TestColour(int index) { return Rgb(index, 100, 200); }

class PaintFixture {
 public:
  static constexpr int kSize = 1000;

  PaintFixture() { Reset(); }

  // Makes the state anew over the records (after records or settings changed) and lays the
  // network out.
  void Reset() {
    NetworkIndex fresh;
    LayOutNetwork(branches, junctions, {settings, groups, activeGroup, axisView, nullptr}, fresh);
    index = std::move(fresh);
    state =
        std::make_unique<PaintState>(settings, branches, junctions, index, fans, labels, groups);
    state->activeGroup = activeGroup;
    state->axisView = axisView;
    state->h = 20;
    state->letterPixels = 20;
    state->figures.letterPixels = 20;
    state->junctionMarks.letterPixels = 20;
    state->currentParam = 0;
    state->foreground = Rgb(0, 0, 0);
    for (int i = 0; i < 256; ++i) state->colours[static_cast<std::size_t>(i)] = TestColour(i);
    state->figures.foreground = state->foreground;
    state->figures.fanFill = Rgb(0, 0, 0);
    state->figures.font = DefaultScreenFont();
    state->junctionMarks.h = state->h;
    state->junctionMarks.font = DefaultScreenFont();
    state->junctionMarks.tooLargeText = "[> 99999]";
    canvas.Reset();
  }
  WorldPainter Painter() { return WorldPainter(canvas, transform); }

  // A junction and a branch as records.
  void Junction(int number, double x, double y, int attached = 2) {
    AddJunctionRecord(junctions, number, x, y, 0);
    junctions[number].data.m_nBranchesAttached = attached;
  }
  BranchRecord& Branch(int id, int from, int to) {
    branches.Add(MakeBranch(id, from, to));
    return *branches.Find(id);
  }

  // The device point of a logical point, and back.
  static DevicePoint Dev(std::int64_t x, std::int64_t y) {
    return {static_cast<int>(x), kSize - static_cast<int>(y)};
  }
  static LPoint World(const DevicePoint& p) { return {p.x, kSize - p.y}; }

  SchematicSettings settings;
  GroupStatusMap groups;
  std::int32_t activeGroup = -1;
  int axisView = 0;
  BranchRecordMap branches;
  JunctionRecordMap junctions;
  NetworkIndex index;
  std::vector<SchematicFan> fans;
  SchematicLabels labels;
  std::unique_ptr<PaintState> state;
  RecordingCanvas canvas{DeviceRect{0, 0, kSize, kSize}};
  WorldTransform transform{0, 0, kSize, kSize, DeviceRect{0, 0, kSize, kSize}};
};

}  // namespace galv::test
