#include "importers/dxf_import_plan.h"

#include <cmath>
#include <limits>
#include <unordered_set>

#include "document/branch_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/junction_area.h"
#include "document/model_limits.h"
#include "document/settings_names.h"
#include "importers/dxf_strings.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/dao_field_info.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr double kFeet = 0.3048;

constexpr const char* kScalingFactor = "DXFScalingFactor";
constexpr const char* kSlides[3] = {"DXFSlideX", "DXFSlideY", "DXFSlideZ"};
constexpr const char* kImported = "DXFImported";
constexpr const char* kNearnessMetric = "DXFNearnessFactorSI";
constexpr const char* kNearnessImperial = "DXFNearnessFactorIMP";
constexpr double kNearnessMetricDefault = 0.5;
constexpr double kNearnessImperialDefault = 2.0;

// The text cut to the characters a text column keeps.
std::string CutToColumn(std::string text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // a continuation byte
    if (++characters > static_cast<std::size_t>(kMaxTextSize)) {
      text.resize(i);
      break;
    }
  }
  return text;
}

DxfLineSegment Converted(const DxfLineSegment& segment, int conversion) {
  const auto point = [&](const DxfPoint& p) {
    return DxfPoint{DxfConvert(p.x, conversion), DxfConvert(p.y, conversion),
                    DxfConvert(p.z, conversion)};
  };
  return {point(segment.from), point(segment.to)};
}

DxfPoint InModel(const DxfPoint& p, const DxfFrame& frame) {
  return {frame.ToModel(p.x, 0), frame.ToModel(p.y, 1), frame.ToModel(p.z, 2)};
}

// The known coordinates of the model's junctions, in drawing units of the frame.
DxfExtent JunctionExtent(const JunctionMap& junctions, const DxfFrame& frame) {
  DxfExtent extent;
  for (const auto& [number, junction] : junctions) {
    const double values[3] = {junction.m_dXCoord, junction.m_dYCoord, junction.m_dZCoord};
    for (int axis = 0; axis < 3; ++axis)
      if (junction.m_byJunctionFlag & AxisBit(axis + 1))
        extent.Add(axis, frame.ToDrawing(values[axis], axis));
  }
  return extent;
}

void Refuse(DxfImportPlan& plan, unsigned id, long long insert2, long long insert3) {
  plan.refusalId = id;
  plan.refusalInsert2 = FormatInt(insert2);
  plan.refusalInsert3 = FormatInt(insert3);
}

// Steps 4 and 5 of the plan: the junctions the model can take and the numbers they get.
void CheckLimits(ModelDocument& doc, const JunctionMap& junctions, DxfImportPlan& plan) {
  const long long branches = static_cast<long long>(plan.network.branches.size());
  const long long points = static_cast<long long>(plan.network.points.size());
  const long long modelBranches = doc.Branches().GetBranchCount();
  const long long modelJunctions = static_cast<long long>(junctions.size());
  if (modelBranches + branches > MAX_BRANCHES)
    return Refuse(plan, IDS_DXF_TOO_MANY_BRANCHES, branches, modelBranches);
  if (modelJunctions + points > MAX_JUNCTIONS)
    return Refuse(plan, IDS_DXF_TOO_MANY_JUNCTIONS, points, modelJunctions);
  CJunctionDataSet* set = doc.Tables().GetJunctionDataSet();
  const std::int32_t start = plan.settings.useLeastNumber == 0 ? plan.settings.nextNumber : 1;
  plan.numbers = PlanJunctionNumbers(
      start, plan.network.points.size(), MAX_JUNCTION_NUMBER, [&](std::int32_t number) {
        return junctions.count(number) != 0 || (set != nullptr && set->IsDeletedNumber(number));
      });
  if (plan.numbers.size() < plan.network.points.size())
    Refuse(plan, IDS_DXF_NO_JUNCTION_NUMBERS, points, static_cast<long long>(plan.numbers.size()));
}

void PlanLabels(const DxfLayerDrawing& drawing, int conversion, DxfImportPlan& plan) {
  for (const DxfText& text : drawing.texts) {
    const double x = std::trunc(plan.frame.ToModel(DxfConvert(text.x, conversion), 0));
    const double y = std::trunc(plan.frame.ToModel(DxfConvert(text.y, conversion), 1));
    if (std::fabs(x) > kDxfModelRange || std::fabs(y) > kDxfModelRange) {
      ++plan.textsOutside;
      continue;
    }
    // The angle in tenths of a degree; one of many turns, which no font angle holds, keeps its
    // direction within one turn.
    double tenths = std::trunc(text.rotation * 10.0);
    if (!(std::fabs(tenths) <= std::numeric_limits<std::int32_t>::max()))
      tenths = std::trunc(std::fmod(text.rotation, 360.0) * 10.0);
    const int orientation = std::isfinite(tenths) ? static_cast<int>(tenths) : 0;
    plan.labels.push_back(
        {static_cast<int>(x), static_cast<int>(y), orientation, CutToColumn(text.text)});
  }
}

}  // namespace

int DxfConversionCode(int modelUnits, int drawingUnits) {
  if (modelUnits == drawingUnits) return 0;
  return modelUnits == 1 ? 1 : 2;
}

double DxfConvert(double value, int conversion) {
  if (conversion == 1) return value * kFeet;
  if (conversion == 2) return value / kFeet;
  return value;
}

DxfImportSettings DxfImportSettings::Read(ModelDocument& doc) {
  DxfImportSettings settings;
  doc.GetMiscInt(kScalingFactor, settings.frame.factor, false);
  for (int axis = 0; axis < 3; ++axis)
    doc.GetMiscDouble(kSlides[axis], settings.frame.slide[axis], false);
  doc.GetMiscInt(kImported, settings.imported, false);
  doc.GetMiscInt(settings::kUseLeastJunctionNumber, settings.useLeastNumber, false);
  if (settings.useLeastNumber == 0)
    doc.GetMiscLong(settings::kNextJunctionNumber, settings.nextNumber, false);
  doc.GetMiscInt(settings::kEnableAutoLength, settings.autoLength, false);
  doc.GetMiscInt(settings::kEnableAreaEntry, settings.areaEntry, false);
  return settings;
}

void DxfImportSettings::AddMissing(ModelDocument& doc) const {
  const bool metric = doc.GetUnits() == 1;
  double nearness = metric ? kNearnessMetricDefault : kNearnessImperialDefault;
  doc.GetMiscDouble(metric ? kNearnessMetric : kNearnessImperial, nearness, true);
  DxfImportSettings missing;
  doc.GetMiscInt(kScalingFactor, missing.frame.factor, true);
  for (int axis = 0; axis < 3; ++axis)
    doc.GetMiscDouble(kSlides[axis], missing.frame.slide[axis], true);
  doc.GetMiscInt(kImported, missing.imported, true);
  doc.GetMiscInt(settings::kUseLeastJunctionNumber, missing.useLeastNumber, true);
  if (useLeastNumber == 0) doc.GetMiscLong(settings::kNextJunctionNumber, missing.nextNumber, true);
  doc.GetMiscInt(settings::kEnableAutoLength, missing.autoLength, true);
  doc.GetMiscInt(settings::kEnableAreaEntry, missing.areaEntry, true);
}

void DxfImportSettings::StoreAfterImport(ModelDocument& doc, const DxfFrame& after) const {
  if (!(after == frame)) {
    doc.SetMiscInt(kScalingFactor, after.factor, true);
    for (int axis = 0; axis < 3; ++axis) doc.SetMiscDouble(kSlides[axis], after.slide[axis], true);
  }
  doc.SetMiscInt(kImported, 1, true);
}

// The steps, each on what the ones before left:
//  1. the settings, and the segments in the model's units with their extent (which also
//     covers a polyline's segments that were not taken);
//  2. the frame: kept when the layer has no segments; a first import's fit, or a later
//     import's (widened when the drawing does not fit, the model's junctions moving with it);
//  3. the segments in the model's frame: the junctions and branches (dxf_network_plan.h); a
//     layer without segments gives none, and its group and labels are still made;
//  4. the model's limits of branches and junctions;
//  5. the junction numbers;
//  6. the labels, at the frame's positions.
DxfImportPlan PlanDxfImport(ModelDocument& doc, const DxfLayerDrawing& drawing,
                            const std::string& layerName, int branchType, int conversion) {
  DxfImportPlan plan;
  plan.groupName = CutToColumn(layerName);
  plan.branchType = branchType;
  plan.settings = DxfImportSettings::Read(doc);
  plan.frame = plan.settings.frame;

  std::vector<DxfLineSegment> segments;
  segments.reserve(drawing.segments.size());
  DxfExtent extent;
  for (const DxfLineSegment& segment : drawing.segments) {
    segments.push_back(Converted(segment, conversion));
    extent.Add(segments.back().from);
    extent.Add(segments.back().to);
  }
  // A polyline's segments that were not taken still widen the extent the frame is fitted to.
  if (!segments.empty())
    for (const DxfLineSegment& segment : drawing.extentOnly) {
      const DxfLineSegment converted = Converted(segment, conversion);
      extent.Add(converted.from);
      extent.Add(converted.to);
    }

  JunctionMap junctions;
  doc.Junctions().LoadJunctions(junctions);
  if (!segments.empty()) {
    const bool fitted =
        plan.settings.imported == 0
            ? FitDxfFirstImport(extent, plan.frame)
            : FitDxfLaterImport(extent, JunctionExtent(junctions, plan.settings.frame), plan.frame);
    if (!fitted) {
      plan.refusalId = IDS_DXF_FRAME_TOO_LARGE;
      return plan;
    }
    plan.moveJunctions = plan.settings.imported != 0 && plan.FrameChanged();
    plan.groupZ =
        (plan.frame.ToModel(extent.Min(2), 2) + plan.frame.ToModel(extent.Max(2), 2)) * 0.5;
  }

  for (DxfLineSegment& segment : segments)
    segment = {InModel(segment.from, plan.frame), InModel(segment.to, plan.frame)};
  plan.network = PlanDxfNetwork(segments);
  CheckLimits(doc, junctions, plan);
  if (plan.refusalId != 0) return plan;
  PlanLabels(drawing, conversion, plan);
  return plan;
}

}  // namespace galv
