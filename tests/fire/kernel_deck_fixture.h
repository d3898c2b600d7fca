#pragma once
// A small fire network whose deck every card of is known: three mine airways (one with a fan of
// seven curve points, one with a fixed quantity, one with both bits and a fan without points)
// joined to the atmosphere by a fourth, five junctions, a fire source, an event of every type and
// two comment lines. The imperial model and the same model in metric units give the same deck,
// kGoldenDeck, line by line (header only: the tests of the deck and of the stand-in share it).
#include <string>
#include <vector>

#include "fire/kernel_deck_input.h"

namespace galv::test {

// The deck of the network, in the default template's order, every number as the kernel reads it.
inline const std::vector<std::string> kGoldenDeckLines = {
    "$Mine fire study",
    "$second line",
    "  4 2 0 0 0  75.0 20 20 1 30 5 -1 1 0  0.074",
    " 1,1,2,1,125.000,0.0,0,1000,100,40,0.100,3.00,0.00,0.00,75.0",
    " 2,2,3,-1,5.000,50000.0,0,500,80,36,0.100,3.00,2.50,0.01,70.0",
    " 3,3,4,1,20.000,0.0,0,250,95,39,0.150,2.50,0.00,0.00,80.3",
    " 4,4,5,0,0.000,0.0,0,17,100,40,0.000,0.00,0.00,0.00,75.0",
    "  1,   75.00,       -300,  0.00",
    "  2,   76.50,       -350,  0.25",
    "  3,   77.00,       -400,  0.00",
    "  4,   78.00,        -10,  1.50",
    "  5,   75.00,          0,  0.00",
    "     1",
    "  1 7 2",
    "   10000  6.00  20000  5.50  30000  5.00  40000  4.00  50000  3.00 ",
    "   60000  2.00  70000  0.50 ",
    "  3 2 2",
    "  0.0 0.0  40500  3.25 ",
    "  1",
    "  1 5  75.0  10.0 0.005  0.01  0.10  0.01  1.00   0.1 100.0",
    "    0.1   3.0   100 500 100 40",
    "0,3,2,  1000, 5.0,   500,21.0,     0,     0, 50000,0",
    "10,1,2,     1.5",
    "20,2,1,3,  50000,  4.00, 100000,  3.00, 150000,  1.50,      0,  0.00,      0,  0.00",
    "25,3,3,   800, 2.5,   300,20.9,     1,     0, 40000,5",
    "40,4,2",
    "30,5,15",
    "60,6,2",
    "90,7,3",
};
// The final line, without a line end: the time span plus one.
inline const std::string kGoldenFinalLine = "6";

inline std::string GoldenDeck() {
  std::string deck;
  for (const std::string& line : kGoldenDeckLines) deck += line + "\n";
  return deck + kGoldenFinalLine;
}

inline CBranch FixtureAirway(int branchId, int from, int to, int flag, double resistance,
                             double length, double area, double perimeter, double diffusivity,
                             double conductivity, double methaneRate, double methanePerArea,
                             double rockTemperature) {
  CBranch b;
  b.m_nBranchID = branchId;
  b.m_nFrom = from;
  b.m_nTo = to;
  b.m_nFlag = flag;
  b.m_dCalculatedResistance = resistance;
  b.m_dLength = length;
  b.m_dArea = area;
  b.m_dPerimeter = perimeter;
  b.m_dDiffusivity = diffusivity;
  b.m_dConductivity = conductivity;
  b.m_dCH4EmissionRate = methaneRate;
  b.m_dCH4EmissionPerUnitArea = methanePerArea;
  b.m_dRockTemperature = rockTemperature;
  return b;
}

inline CJunction FixtureJunction(int number, double temperature, double z, double methane) {
  CJunction j;
  j.m_nJunctionNumber = number;
  j.m_dTemperature = temperature;
  j.m_dZCoord = z;
  j.m_dMethane = methane;
  j.m_byJunctionFlag = JUNCTION_Z_KNOWN;
  return j;
}

inline CSRTimeTable FixtureEvent(int type, int time, int branchId) {
  CSRTimeTable e;
  e.m_nEventType = type;
  e.m_nEventTime = time;
  e.m_nBranchID = branchId;
  return e;
}

// The network in imperial units.
inline KernelDeckInput ImperialDeckInput() {
  KernelDeckInput in;
  in.units = 0;
  in.airways = {
      FixtureAirway(11, 1, 2, BRANCH_FLAG_FAN, 12.5, 1000, 100, 40, 0.1, 3, 0, 0, 75),
      FixtureAirway(12, 2, 3, BRANCH_FLAG_FIXED_QUANTITY, 0.5, 500, 80, 36, 0.1, 3, 2.5, 0.01, 70),
      // Both bits: a fan's airway, whose fixed quantity is not looked up.
      FixtureAirway(13, 3, 4, BRANCH_FLAG_FAN | BRANCH_FLAG_FIXED_QUANTITY, 2.0, 250.4, 95.4, 38.6,
                    0.15, 2.5, 0, 0, 80.26),
      FixtureAirway(-1, 4, 5, 0, 0, 17.3, 100, 40, 0, 0, 0, 0, 75),
  };
  in.fixedQuantities = {{12, 50.0}, {13, 99.0}};

  CFan curve;
  curve.m_nFanID = 21;
  curve.m_nFrom = 1;
  curve.m_nTo = 2;
  const double points[7][2] = {{10, 6}, {20, 5.5}, {30, 5}, {40, 4}, {50, 3}, {60, 2}, {70, 0.5}};
  for (const auto& p : points) {
    CFanCurvePoint point;
    point.m_dQuantity = p[0];
    point.m_dPressure = p[1];
    curve.m_points.push_back(point);
  }
  CFan fixedPressure;
  fixedPressure.m_nFanID = 22;
  fixedPressure.m_nFrom = 3;
  fixedPressure.m_nTo = 4;
  in.fans = {curve, fixedPressure};
  in.fanResults = {{22, {-40.5, -3.25}}};

  // Not in number order: the deck sorts them.
  in.junctions = {FixtureJunction(3, 77, -400, 0), FixtureJunction(1, 75, -300, 0),
                  FixtureJunction(5, 75, 0, 0), FixtureJunction(2, 76.5, -350.4, 0.25),
                  FixtureJunction(4, 78, -10, 1.5)};
  in.atmosphereJunction = 5;

  in.card1.refTemp = 75.0;
  in.card1.refDensity = 0.07378261;
  in.card1.itersInTempPart = 20;
  in.card1.itersInDynPart = 20;
  in.card1.timeIncr = 30;
  in.card1.timeSpan = 5;
  in.card1.timeInt = 1;
  in.card1.calcSel = 2;
  in.card2.startTemp = 75.0;
  in.card2.timeSpanToQuasi = 10.0;
  in.card2.fumeAccuracy = 0.005;
  in.card2.methaneAccuracy = 0.01;
  in.card2.tempAccuracy = 0.1;
  in.card2.pressureDropCriteria = 0.01;
  in.card2.methaneCriteria = 1.0;
  in.card2.fumeCriteria = 0.05;
  in.card2.highTempCriteria = 100.0;
  in.card2.fanPlot = 0;
  in.averages = {0.1, 3.0, 100.0, 500.0, 100.0, 40.0, 1};
  in.comments = "Mine fire study\nsecond line";

  CSRContaminant source;
  source.m_nBranchID = 12;
  source.m_nFrom = 2;
  source.m_nTo = 3;
  source.m_dFlowRate = 1000;
  source.m_dConcentration = 5;
  source.m_dHeatTransfer = 500;
  source.m_dO2Concentration = 21;
  source.m_dReferenceQ = 50000;
  in.sources = {source};

  CSRTimeTable resistance = FixtureEvent(0, 10, 12);
  resistance.m_dResistance = 1.5;
  CSRTimeTable fanCurve = FixtureEvent(1, 20, 11);
  const double qf[3] = {50, 100, 150}, pf[3] = {4, 3, 1.5};
  for (int p = 0; p < 3; ++p) {
    fanCurve.m_dQF[p] = qf[p];
    fanCurve.m_dPF[p] = pf[p];
  }
  CSRTimeTable fire = FixtureEvent(2, 25, 13);
  fire.m_dFlowRate = 800;
  fire.m_dConcentration = 2.5;
  fire.m_dHeatTransfer = 300;
  fire.m_dO2Concentration = 20.9;
  fire.m_dContaminantProduction = 1;
  fire.m_dReferenceQ = 40000;
  fire.m_nLeadTime = 5;
  CSRTimeTable increment = FixtureEvent(4, 30, 0);
  increment.m_nTimeIncrement = 15;
  CSRTimeTable interval = FixtureEvent(5, 60, 0);
  interval.m_nTimeInterval = 2;
  CSRTimeTable junction = FixtureEvent(6, 90, 0);
  junction.m_nJunction = 3;
  in.events = {resistance, fanCurve, fire,     FixtureEvent(3, 40, 12),
               increment,  interval, junction, FixtureEvent(9, 99, 12)};
  return in;
}

// The same network as a metric model holds it (each value converted with the model's factors),
// except the time table's resistance and the values of its fire source but the heat transfer,
// which the deck passes on as they are stored.
inline KernelDeckInput MetricDeckInput() {
  KernelDeckInput in = ImperialDeckInput();
  in.units = 1;
  const auto celsius = [](double f) { return (f - 32.0) / 1.8; };
  for (CBranch& b : in.airways) {
    b.m_dCalculatedResistance *= 1.1183;
    b.m_dLength *= 0.3048;
    b.m_dArea *= 0.0929;
    b.m_dPerimeter *= 0.3048;
    b.m_dDiffusivity *= 0.000025806;
    b.m_dConductivity *= 1.730734666;
    b.m_dCH4EmissionRate *= 0.02832;
    b.m_dCH4EmissionPerUnitArea *= 0.3048;
    b.m_dRockTemperature = celsius(b.m_dRockTemperature);
  }
  for (auto& [branch, quantity] : in.fixedQuantities) quantity *= 0.472;
  for (CFan& fan : in.fans)
    for (CFanCurvePoint& p : fan.m_points) {
      p.m_dQuantity *= 0.472;
      p.m_dPressure *= 0.249089;
    }
  for (auto& [fan, result] : in.fanResults) {
    result.quantity *= 0.472;
    result.pressure *= 0.249089;
  }
  for (CJunction& j : in.junctions) {
    j.m_dTemperature = celsius(j.m_dTemperature);
    j.m_dZCoord *= 0.3048;
  }
  in.card1.refTemp = celsius(in.card1.refTemp);
  in.card1.refDensity *= 16.0185;
  in.card2.startTemp = celsius(in.card2.startTemp);
  in.card2.tempAccuracy *= 1.8;  // as the model's conversion gives it
  in.card2.highTempCriteria = celsius(in.card2.highTempCriteria);
  in.averages.thermalDiffRock *= 0.000025806;
  in.averages.thermalCondRock *= 1.730734666;
  in.averages.frictionFactor *= 5.39e-7;
  in.averages.lengthAirway *= 0.3048;
  in.averages.areaAirway *= 0.0929;
  in.averages.perimeter *= 0.3048;
  for (CSRContaminant& s : in.sources) {
    s.m_dFlowRate /= 2118.88;
    s.m_dHeatTransfer *= 0.0175842;
    s.m_dHeatProduction *= 54.757;
    s.m_dReferenceQ /= 2118.88;
  }
  for (CSRTimeTable& e : in.events) {
    for (int p = 0; p < 5; ++p) {
      e.m_dQF[p] /= 2.11888;  // thousands of ft³/min to m³/s
      e.m_dPF[p] *= 0.249089;
    }
    // Of a fire source's values the deck converts only the heat transfer.
    e.m_dHeatTransfer *= 0.0175842;
  }
  return in;
}

}  // namespace galv::test
