#pragma once
// Every table of a database as rows of text, for comparing a whole model exactly: before and
// after an undo of everything, for example. Each value is written with its storage class (NULL,
// whole number, real to 17 digits, quoted text, blob), so that NULL and "" or 1 and 1.0 differ.
//
// Rows that are deleted and re-created get new AutoNumber keys while they are the same rows, so
// the snapshot names a keyed row by what it holds, not by its key: the rows of a keyed table are
// ranked by their text (key left out, references already renamed), and each key becomes
// "#<rank>" everywhere it appears: in its own column, in the columns that refer to it, in the
// names of the tables named after it and in the text columns that hold such names. Rows are
// listed in sorted order; the order of rows in a table shows in its own order column, when it
// has one. Two rows with the same text in one keyed table are told apart by their key order. A
// reference to a key no row holds becomes "?", whatever the key.
#include <map>
#include <string>
#include <vector>

#include "platform/dao/dao_database.h"

namespace galv::test {

struct SnapshotPlan {
  // A table with an AutoNumber key.
  struct Keyed {
    std::string table;
    std::string key;
  };
  // A column holding keys of a keyed table.
  struct Reference {
    std::string table;
    std::string column;
    std::string target;  // the keyed table
  };
  // Tables named prefix + a key of the target (each key's table belongs to its row), and the
  // text column of the target that names that table.
  struct NamedTables {
    std::string prefix;
    std::string target;
    std::string nameColumn;
  };
  // Keyed tables, each after the tables its references lead to.
  std::vector<Keyed> keyed;
  std::vector<Reference> references;
  std::vector<NamedTables> namedTables;
  // Columns left out (table, column): values that may differ without the model differing, such
  // as the keys of rows that are always written anew. A named table is given by its prefix.
  std::vector<std::pair<std::string, std::string>> ignored;
};

// Table name (renamed as above) to its rows, sorted.
using TablesText = std::map<std::string, std::vector<std::string>>;

TablesText SnapshotTables(CDaoDatabase& db, const SnapshotPlan& plan);

// The tables that differ between two snapshots, with their rows, one block per table (empty when
// none differ): for a test's failure message.
std::string DescribeDifferences(const TablesText& expected, const TablesText& actual);

}  // namespace galv::test
