#pragma once
// The numbers that fix the network solver's behaviour.

namespace galv {

// The key that marks a branch held at a fixed quantity. Any key at or above it makes a branch a
// chord before the tree is built; only this exact value makes its mesh fixed. Resistances stay
// far below it (the resistance calculation caps them at 100000).
inline constexpr double FIXED_QUANTITY_KEY = 888888.0;

// Largest mesh residual accepted: Pa in metric models, thousandths of an inch of water gauge in
// imperial ones.
inline constexpr double SOLVER_TOLERANCE_METRIC = 0.4982;
inline constexpr double SOLVER_TOLERANCE_IMPERIAL = 2.0;

// A run stops after the sweep that takes the count above this, so one that never converges
// reports SOLVER_MAX_ITERATIONS + 1.
inline constexpr int SOLVER_MAX_ITERATIONS = 10000;

// Lower bound of the extrapolation's denominator: one unit in the last place above 0.01
// (the double 0x3F847AE147AE147C).
inline constexpr double SOLVER_ACCELERATION_FLOOR = 0x1.47ae147ae147cp-7;

// A reported pressure drop of this magnitude or more is replaced by -SOLVER_PRESSURE_LIMIT.
inline constexpr double SOLVER_PRESSURE_LIMIT = 99999.0;

// A fixed-quantity branch whose flow is below this gets no regulator or booster result.
inline constexpr double SOLVER_MINIMUM_FIXED_FLOW = 0.005;

}  // namespace galv
