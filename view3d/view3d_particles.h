#pragma once
// The particles of the fire effects: 2000 particles, 0-999 the flames of a heat source and
// 1001-1999 the smoke at a fume front (1000 is not used). Each drawing of flames or smoke draws
// one small triangle per particle and moves the particles on by a tenth of their velocity; a
// particle whose life runs out is born again near the branch's axis. Random numbers come from a
// generator the pool owns, so that a run can be repeated.
//
// Cases: tests/view3d/view3d_mesh_test.cpp.
#include <array>
#include <functional>
#include <random>

#include "view3d/view3d_vector.h"

namespace galv {

class ParticlePool {
 public:
  static constexpr int kCount = 2000;
  static constexpr int kFlamesEnd = 1000;   // flames 0..999
  static constexpr int kSmokeBegin = 1001;  // smoke 1001..1999

  explicit ParticlePool(unsigned seed = 1) : random_(seed) {}

  // A triangle in the branch's frame with its colour.
  using Emit =
      std::function<void(const C3DVector&, const C3DVector&, const C3DVector&, const Rgba&)>;
  // Flames at fire position p of a tube of half sizes w and h: per particle a triangle
  // coloured (1, r, 0, life) at position + (p/2 + s r, s r, h/2 r), s = sqrt(w).
  void DrawFlames(float p, float w, float h, const Emit& emit);
  // Smoke: per particle a triangle of grey |r| + 0.2 and alpha life at position +
  // (p + w/2 r, w/2 r, w/2 r).
  void DrawSmoke(float p, float w, float h, const Emit& emit);

  const C3DParticle& At(int index) const { return particles_[index]; }
  C3DParticle& At(int index) { return particles_[index]; }
  // A random number (rand() mod 200 - 100) / 100: -1.00 to 0.99 in steps of 0.01.
  float R() { return static_cast<float>(Rand() % 200 - 100) / 100.0f; }

 private:
  int Rand() { return static_cast<int>(random_() & 0x7FFF); }

  std::array<C3DParticle, kCount> particles_{};
  std::minstd_rand random_;
};

}  // namespace galv
