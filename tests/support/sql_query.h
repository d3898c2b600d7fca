#pragma once
// Reading what a database file holds with plain SQL, beside the code under test.
#include <filesystem>
#include <string>

#include "platform/dao/dao_database.h"

namespace galv::test {

// A single value ("" for NULL or no row) of an open database.
std::string QueryText(CDaoDatabase& db, const std::string& sql);
// The same on a closed database file, opened read-only for the query.
std::string QueryFileText(const std::filesystem::path& file, const std::string& sql);

}  // namespace galv::test
