#pragma once
// The model tables the model-side tests need, created as the model file schema describes them,
// until the schema's own creators serve the tests.
#include <filesystem>
#include <string>

#include "platform/dao/dao.h"

namespace galv::test {

// [ModelInfo] with its eleven columns and defaults.
void CreateModelInfoTable(CDaoDatabase& db);
// Inserts the one [ModelInfo] row (every column at its default).
void AddModelInfoRow(CDaoDatabase& db);
// [MiscData]: [Item Name], [Item Value].
void CreateMiscDataTable(CDaoDatabase& db);

// Creates a closed model file at path holding both tables and the ModelInfo row.
void CreateModelFile(const std::filesystem::path& path);

// A single value read with plain SQL ("" for NULL or no row), to check what a file holds.
std::string QueryText(CDaoDatabase& db, const std::string& sql);
// The same on a closed database file, opened read-only for the query.
std::string QueryFileText(const std::filesystem::path& file, const std::string& sql);

}  // namespace galv::test
