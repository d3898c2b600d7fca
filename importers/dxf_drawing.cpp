#include "importers/dxf_drawing.h"

#include <algorithm>
#include <unordered_set>

#include "importers/dxf_entity_reader.h"
#include "importers/dxf_text_codec.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

bool IsLineWork(std::string_view type) {
  return type == dxf::kLine || type == dxf::kPolyline || type == dxf::kLwPolyline;
}

// Collects the chosen layer's segments and texts from the entities in file order; a POLYLINE
// spans the VERTEX entities that follow it.
class LayerCollector {
 public:
  LayerCollector(std::string_view layer, const DxfLimits& limits, DxfEntityReader& reader,
                 DxfLayerDrawing& out)
      : layer_(layer), limits_(limits), reader_(reader), out_(out) {}

  void Visit(const DxfEntity& entity) {
    if (entity.type == dxf::kVertex) {
      Vertex(entity);
      return;
    }
    // Anything else (SEQEND included) ends a polyline.
    EndPolyline();
    if (entity.type == dxf::kLine)
      Line(entity);
    else if (entity.type == dxf::kPolyline)
      StartPolyline(entity);
    else if (entity.type == dxf::kLwPolyline)
      LwPolyline(entity);
    else if (entity.type == dxf::kText)
      Text(entity);
  }

  // The end of the entities: a polyline still open ends there.
  void Finish() { EndPolyline(); }

 private:
  // A LINE, TEXT or VERTEX lies on the chosen layer when it names a layer and every layer group
  // it has names the chosen one: the first that names another drops it.
  bool OnLayer(const DxfEntity& entity) const {
    bool named = false;
    for (const DxfPair& pair : entity.pairs) {
      if (pair.code != 8) continue;
      if (pair.value != layer_) return false;
      named = true;
    }
    return named;
  }

  // The number of a pair; refuses the file (false) when it is none.
  bool Number(const DxfPair& pair, double& value) {
    const std::optional<double> number = ParseDxfDouble(pair.value);
    if (!number) {
      reader_.Refuse(DxfProblem::kBadNumber, pair.line + 1, std::string(pair.value));
      return false;
    }
    value = *number;
    return true;
  }
  bool Integer(const DxfPair& pair, std::int64_t& value) {
    const std::optional<std::int64_t> number = ParseDxfInteger(pair.value);
    if (!number) {
      reader_.Refuse(DxfProblem::kBadNumber, pair.line + 1, std::string(pair.value));
      return false;
    }
    value = *number;
    return true;
  }

  // The point of groups base (X), base + 10 (Y) and base + 20 (Z).
  bool Point(const DxfEntity& entity, int base, DxfPoint& point) {
    for (const DxfPair& pair : entity.pairs) {
      double* target = pair.code == base        ? &point.x
                       : pair.code == base + 10 ? &point.y
                       : pair.code == base + 20 ? &point.z
                                                : nullptr;
      if (target != nullptr && !Number(pair, *target)) return false;
    }
    return true;
  }

  void AddSegment(const DxfPoint& from, const DxfPoint& to, std::size_t line) {
    AddTo(out_.segments, from, to, line);
  }
  void AddTo(std::vector<DxfLineSegment>& segments, const DxfPoint& from, const DxfPoint& to,
             std::size_t line) {
    if (out_.segments.size() + out_.extentOnly.size() >= limits_.maxLayerSegments) {
      reader_.Refuse(DxfProblem::kTooManySegments, line,
                     FormatInt(static_cast<long long>(limits_.maxLayerSegments)));
      return;
    }
    segments.push_back({from, to});
  }

  bool CountVertex(std::size_t& count, std::size_t line) {
    if (static_cast<std::int64_t>(++count) <= limits_.maxPolylineVertices) return true;
    reader_.Refuse(DxfProblem::kTooManyVertices, line, FormatInt(limits_.maxPolylineVertices));
    return false;
  }

  void Line(const DxfEntity& entity) {
    if (!OnLayer(entity)) return;
    DxfPoint from, to;
    if (Point(entity, 10, from) && Point(entity, 11, to)) AddSegment(from, to, entity.line);
  }

  void StartPolyline(const DxfEntity& entity) {
    polyline_ = Polyline{};
    polyline_.open = true;
    polyline_.line = entity.line;
    for (const DxfPair& pair : entity.pairs) {
      std::int64_t flags = 0;
      if (pair.code == 70 && Integer(pair, flags)) polyline_.closed = (flags & 1) != 0;
    }
  }

  // A vertex naming the chosen layer marks the polyline as on it from there on; one naming
  // another layer is dropped, clears the mark and ends the polyline; one naming none leaves the
  // mark as it is. Each vertex joins the one before it: taken while the mark is set, otherwise
  // kept for the extent only.
  void Vertex(const DxfEntity& entity) {
    if (!polyline_.open || polyline_.ended) return;
    if (entity.Has(8)) {
      if (!OnLayer(entity)) {
        polyline_.ended = true;
        polyline_.onLayer = false;
        return;
      }
      polyline_.onLayer = true;
    }
    DxfPoint point;
    if (!Point(entity, 10, point) || !CountVertex(polyline_.vertices, entity.line)) return;
    if (!polyline_.first) polyline_.first = point;
    if (polyline_.previous)
      AddTo(polyline_.onLayer ? out_.segments : out_.extentOnly, *polyline_.previous, point,
            entity.line);
    polyline_.previous = point;
  }

  void EndPolyline() {
    if (!polyline_.open) return;
    if (polyline_.closed && !polyline_.ended && polyline_.onLayer && polyline_.vertices >= 3)
      AddSegment(*polyline_.previous, *polyline_.first, polyline_.line);
    polyline_ = Polyline{};
  }

  // The header runs up to the first vertex (10): a layer group naming the chosen layer marks
  // the entity as on it, the vertex count (90) of 1 or less ends it with nothing, the flags (70,
  // bit value 1 closes it, another flags group does not open it again) and the elevation (38)
  // are taken; groups after the first vertex are no header. The vertices of an entity on the
  // layer: the first, then up to the count, each a 10 and the first 20 after it before the next
  // 10, at the elevation; each joins the one before it, and a closed entity joins its last to
  // its first.
  void LwPolyline(const DxfEntity& entity) {
    bool onLayer = false;
    bool closed = false;
    std::int64_t count = 0;
    double elevation = 0.0;
    const std::vector<DxfPair>& pairs = entity.pairs;
    std::size_t at = 0;
    for (; at < pairs.size() && pairs[at].code != 10; ++at) {
      const DxfPair& pair = pairs[at];
      switch (pair.code) {
        case 8:
          if (pair.value == layer_) onLayer = true;
          break;
        case 90:
          if (!Integer(pair, count) || count <= 1) return;
          if (count > limits_.maxPolylineVertices) {
            reader_.Refuse(DxfProblem::kTooManyVertices, pair.line,
                           FormatInt(limits_.maxPolylineVertices));
            return;
          }
          break;
        case 70: {
          std::int64_t flags = 0;
          if (!Integer(pair, flags)) return;
          if ((flags & 1) != 0) closed = true;
          break;
        }
        case 38:
          if (!Number(pair, elevation)) return;
          break;
        default: break;
      }
    }
    if (at == pairs.size() || !onLayer) return;
    // Without a count only the first vertex is read; the count is within the limit.
    const std::size_t wanted = count == 0 ? 1 : static_cast<std::size_t>(count);
    std::vector<DxfPoint>& vertices = vertices_;
    vertices.clear();
    bool yTaken = true;
    for (; at < pairs.size(); ++at) {
      const DxfPair& pair = pairs[at];
      if (pair.code == 10) {
        if (vertices.size() == wanted) break;
        vertices.push_back({0.0, 0.0, elevation});
        if (!Number(pair, vertices.back().x)) return;
        yTaken = false;
      } else if (pair.code == 20 && !yTaken) {
        if (!Number(pair, vertices.back().y)) return;
        yTaken = true;
      }
    }
    for (std::size_t i = 1; i < vertices.size(); ++i)
      AddSegment(vertices[i - 1], vertices[i], entity.line);
    if (closed) AddSegment(vertices.back(), vertices.front(), entity.line);
  }

  void Text(const DxfEntity& entity) {
    if (!OnLayer(entity)) return;
    DxfText text;
    for (const DxfPair& pair : entity.pairs) {
      bool read = true;
      switch (pair.code) {
        case 10: read = Number(pair, text.x); break;
        case 20: read = Number(pair, text.y); break;
        case 50: read = Number(pair, text.rotation); break;
        case 1: text.text = DecodeDxfText(pair.value, reader_.TextsAreUtf8()); break;
        default: break;
      }
      if (!read) return;
    }
    if (out_.texts.size() >= limits_.maxLayerTexts) {
      reader_.Refuse(DxfProblem::kTooManyTexts, entity.line,
                     FormatInt(static_cast<long long>(limits_.maxLayerTexts)));
      return;
    }
    out_.texts.push_back(std::move(text));
  }

  struct Polyline {
    bool open = false;
    bool ended = false;  // by a vertex of another layer
    bool onLayer = false;
    bool closed = false;
    std::size_t line = 0;
    std::size_t vertices = 0;
    std::optional<DxfPoint> first;
    std::optional<DxfPoint> previous;
  };

  std::string_view layer_;
  const DxfLimits& limits_;
  DxfEntityReader& reader_;
  DxfLayerDrawing& out_;
  Polyline polyline_;
  std::vector<DxfPoint> vertices_;
};

}  // namespace

DxfLayerScan ScanDxfLayers(std::string_view bytes, const DxfLimits& limits) {
  DxfLayerScan scan;
  DxfEntityReader reader(bytes, limits);
  std::unordered_set<std::string_view> seen;
  std::vector<std::string_view> names;
  reader.ReadEntities([&](const DxfEntity& entity) {
    if (!IsLineWork(entity.type)) return;
    const std::string_view layer = entity.Last(8);
    if (layer.empty() || !seen.insert(layer).second) return;
    if (names.size() >= limits.maxLayers) {
      reader.Refuse(DxfProblem::kTooManyLayers, entity.line,
                    FormatInt(static_cast<long long>(limits.maxLayers)));
      return;
    }
    names.push_back(layer);
  });
  if (reader.Refusal()) {
    scan.refusal = reader.Refusal();
    return scan;
  }
  for (const std::string_view name : names)
    scan.layers.push_back({std::string(name), DecodeDxfText(name, reader.TextsAreUtf8())});
  return scan;
}

DxfLayerDrawing ReadDxfLayer(std::string_view bytes, std::string_view layer,
                             const DxfLimits& limits) {
  DxfLayerDrawing drawing;
  DxfEntityReader reader(bytes, limits);
  LayerCollector collector(layer, limits, reader, drawing);
  if (reader.ReadEntities([&](const DxfEntity& entity) { collector.Visit(entity); }))
    collector.Finish();
  if (reader.Refusal()) {
    DxfLayerDrawing refused;
    refused.refusal = reader.Refusal();
    return refused;
  }
  return drawing;
}

}  // namespace galv
