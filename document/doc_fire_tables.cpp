// The model document: the fire tables, their recordsets and the fire results it keeps.
#include <array>

#include "document/galvwin_doc.h"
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

namespace galv {

namespace {

// The fire table a recordset works on, or null for any other.
const TableDefinition* FireTableOf(const CDaoRecordset& set) {
  // The pointer form of dynamic_cast gives null for a recordset that is not a CModelRecordset, so
  // such a set counts as no fire table instead of throwing.
  const auto* model = dynamic_cast<const CModelRecordset*>(&set);
  return model ? FindFireTable(model->TableName()) : nullptr;
}

}  // namespace

// The getters here all go through GetSet, which may give null; the code below tests each result
// before using it.
CSRParametersDataSet* CGalvwinDoc::GetSRParametersDataSet() {
  return GetSet<CSRParametersDataSet>();
}
CSRContaminantsDataSet* CGalvwinDoc::GetSRContaminantsDataSet() {
  return GetSet<CSRContaminantsDataSet>();
}
CSorvaTimeTableDataSet* CGalvwinDoc::GetSorvaTimeTableDataSet() {
  return GetSet<CSorvaTimeTableDataSet>();
}
CSorvaAttDataSet* CGalvwinDoc::GetSorvaAttDataSet() { return GetSet<CSorvaAttDataSet>(); }
CSorvaRefDataSet* CGalvwinDoc::GetSorvaRefDataSet() { return GetSet<CSorvaRefDataSet>(); }
CSorvaNcrDataSet* CGalvwinDoc::GetSorvaNcrDataSet() { return GetSet<CSorvaNcrDataSet>(); }
CSorvaBscDataSet* CGalvwinDoc::GetSorvaBscDataSet() { return GetSet<CSorvaBscDataSet>(); }
CSorvaRadDataSet* CGalvwinDoc::GetSorvaRadDataSet() { return GetSet<CSorvaRadDataSet>(); }
CSorvaCtpDataSet* CGalvwinDoc::GetSorvaCtpDataSet() { return GetSet<CSorvaCtpDataSet>(); }
CSorvaHcpDataSet* CGalvwinDoc::GetSorvaHcpDataSet() { return GetSet<CSorvaHcpDataSet>(); }
CSorvaTncDataSet* CGalvwinDoc::GetSorvaTncDataSet() { return GetSet<CSorvaTncDataSet>(); }
CSorvaHsdDataSet* CGalvwinDoc::GetSorvaHsdDataSet() { return GetSet<CSorvaHsdDataSet>(); }
CSorvaAjpDataSet* CGalvwinDoc::GetSorvaAjpDataSet() { return GetSet<CSorvaAjpDataSet>(); }
CSorvaRcpDataSet* CGalvwinDoc::GetSorvaRcpDataSet() { return GetSet<CSorvaRcpDataSet>(); }
CSorvaAccDataSet* CGalvwinDoc::GetSorvaAccDataSet() { return GetSet<CSorvaAccDataSet>(); }
CSorvaJccDataSet* CGalvwinDoc::GetSorvaJccDataSet() { return GetSet<CSorvaJccDataSet>(); }
CSorvaFfdDataSet* CGalvwinDoc::GetSorvaFfdDataSet() { return GetSet<CSorvaFfdDataSet>(); }
CSorvaCommonDataSet* CGalvwinDoc::GetSorvaCommonDataSet() { return GetSet<CSorvaCommonDataSet>(); }
CSorvaPhaseDataSet* CGalvwinDoc::GetSorvaPhaseDataSet() { return GetSet<CSorvaPhaseDataSet>(); }

// Runs the table creation with callbacks for the work that needs the document's recordsets.
// Returns the number of changes reported, 0 when no database is open.
int CGalvwinDoc::CreateSorvaTables() {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return 0;
  FireTableCallbacks callbacks;
  callbacks.addParametersRecord = [this] {
    CSRParametersDataSet* parameters = GetSRParametersDataSet();
    if (parameters == nullptr) return;
    // A DAO recordset does not stand on the new record after AddNew and Update. MoveFirst makes a
    // record current before SetDefaults fills it in, using the model's units.
    parameters->AddNew();
    parameters->Update();
    parameters->MoveFirst();
    parameters->SetDefaults(GetUnits());
  };
  callbacks.hasColourRanges = [this](const std::string& parameter) {
    CColorRangesSet* ranges = GetColorRangesSet();
    // Room for a single range is enough, since only the success of GetRanges matters and the
    // values read are thrown away.
    std::array<double, 1> maxima{};
    std::array<std::uint8_t, 1> colours{};
    // Without the table nothing can be added: count the parameter as present.
    return ranges == nullptr || ranges->GetRanges(parameter, maxima, colours);
  };
  callbacks.addColourRanges = [this](const std::string& parameter, std::span<const double> limits) {
    if (CColorRangesSet* ranges = GetColorRangesSet()) ranges->AddParameter(parameter, limits);
  };
  // The galv:: prefix is needed: inside the class the plain name finds this member function, which
  // takes no arguments, and hides the free one.
  const int changes = galv::CreateSorvaTables(*m_pDatabase, callbacks);
  // The model is marked as modified only when something was really created or added, so opening a
  // complete model does not ask for a save.
  if (changes > 0) SetModifiedFlag(true);
  return changes;
}

bool CGalvwinDoc::CreateSorvaCommonTable() {
  // The free function's false leaves the modified flag alone; only a true result marks the model
  // as changed.
  if (!m_pDatabase || !galv::CreateSorvaCommonTable(*m_pDatabase)) return false;
  SetModifiedFlag(true);
  return true;
}

bool CGalvwinDoc::CreateSorvaPhaseTable() {
  if (!m_pDatabase || !galv::CreateSorvaPhaseTable(*m_pDatabase)) return false;
  SetModifiedFlag(true);
  return true;
}

// Destroys the open recordsets that work on fire tables and leaves the others open. The tables and
// their records are not touched, but any raw pointer taken earlier from such a recordset is dead
// afterwards.
void CGalvwinDoc::DeleteSorvaRecordsets() {
  // The loop takes each slot by reference, so reset empties the slot itself and the container
  // keeps its size. Empty slots are skipped before FireTableOf dereferences them.
  for (std::unique_ptr<CDaoRecordset>& set : m_recordsets)
    if (set && FireTableOf(*set) != nullptr) set.reset();
}

// Fetches all the recordsets first and then empties them one after another, passing over any that
// is null. A DAO exception is not caught here: it ends the loop and leaves the remaining tables as
// they were.
void CGalvwinDoc::DeleteSorvaResults() {
  // Through each table's recordset, so that an open one keeps up: [SorvaStatementData],
  // [SorvaRefData], [SorvaNetCalcResultsData], [SorvaBasicData], [SorvaFanData],
  // [SorvaReverseAirflowData], [SorvaConcTempParamData], [SorvaHeatContamParamData],
  // [SorvaTempConcData], [SorvaHeatSourcesData], [SorvaAirJunctionParamsData],
  // [SorvaRecircPathData], [SorvaAirwayCritCondData], [SorvaJunctionCritCondData],
  // [SorvaFumeFrontData], [SorvaCommonData], [SorvaPhaseData].
  CSorvaResultSet* const sets[] = {
      GetSorvaAttDataSet(),  GetSorvaRefDataSet(), GetSorvaNcrDataSet(), GetSorvaBscDataSet(),
      GetSorvaFanDataSet(),  GetSorvaRadDataSet(), GetSorvaCtpDataSet(), GetSorvaHcpDataSet(),
      GetSorvaTncDataSet(),  GetSorvaHsdDataSet(), GetSorvaAjpDataSet(), GetSorvaRcpDataSet(),
      GetSorvaAccDataSet(),  GetSorvaJccDataSet(), GetSorvaFfdDataSet(), GetSorvaCommonDataSet(),
      GetSorvaPhaseDataSet()};
  for (CSorvaResultSet* set : sets)
    if (set != nullptr) set->DeleteAll();
}

// The guarded way to empty the results: does nothing without an open database and turns a DAO
// exception into a message box, so the caller is not told of a failure.
void CGalvwinDoc::ClearSorvaResults() {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return;
  try {
    DeleteSorvaResults();
  } catch (const CDaoException& e) {
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
  }
}

// Collects the ten recordsets a listing is read into. All the pointers are assigned before the
// test, so after false some may be set and others null; use the structure only after true.
bool CGalvwinDoc::GetListingTables(ListingTables& tables) {
  tables.statements = GetSorvaAttDataSet();
  tables.references = GetSorvaRefDataSet();
  tables.fans = GetSorvaFanDataSet();
  // Easily confused with the line below: sources takes the heat and contaminant parameter set,
  // heatSources the heat sources set.
  tables.sources = GetSorvaHcpDataSet();
  tables.heatSources = GetSorvaHsdDataSet();
  tables.junctionAir = GetSorvaAjpDataSet();
  tables.recirculation = GetSorvaRcpDataSet();
  tables.junctionCritical = GetSorvaJccDataSet();
  tables.fumeFronts = GetSorvaFfdDataSet();
  tables.phases = GetSorvaPhaseDataSet();
  return tables.statements && tables.references && tables.fans && tables.sources &&
         tables.heatSources && tables.junctionAir && tables.recirculation &&
         tables.junctionCritical && tables.fumeFronts && tables.phases;
}

void CGalvwinDoc::SaveSorvaCommonData() {
  // An empty map leaves the stored records alone. The overload below would delete them, since it
  // clears the table before adding anything.
  if (!m_sorvaCommonMap.empty()) SaveSorvaCommonData(m_sorvaCommonMap);
}

// Replaces the whole table with the map's contents; it does not merge. With three entries of which
// one is null, the old records go and two new ones are added.
void CGalvwinDoc::SaveSorvaCommonData(const SorvaCommonMap& common) {
  CSorvaCommonDataSet* table = GetSorvaCommonDataSet();
  if (table == nullptr) return;
  table->DeleteAll();
  for (const auto& [airway, data] : common)
    if (data) table->AddFromData(*data);
}

}  // namespace galv
