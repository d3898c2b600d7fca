// The model document: the results of the last fire simulation, which describe branches by
// position and so no longer hold once a branch is gone.
#include <string>

#include "document/galvwin_doc.h"
#include "document/schema/table_helpers.h"
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// The seventeen tables a fire run empties and refills (its three input tables stay).
const char* const kFireResultTables[] = {
    "SorvaStatementData",       "SorvaRefData",           "SorvaNetCalcResultsData",
    "SorvaBasicData",           "SorvaFanData",           "SorvaConcTempParamData",
    "SorvaHeatContamParamData", "SorvaTempConcData",      "SorvaAirJunctionParamsData",
    "SorvaFumeFrontData",       "SorvaHeatSourcesData",   "SorvaReverseAirflowData",
    "SorvaAirwayCritCondData",  "SorvaJunctionCritCondData", "SorvaRecircPathData",
    "SorvaCommonData",          "SorvaPhaseData",
};

}  // namespace

void CGalvwinDoc::ClearSorvaResults() {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return;
  for (const char* table : kFireResultTables)
    if (TableExists(*m_pDatabase, table))
      m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(table));
}

}  // namespace galv
