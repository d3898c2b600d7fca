#pragma once
// What a simulation run (simulation_run.h) reads and writes through: the model's settings, the
// tables of its inputs and results, and the change set its results are written in. The model
// document provides one for each run it makes (galvwin_doc_simulation.cpp).
#include <cstdint>
#include <memory>
#include <string_view>

#include "modeldb/table_rows.h"
#include "platform/dao/dao_database.h"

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
struct SimulationInput;

// What a run leaves for the next one, with where each table stood when the run ended (its
// write mark): the result rows it wrote with every value in them, good while their table was
// not written since (a later run compares each value and writes the rows that differ); whether
// its recalculation of the branch resistances left every one standing (in those units: each
// stored as worked out from its row's inputs), good for every branch whose row was not written
// since; and what it loaded for the solver, when nothing it wrote afterwards changed that or the
// rows it wrote were read again (simulation_input.h), good for each part whose tables were not
// written since.
struct SimulationCache {
  TableWritesMark mark;
  bool resistancesStanding = false;
  int resistanceUnits = -1;
  WrittenResultRows branchResults;
  WrittenResultRows contaminants;
  std::shared_ptr<SimulationInput> input;
};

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
  // The model's database (null when none is open) and what the last run left for the next.
  virtual CDaoDatabase* GetDatabase() = 0;
  virtual SimulationCache& GetSimulationCache() = 0;
};

}  // namespace galv
