// The schematic view: opening, its records and the network's extents.
#include <algorithm>
#include <cmath>
#include <limits>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/text/number_text.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_view.h"
#include "schematic/view_records.h"

namespace galv {

namespace {

// A stored geometry item: the current value as its default, added when missing.
void ReadLong(CGalvwinDoc& doc, const std::string& name, std::int64_t& value) {
  std::int32_t stored = static_cast<std::int32_t>(value);
  doc.GetMiscLong(name, stored, true);
  value = stored;
}

void ReadInt(CGalvwinDoc& doc, const std::string& name, std::int64_t& value) {
  int stored = static_cast<int>(value);
  doc.GetMiscInt(name, stored, true);
  value = stored;
}

std::string Item(ViewSlot slot, const char* name) { return std::string(SlotPrefix(slot)) + name; }

// The slots in the order their items are read.
constexpr ViewSlot kReadOrder[] = {ViewSlot::Projection, ViewSlot::Plan, ViewSlot::LongSection,
                                   ViewSlot::CrossSection};

}  // namespace

void CSchematicView::OnInitialUpdate() {
  // 1-2. The records.
  ReloadBranchMap();
  ReloadJunctionMap();
  ReloadGroupMap();
  ReloadLabels();
  ReloadFans();
  // 3. A model whose schematic never opened has no geometry yet.
  int firstOpen = 1;
  doc_.GetMiscInt(schematic_settings::kFirstOpen, firstOpen, true);
  activeGroupOff_ = doc_.IsDefaultGroupActive();
  activeGroup_ = doc_.GetActiveGroupID();
  units_ = doc_.GetUnits();
  // 4. The settings.
  int axisView = geometry_.AxisView(), mode3d = geometry_.Mode3d() ? 1 : 0;
  LoadSchematicSettings(doc_, settings_, axisView, mode3d);
  geometry_.SetAxisView(axisView);
  geometry_.SetMode3d(mode3d != 0);
  // 5. The fire-result bar's junction value; no parameter shown while the view is open (the
  //    stored item keeps its value).
  junctionValueKind = window_ != nullptr ? window_->GetResultParamSelection() : 0;
  junctionValueShown = junctionValueKind != 0;
  if (settings_.currentParam < kParameterNone) settings_.currentParam = kParameterNone;
  fireResultKind = 0;
  // 6. The fire-result bar's lists.
  if (MainFrame().IsSorvaEnabled() && window_ != nullptr) {
    window_->SetResultMode(fireResultMode);
    window_->FillTimeSteps(std::max(settings_.maxTimeIndex + 1, 1),
                           std::max(settings_.timeIncrement, 1));
  }
  // 7-8. The rotation and the extents.
  ReadProjectionAngles();
  UpdateModelExtents();
  // 9. Every slot fitted to the network, or the stored geometry.
  if (firstOpen != 0) {
    geometry_.FitAllSlots(ProjectedNetworkExtents());
    geometry_.SetOrigin(geometry_.LeftBound(), geometry_.BottomBound());
    doc_.SetMiscInt(schematic_settings::kFirstOpen, 0, true);
  } else {
    ReadStoredGeometry();
  }
  // 10. The previous window of the current slot.
  geometry_.SetPrevExtent(geometry_.ExtentX(false), geometry_.ExtentY(false));
  geometry_.SetPrevOrigin(geometry_.LeftBound(), geometry_.BottomBound());
  // 11. Select mode, the scroll bars, the level bar.
  editMode_ = EditModeSelect;
  geometry_.FitViewport(clientWidth_, clientHeight_);
  UpdateScrollBars();
  FillLevelCombo();
  // 12. What is selected when the view opens.
  if (settings_.hiLightType == 1) SelectBranchesOfGroup(activeGroup_);
  if (settings_.hiLightType == 2) SelectContaminatedBranches();
  // 14. The caption.
  ShowCaption();
  InvalidateLayout();
}

void CSchematicView::ReadProjectionAngles() {
  std::string x = FormatFixed(angles_.angleX, 6), y = FormatFixed(angles_.angleY, 6);
  const std::string defaultX = x, defaultY = y;
  doc_.GetMiscString(schematic_settings::kAngleX, x, &defaultX);
  doc_.GetMiscString(schematic_settings::kAngleY, y, &defaultY);
  angles_.angleX = angles_.liveX = Atof(x);
  angles_.angleY = angles_.liveY = Atof(y);
}

void CSchematicView::ReadStoredGeometry() {
  for (ViewSlot slot : kReadOrder) {
    ReadLong(doc_, Item(slot, "OriginX"), geometry_.Slot(slot).origin.x);
    ReadLong(doc_, Item(slot, "OriginY"), geometry_.Slot(slot).origin.y);
  }
  for (ViewSlot slot : kReadOrder) {
    ReadLong(doc_, Item(slot, "ExtentX"), geometry_.Slot(slot).extent.x);
    ReadLong(doc_, Item(slot, "ExtentY"), geometry_.Slot(slot).extent.y);
  }
  // The bounds, each widened to take in the slot's window.
  auto readBounds = [&](ViewSlot slot) {
    SlotGeometry& g = geometry_.Slot(slot);
    ReadInt(doc_, Item(slot, "Left"), g.bounds.left);
    ReadInt(doc_, Item(slot, "Right"), g.bounds.right);
    ReadInt(doc_, Item(slot, "Top"), g.bounds.top);
    ReadInt(doc_, Item(slot, "Bottom"), g.bounds.bottom);
    g.bounds.left = std::min(g.bounds.left, g.origin.x);
    g.bounds.right = std::max(g.bounds.right, g.origin.x + g.extent.x);
    g.bounds.top = std::max(g.bounds.top, g.origin.y + g.extent.y);
    g.bounds.bottom = std::min(g.bounds.bottom, g.origin.y);
  };
  for (ViewSlot slot : {ViewSlot::Plan, ViewSlot::LongSection, ViewSlot::CrossSection})
    readBounds(slot);
  const SlotGeometry& projection = geometry_.Slot(ViewSlot::Projection);
  if (projection.extent.x == 0 && projection.extent.y == 0) {
    geometry_.FitProjection(ProjectedNetworkExtents());
    return;
  }
  readBounds(ViewSlot::Projection);
  const SlotBounds& b = projection.bounds;
  ProjectedExtents projected;
  projected.minX = b.left + (b.right - b.left) / 100;
  projected.minY = b.bottom + (b.top - b.bottom) / 100;
  projected.sizeX = b.right - b.left;
  projected.sizeY = b.top - b.bottom;
  geometry_.SetProjected(projected);
}

Matrix4 CSchematicView::CurrentProjection() const {
  const bool live = geometry_.Mode3d() && rotateActive;
  return BuildProjection(geometry_.Network(), live ? angles_.liveX : angles_.angleX,
                         live ? angles_.liveY : angles_.angleY);
}

ProjectedExtents CSchematicView::ProjectedNetworkExtents() const {
  const Matrix4 m = CurrentProjection();
  std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
  std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
  for (const auto& [number, junction] : junctions_) {
    const std::optional<ProjectedPoint> p = ProjectJunction(junction.data, m);
    if (!p) continue;
    minX = std::min(minX, p->x);
    maxX = std::max(maxX, p->x);
    minY = std::min(minY, p->y);
    maxY = std::max(maxY, p->y);
  }
  if (minX > maxX) minX = maxX = minY = maxY = 0;
  ProjectedExtents projected;
  projected.minX = minX;
  projected.minY = minY;
  projected.sizeX = std::max<std::int64_t>(static_cast<std::int64_t>((maxX - minX) * 1.25), 100);
  projected.sizeY = std::max<std::int64_t>(static_cast<std::int64_t>((maxY - minY) * 1.25), 100);
  return projected;
}

void CSchematicView::UpdateModelExtents() {
  geometry_.SetNetwork(
      NetworkExtentsOf(ComputeModelExtents(branches_, junctions_, GroupModeAll, activeGroup_)));
  InvalidateLayout();
}

// ---- records --------------------------------------------------------------------------------

void CSchematicView::ReloadBranchMap() {
  view_records::ReloadBranches(doc_, branches_);
  InvalidateLayout();
}

void CSchematicView::ReloadJunctionMap() {
  view_records::ReloadJunctions(doc_, junctions_);
  InvalidateLayout();
}

void CSchematicView::ReloadGroupMap() {
  view_records::ReloadGroups(doc_, groups_);
  InvalidateLayout();
}

void CSchematicView::ReloadLabels() { labels_.Load(doc_); }

void CSchematicView::ReloadFans() {
  fans_ = LoadSchematicFans(doc_);
  valuesCurrent_ = false;
}

void CSchematicView::SelectBranchesOfGroup(std::int32_t group) {
  branches_.ForEach(
      [&](BranchRecord& record) { record.view.selected = record.data.m_nGroupID == group; });
}

void CSchematicView::MarkBranchesAtJunctions(int a, int b) {
  branches_.ForEach([&](BranchRecord& record) {
    const int from = record.data.m_nFrom, to = record.data.m_nTo;
    auto touches = [&](int j) { return j >= 1 && (from == j || to == j); };
    record.view.marked = a < 1 || b < 1 ? touches(a) || touches(b)
                                        : (from == a && to == b) || (from == b && to == a);
  });
}

void CSchematicView::SelectContaminatedBranches() {
  const double threshold = doc_.GetContaminantThreshold();
  CContaminantsDataSet* gases = doc_.GetContaminantsDataSet();
  branches_.ForEach([&](BranchRecord& record) {
    double concentration = 0.0;
    record.view.selected = gases != nullptr &&
                           gases->GetGasConcentration(record.data.m_nBranchID, concentration) &&
                           std::abs(concentration) >= threshold;
  });
}

}  // namespace galv
