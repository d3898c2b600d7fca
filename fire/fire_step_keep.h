#pragma once
// The rows of the last fire time step the drawing views read, kept so that a step both views
// show is read from the result tables once: the schematic and the 3-D view each load the step
// the fire-result bar leads to, one after the other.
//
// What the keep hands out is what a fresh read of the tables gives, row for row and value for
// value: a kept step is used only for the same time index (and, for the junctions, the same
// units), on the same open of the same database, with the same tables read, and only while the
// database's record of its writes (platform/dao/table_writes.h) says that none of the tables it
// was read from has been written since. Rows read inside an open transaction are not kept (a
// rollback would take back writes made before they were read). A write rolled back, a schema
// statement, another
// connection's commit or a write the record cannot place counts as a write, so that a fire run,
// its results cleared, an undo, a reopened model or any statement on those tables makes the
// next read a fresh one.
//
// Tests: tests/fire/fire_time_steps_test.cpp (StepKeepTest).
#include <cstdint>
#include <string>
#include <vector>

#include "fire/fire_result_containers.h"
#include "network/fire_result_records.h"
#include "platform/dao/table_writes.h"

namespace galv {

class CDaoDatabase;
class CSorvaAjpDataSet;
class CSorvaJccDataSet;
class CSorvaPhaseDataSet;

// The last time step the phase table holds up to an index (CSorvaPhaseDataSet::LastTimeStep).
struct LastFireStep {
  bool found = false;  // false: the table holds no row up to the index
  std::int32_t timeIndex = 0;
  std::int32_t elapsedTime = 0;
  std::string timeUnits;
};

class FireStepKeep {
 public:
  // The phase rows of the time index, each as CSorvaPhaseDataSet::ReadViewValues hands it out,
  // in its order.
  const std::vector<CSRPhaseData>& PhaseRows(CSorvaPhaseDataSet& phases, std::int32_t timeIndex);
  // The junction rows of the time index in the units asked for: those the air set's
  // ReadTimeIndex hands out, then the critical-condition set's (none of a null set's).
  const std::vector<JunctionStepValues>& JunctionRows(CSorvaAjpDataSet* air,
                                                      CSorvaJccDataSet* conditions,
                                                      std::int32_t timeIndex, int units);
  // The last time step of the phase table up to upTo, asked for by every command update of the
  // views' time steps: kept as the rows are (and not counted among the kept reads).
  const LastFireStep& LastStep(CSorvaPhaseDataSet& phases, std::int32_t upTo);
  // Forgets the kept steps (their rows' memory too).
  void Drop();
  // How many of the reads above the keep answered without reading the tables.
  int KeptReads() const { return keptReads_; }

 private:
  // What a kept part was read from, and where the database stood in its writes before.
  struct Source {
    bool held = false;
    CDaoDatabase* database = nullptr;
    std::int32_t timeIndex = 0;
    int units = 0;
    std::vector<std::string> tables;
    TableWritesMark mark;
  };
  // Whether the part holds the rows a read of these tables at that index and in those units
  // would give now.
  static bool Answers(const Source& kept, const Source& asked);
  // Whether rows just read may be kept: not when read inside an open transaction.
  static bool Keepable(const Source& read);
  // The part about to be read afresh: not held until the read is whole.
  static void Begin(Source& kept, Source asked);

  Source phaseSource_;
  std::vector<CSRPhaseData> phaseRows_;
  Source junctionSource_;
  std::vector<JunctionStepValues> junctionRows_;
  Source lastSource_;
  LastFireStep lastStep_;
  int keptReads_ = 0;
};

}  // namespace galv
