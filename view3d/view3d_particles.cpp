/*
 * Draws the fire particles of a pool one triangle at a time through the caller's emit, then ages
 * and moves them, so each call advances the pool by one step.
 */
#include "view3d/view3d_particles.h"

#include <cmath>

namespace galv {

void ParticlePool::DrawFlames(float p, float w, float h, const Emit& emit) {
  const float s = std::sqrt(w);
  for (int i = 0; i < kFlamesEnd; ++i) {
    C3DParticle& particle = particles_[i];
    const C3DVector& at = particle.box.first;
    C3DVector corners[3];
    for (C3DVector& corner : corners)
      corner = at + C3DVector(p / 2 + s * R(), s * R(), h / 2 * R());
    // Drawn before ageing: a life of 0.35 shows at about 0.35, 0.25, 0.15 and 0.05, then falls
    // below zero and is renewed.
    emit(corners[0], corners[1], corners[2], Rgba{1, R(), 0, particle.life});
    particle.life -= 0.1f;
    if (particle.life < 0) {
      particle.box.first = C3DVector(w * R(), w * R(), static_cast<float>(Rand() % 100) / 10) * h;
      // Flames only rise, by up to 0.99 h a call.
      particle.box.second = C3DVector(0, 0, h * static_cast<float>(Rand() % 100) / 10);
      particle.life = static_cast<float>(Rand() % 100) / 100;
    } else {
      particle.box.first += particle.box.second * 0.1f;
    }
  }
}

void ParticlePool::DrawSmoke(float p, float w, float h, const Emit& emit) {
  for (int i = kSmokeBegin; i < kCount; ++i) {
    C3DParticle& particle = particles_[i];
    const C3DVector& at = particle.box.first;
    // Runs from 0.2 to 1.2; Byte in the mesh code cuts values above 1.
    const float grey = std::fabs(R()) + 0.2f;
    C3DVector corners[3];
    for (C3DVector& corner : corners)
      corner = at + C3DVector(p + w / 2 * R(), w / 2 * R(), w / 2 * R());
    emit(corners[0], corners[1], corners[2], Rgba{grey, grey, grey, particle.life});
    particle.life -= 0.1f;
    if (particle.life < 0) {
      particle.box.first = C3DVector(R(), R(), R()) * (w / 2 * h);
      // Unlike flames, smoke drifts along all three axes.
      particle.box.second = C3DVector(R(), R(), R()) * h;
      particle.life = static_cast<float>(Rand() % 100) / 100;
    } else {
      particle.box.first += particle.box.second * 0.1f;
    }
  }
}

}  // namespace galv
