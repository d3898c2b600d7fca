/*
 * Answers the drawing views' reads of fire results from memory while the last read still matches
 * the tables. The three reads share one path: describe the request as a Source, ask Answers
 * whether the kept part fits, and otherwise let Begin note the request and the write mark, read
 * the tables, and let Keepable decide whether the rows may serve again. The returned references
 * point into the keep itself, so the next read of the same kind or a Drop can change what they
 * show.
 */
#include "fire/fire_step_keep.h"

#include <utility>

#include "fire/sorva_condition_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "platform/dao/dao_database.h"

namespace galv {

// The kept database pointer is compared but not followed, since that database may be gone by now;
// the record of writes is asked through the caller's pointer.
bool FireStepKeep::Answers(const Source& kept, const Source& asked) {
  if (!kept.held || asked.database == nullptr || kept.database != asked.database ||
      kept.timeIndex != asked.timeIndex || kept.units != asked.units || kept.tables != asked.tables)
    return false;
  // Another open of the database, or any write to one of the tables since (a rolled-back one
  // included), and the rows are read again.
  const TableWrites since = asked.database->WritesSince(kept.mark);
  for (const std::string& table : kept.tables)
    if (since.Touched(table)) return false;
  return true;
}

// A read that fails this test is still handed out once; it just stays unheld, so the next request
// reads again.
bool FireStepKeep::Keepable(const Source& read) {
  // Rows read inside a transaction may include writes made before the mark that a rollback
  // takes back: the record of writes would not tell.
  return read.database != nullptr && read.database->IsOpen() &&
         read.database->GetTransactionDepth() == 0;
}

// Call this before reading: the mark has to precede the rows, so that a write made during the read
// counts as later. With held cleared first, a read that throws leaves the part unusable rather
// than half filled.
void FireStepKeep::Begin(Source& kept, Source asked) {
  kept = std::move(asked);
  kept.held = false;
  if (kept.database != nullptr) kept.mark = kept.database->TablesMark();
}

const std::vector<CSRPhaseData>& FireStepKeep::PhaseRows(CSorvaPhaseDataSet& phases,
                                                         std::int32_t timeIndex) {
  Source asked;
  asked.database = phases.m_pDatabase;
  asked.timeIndex = timeIndex;
  asked.tables = {phases.TableName()};
  if (Answers(phaseSource_, asked)) {
    ++keptReads_;
    return phaseRows_;
  }
  Begin(phaseSource_, std::move(asked));
  phaseRows_.clear();
  phases.ReadViewValues(timeIndex, [&](const CSRPhaseData& row) { phaseRows_.push_back(row); });
  phaseSource_.held = Keepable(phaseSource_);
  return phaseRows_;
}

const std::vector<JunctionStepValues>& FireStepKeep::JunctionRows(CSorvaAjpDataSet* air,
                                                                  CSorvaJccDataSet* conditions,
                                                                  std::int32_t timeIndex,
                                                                  int units) {
  Source asked;
  asked.database = air != nullptr          ? air->m_pDatabase
                   : conditions != nullptr ? conditions->m_pDatabase
                                           : nullptr;
  asked.timeIndex = timeIndex;
  asked.units = units;
  // An empty name for a set that is not there: the same tables must be read.
  asked.tables = {air != nullptr ? air->TableName() : std::string(),
                  conditions != nullptr ? conditions->TableName() : std::string()};
  if (Answers(junctionSource_, asked)) {
    ++keptReads_;
    return junctionRows_;
  }
  Begin(junctionSource_, std::move(asked));
  // Both sets append to the same vector, so it is emptied once here, before the air rows and then
  // the condition rows go in.
  junctionRows_.clear();
  const auto keep = [&](const JunctionStepValues& values) { junctionRows_.push_back(values); };
  if (air != nullptr) air->ReadTimeIndex(timeIndex, units, keep);
  if (conditions != nullptr) conditions->ReadTimeIndex(timeIndex, units, keep);
  junctionSource_.held = Keepable(junctionSource_);
  return junctionRows_;
}

const LastFireStep& FireStepKeep::LastStep(CSorvaPhaseDataSet& phases, std::int32_t upTo) {
  Source asked;
  asked.database = phases.m_pDatabase;
  asked.timeIndex = upTo;
  asked.tables = {phases.TableName()};
  if (Answers(lastSource_, asked)) return lastStep_;
  Begin(lastSource_, std::move(asked));
  lastStep_ = LastFireStep();
  lastStep_.found =
      phases.LastTimeStep(upTo, lastStep_.timeIndex, lastStep_.elapsedTime, lastStep_.timeUnits);
  lastSource_.held = Keepable(lastSource_);
  return lastStep_;
}

void FireStepKeep::Drop() {
  phaseSource_ = Source();
  junctionSource_ = Source();
  lastSource_ = Source();
  lastStep_ = LastFireStep();
  // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
  std::vector<CSRPhaseData>().swap(phaseRows_);
  std::vector<JunctionStepValues>().swap(junctionRows_);
}

}  // namespace galv
