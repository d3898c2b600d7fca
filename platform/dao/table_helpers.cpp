#include "platform/dao/table_helpers.h"

#include <new>

#include "platform/dao/schema_strings.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/host/host.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

void ShowEngineError(const CDaoException& e) { ReportDatabaseFault(e); }

// Runs one schema step: true when it succeeded; false after the engine's message, or the
// message memoryFailureId when memory ran out (without such a text, running out of memory is
// left to the caller).
template <typename Step>
bool Guarded(Step&& step, unsigned memoryFailureId) {
  try {
    step();
    return true;
  } catch (const CDaoException& e) {
    ShowEngineError(e);
  } catch (const std::bad_alloc&) {
    if (memoryFailureId == 0) throw;
    AfxMessageBox(memoryFailureId, MB_OK);
  }
  return false;
}

}  // namespace

bool TableExists(CDaoDatabase& db, std::string_view name) {
  try {
    return db.TableExists(name);
  } catch (const CDaoException& e) {
    ShowEngineError(e);
    return true;
  }
}

std::unique_ptr<CDaoTableDef> CreateTableDefChecked(CDaoDatabase& db, std::string_view name) {
  std::unique_ptr<CDaoTableDef> def;
  const bool made = Guarded(
      [&] {
        def = std::make_unique<CDaoTableDef>(&db);
        def->Create(name, dbAttachExclusive);
      },
      IDS_TABLEDEF_MEMORY_FAILURE);
  if (!made) def.reset();
  return def;
}

bool CreateDaoField(CDaoTableDef& def, const CDaoFieldInfo& info) {
  return Guarded([&] { def.CreateField(info); }, IDS_FIELD_MEMORY_FAILURE);
}

bool AppendTableDef(CDaoTableDef& def) {
  return Guarded([&] { def.Append(); }, IDS_APPEND_MEMORY_FAILURE);
}

bool DeleteTableDef(CDaoDatabase& db, std::string_view name) {
  return Guarded([&] { db.DeleteTableDef(name); }, 0);
}

}  // namespace galv
