#pragma once
// The small value types the three-dimensional view computes with: a vector of three floats, a
// 3 x 3 matrix in row order, a pair of vectors, a particle of the fire effects (a position,
// a velocity and a life), and a colour.
//
// Cases: tests/view3d/view3d_camera_test.cpp.
#include <cmath>

namespace galv {

inline constexpr float kPi = 3.1415927f;

// An RGBA colour of four floats 0..1.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Rgba&) const = default;
};

struct C3DVector {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr C3DVector() = default;
  constexpr C3DVector(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  void Set(float ax, float ay, float az) { x = ax, y = ay, z = az; }
  constexpr C3DVector operator-() const { return {-x, -y, -z}; }
  constexpr C3DVector operator+(const C3DVector& b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr C3DVector operator-(const C3DVector& b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr C3DVector operator*(float f) const { return {x * f, y * f, z * f}; }
  C3DVector& operator+=(const C3DVector& b) { return *this = *this + b; }
  C3DVector& operator-=(const C3DVector& b) { return *this = *this - b; }
  C3DVector& operator*=(float f) { return *this = *this * f; }
  constexpr bool operator==(const C3DVector&) const = default;

  constexpr float Dot(const C3DVector& b) const { return x * b.x + y * b.y + z * b.z; }
  // a x b = (ay bz - az by, az bx - ax bz, ax by - ay bx).
  constexpr C3DVector Cross(const C3DVector& b) const {
    return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
  }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Each component times 1/length: a zero vector gives components that are not finite.
  C3DVector Normalised() const {
    const float inverse = 1.0f / Length();
    return *this * inverse;
  }
};

// Nine floats in row order, the identity when made.
struct CMatrix3 {
  float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  // Row i of the result is row i of the matrix dotted with the vector.
  C3DVector Transform(const C3DVector& v) const {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
  }
};

struct C3DBox {
  C3DVector first, second;
};

// A particle: its box holds the position (first) and the velocity (second). A life of 0 makes
// it respawn on the first frame it is drawn.
struct C3DParticle {
  C3DBox box;
  float life = 0.0f;
};

}  // namespace galv
