#include "view3d/view3d_mesh.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "view3d/view3d_particles.h"
#include "view3d/view3d_vector.h"

namespace galv {

namespace {

constexpr float kDegree = kPi / 180.0f;
constexpr int kProfilePoints = 64;
const Rgba kSymbolWhite{1, 1, 1, 0.8f};
const Rgba kWhite{1, 1, 1, 1};
const Rgba kArrowTip{0, 1, 0, 0.75f};
const Rgba kArrowBase{0, 0, 1, 0.75f};
const Rgba kFume{0.6f, 0.6f, 0.6f, 0.9f};

struct ProfileTables {
  std::array<float, kProfilePoints> sines{}, cosines{};
  ProfileTables() {
    for (int i = 0; i < kProfilePoints; ++i) {
      const float angle = static_cast<float>(i) / kProfilePoints * 2 * kPi;
      sines[i] = std::sin(angle);
      cosines[i] = std::cos(angle);
    }
  }
};
const ProfileTables& Tables() {
  static const ProfileTables tables;
  return tables;
}

std::uint8_t Byte(float unit) {
  const float clamped = unit < 0 ? 0 : (unit > 1 ? 1 : unit);
  return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

bool Finite(const C3DVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

CMatrix3 RotationAbout(int axis, float degrees) {
  const float c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  CMatrix3 r;
  if (axis == 0) {
    const float m[9] = {1, 0, 0, 0, c, -s, 0, s, c};
    std::copy(std::begin(m), std::end(m), r.m);
  } else if (axis == 1) {
    const float m[9] = {c, 0, s, 0, 1, 0, -s, 0, c};
    std::copy(std::begin(m), std::end(m), r.m);
  } else {
    const float m[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
    std::copy(std::begin(m), std::end(m), r.m);
  }
  return r;
}

// Places points of a part into scene coordinates: turned by r about a pivot of the branch's
// frame, then moved by an offset along the frame, then put into the frame.
struct Placer {
  const SceneBranch& b;
  CMatrix3 r{};
  C3DVector pivot{}, offset{};

  C3DVector Point(const C3DVector& p) const {
    const C3DVector local = r.Transform(p - pivot) + pivot + offset;
    return b.At(local.x, local.y, local.z);
  }
  C3DVector Normal(const C3DVector& n) const {
    const C3DVector local = r.Transform(n);
    return b.frame.alongX * local.x + b.frame.acrossY * local.y + b.frame.upZ * local.z;
  }
};

void Emit(std::vector<MeshVertex>& out, const C3DVector& p, const C3DVector& n, const Rgba& c) {
  out.push_back({p.x, p.y, p.z, n.x, n.y, n.z, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
}

void Triangle(std::vector<MeshVertex>& out, const Placer& at, const C3DVector& a,
              const C3DVector& b, const C3DVector& c, const C3DVector& n, const Rgba& colour) {
  const C3DVector normal = at.Normal(n);
  for (const C3DVector* p : {&a, &b, &c}) Emit(out, at.Point(*p), normal, colour);
}

void Quad(std::vector<MeshVertex>& out, const Placer& at, const C3DVector& p0, const C3DVector& p1,
          const C3DVector& p2, const C3DVector& p3, const C3DVector& n, const Rgba& colour) {
  Triangle(out, at, p0, p1, p2, n, colour);
  Triangle(out, at, p0, p2, p3, n, colour);
}

// The four edges of a quad, each vertex with the quad's normal (none for lines drawn unlit).
void QuadOutline(std::vector<MeshVertex>& lines, const Placer& at, const C3DVector (&p)[4],
                 const Rgba& colour, const C3DVector& n = {}) {
  const C3DVector normal = at.Normal(n);
  for (int i = 0; i < 4; ++i) {
    Emit(lines, at.Point(p[i]), normal, colour);
    Emit(lines, at.Point(p[(i + 1) % 4]), normal, colour);
  }
}

// A convex polygon as a fan of triangles.
void Polygon(std::vector<MeshVertex>& out, const Placer& at, const std::vector<C3DVector>& points,
             const C3DVector& n, const Rgba& colour) {
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    Triangle(out, at, points[0], points[i], points[i + 1], n, colour);
}

// The prism of a profile from start to end: a quad per edge with the normal
// normalise((q - p) x (p x q)), and with caps a polygon at each end (normals -n and n).
// Outlines, when asked, take the quads' edges in the same colour and with the same normals (as
// the quads drawn in polygon mode lines).
void ExtrudeProfile(std::vector<MeshVertex>* triangles, std::vector<MeshVertex>* outline,
                    const Placer& at, const C3DVector& start, const C3DVector& end,
                    const std::vector<C3DVector>& points, bool caps, bool closed,
                    const Rgba& colour) {
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const C3DVector& p = points[i];
    const C3DVector& q = i + 1 < count ? points[i + 1] : (closed ? points[0] : points[i]);
    if (p == q) continue;
    C3DVector normal = (q - p).Cross(p.Cross(q)).Normalised();
    if (!Finite(normal)) normal = (end - start).Normalised();
    const C3DVector quad[4] = {start + p, end + p, end + q, start + q};
    if (outline != nullptr) QuadOutline(*outline, at, quad, colour, normal);
    if (triangles != nullptr)
      Quad(*triangles, at, quad[0], quad[1], quad[2], quad[3], normal, colour);
  }
  if (!caps || triangles == nullptr) return;
  const C3DVector n = (end - start).Normalised();
  std::vector<C3DVector> ring(count);
  for (std::size_t i = 0; i < count; ++i) ring[i] = start + points[i];
  Polygon(*triangles, at, ring, -n, colour);
  for (std::size_t i = 0; i < count; ++i) ring[i] = end + points[i];
  Polygon(*triangles, at, ring, n, colour);
}

// An axis-aligned box of the part's frame, six faces with outward normals (the order of the
// rectangular tube: top, -y side, bottom, +y side, the end at x0, the end at x1).
void Box(std::vector<MeshVertex>& out, const Placer& at, float x0, float x1, float y0, float y1,
         float z0, float z1, const Rgba& c) {
  Quad(out, at, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1}, c);
  Quad(out, at, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, -1, 0}, c);
  Quad(out, at, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {0, 0, -1}, c);
  Quad(out, at, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {0, 1, 0}, c);
  Quad(out, at, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {-1, 0, 0}, c);
  Quad(out, at, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {1, 0, 0}, c);
}

void BoxOutline(std::vector<MeshVertex>& lines, const Placer& at, float x0, float x1, float y0,
                float y1, float z0, float z1) {
  const C3DVector faces[6][4] = {{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
                                 {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
                                 {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}},
                                 {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}},
                                 {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}},
                                 {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}};
  for (const auto& face : faces) QuadOutline(lines, at, face, kWhite);
}

std::vector<C3DVector> RoundProfile(float w, float h, int count) {
  const ProfileTables& t = Tables();
  std::vector<C3DVector> points;
  points.reserve(count + 2);
  for (int i = 0; i < count; ++i) points.emplace_back(0, w * t.cosines[i], h * t.sines[i]);
  return points;
}

std::vector<C3DVector> ArchedProfile(float w, float h) {
  std::vector<C3DVector> points = RoundProfile(w, h, 32);
  points.emplace_back(0, -w, -h);
  points.emplace_back(0, w, -h);
  return points;
}

// One door: two leaves at x, hinged at y = -+3.33w and turned by the angle and its negative.
void Door(std::vector<MeshVertex>& lit, const SceneBranch& b, float x, float angle) {
  const float w = b.halfWidth, h = b.halfHeight;
  const float halfLeaf = 0.475f * 2 * 1.667f * w, halfHeight = 2 * 1.667f * h;
  const float hinge = 3.33f * w;
  for (int side = -1; side <= 1; side += 2) {
    Placer at{b};
    at.pivot = {x, side * hinge, 0};
    at.r = RotationAbout(2, side < 0 ? angle : -angle);
    const float centre = side * (hinge - halfLeaf);
    Box(lit, at, x - 0.25f * w, x + 0.25f * w, centre - halfLeaf, centre + halfLeaf, -halfHeight,
        halfHeight, kSymbolWhite);
  }
}

// The curtain at x: its profile about the point x of the branch (the normals are those of the
// profile there), outlined wide and lit first, then filled.
void Curtain(MeshBatch& lit, const SceneBranch& b, float x) {
  const float w = b.halfWidth, h = b.halfHeight;
  std::vector<C3DVector> points;
  for (int i = 0; i < 32; ++i)
    points.emplace_back(w * std::sin(4 * kPi * i / 64), 3.33f * w * std::cos(2 * kPi * i / 64), 0);
  Placer at{b};
  at.offset = {x, 0, 0};
  ExtrudeProfile(nullptr, &lit.wideLines, at, {0, 0, 3.33f * h}, {0, 0, -3.33f * h}, points, false,
                 false, kSymbolWhite);
  ExtrudeProfile(&lit.triangles, nullptr, at, {0, 0, 3.33f * h}, {0, 0, -3.33f * h}, points, false,
                 false, kSymbolWhite);
}

}  // namespace

Rgba RgbaOf(Colorref colour, float alpha) {
  return {(colour & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
          ((colour >> 16) & 0xFF) / 255.0f, alpha};
}

const float* ProfileSines() { return Tables().sines.data(); }
const float* ProfileCosines() { return Tables().cosines.data(); }

void AppendTubeShape(MeshBatch& batch, const SceneBranch& b, int profile, float length, float w,
                     float h, const Rgba& colour) {
  const Placer at{b};
  if (profile == 1 || profile == 2) {
    const std::vector<C3DVector> points =
        profile == 1 ? RoundProfile(w, h, kProfilePoints) : ArchedProfile(w, h);
    ExtrudeProfile(&batch.triangles, nullptr, at, {0, 0, 0}, {length, 0, 0}, points, true, true,
                   colour);
  } else {
    Box(batch.triangles, at, 0, length, -w, w, -h, h, colour);
  }
}

void AppendTube(MeshBatch& lit, const SceneBranch& b) {
  const std::size_t first = lit.triangles.size();
  AppendTubeShape(lit, b, b.profile, b.length, b.halfWidth, b.halfHeight, RgbaOf(b.colour));
  // Each triangle turned to face away from the tube's middle, a point inside it: the tube is
  // convex, so that is its outside.
  const C3DVector middle = b.At(b.length / 2, 0, 0);
  auto position = [](const MeshVertex& v) { return C3DVector(v.x, v.y, v.z); };
  for (std::size_t i = first; i + 2 < lit.triangles.size(); i += 3) {
    const C3DVector a = position(lit.triangles[i]), p = position(lit.triangles[i + 1]),
                    q = position(lit.triangles[i + 2]);
    const C3DVector centroid = (a + p + q) * (1.0f / 3.0f);
    if ((p - a).Cross(q - a).Dot(centroid - middle) < 0)
      std::swap(lit.triangles[i + 1], lit.triangles[i + 2]);
  }
}

void AppendGhost(MeshBatch& ghost, const SceneBranch& b) {
  Box(ghost.triangles, Placer{b}, 0, b.length, -b.halfWidth, b.halfWidth, -b.halfHeight,
      b.halfHeight, Rgba{1, 1, 1, 0.05f});
}

void AppendFlowArrows(MeshBatch& unlit, const SceneBranch& b, const SceneMotion& motion) {
  const float s = b.arrowSpeed, length = b.length;
  float x;
  if (motion.animation) {
    const float g = std::fmod(std::fabs(s) * motion.phase, length);
    x = s >= 0 ? g : length - g;
  } else {
    x = length / 1.667f;
  }
  const float l = b.halfWidth * 1.001f, t = b.halfHeight * 1.001f;
  const float m = s >= 0 ? x + l : x - l;
  const Placer at{b};
  auto arrow = [&](C3DVector tip, C3DVector a, C3DVector c) {
    Emit(unlit.triangles, at.Point(tip), {}, kArrowTip);
    Emit(unlit.triangles, at.Point(a), {}, kArrowBase);
    Emit(unlit.triangles, at.Point(c), {}, kArrowBase);
  };
  arrow({m, l, 0}, {x, l, t}, {x, l, -t});
  arrow({m, 0, t}, {x, -l, t}, {x, l, t});
  arrow({m, -l, 0}, {x, -l, t}, {x, -l, -t});
  arrow({m, 0, -t}, {x, -l, -t}, {x, l, -t});
}

void AppendSymbol(MeshBatch& lit, MeshBatch& /*unlit*/, const SceneBranch& b, float time) {
  const float x0 = b.length / 2.667f, w = b.halfWidth, h = b.halfHeight;
  const float angle = -90.0f * std::sin(time);
  switch (b.symbol) {
    case 1: Door(lit.triangles, b, x0, angle); break;
    case 2:
      Door(lit.triangles, b, x0 - 2 * w, angle);
      Door(lit.triangles, b, x0 + 2 * w, angle);
      break;
    case 3:
    case 4:
      Box(lit.triangles, Placer{b}, (b.length - w / 2) / 2.667f, (b.length + w / 2) / 2.667f,
          -2 * w, 2 * w, -2 * h, 2 * h, kSymbolWhite);
      break;
    case 5: Curtain(lit, b, x0); break;
    case 6: AppendRegulator(lit, b, time); break;
    default: break;
  }
}

void AppendRegulator(MeshBatch& lit, const SceneBranch& b, float time) {
  const float x0 = b.length / 2.667f, w = b.halfWidth, h = b.halfHeight;
  const float turn = -90.0f * std::fabs(std::sin(time));
  const float heights[6] = {-2.083f, -1.25f, -0.417f, 0.417f, 1.25f, 2.083f};
  const float bladeY = 2 * 1.667f * w, bladeZ = 2 * 0.05f * 1.667f * h;
  for (int i = 0; i < 6; ++i) {
    const float z = heights[i] * h;
    Placer at{b};
    at.pivot = {x0 + 0.25f * w, 0, z};
    at.r = RotationAbout(1, turn);
    Box(lit.triangles, at, x0, x0 + 0.5f * w, -bladeY, bladeY, z - bladeZ, z + bladeZ,
        kSymbolWhite);
    if (i == 3) {
      // The frame, drawn where the fourth blade is.
      const float f = 3.33f * w, g = 3.33f * h;
      const std::vector<C3DVector> frame = {
          {0, f, g + z}, {0, -f, g + z}, {0, -f, -g + z}, {0, f, -g + z}};
      ExtrudeProfile(&lit.triangles, nullptr, Placer{b}, {x0, 0, 0}, {x0 + 0.5f * w, 0, 0}, frame,
                     false, true, kSymbolWhite);
    }
  }
}

void AppendFan(MeshBatch& lit, const SceneBranch& b, float time) {
  const float x0 = b.length / 2.667f, w = b.halfWidth;
  Placer at{b};
  at.pivot = {x0, 0, 0};
  at.r = RotationAbout(0, 100.0f * time);
  // The wheel: eight blades of radius 3w, scaled by 0.92, on both faces; the rim's points
  // alternate white and grey, each triangle in the colour of its last point (flat shading).
  const Rgba white{1, 1, 1, 1}, grey{0.3f, 0.3f, 0.3f, 1};
  const float radius = 3 * w * 0.92f;
  for (int face = -1; face <= 1; face += 2)
    for (int i = 0; i < 8; ++i) {
      const float a0 = i * 45 * kDegree, a1 = (i + 1) * 45 * kDegree;
      const C3DVector p0{x0, radius * std::cos(a0), radius * std::sin(a0)};
      const C3DVector p1{x0, radius * std::cos(a1), radius * std::sin(a1)};
      const Rgba& colour = (i + 1) % 2 == 0 ? white : grey;
      if (face < 0)
        Triangle(lit.triangles, at, {x0, 0, 0}, p1, p0, {-1, 0, 0}, colour);
      else
        Triangle(lit.triangles, at, {x0, 0, 0}, p0, p1, {1, 0, 0}, colour);
    }
  // The casing through the rim points, from -w to +w along the branch.
  std::vector<C3DVector> rim;
  for (int i = 0; i < 8; ++i)
    rim.emplace_back(0, 3 * w * std::cos(i * 45 * kDegree), 3 * w * std::sin(i * 45 * kDegree));
  ExtrudeProfile(&lit.triangles, nullptr, at, {x0 - w, 0, 0}, {x0 + w, 0, 0}, rim, false, true,
                 kSymbolWhite);
}

bool DecorationsMove(const SceneBranch& b, const SceneMotion& motion) {
  return motion.animation || b.fire;
}

void AppendDecorations(MeshBatch& lit, MeshBatch& unlit, const SceneBranch& b,
                       const DecorationStyle& style, const SceneMotion& motion,
                       ParticlePool* particles) {
  if (b.ghost) return;
  // 10. The selection's outline.
  if (b.selected)
    BoxOutline(unlit.lines, Placer{b}, 0, b.length, -b.halfWidth, b.halfWidth, -b.halfHeight,
               b.halfHeight);
  // 11-12. The symbol and the flow arrows.
  if (style.showSymbols) AppendSymbol(lit, unlit, b, motion.time);
  AppendFlowArrows(unlit, b, motion);
  // 13. Fire: the fume envelope over the smoke-filled part, smoke at the front, flames.
  if (b.fire) {
    if (b.profile == 0 || b.profile == 1 || b.profile == 2)
      AppendTubeShape(lit, b, b.profile, b.firePosition, b.halfWidth * 1.2f, b.halfHeight * 1.2f,
                      kFume);
    if (particles != nullptr) {
      const Placer at{b};
      auto emit = [&](const C3DVector& p0, const C3DVector& p1, const C3DVector& p2,
                      const Rgba& colour) {
        for (const C3DVector* p : {&p0, &p1, &p2}) Emit(unlit.triangles, at.Point(*p), {}, colour);
      };
      if (b.fumeFront) particles->DrawSmoke(b.firePosition, b.halfWidth, b.halfHeight, emit);
      if (b.heatSource) particles->DrawFlames(b.firePosition, b.halfWidth, b.halfHeight, emit);
    }
  }
  // 14. The fan, or in any mode but Line Plot the fixed quantity's figure.
  if ((b.flags & 1) != 0) {
    AppendFan(lit, b, motion.time);
  } else if (style.currentParameter != kVisualLinePlot && (b.flags & 2) != 0) {
    if ((b.flags & 8) != 0)
      AppendFan(lit, b, motion.time);
    else
      AppendRegulator(lit, b, motion.time);
  }
}

}  // namespace galv
