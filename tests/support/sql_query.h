#pragma once
// Reading what a database file holds with plain SQL, beside the code under test.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/dao_database.h"

namespace galv::test {

// A single value ("" for NULL or no row) of an open database.
std::string QueryText(CDaoDatabase& db, const std::string& sql);
// The first column of every row ("NULL" for a null), in the order the query gives.
std::vector<std::string> QueryColumn(CDaoDatabase& db, const std::string& sql);
// The names of the file's own tables, sorted.
std::vector<std::string> FileTableNames(CDaoDatabase& db);
// The same on a closed database file, opened read-only for the query.
std::string QueryFileText(const std::filesystem::path& file, const std::string& sql);

}  // namespace galv::test
