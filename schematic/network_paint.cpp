#include "schematic/network_paint.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// How far (in letter heights) a branch's figures and texts reach beyond its line.
constexpr int kFigureReach = 6;

bool HasPenFor(std::uint8_t index, const PaintState& state) {
  if (state.colourMode == 1 && UsesColourRanges(state.currentParam))
    return std::find(state.ranges.colours.begin(), state.ranges.colours.end(), index) !=
           state.ranges.colours.end();
  if (state.colourMode == 2)
    return std::find(state.codes.colours.begin(), state.codes.colours.end(), index) !=
           state.codes.colours.end();
  return false;
}

// A branch at the junction a drag holds: the drag draws it.
bool IsDragged(const BranchRecord& record, const PaintState& state) {
  return state.draggedJunction != -1 && (record.data.m_nFrom == state.draggedJunction ||
                                         record.data.m_nTo == state.draggedJunction);
}

LPoint StartOf(const BranchViewState& view) { return {view.x1, view.y1}; }
LPoint EndOf(const BranchViewState& view) { return {view.x2, view.y2}; }

// The places of the drawn branches whose figures may show in the parts of the window the paint
// draws into, in map order.
std::vector<std::size_t> PlacesInView(const WorldPainter& painter, const PaintState& state) {
  const BranchRecordMap& branches = state.branches;
  const double reach = static_cast<double>(kFigureReach) * state.h;
  std::vector<std::uint8_t> candidate(branches.PlaceCount(), 0);
  if (state.index.branches.Empty()) {
    std::fill(candidate.begin(), candidate.end(), 1);
  } else {
    for (const LogicalBox& part : painter.PaintedParts())
      state.index.branches.Query(part.left - reach, part.bottom - reach, part.right + reach,
                                 part.top + reach, [&](std::uint32_t place) {
                                   if (place < candidate.size()) candidate[place] = 1;
                                 });
  }
  std::vector<std::size_t> places;
  for (std::size_t place = 0; place < candidate.size(); ++place) {
    if (candidate[place] == 0) continue;
    const BranchRecord* record = branches.AtPlace(place);
    if (record == nullptr || !record->view.drawn) continue;
    if (IsDragged(*record, state)) continue;
    const BranchViewState& v = record->view;
    const double x1 = static_cast<double>(std::min(v.x1, v.x2));
    const double x2 = static_cast<double>(std::max(v.x1, v.x2));
    const double y1 = static_cast<double>(std::min(v.y1, v.y2));
    const double y2 = static_cast<double>(std::max(v.y1, v.y2));
    if (!painter.ConcernsBox(x1 - reach, y1 - reach, x2 + reach, y2 + reach)) continue;
    places.push_back(place);
  }
  return places;
}

// The junctions a paint may draw, by number, each with what the paint drew of it so far: a
// table indexed by number where the numbers lie close together (as a mine's do), else a hash
// map; built once a paint, so that each branch end costs one look instead of a search of the
// junction map and two of the hash maps of what was drawn.
class JunctionSlots {
 public:
  struct Slot {
    const JunctionRecord* record = nullptr;
    bool seen = false;         // drawn at an end already
    bool highlighted = false;  // as the current junction, when seen
    unsigned done = 0;         // the figures drawn (JunctionMarks)
  };

  explicit JunctionSlots(const JunctionRecordMap& junctions) {
    if (junctions.empty()) return;
    first_ = junctions.begin()->first;
    const long long span = static_cast<long long>(junctions.rbegin()->first) - first_ + 1;
    if (span <= 4 * static_cast<long long>(junctions.size()) + 1024) {
      dense_.resize(static_cast<std::size_t>(span));
      for (const auto& [number, record] : junctions)
        dense_[static_cast<std::size_t>(static_cast<long long>(number) - first_)].record = &record;
    } else {
      sparse_.reserve(junctions.size());
      for (const auto& [number, record] : junctions) sparse_[number].record = &record;
    }
  }

  // The junction's slot; null when there is no such junction.
  Slot* Find(int number) {
    if (!dense_.empty()) {
      const long long at = static_cast<long long>(number) - first_;
      if (at < 0 || at >= static_cast<long long>(dense_.size())) return nullptr;
      Slot& slot = dense_[static_cast<std::size_t>(at)];
      return slot.record != nullptr ? &slot : nullptr;
    }
    const auto found = sparse_.find(number);
    return found != sparse_.end() ? &found->second : nullptr;
  }

 private:
  long long first_ = 0;
  std::vector<Slot> dense_;
  std::unordered_map<int, Slot> sparse_;
};

// The ends of the branch a fan lies in: a drawn branch's, or those of an IR branch that only
// "ShowIRBranches" hides (its fan is shown all the same); false when the fan is not shown.
bool FanBranchEnds(const BranchRecord& record, const PaintState& state, LPoint& from, LPoint& to) {
  if (record.view.drawn) {
    from = StartOf(record.view);
    to = EndOf(record.view);
    return true;
  }
  if (state.settings.showIRBranches != 0 ||
      (record.data.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY_IR) == 0)
    return false;
  SchematicSettings shown = state.settings;
  shown.showIRBranches = 1;
  const LayoutContext context{shown, state.groups, state.activeGroup, state.axisView, nullptr};
  if (!PassesBranchFilters(record.data, state.junctions, context, shown.groupMode)) return false;
  const auto start = state.junctions.find(record.data.m_nFrom);
  const auto end = state.junctions.find(record.data.m_nTo);
  if (start == state.junctions.end() || end == state.junctions.end() || !start->second.point ||
      !end->second.point)
    return false;
  from = {start->second.point->x, start->second.point->y};
  to = {end->second.point->x, end->second.point->y};
  return true;
}

BranchDrawingRecord MakeRecord(const BranchRecord& record, const PaintState& state) {
  BranchDrawingRecord r;
  r.h = state.h;
  r.branchId = record.data.m_nBranchID;
  r.from = StartOf(record.view);
  r.to = EndOf(record.view);
  BranchAngle(r.from, r.to, r.angle, r.escapement);
  r.direction = DirectionClass(r.from, r.to);
  r.backflow = record.fire.backflow;
  return r;
}

class NetworkPainter {
 public:
  NetworkPainter(WorldPainter& painter, const PaintState& state)
      : p_(painter),
        state_(state),
        figures_(painter, state.figures),
        junctions_(painter, state.junctionMarks),
        slots_(state.junctions),
        fansOff_(BranchFansOff(state.fans)) {}

  void Run() {
    const std::vector<std::size_t> places = PlacesInView(p_, state_);
    std::vector<std::uint8_t> colourOf(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      const BranchRecord& record = *state_.branches.AtPlace(places[i]);
      colourOf[i] = BranchColourIndex(record, state_);
      DrawLine(record, colourOf[i]);
    }
    for (std::size_t i = 0; i < places.size(); ++i)
      DrawFigures(*state_.branches.AtPlace(places[i]), colourOf[i]);
  }

 private:
  void SelectPen(const BranchRecord& record, std::uint8_t index) {
    const int width = record.view.selected ? state_.highlightWidth : state_.normalWidth;
    p_.Canvas().SetPen(BranchColour(index, state_), width);
  }
  void SelectDefaultPen() { p_.Canvas().SetPen(state_.foreground, state_.normalWidth); }

  // Pass 1: the line (a marked branch on a halo), then the fire markers.
  void DrawLine(const BranchRecord& record, std::uint8_t index) {
    const BranchViewState& v = record.view;
    const LPoint from = StartOf(v), to = EndOf(v);
    if (v.marked) {
      const Colorref halo = state_.fireResultKind > 0 ? Rgb(255, 0, 128) : Rgb(128, 255, 0);
      p_.Canvas().SetPen(halo, state_.printing ? 0 : std::max(state_.haloWidth, 1));
      p_.Line(from, to);
    }
    SelectPen(record, index);
    p_.Line(from, to);
    if (IsReducedPaint(state_)) return;
    DrawFireMarkers(record, from, to);
  }

  void DrawFireMarkers(const BranchRecord& record, const LPoint& from, const LPoint& to) {
    const BranchFireValues& fire = record.fire;
    if (fire.fumeFront && record.data.m_dLength > 0) {
      // The front's position counts from the junction it names; it is kept in feet.
      const bool fromTo = fire.fumeFrontFrom == record.data.m_nFrom;
      const double position = fire.fumeFrontPosition * (state_.units == 1 ? 0.3048 : 1.0);
      figures_.DrawFumeFrontMarker(fromTo ? from : to, fromTo ? to : from,
                                   position / record.data.m_dLength, state_.h);
    }
    if (fire.heatSource) figures_.DrawHeatSourceMarker(from, to, state_.h);
  }

  // Pass 2.
  void DrawFigures(const BranchRecord& record, std::uint8_t index) {
    BranchDrawingRecord r = MakeRecord(record, state_);
    const int param = state_.currentParam;
    const bool shows =
        param != ParamLinePlot && param != ParamNone && record.data.m_byDisplayParameter != 0;
    // 3. The value text at the midpoint.
    if (shows) {
      r.anchor = {RoundToInt((static_cast<double>(r.from.x) + static_cast<double>(r.to.x)) / 2),
                  RoundToInt((static_cast<double>(r.from.y) + static_cast<double>(r.to.y)) / 2)};
      DrawValueText(record, r);
    }
    // 4. The flow arrow 40 % along the branch from its left end.
    if (shows && param != ParamBranchNumber) {
      r.anchor = PointFromLeftEnd(r.from, r.to, r.direction, 0.4);
      if (!state_.panActive) {
        SelectPen(record, index);
        figures_.DrawFlowArrow(r);
        SelectDefaultPen();
      }
    }
    // 6. The fixed-quantity mark a fifth of the way along, or the symbol at four fifths.
    const bool fixedQuantity = (record.data.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY) != 0;
    if (param != ParamLinePlot && param != ParamNone && fixedQuantity) {
      r.anchor = PointFromLeftEnd(r.from, r.to, r.direction, 0.2);
      const auto fan = fansOff_.find(record.data.m_nBranchID);
      figures_.DrawFixedQuantityMark(r, record.view.elementText,
                                     (record.data.m_nFlag & BRANCH_FLAG_BOOSTER_RESULT) != 0,
                                     fan != fansOff_.end() && fan->second);
    } else if (state_.settings.showSymbols != 0 && record.data.m_bySymbol != 0) {
      r.anchor = PointFromLeftEnd(r.from, r.to, r.direction, 0.8);
      SelectDefaultPen();
      DrawSymbol(r, record.data.m_bySymbol);
    }
    // 7. The junctions at both ends.
    if (IsReducedPaint(state_)) return;
    if (state_.settings.showJNodes == 0 && state_.settings.showJNums == 0) return;
    const bool current = record.data.m_nBranchID == state_.currentBranch;
    for (int number : {record.data.m_nFrom, record.data.m_nTo}) {
      const bool highlighted = current || number == state_.currentJunction;
      // A junction is drawn again at each of its branches only where its mark changes.
      JunctionSlots::Slot* slot = slots_.Find(number);
      if (slot == nullptr || (slot->seen && slot->highlighted == highlighted)) continue;
      slot->seen = true;
      slot->highlighted = highlighted;
      junctions_.Draw(*slot->record, highlighted, slot->done);
    }
    SelectDefaultPen();
  }

  void DrawValueText(const BranchRecord& record, const BranchDrawingRecord& r) {
    const int param = state_.currentParam;
    if (param == ParamDual) {
      std::string text;
      FormatBranchValue(record, state_.settings.dualParam2, state_.dualFormat2, text);
      figures_.DrawTextAt(r, text, AlignLeft | AlignTop,
                          state_.colours[state_.settings.dualColor2 & 0xFF]);
      FormatBranchValue(record, state_.settings.dualParam1, state_.dualFormat1, text);
      figures_.DrawTextAt(r, text, AlignLeft | AlignBottom,
                          state_.colours[state_.settings.dualColor1 & 0xFF]);
      return;
    }
    if (param == ParamFixedQuantities || state_.panActive) return;
    if (!record.view.valueText.empty() && state_.showValues)
      figures_.DrawTextAt(r, record.view.valueText, AlignLeft | AlignTop);
  }

  void DrawSymbol(const BranchDrawingRecord& r, int symbol) {
    switch (symbol) {
      case 1: figures_.DrawDoorSymbol(r, false); return;
      case 2: figures_.DrawDoorSymbol(r, true); return;
      case 3: figures_.DrawWallSymbol(r, false); return;
      case 4: figures_.DrawWallSymbol(r, true); return;
      case 5: figures_.DrawCurtainSymbol(r); return;
      case 6: figures_.DrawBranchSymbolText(r, std::string()); return;
      default: return;
    }
  }

  WorldPainter& p_;
  const PaintState& state_;
  BranchFigures figures_;
  JunctionMarks junctions_;
  // The junctions drawn so far in this paint, and whether as the current one.
  JunctionSlots slots_;
  const std::unordered_map<std::int32_t, bool> fansOff_;
};

}  // namespace

std::uint8_t BranchColourIndex(const BranchRecord& record, const PaintState& state) {
  if (state.colourMode == 1) return state.ranges.Classify(std::fabs(Atof(record.view.valueText)));
  if (state.colourMode == 2) {
    const std::uint8_t code =
        state.timeIndex > 0 && record.fire.recirculation ? 5 : record.data.m_byBranchCode;
    return state.codes.ColorOf(code);
  }
  return 0;
}

Colorref BranchColour(std::uint8_t index, const PaintState& state) {
  return HasPenFor(index, state) ? state.colours[index] : state.foreground;
}

void DrawNetwork(WorldPainter& painter, const PaintState& state) {
  NetworkPainter(painter, state).Run();
}

void DrawFanValues(WorldPainter& painter, const PaintState& state) {
  const int param = state.currentParam;
  if (param == ParamBranchNumber || param == ParamLinePlot || IsReducedPaint(state)) return;
  painter.Canvas().SetPen(state.foreground, 0);
  BranchFigures figures(painter, state.figures);
  const std::unordered_map<std::int32_t, bool> fansOff = BranchFansOff(state.fans);
  const double reach = static_cast<double>(kFigureReach) * state.h;
  for (const SchematicFan& fan : state.fans) {
    const BranchRecord* record = state.branches.Find(fan.branchId);
    if (record == nullptr || IsDragged(*record, state)) continue;
    LPoint from, to;
    if (!FanBranchEnds(*record, state, from, to)) continue;
    if (!painter.ConcernsBox(static_cast<double>(std::min(from.x, to.x)) - reach,
                             static_cast<double>(std::min(from.y, to.y)) - reach,
                             static_cast<double>(std::max(from.x, to.x)) + reach,
                             static_cast<double>(std::max(from.y, to.y)) + reach))
      continue;
    BranchDrawingRecord r = MakeRecord(*record, state);
    r.from = from;
    r.to = to;
    BranchAngle(r.from, r.to, r.angle, r.escapement);
    r.direction = DirectionClass(r.from, r.to);
    r.backflow = false;
    r.anchor = PointFromLeftEnd(r.from, r.to, r.direction, 0.2);
    figures.DrawOffsetText(r, fan.valueText, false, fansOff.at(fan.branchId));
  }
}

}  // namespace galv
