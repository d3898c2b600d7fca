// The model document: the fire tables, their recordsets and the fire results it keeps.
#include <array>

#include "document/galvwin_doc.h"
#include "document/schema/fire_tables.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "platform/dao/dao.h"
#include "platform/dao/sql_names.h"
#include "platform/host/host.h"

namespace galv {

namespace {

// The result tables in the order a fire run empties them.
constexpr const char* kResultTables[] = {
    "SorvaStatementData",
    "SorvaRefData",
    "SorvaNetCalcResultsData",
    "SorvaBasicData",
    "SorvaFanData",
    "SorvaReverseAirflowData",
    "SorvaConcTempParamData",
    "SorvaHeatContamParamData",
    "SorvaTempConcData",
    "SorvaHeatSourcesData",
    "SorvaAirJunctionParamsData",
    "SorvaRecircPathData",
    "SorvaAirwayCritCondData",
    "SorvaJunctionCritCondData",
    "SorvaFumeFrontData",
    "SorvaCommonData",
    "SorvaPhaseData",
};

// The fire table a recordset works on, or null for any other.
const TableDefinition* FireTableOf(const CDaoRecordset& set) {
  const auto* model = dynamic_cast<const CModelRecordset*>(&set);
  return model ? FindFireTable(model->TableName()) : nullptr;
}

}  // namespace

CSRParametersDataSet* CGalvwinDoc::GetSRParametersDataSet() {
  return GetSet<CSRParametersDataSet>();
}
CSRContaminantsDataSet* CGalvwinDoc::GetSRContaminantsDataSet() {
  return GetSet<CSRContaminantsDataSet>();
}
CSorvaTimeTableDataSet* CGalvwinDoc::GetSorvaTimeTableDataSet() {
  return GetSet<CSorvaTimeTableDataSet>();
}
CSorvaBscDataSet* CGalvwinDoc::GetSorvaBscDataSet() { return GetSet<CSorvaBscDataSet>(); }
CSorvaTncDataSet* CGalvwinDoc::GetSorvaTncDataSet() { return GetSet<CSorvaTncDataSet>(); }
CSorvaFfdDataSet* CGalvwinDoc::GetSorvaFfdDataSet() { return GetSet<CSorvaFfdDataSet>(); }
CSorvaHsdDataSet* CGalvwinDoc::GetSorvaHsdDataSet() { return GetSet<CSorvaHsdDataSet>(); }
CSorvaCommonDataSet* CGalvwinDoc::GetSorvaCommonDataSet() { return GetSet<CSorvaCommonDataSet>(); }
CSorvaPhaseDataSet* CGalvwinDoc::GetSorvaPhaseDataSet() { return GetSet<CSorvaPhaseDataSet>(); }

int CGalvwinDoc::CreateSorvaTables() {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return 0;
  FireTableCallbacks callbacks;
  callbacks.addParametersRecord = [this] {
    CSRParametersDataSet* parameters = GetSRParametersDataSet();
    if (parameters == nullptr) return;
    parameters->AddNew();
    parameters->Update();
    parameters->MoveFirst();
    parameters->SetDefaults(GetUnits());
  };
  callbacks.hasColourRanges = [this](const std::string& parameter) {
    CColorRangesSet* ranges = GetColorRangesSet();
    std::array<double, 1> maxima{};
    std::array<std::uint8_t, 1> colours{};
    // Without the table nothing can be added: count the parameter as present.
    return ranges == nullptr || ranges->GetRanges(parameter, maxima, colours);
  };
  callbacks.addColourRanges = [this](const std::string& parameter, std::span<const double> limits) {
    if (CColorRangesSet* ranges = GetColorRangesSet()) ranges->AddParameter(parameter, limits);
  };
  const int changes = galv::CreateSorvaTables(*m_pDatabase, callbacks);
  if (changes > 0) SetModifiedFlag(true);
  return changes;
}

bool CGalvwinDoc::CreateSorvaCommonTable() {
  if (!m_pDatabase || !galv::CreateSorvaCommonTable(*m_pDatabase)) return false;
  SetModifiedFlag(true);
  return true;
}

bool CGalvwinDoc::CreateSorvaPhaseTable() {
  if (!m_pDatabase || !galv::CreateSorvaPhaseTable(*m_pDatabase)) return false;
  SetModifiedFlag(true);
  return true;
}

void CGalvwinDoc::DeleteSorvaRecordsets() {
  for (std::unique_ptr<CDaoRecordset>& set : m_recordsets)
    if (set && FireTableOf(*set) != nullptr) set.reset();
}

void CGalvwinDoc::ClearSorvaResults() {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return;
  try {
    for (const char* table : kResultTables)
      if (m_pDatabase->TableExists(table))
        m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(table));
    // The open result recordsets take their (now no) rows anew.
    for (std::unique_ptr<CDaoRecordset>& set : m_recordsets)
      if (set && set->IsOpen() && FireTableOf(*set) != nullptr && set->CanRestart()) set->Requery();
  } catch (const CDaoException& e) {
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
  }
}

void CGalvwinDoc::SaveSorvaCommonData() {
  if (m_sorvaCommonMap.empty()) return;
  CSorvaCommonDataSet* common = GetSorvaCommonDataSet();
  if (common == nullptr) return;
  common->DeleteAll();
  for (const auto& [airway, data] : m_sorvaCommonMap)
    if (data) common->AddFromData(*data);
}

}  // namespace galv
