#pragma once
// One branch of the network as a calculation, a drawing or a dialog sees it: its inputs, its
// solver results and the values the fire front end and the drawings keep beside them.
#include <cstdint>
#include <string>

#include "network/airway_profile.h"

namespace galv {

// How a branch's resistance is obtained ([Type]); the solver's load marks a branch that carries a
// fixed quantity with BRANCH_TYPE_FIXED_QUANTITY.
enum BranchType : int {
  BRANCH_TYPE_RESISTANCE = 0,
  BRANCH_TYPE_PRESSURE_DROP = 1,
  BRANCH_TYPE_KFACTOR = 2,
  BRANCH_TYPE_R_PER_L = 3,
  BRANCH_TYPE_FIXED_QUANTITY = 4,
};

// Bits of the branch's [Flag]: what the branch carries, and what the last run made of its fixed
// quantity.
enum BranchFlag : int {
  BRANCH_FLAG_FAN = 1,
  BRANCH_FLAG_FIXED_QUANTITY = 2,
  BRANCH_FLAG_FIXED_QUANTITY_IR = 4,
  BRANCH_FLAG_BOOSTER_RESULT = 8,
  BRANCH_FLAG_REGULATOR_RESULT = 16,
};

// Which ends of a branch open to the atmosphere ([Surface State]).
enum SurfaceState : std::uint8_t {
  SURFACE_STATE_NONE = 0,
  SURFACE_STATE_FROM_OPEN = 1,
  SURFACE_STATE_TO_OPEN = 2,
};

// A plain value holder (with the airway profile of CAirwayProfile). BranchID -1 marks a branch
// the simulation adds to close the network at the atmosphere; no result is written for it.
class CBranch : public CAirwayProfile {
 public:
  int m_nBranchID = -1;
  int m_nFrom = 0;
  int m_nTo = 0;
  int m_nType = BRANCH_TYPE_KFACTOR;
  double m_dCalculatedResistance = 0.0;  // the resistance the solver uses
  double m_dKFactor = 0.0;
  double m_dStartQuantity = 0.0;  // the fixed quantity, else the previous result
  std::string m_strDescription;
  std::uint8_t m_bySurfaceState = SURFACE_STATE_NONE;
  double m_dEmissionRate = 0.0;
  std::uint8_t m_bySymbol = 0;
  std::uint8_t m_byBranchCode = 0;
  int m_nFlag = 0;  // BranchFlag bits
  int m_nRow = 0;

  // Results. Quantity is signed: negative when the air runs from To to From.
  double m_dQuantity = 0.0;
  double m_dPressureDrop = 0.0;
  double m_dAirPowerLoss = 0.0;
  double m_dOperatingCost = 0.0;
  double m_dRegulatorOrBooster = 0.0;  // added regulator resistance, or booster pressure
  int m_nBooster = 0;                  // 1 when the fixed quantity needs a booster
  double m_dVelocity = 0.0;

  // Values reserved for the fire front end and the drawings, which give them their meaning.
  double m_dReserved1 = 0.0;
  double m_dReserved2 = 0.0;
  std::uint8_t m_byDisplayParameter = 1;
  int m_nReserved1 = 0;
  int m_nSequence = -1;  // 1-based position in [Row] order (row-ordered loader)

  double m_dRockTemperature = 0.0;
  double m_dCH4Production = 0.0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dReserved3 = 0.0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  double m_dElevationDifference = 0.0;
  double m_dReserved4 = 0.0;
  double m_dLoadedRockTemperature = 0.0;  // the row-ordered loader's copy of [Avg Rock Temperature]
  double m_dReserved5 = 0.0;
  double m_dReserved6 = 0.0;
  double m_dCH4EmissionPerUnitArea = 0.0;
  double m_dCH4EmissionRate = 0.0;
  int m_nReserved2 = 0;
  int m_nReserved3 = 0;
  int m_nReserved4 = 0;
  int m_nExcluded = 0;
  int m_nInAtmosphere = 0;

  int m_nReserved5 = 0;
  int m_nReserved6 = 0;
  double m_dReserved7 = 0.0;
  int m_nReserved7 = 0;
  double m_dReserved8 = 0.0;
  double m_dReserved9 = 0.0;
  double m_dReserved10 = 0.0;
  double m_dReserved11 = 0.0;
  int m_nReserved8 = 0;
  int m_nReserved9 = 0;
  int m_nReserved10 = 0;
  double m_dReserved12 = 0.0;  // the row-ordered loader sets 2.0

  int m_nGroupID = -1;
  double m_dRPerL = 0.0;
  double m_dReserved13 = 0.0;
  int m_nReserved11 = 0;
  int m_nReserved12 = 0;
  int m_nReserved13 = 0;
  double m_dParallelFactor = 1.0;
  std::string m_strReserved1;
  int m_nReserved14 = 0;
  std::string m_strReserved2;

  // Besides the airway profile and its dimensions (row-ordered loader).
  std::uint8_t m_byAutoArea = 0;
  std::uint8_t m_byReserved1 = 0;

  // The airway of a fire run by which the record takes the run's results below. The row-ordered
  // loader starts it at the record's Sequence (the airway a result of the run names while nothing
  // ties the run's airways to the branches); the fire front end makes it the branch's airway in
  // the run whose results the model keeps (0: the branch has none). -1 on a record not loaded in
  // row order.
  int fireAirway_ = -1;
  // A fire run's results on the branch (those of its airway), in the model's units: the run's
  // common data (resistance, quantity, rock temperature, CH4 production, conductivity,
  // diffusivity, elevation difference and the headloss below) and one time step's state.
  double m_dHeadloss = 0.0;
  double m_dFumes = 0.0;
  double m_dAverageTemperature = 0.0;
  double m_dTemperatureAtEnd = 0.0;
  double m_dDeltaQ = 0.0;
  int m_nBackflow = 0;
  int m_nCriticalCondition = 0;
  int m_nRecirculation = 0;
  int m_nFumeFront = 0;
  int m_nHeatSource = 0;
  int m_nFumeFrontFrom = -1;
  double m_dFumeFrontPosition = 0.0;
  double m_dCriticalCH4Pct = 0.0;
  double m_dCriticalTemperature = 0.0;
  double m_dCriticalFumesPct = 0.0;
  double m_dCriticalHeadloss = 0.0;

  // Every value, the profile included.
  bool operator==(const CBranch&) const = default;
};

}  // namespace galv
