// The model document: the fire tables and the fire results it keeps.
#include <array>

#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/schema/fire_tables.h"
#include "fire/listing_parser.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_fan_data_set.h"
#include "fire/sorva_listing_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/dao/fault_reports.h"

namespace galv {

// Returns 0 without an open database; otherwise the answer of the free function, where a value
// above 0 also marks the document as modified. That function gets only the database and the
// callbacks, so whatever needs a recordset or the document's units is done through the lambdas,
// which look their table up again at each call.
int FireArea::CreateSorvaTables() {
  CDaoDatabase* database = doc_.GetDatabase();
  if (database == nullptr || !database->IsOpen()) return 0;
  FireTableCallbacks callbacks;
  callbacks.addParametersRecord = [this] {
    CSRParametersDataSet* parameters = doc_.Tables().GetSRParametersDataSet();
    if (parameters == nullptr) return;
    // After Update a DAO recordset does not stand on the record AddNew made. MoveFirst makes a
    // record current before SetDefaults works on it.
    parameters->AddNew();
    parameters->Update();
    parameters->MoveFirst();
    parameters->SetDefaults(doc_.GetUnits());
  };
  callbacks.hasColourRanges = [this](const std::string& parameter) {
    CColorRangesSet* ranges = doc_.Tables().GetColorRangesSet();
    // One element each is enough, because only the answer of GetRanges is used and the values read
    // are dropped.
    std::array<double, 1> maxima{};
    std::array<std::uint8_t, 1> colours{};
    // Without the table nothing can be added: count the parameter as present.
    return ranges == nullptr || ranges->GetRanges(parameter, maxima, colours);
  };
  callbacks.addColourRanges = [this](const std::string& parameter, std::span<const double> limits) {
    if (CColorRangesSet* ranges = doc_.Tables().GetColorRangesSet())
      ranges->AddParameter(parameter, limits);
  };
  // The galv:: is needed: inside the class the plain name finds the member, which takes no
  // arguments, and hides the free function.
  const int changes = galv::CreateSorvaTables(*database, callbacks);
  if (changes > 0) doc_.SetModifiedFlag(true);
  return changes;
}

// False stands both for a missing database and for a table the free function did not create; in
// either case the modified flag stays as it was.
bool FireArea::CreateSorvaCommonTable() {
  CDaoDatabase* database = doc_.GetDatabase();
  if (database == nullptr || !galv::CreateSorvaCommonTable(*database)) return false;
  doc_.SetModifiedFlag(true);
  return true;
}

bool FireArea::CreateSorvaPhaseTable() {
  CDaoDatabase* database = doc_.GetDatabase();
  if (database == nullptr || !galv::CreateSorvaPhaseTable(*database)) return false;
  doc_.SetModifiedFlag(true);
  return true;
}

// Database errors are not caught here: an exception from one table ends the loop and the tables
// after it keep their rows. commonMap_ is not cleared here, so a later SaveSorvaCommonData() would
// write the entries it still holds.
void FireArea::DeleteSorvaResults() {
  // Through each table's recordset, so that an open one keeps up: [SorvaStatementData],
  // [SorvaRefData], [SorvaNetCalcResultsData], [SorvaBasicData], [SorvaFanData],
  // [SorvaReverseAirflowData], [SorvaConcTempParamData], [SorvaHeatContamParamData],
  // [SorvaTempConcData], [SorvaHeatSourcesData], [SorvaAirJunctionParamsData],
  // [SorvaRecircPathData], [SorvaAirwayCritCondData], [SorvaJunctionCritCondData],
  // [SorvaFumeFrontData], [SorvaCommonData], [SorvaPhaseData].
  CSorvaResultSet* const sets[] = {
      doc_.Tables().GetSorvaAttDataSet(),  doc_.Tables().GetSorvaRefDataSet(),
      doc_.Tables().GetSorvaNcrDataSet(),  doc_.Tables().GetSorvaBscDataSet(),
      doc_.Tables().GetSorvaFanDataSet(),  doc_.Tables().GetSorvaRadDataSet(),
      doc_.Tables().GetSorvaCtpDataSet(),  doc_.Tables().GetSorvaHcpDataSet(),
      doc_.Tables().GetSorvaTncDataSet(),  doc_.Tables().GetSorvaHsdDataSet(),
      doc_.Tables().GetSorvaAjpDataSet(),  doc_.Tables().GetSorvaRcpDataSet(),
      doc_.Tables().GetSorvaAccDataSet(),  doc_.Tables().GetSorvaJccDataSet(),
      doc_.Tables().GetSorvaFfdDataSet(),  doc_.Tables().GetSorvaCommonDataSet(),
      doc_.Tables().GetSorvaPhaseDataSet()};
  // The rows kept of the last step read go with them (the record of writes would refuse them).
  stepKeep_.Drop();
  // A set can be null when its table is not to be had; the others are still emptied.
  for (CSorvaResultSet* set : sets)
    if (set != nullptr) set->DeleteAll();
}

// The variant for callers that cannot handle a CDaoException: the error is reported here and goes
// no further, and as nothing is returned the caller does not learn that rows may remain.
void FireArea::ClearSorvaResults() {
  CDaoDatabase* database = doc_.GetDatabase();
  if (database == nullptr || !database->IsOpen()) return;
  try {
    DeleteSorvaResults();
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
  }
}

// Fills the ten recordsets a listing is written to, fewer than the seventeen DeleteSorvaResults
// empties. Every pointer is assigned before the test, so after false some members may be set and
// others null, and the structure must not be used as a whole.
bool FireArea::GetListingTables(ListingTables& tables) {
  tables.statements = doc_.Tables().GetSorvaAttDataSet();
  tables.references = doc_.Tables().GetSorvaRefDataSet();
  tables.fans = doc_.Tables().GetSorvaFanDataSet();
  tables.sources = doc_.Tables().GetSorvaHcpDataSet();
  tables.heatSources = doc_.Tables().GetSorvaHsdDataSet();
  tables.junctionAir = doc_.Tables().GetSorvaAjpDataSet();
  tables.recirculation = doc_.Tables().GetSorvaRcpDataSet();
  tables.junctionCritical = doc_.Tables().GetSorvaJccDataSet();
  tables.fumeFronts = doc_.Tables().GetSorvaFfdDataSet();
  tables.phases = doc_.Tables().GetSorvaPhaseDataSet();
  return tables.statements && tables.references && tables.fans && tables.sources &&
         tables.heatSources && tables.junctionAir && tables.recirculation &&
         tables.junctionCritical && tables.fumeFronts && tables.phases;
}

void FireArea::SaveSorvaCommonData() {
  // The overload empties the table before it writes, so an empty map must stop here, or the stored
  // rows would be lost.
  if (!commonMap_.empty()) SaveSorvaCommonData(commonMap_);
}

// Answers 1 or 0, not a row count: if LoadIntoMap reports 12, the result is 1. A missing table
// gives 0 and leaves commonMap_ and the kept state untouched.
int FireArea::LoadSorvaCommonData() {
  CSorvaCommonDataSet* table = doc_.Tables().GetSorvaCommonDataSet();
  if (table == nullptr) return 0;
  // Read back, the data names the branches of its run by their ends: the branches that have them
  // now are taken as the run's.
  runBranches_.TakeStored();
  // Emptied before the load, so that nothing held for the former data outlives it.
  fitRead_.reset();
  const int loaded = table->LoadIntoMap(commonMap_) > 0 ? 1 : 0;
  // Must follow the load, as it is to work on the new data. It is called for its effect alone:
  // loaded stays 1 whatever it finds.
  if (loaded == 1) ResultsFitBranches();
  return loaded;
}

// Replaces the whole table rather than merging into it: an empty map passed here directly leaves
// no rows.
void FireArea::SaveSorvaCommonData(const SorvaCommonMap& common) {
  CSorvaCommonDataSet* table = doc_.Tables().GetSorvaCommonDataSet();
  if (table == nullptr) return;
  table->DeleteAll();
  for (const auto& [airway, data] : common)
    if (data) table->AddFromData(*data);
}

}  // namespace galv
