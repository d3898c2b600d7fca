#pragma once
// The values a simulation run derives from the solved flows and pressures for the result tables:
// power, yearly operating cost, air velocity, a regulator's orifice area and a fan's efficiency.
//
// Units follow the model (units 1 metric, 0 imperial): quantities m³/s or thousands of cfm;
// branch pressures Pa or thousandths of an inch of water gauge; fan and booster pressures kPa or
// inches of water gauge; costs from the cost of power per kWh over a year of 8760 hours.
// Every division is guarded: a value that would divide by a zero (or negative) efficiency,
// area, parallel factor or resistance is 0 instead.
#include "network/fan_record.h"

namespace galv {

// The model's numbers the costs depend on.
struct CostBasis {
  int units = 1;
  double costOfPower = 0.0;       // per kWh
  double avgFanEfficiency = 0.0;  // percent
};

// Air power lost in a branch (kW or hp, 2 places) at quantity q and pressure drop p.
double BranchAirPowerLoss(int units, double q, double p);
// Yearly cost of the power a branch's drop takes from the fans (0 places).
double BranchOperatingCost(const CostBasis& basis, double q, double p);
// Yearly cost of a booster of pressure b (fan-pressure units) at quantity q (0 places).
double BoosterOperatingCost(const CostBasis& basis, double q, double b);
// Air velocity (m/s or ft/min; signed like q): q over the area, and over the parallel factor
// unless the area already follows from the profile with it. 0 without an area.
double BranchVelocity(int units, double q, double area, double parallelFactor, bool autoArea);
// The open area of a regulator of added resistance r at quantity q and air density rho
// (m² or ft², 2 places; signed like q); 0 without a resistance or a flow.
double RegulatorOrificeArea(int units, double q, double r, double rho);

// A fan's efficiency (percent) at quantity q (taken as |q|): linear between the two curve points
// around it; the end point's beyond the curve; the model's average for a fan without a curve or
// with no efficiency there.
double FanEfficiency(const CFan& fan, double q, double avgFanEfficiency);

struct FanPower {
  double airPower = 0.0;    // kW or hp, 2 places
  double inputPower = 0.0;  // the air power over the efficiency, not rounded
  double operatingCost = 0.0;
};
// The power and yearly cost of a fan working at quantity q and pressure p (fan-pressure units),
// with efficiency e (percent) for the input power; the cost uses the model's average
// efficiency.
FanPower FanPowerAt(const CostBasis& basis, double q, double p, double e);

}  // namespace galv
