/*
 * Lets tests drive a CVisualView with no real window. Opening a view ties it to the recording
 * window, then sizes, initialises and renders it once; each render moves a fake clock on and has
 * the view prepare a frame. Clicks are given in model coordinates and projected to pixels by the
 * view's own camera, while a selection pass is answered by arithmetic on its vertices.
 */
#include "tests/view3d/view3d_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace galv::test {

ColorPalette TestPalette() {
  // Black, silver, grey, red, maroon, lime, green, blue, navy, yellow, olive, cyan, teal,
  // magenta, purple, white.
  return {0x000000, 0xC0C0C0, 0x808080, 0x0000FF, 0x000080, 0x00FF00, 0x008000, 0xFF0000,
          0x800000, 0x00FFFF, 0x008080, 0xFFFF00, 0x808000, 0xFF00FF, 0x800080, 0xFFFFFF};
}

void RecordingVisualWindow::RenderNow() {
  ++renders;
  clock += 0.1;
  if (view != nullptr) view->PrepareFrame(clock);
}

bool RecordingVisualWindow::IsBarVisible(unsigned barId) {
  // A bar starts out visible and each recorded toggle flips it: one entry hides it, two show it
  // again.
  return std::count(toggledBars.begin(), toggledBars.end(), barId) % 2 == 0;
}

bool RecordingVisualWindow::ChooseColor(Colorref& colour) {
  // With no answer queued this acts as a cancelled dialog and leaves the colour untouched.
  if (colourAnswers.empty()) return false;
  colour = colourAnswers.front();
  colourAnswers.pop_front();
  return true;
}

namespace {

// (x, y, z, 1) through a column-ordered matrix.
void Apply(const GlMatrix& m, const float* p, double out[4]) {
  for (int row = 0; row < 4; ++row)
    out[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
}

}  // namespace

int RecordingVisualWindow::RunSelection(const SelectionPass& pass, std::size_t bufferSize,
                                        std::vector<std::uint32_t>& buffer) {
  selectionSizes.push_back(bufferSize);
  // The size is recorded before a forced overflow, so the sizes of retries can be checked too.
  if (overflows > 0) {
    --overflows;
    return -1;
  }
  // An item is hit when the box of one of its primitives in normalised coordinates reaches the
  // region (-1..1 across and up, -1..1 deep); its depth is the nearest of those primitives.
  const GlMatrix clip = MultiplyGl(pass.projection, pass.modelView);
  buffer.clear();
  int hits = 0;
  for (const SelectionPass::Run& run : pass.runs) {
    const std::size_t corners = run.shape == SelectionPass::Shape::Triangles ? 3
                                : run.shape == SelectionPass::Shape::Lines   ? 2
                                                                             : 1;
    double nearest = std::numeric_limits<double>::max(), farthest = -nearest;
    bool hit = false;
    // An incomplete primitive at the end is skipped: 7 vertices of triangles give two triangles.
    for (std::size_t first = run.first; first + corners <= run.first + run.count;
         first += corners) {
      double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
      bool behind = false;
      for (std::size_t k = 0; k < corners; ++k) {
        double v[4];
        Apply(clip, &pass.vertices[(first + k) * 3], v);
        // With w at or below zero the division means nothing, so the whole primitive is dropped,
        // not clipped.
        if (v[3] <= 0) behind = true;
        for (int axis = 0; axis < 3; ++axis) {
          low[axis] = std::min(low[axis], v[axis] / v[3]);
          high[axis] = std::max(high[axis], v[axis] / v[3]);
        }
      }
      if (behind || low[0] > 1 || high[0] < -1 || low[1] > 1 || high[1] < -1 || low[2] > 1 ||
          high[2] < -1)
        continue;
      hit = true;
      nearest = std::min(nearest, std::max(low[2], -1.0));
      farthest = std::max(farthest, std::min(high[2], 1.0));
    }
    if (!hit) continue;
    // Maps -1..1 onto the full 32-bit range: -1 gives 0, 0 gives 2147483647, 1 gives 4294967295.
    auto depth = [](double z) { return static_cast<std::uint32_t>((z + 1) / 2 * 4294967295.0); };
    // A hit takes four words (name count, nearest, farthest, name), so a size of 8 holds two hits
    // and a third returns -1.
    if (buffer.size() + 4 > bufferSize) return -1;
    buffer.insert(buffer.end(), {1u, depth(nearest), depth(farthest), run.name});
    ++hits;
  }
  return hits;
}

// The caller owns the view; window.view only points to it and must be set before RenderNow, which
// otherwise just advances the clock.
std::unique_ptr<CVisualView> OpenVisualOn(ModelDocument& doc, RecordingVisualWindow& window) {
  auto view = std::make_unique<CVisualView>(doc);
  window.view = view.get();
  view->SetWindow(&window);
  view->OnResize(800, 600);
  view->OnInitialUpdate();
  window.RenderNow();
  return view;
}

CVisualView& VisualViewTest::OpenVisual() {
  visual_ = OpenVisualOn(Doc(), window3d_);
  return *visual_;
}

VisualCamera::WindowPoint VisualViewTest::Shown(double x, double y, double z) const {
  const SceneOrigin& o = visual_->Origin();
  // The origin is subtracted in double, before narrowing, so large model coordinates keep their
  // fractions.
  return visual_->Camera().Project(C3DVector(
      static_cast<float>(x - o.x), static_cast<float>(y - o.y), static_cast<float>(z - o.z)));
}

void VisualViewTest::ClickAt(double x, double y, double z, bool shift) {
  const VisualCamera::WindowPoint p = Shown(x, y, z);
  const int px = static_cast<int>(std::lround(p.x)), py = static_cast<int>(std::lround(p.y));
  visual_->OnLButtonDown(px, py);
  visual_->OnLButtonUp(px, py, ModifierKeys{shift, false});
}

}  // namespace galv::test
