#include "view3d/view3d_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "modeldb/junction_constants.h"
#include "platform/text/number_text.h"
#include "view3d/view3d_vector.h"

namespace galv {

namespace {

// A coordinate of a junction when its bit is set and it is not the unset value.
std::optional<double> KnownCoordinate(const CJunction& j, int axis) {
  const double values[3] = {j.m_dXCoord, j.m_dYCoord, j.m_dZCoord};
  const std::uint8_t bits[3] = {JUNCTION_X_KNOWN, JUNCTION_Y_KNOWN, JUNCTION_Z_KNOWN};
  if ((j.m_byJunctionFlag & bits[axis]) == 0 || values[axis] == COORD_UNSET) return std::nullopt;
  return values[axis];
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsGhost(const CBranch& branch, const SceneSettings& s, const GroupStatusMap& groups) {
  if (s.groupMode == 1) {
    const auto found = groups.find(branch.m_nGroupID & 0xFFFF);
    return found == groups.end() || found->second == 0;
  }
  if (s.groupMode == 2) return branch.m_nGroupID != s.activeGroup;
  return false;
}

}  // namespace

float FirePosition(const BranchFireValues& fire, const CBranch& branch, bool metric, float length) {
  // The front's distance from the From end along the airway ([FFD Position] is kept in feet),
  // the airway's length laid onto the drawn tube.
  const double along = fire.fumeFrontPosition * (metric ? 0.3048 : 1.0);
  const double drawn = branch.m_dLength > 0 ? along / branch.m_dLength * length : along;
  return static_cast<float>(std::clamp(drawn, 0.0, static_cast<double>(length)));
}

SceneOrigin SceneOriginOf(const JunctionRecordMap& junctions) {
  double low[3], high[3];
  std::fill(std::begin(low), std::end(low), std::numeric_limits<double>::max());
  std::fill(std::begin(high), std::end(high), std::numeric_limits<double>::lowest());
  for (const auto& [number, record] : junctions)
    for (int axis = 0; axis < 3; ++axis)
      if (const std::optional<double> v = KnownCoordinate(record.data, axis)) {
        low[axis] = std::min(low[axis], *v);
        high[axis] = std::max(high[axis], *v);
      }
  double middle[3];
  for (int axis = 0; axis < 3; ++axis)
    middle[axis] = low[axis] <= high[axis] ? std::round((low[axis] + high[axis]) / 2) : 0.0;
  return {middle[0], middle[1], middle[2]};
}

std::optional<C3DVector> JunctionScenePoint(const CJunction& junction, const SceneOrigin& origin) {
  const double offsets[3] = {origin.x, origin.y, origin.z};
  float point[3];
  bool anyKnown = false;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<double> v = KnownCoordinate(junction, axis);
    anyKnown = anyKnown || v.has_value();
    point[axis] = static_cast<float>(v.value_or(0.0) - offsets[axis]);
  }
  if (!anyKnown) return std::nullopt;
  return C3DVector(point[0], point[1], point[2]);
}

BranchFrame BranchFrameOf(const C3DVector& u) {
  BranchFrame f;
  const float hx = u.x, hy = u.y;
  f.yaw = (hx != 0 || hy != 0) ? std::atan2(hx, -hy) - kPi / 2 : 0.0f;
  f.pitch = std::atan2(u.z, std::sqrt(hx * hx + hy * hy));
  const float cy = std::cos(f.yaw), sy = std::sin(f.yaw);
  const float cp = std::cos(f.pitch), sp = std::sin(f.pitch);
  // Turned about z by the yaw after turning about y by minus the pitch.
  f.alongX = {cp * cy, cp * sy, sp};
  f.acrossY = {-sy, cy, 0};
  f.upZ = {-sp * cy, -sp * sy, cp};
  return f;
}

std::pair<float, float> TubeHalfSizes(const CBranch& b) {
  float w, h;
  if (b.m_nAirwayProfile == 1) {
    w = h = static_cast<float>(b.m_dDiameter / 2);
  } else {
    w = static_cast<float>(b.m_dWidth / 2);
    h = static_cast<float>(b.m_dHeight / 2);
  }
  if (w * h == 0) w = h = b.m_dArea > 0 ? static_cast<float>(std::sqrt(b.m_dArea) / 2) : 0.0f;
  if (w * h == 0) w = h = 1.0f;
  return {w, h};
}

bool ParameterIsUncoloured(int parameter) {
  return parameter == 6 || parameter == 7 || parameter == 11 ||
         (parameter >= 13 && parameter != kVisualFumes);
}

std::vector<SceneBranch> RunScenePass(BranchRecordMap& branches, const JunctionRecordMap& junctions,
                                      const GroupStatusMap& groups, std::map<int, bool>& selected,
                                      std::unordered_map<int, VisualBranchState>& states,
                                      const SceneSettings& settings, const SceneOrigin& origin,
                                      ISceneColours& colours, ScenePassState& pass) {
  std::vector<SceneBranch> scene;
  scene.reserve(branches.Size());
  // The colour ranges of the parameter shown: read once for the pass, when first needed.
  std::optional<ColorRanges> ranges;
  const bool recolour = !pass.coloursValid || !pass.scenePrepared;
  // Every junction's point, once, in the junctions' order: an array searched by number.
  std::vector<std::pair<int, std::optional<C3DVector>>> points;
  points.reserve(junctions.size());
  for (const auto& [number, record] : junctions)
    points.emplace_back(number, JunctionScenePoint(record.data, origin));
  auto pointOf = [&](int number) -> const std::optional<C3DVector>* {
    const auto found =
        std::lower_bound(points.begin(), points.end(), number,
                         [](const auto& entry, int wanted) { return entry.first < wanted; });
    return found != points.end() && found->first == number ? &found->second : nullptr;
  };
  // The selection's entry after the one last visited: the next branch's when the branches come
  // in the order of their ids.
  auto nextSelected = selected.begin();
  branches.ForEach([&](BranchRecord& record) {
    CBranch& b = record.data;
    // 1. Both ends must be junctions with a place.
    if (b.m_nFrom == 0 || b.m_nTo == 0) return;
    const std::optional<C3DVector>* from = pointOf(b.m_nFrom);
    const std::optional<C3DVector>* to = pointOf(b.m_nTo);
    if (from == nullptr || to == nullptr || !*from || !*to) return;
    const C3DVector* f = &**from;
    const C3DVector* t = &**to;
    // 2. The first branch that gets here takes the camera's target to its From end.
    if (pass.recentre) {
      pass.target = *f;
      pass.recentre = false;
    }
    // 3. Ghosted outside the groups shown.
    const bool ghost = IsGhost(b, settings, groups);
    VisualBranchState& state = states[b.m_nBranchID];
    // 4. The label text.
    if (!pass.scenePrepared)
      record.view.valueText =
          Trimmed(FormatVisualBranchValue(settings.currentParameter, record, colours.Decimals()));
    // 5. The colour.
    if (recolour) {
      switch (settings.colourMode) {
        case 0: state.colour = 0; break;
        case 1:
          if (ParameterIsUncoloured(settings.currentParameter)) {
            state.colour = 0;
          } else {
            if (!ranges)
              ranges = colours.RangesOf(GetVisualParameterName(settings.currentParameter));
            state.colour =
                colours.Palette()[ranges->Classify(std::fabs(Atof(record.view.valueText))) & 0xF];
          }
          break;
        case 2:
          state.colour = colours.Palette()[colours.CodeColors().ColorOf(b.m_byBranchCode) & 0xF];
          break;
        default: break;
      }
    }
    // 6. The velocity.
    b.m_dVelocity = b.m_dArea > 0 ? b.m_dQuantity * (settings.metric ? 1.0 : 1000.0) / b.m_dArea /
                                        b.m_dParallelFactor
                                  : 0.0;
    // The selection as the view holds it (an entry made when missing).
    const auto entry = nextSelected != selected.end() && nextSelected->first == b.m_nBranchID
                           ? nextSelected
                           : selected.try_emplace(b.m_nBranchID, false).first;
    nextSelected = std::next(entry);
    record.view.selected = entry->second;
    const C3DVector d = *t - *f;
    const float length = d.Length();
    if (length == 0) return;
    SceneBranch& s = scene.emplace_back();
    s.branchId = b.m_nBranchID;
    s.ghost = ghost;
    s.selected = record.view.selected;
    s.from = *f;
    s.frame = BranchFrameOf(d.Normalised());
    s.length = length;
    std::tie(s.halfWidth, s.halfHeight) = TubeHalfSizes(b);
    s.profile = b.m_nAirwayProfile;
    s.colour = state.colour;
    s.arrowSpeed = static_cast<float>(b.m_dVelocity / (settings.metric ? 3.4 : 196.850394));
    s.symbol = b.m_bySymbol;
    s.flags = b.m_nFlag;
    s.label = record.view.valueText;
    // 13. The fire effects of the time step loaded, while there are fumes in the branch.
    const BranchFireValues& fire = record.fire;
    if (settings.fireTimeIndex > 0 && fire.fumes != 0) {
      s.fire = true;
      s.fumeFront = fire.fumeFront;
      s.heatSource = fire.heatSource;
      s.firePosition = s.fumeFront ? FirePosition(fire, b, settings.metric, length) : length;
    }
  });
  pass.scenePrepared = true;
  pass.coloursValid = true;
  return scene;
}

}  // namespace galv
