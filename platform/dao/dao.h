#pragma once
// The database layer in one include: database, workspace, table definitions, recordsets with
// field exchange, and the exception they raise.
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_field_exchange.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/dao_tabledef.h"
#include "platform/dao/dao_workspace.h"
