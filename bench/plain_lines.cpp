/*
 * Gathers the schematic's visible branch lines, times drawing them without the view, and reports a
 * benchmark's mean step against that time. PaintedLines supplies the segments,
 * PlainLinesMilliseconds turns them into the reference, and ReportAgainstPlainLines divides by it.
 * Nothing is compiled unless GALV_BENCH_UI is defined.
 */
#ifdef GALV_BENCH_UI

#include "bench/plain_lines.h"

#include <algorithm>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "schematic/schematic_view.h"
#include "schematic/segment_clip.h"

namespace galv {

std::vector<DeviceLine> PaintedLines(CSchematicView& view) {
  const WorldTransform t = view.Transform();
  std::vector<DeviceLine> lines;
  view.Layout();
  view.Branches().ForEach([&](const BranchRecord& record) {
    if (!record.view.drawn) return;
    double x1 = static_cast<double>(record.view.x1), y1 = static_cast<double>(record.view.y1);
    double x2 = static_cast<double>(record.view.x2), y2 = static_cast<double>(record.view.y2);
    // Clipping works in world coordinates, before the conversion to whole pixels; a branch wholly
    // outside the window adds no line.
    if (!ClipSegment(x1, y1, x2, y2, t.Left(), t.Bottom(), t.Right(), t.Top())) return;
    const DevicePoint a = t.ToDevice(x1, y1), b = t.ToDevice(x2, y2);
    lines.push_back({a.x, a.y, b.x, b.y});
  });
  return lines;
}

double PlainLinesMilliseconds(const std::vector<DeviceLine>& lines, int width, int height) {
  wxBitmap bitmap(width, height, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  dc.SetPen(*wxBLACK_PEN);
  constexpr int kRuns = 5;
  double total = 0.0;
  for (int run = 0; run < kRuns; ++run) {
    dc.Clear();
    // The clock starts after Clear, so wiping the bitmap is not counted.
    const auto start = std::chrono::steady_clock::now();
    for (const DeviceLine& l : lines) dc.DrawLine(l.x1, l.y1, l.x2, l.y2);
    total += MillisecondsSince(start);
  }
  return total / kRuns;
}

void ReportAgainstPlainLines(benchmark::State& state, std::size_t lines, double reference,
                             double milliseconds) {
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["plain lines ms"] = reference;
  // At least one iteration is assumed, so a run with none does not divide by zero. 600 ms over 100
  // iterations gives 6; with a reference of 4 the ratio is 1.5.
  const double mean = milliseconds / static_cast<double>(std::max<std::int64_t>(
                                         static_cast<std::int64_t>(state.iterations()), 1));
  state.counters["ms per step"] = mean;
  // A ratio of 0 marks a reference that took no measurable time.
  state.counters["ratio"] = reference > 0 ? mean / reference : 0.0;
}

}  // namespace galv

#endif  // GALV_BENCH_UI
