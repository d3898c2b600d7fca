#pragma once
// What a simulation run (simulation_run.h) reads and writes through: the model's settings, the
// tables of its inputs and results, and the change set its results are written in. The model
// document provides one for each run it makes (doc_simulation.cpp).
#include <cstdint>
#include <memory>
#include <string_view>

namespace galv {

class CBranchInputDataSet;
class CBranchResultsSet;
class CContaminantsDataSet;
class CErrorSet;
class CFanCurvePointTableSet;
class CFanCurveSet;
class CFanInputDataSet;
class CFanResultsSet;
class CFixedQDataSet;
class CJunctionDataSet;
class CModelInfoSet;
class ChangeSet;

class ISimulationModel {
 public:
  virtual ~ISimulationModel() = default;

  // The model's settings: 1 metric, 0 imperial; the average air density; the reference junction
  // of the relative pressures; whether a run recalculates every branch resistance after it has
  // solved.
  virtual int GetUnits() = 0;
  virtual double GetAvgAirDensity() = 0;
  virtual std::int32_t GetReferenceJunction() = 0;
  virtual bool IsRecalcResistances() = 0;

  // The tables, each null when it cannot be opened (its opening has reported why).
  virtual CModelInfoSet* GetModelInfoSet() = 0;
  virtual CBranchInputDataSet* GetBranchInputDataSet() = 0;
  virtual CJunctionDataSet* GetJunctionDataSet() = 0;
  virtual CFixedQDataSet* GetFixedQDataSet() = 0;
  virtual CFanInputDataSet* GetFanInputDataSet() = 0;
  virtual CFanCurveSet* GetFanCurveSet() = 0;
  // A curve's point table, opened for the caller; null when it cannot be.
  virtual std::unique_ptr<CFanCurvePointTableSet> GetFanCurvePointSet(
      std::string_view tableName) = 0;
  virtual CBranchResultsSet* GetBranchResultsSet() = 0;
  virtual CFanResultsSet* GetFanResultsSet() = 0;
  virtual CContaminantsDataSet* GetContaminantsDataSet() = 0;
  virtual CErrorSet* GetErrorSet() = 0;

  // The change set a run's batch is opened on.
  virtual ChangeSet& GetChangeSet() = 0;
};

}  // namespace galv
