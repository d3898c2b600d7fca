// The three-dimensional view: the pointer and the keys, picking and band selection, the
// context menu.
#include <algorithm>
#include <cstdlib>

#include "document/model_document.h"
#include "document/template_area.h"
#include "platform/resources/command_ids.h"
#include "view3d/view3d_view.h"

namespace galv {

namespace {

// Turns mouse and key input into camera moves, picks and band selections. A button press records
// its place in pointer_, moves work from the last position, and the release decides whether it was
// a click or a drag; a release without its press is ignored. Clicks and bands both build a
// SelectionPass over the frame on the screen, run it through RunSelectionPass and decode the hits
// into branch ids. The left button changes selected_, while a right click sets the picked branch
// that the menu's commands use.
constexpr int kKeyEscape = 27;
constexpr int kKeyDelete = 46;

}  // namespace

void CVisualView::OnLButtonDown(int x, int y) {
  if (pointer_.left) return;
  pointer_.left = true;
  // Both corners start at the press, so the band has no size until the pointer moves.
  pointer_.bandX0 = pointer_.bandX1 = x;
  pointer_.bandY0 = pointer_.bandY1 = y;
}

void CVisualView::OnLButtonUp(int x, int y, const ModifierKeys& keys) {
  if (!pointer_.left) return;
  pointer_.left = false;
  const int x0 = pointer_.bandX0, y0 = pointer_.bandY0;
  // Press and release at the same point is a click. A band needs size both ways: from (10, 10) to
  // (10, 40) selects nothing. Dragging to the right, x0 < x, is window mode and wants both ends of
  // a branch inside; dragging to the left takes every branch touched.
  if (x == x0 && y == y0)
    PickBranch(x, y, true, keys.shift);
  else if (x != x0 && y != y0)
    SelectBranchesInRect(x0, y0, x, y, x0 < x, keys.shift);
  RequestFrame();
}

void CVisualView::OnRButtonDown(int x, int y) {
  if (pointer_.right) return;
  pointer_.right = true;
  // Two positions are kept: lastX follows each move to give the rotation steps, rightX stays at
  // the press for the click test on release.
  pointer_.lastX = pointer_.rightX = x;
  pointer_.lastY = pointer_.rightY = y;
  state_.labelsAllowed = false;
}

void CVisualView::OnRButtonUp(int x, int y) {
  if (!pointer_.right) return;
  pointer_.right = false;
  state_.labelsAllowed = true;
  RequestFrame();
  // One pixel of difference makes it a drag, so turning the view does not open the menu.
  if (x != pointer_.rightX || y != pointer_.rightY) return;
  // The branch menu on the branch under the pointer; none over empty space.
  const int picked = PickBranch(x, y, false);
  if (picked == -1 || window_ == nullptr) return;
  // Set before the menu opens, because the branch commands read pickedBranch and not the pointer.
  state_.pickedBranch = picked;
  // The fire items follow their update rules (networkviews/fire_browsing.cpp).
  std::vector<unsigned> greyed = {ID_TOGGLE_BRANCH_FLAG};
  if (doc_.Templates().GetTemplateCount() < 1) {
    greyed.push_back(ID_CONFIRM_TEMPLATE_USE);
    greyed.push_back(ID_TEMPLATE_TO_BRANCH);
  }
  if (doc_.IsModifiedSinceSimulation() != 0) greyed.push_back(ID_BRANCH_CONTAMINANT);
  window_->ShowContextMenu(x, y, greyed);
}

void CVisualView::OnMButtonDown(int x, int y) {
  if (pointer_.middle) return;
  pointer_.middle = true;
  pointer_.lastX = x;
  pointer_.lastY = y;
  state_.labelsAllowed = false;
}

void CVisualView::OnMButtonUp(int, int) {
  if (!pointer_.middle) return;
  pointer_.middle = false;
  state_.labelsAllowed = true;
  RequestFrame();
}

void CVisualView::OnMouseMove(int x, int y) {
  const int dx = x - pointer_.lastX, dy = y - pointer_.lastY;
  // With several buttons down the right one wins, then the middle, then the left.
  if (pointer_.right) {
    state_.labelsAllowed = false;
    camera_.Rotate(dx, dy);
    RequestFrame();
  } else if (pointer_.middle) {
    state_.labelsAllowed = false;
    RequestFrame();
    camera_.Pan(dx, dy);
  } else if (pointer_.left) {
    pointer_.bandX1 = x;
    pointer_.bandY1 = y;
    RequestFrame();
  } else {
    state_.labelsAllowed = true;
  }
  // Kept up to date without a button too, so the next step is measured from the last move and not
  // from an old drag.
  pointer_.lastX = x;
  pointer_.lastY = y;
}

void CVisualView::OnMouseWheel(int delta, int x, int y, const ModifierKeys& keys) {
  if (keys.ctrl) {
    // A delta of 120 adds 0.6; at 0.5 a delta of -120 stops at 0 and not at -0.1, so the animation
    // cannot run backwards.
    state_.animationSpeed = std::max(0.0f, state_.animationSpeed + delta * 0.005f);
    return;
  }
  camera_.Wheel(delta, x, y);
  RequestFrame();
}

void CVisualView::OnCaptureLost() {
  // With the flags down, a release that still arrives is ignored, so an interrupted band or click
  // selects nothing.
  pointer_.left = pointer_.middle = pointer_.right = false;
  state_.labelsAllowed = true;
  RequestFrame();
}

void CVisualView::OnKeyDown(int key) {
  if (key == kKeyEscape) {
    // The picked branch is not touched, only the selection.
    selected_.clear();
    RequestFrame();
  } else if (key == kKeyDelete) {
    edits_.DeleteSelectedBranches(false);
    RequestFrame();
  }
}

// ---- picking ------------------------------------------------------------------------------------

std::vector<HitRecord> CVisualView::RunSelectionPass(const SelectionPass& selection,
                                                     std::size_t bufferSize) {
  if (window_ == nullptr) return {};
  std::vector<std::uint32_t> buffer;
  // A buffer too small for the hits along the line of sight is tried again larger.
  for (std::size_t size = bufferSize; size != 0; size = GrownSelectBuffer(size)) {
    const int hits = window_->RunSelection(selection, size, buffer);
    if (hits >= 0) return DecodeHits(buffer, hits);
  }
  // Reached when GrownSelectBuffer returns 0 before a pass has fitted; callers see it as no hits.
  return {};
}

// The matrices of a selection pass: the pick region's before the projection of the frame on
// the screen (or of the camera, before the first frame).
static SelectionPass PassOver(const VisualCamera& camera, const VisualFrame& frame, bool drawn,
                              double x, double y, double width, double height) {
  SelectionPass selection;
  // Once a frame is drawn its own matrices count, so a pick matches the picture under the pointer
  // even if the camera has moved since.
  const GlMatrix projection = drawn ? frame.projection : camera.Projection();
  selection.projection = MultiplyGl(camera.PickMatrix(x, y, width, height), projection);
  selection.modelView = drawn ? frame.modelView : camera.ModelView();
  return selection;
}

int CVisualView::PickBranch(int x, int y, bool select, bool shift) {
  if (window_ == nullptr) return -1;
  // Before the first frame PassOver takes the matrices from the camera, so they have to be
  // composed here.
  if (renders_ == 0) camera_.Compose();
  RunPass();
  SelectionPass selection = PassOver(camera_, frame_, renders_ > 0, x, y, 1, 1);
  const Frustum frustum =
      VisualCamera::FrustumOf(MultiplyGl(selection.projection, selection.modelView));
  AddBranchesToPass(selection, scene_, frustum, Style(), Motion());
  const int picked = PickedBranchOf(RunSelectionPass(selection, kClickSelectBuffer));
  // A plain click adds to the selection and leaves the other entries alone; with shift the branch
  // is stored as false, which CollectSelectedBranches reads as not selected.
  if (select && picked != -1) selected_[picked] = !shift;
  return picked;
}

void CVisualView::SelectBranchesInRect(int x1, int y1, int x2, int y2, bool window, bool shift) {
  if (window_ == nullptr) return;
  if (renders_ == 0) camera_.Compose();
  RunPass();
  // The corners may come in any order: (50, 80) and (10, 20) give the centre (30, 50) and a region
  // of 40 by 60.
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const double width = std::abs(x2 - x1), height = std::abs(y2 - y1);
  const SelectionPass region = PassOver(camera_, frame_, renders_ > 0, cx, cy, width, height);
  const Frustum frustum = VisualCamera::FrustumOf(MultiplyGl(region.projection, region.modelView));
  // 3. Window mode: the junctions inside the band.
  if (window) {
    SelectionPass points = region;
    for (const auto& [number, record] : junctions_) {
      const std::optional<C3DVector> p = JunctionScenePoint(record.data, origin_);
      // A radius of 0 tests the point itself; junctions without a scene point or outside the
      // band's frustum are not sent to the pass.
      if (!p || !SphereInFrustum(frustum, *p, 0.0f)) continue;
      // Junction n goes in under the odd name 2n + 1, so 7 becomes 15; BandNamesOf turns the names
      // back into junction numbers.
      points.Add(2u * static_cast<std::uint32_t>(number) + 1u, SelectionPass::Shape::Points,
                 {p->x, p->y, p->z});
    }
    for (int number : BandNamesOf(RunSelectionPass(points, kBandSelectBuffer)).junctions)
      junctionsInBand_[number] = true;
  }
  // 4. The branches: all those the band touches, or (window) those with both ends inside.
  SelectionPass branches = region;
  AddBranchesToPass(branches, scene_, frustum, Style(), Motion());
  // A junction without an entry counts as outside; find is used so that asking adds none.
  auto inBand = [&](int junction) {
    const auto found = junctionsInBand_.find(junction);
    return found != junctionsInBand_.end() && found->second;
  };
  for (int branchId : BandNamesOf(RunSelectionPass(branches, kBandSelectBuffer)).branches) {
    if (window) {
      // Being touched is not enough in window mode: a branch 3-7 with only 3 in the band is passed
      // over, as is one without a record.
      const BranchRecord* record = branches_.Find(branchId);
      if (record == nullptr || !inBand(record->data.m_nFrom) || !inBand(record->data.m_nTo))
        continue;
    }
    selected_[branchId] = !shift;
  }
  // 5.
  if (window) junctionsInBand_.clear();
}

}  // namespace galv
