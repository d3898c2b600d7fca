// The schematic view: opening, its records and the network's extents.
#include <algorithm>
#include <cmath>
#include <limits>

#include "document/model_document.h"
#include "document/group_area.h"
#include "document/main_frame_services.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/text/number_text.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_view.h"
#include "networkviews/fire_result_browsing.h"
#include "networkviews/view_records.h"

namespace galv {

namespace {

// A stored geometry item: the current value as its default, added when missing.
void ReadLong(ModelDocument& doc, const std::string& name, std::int64_t& value) {
  std::int32_t stored = static_cast<std::int32_t>(value);
  doc.GetMiscLong(name, stored, true);
  value = stored;
}

void ReadInt(ModelDocument& doc, const std::string& name, std::int64_t& value) {
  int stored = static_cast<int>(value);
  doc.GetMiscInt(name, stored, true);
  value = stored;
}

std::string Item(ViewSlot slot, const char* name) { return std::string(SlotPrefix(slot)) + name; }

// The slots in the order their items are read.
constexpr ViewSlot kReadOrder[] = {ViewSlot::Projection, ViewSlot::Plan, ViewSlot::LongSection,
                                   ViewSlot::CrossSection};

// The projection's angles, added with the view's own when missing.
void ReadProjectionAngles(ModelDocument& doc, ProjectionAngles& angles) {
  std::string x = FormatFixed(angles.angleX, 6), y = FormatFixed(angles.angleY, 6);
  const std::string defaultX = x, defaultY = y;
  doc.GetMiscString(schematic_settings::kAngleX, x, &defaultX);
  doc.GetMiscString(schematic_settings::kAngleY, y, &defaultY);
  angles.angleX = angles.liveX = Atof(x);
  angles.angleY = angles.liveY = Atof(y);
}

// The stored geometry of every slot, its bounds kept around its window; the projection slot
// takes the fitted extents when it has none stored.
void ReadStoredGeometry(ModelDocument& doc, SchematicGeometry& geometry,
                        const ProjectedExtents& fitted) {
  for (ViewSlot slot : kReadOrder) {
    ReadLong(doc, Item(slot, "OriginX"), geometry.Slot(slot).origin.x);
    ReadLong(doc, Item(slot, "OriginY"), geometry.Slot(slot).origin.y);
  }
  for (ViewSlot slot : kReadOrder) {
    ReadLong(doc, Item(slot, "ExtentX"), geometry.Slot(slot).extent.x);
    ReadLong(doc, Item(slot, "ExtentY"), geometry.Slot(slot).extent.y);
  }
  // The bounds, each widened to take in the slot's window.
  auto readBounds = [&](ViewSlot slot) {
    SlotGeometry& g = geometry.Slot(slot);
    ReadInt(doc, Item(slot, "Left"), g.bounds.left);
    ReadInt(doc, Item(slot, "Right"), g.bounds.right);
    ReadInt(doc, Item(slot, "Top"), g.bounds.top);
    ReadInt(doc, Item(slot, "Bottom"), g.bounds.bottom);
    g.bounds.left = std::min(g.bounds.left, g.origin.x);
    g.bounds.right = std::max(g.bounds.right, g.origin.x + g.extent.x);
    g.bounds.top = std::max(g.bounds.top, g.origin.y + g.extent.y);
    g.bounds.bottom = std::min(g.bounds.bottom, g.origin.y);
  };
  for (ViewSlot slot : {ViewSlot::Plan, ViewSlot::LongSection, ViewSlot::CrossSection})
    readBounds(slot);
  const SlotGeometry& projection = geometry.Slot(ViewSlot::Projection);
  if (projection.extent.x == 0 && projection.extent.y == 0) {
    geometry.FitProjection(fitted);
    return;
  }
  readBounds(ViewSlot::Projection);
  const SlotBounds& b = projection.bounds;
  ProjectedExtents projected;
  projected.minX = b.left + (b.right - b.left) / 100;
  projected.minY = b.bottom + (b.top - b.bottom) / 100;
  projected.sizeX = b.right - b.left;
  projected.sizeY = b.top - b.bottom;
  geometry.SetProjected(projected);
}

}  // namespace

void CSchematicView::OnInitialUpdate() {
  // 1-2. The records.
  records_.ReloadBranchMap();
  records_.ReloadJunctionMap();
  records_.ReloadGroupMap();
  records_.ReloadLabels();
  records_.ReloadFans();
  // 3. A model whose schematic never opened has no geometry yet.
  int firstOpen = 1;
  doc_.GetMiscInt(schematic_settings::kFirstOpen, firstOpen, true);
  modes_.activeGroupOff = doc_.Groups().IsDefaultGroupActive();
  modes_.activeGroup = doc_.GetActiveGroupID();
  modes_.units = doc_.GetUnits();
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
  // Nor a fire result kind that the fire-result bar does not offer for the mode the view opens
  // in (a stored "Fumes" while the view starts from the fire input): the bar's list shows none.
  settings_.currentParam = FireResultKindShown(fireResultMode, settings_.currentParam);
  fireResultKind = 0;
  // 6. The fire-result bar's lists.
  if (MainFrame().IsSorvaEnabled() && window_ != nullptr) {
    window_->SetResultMode(fireResultMode);
    window_->FillTimeSteps(std::max(settings_.maxTimeIndex + 1, 1),
                           std::max(settings_.timeIncrement, 1));
  }
  // 7-8. The rotation and the extents.
  ReadProjectionAngles(doc_, angles_);
  records_.UpdateModelExtents();
  // 9. Every slot fitted to the network, or the stored geometry.
  if (firstOpen != 0) {
    geometry_.FitAllSlots(navigation_.ProjectedNetworkExtents());
    geometry_.SetOrigin(geometry_.LeftBound(), geometry_.BottomBound());
    doc_.SetMiscInt(schematic_settings::kFirstOpen, 0, true);
  } else {
    ReadStoredGeometry(doc_, geometry_, navigation_.ProjectedNetworkExtents());
  }
  // 10. The previous window of the current slot.
  geometry_.SetPrevExtent(geometry_.ExtentX(false), geometry_.ExtentY(false));
  geometry_.SetPrevOrigin(geometry_.LeftBound(), geometry_.BottomBound());
  // 11. Select mode, the scroll bars, the level bar.
  modes_.editMode = EditModeSelect;
  opened_ = true;
  geometry_.FitViewport(modes_.clientWidth, modes_.clientHeight);
  navigation_.UpdateScrollBars();
  groupSelection_.FillLevelCombo();
  // 12. What is selected when the view opens.
  if (settings_.hiLightType == 1) groupSelection_.SelectBranchesOfGroup(modes_.activeGroup);
  if (settings_.hiLightType == 2) groupSelection_.SelectContaminatedBranches();
  // 14. The caption.
  ShowCaption();
  InvalidateLayout();
}

// ---- records --------------------------------------------------------------------------------

}  // namespace galv
