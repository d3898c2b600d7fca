#pragma once
// Indexes of the model file: they make the look-ups by a column other than a table's key (the
// fan of a branch, the result row of a branch) cost a search instead of a scan. Nothing depends
// on them for correctness.
namespace galv {

class CDaoDatabase;

// Creates every index that is missing; called once the model's tables have all their columns
// (after the schema upgrade). An index that cannot be created is skipped; the answer is then
// false.
bool CreateModelIndexes(CDaoDatabase& db);

}  // namespace galv
