#pragma once
// The branch records of a drawing view, fetched from the model: each branch's values as the
// row-ordered loader gives them (its 1-based position in [Row] order in the record's Sequence)
// with the results of the last run merged in, the gas flow and concentration of the last
// contaminant calculation, and the common data of the last fire run (the fire input the views
// show) by the record's fire airway. Reading only: fetching never writes the model.
//
// Cases: tests/schematic/branch_fetch_test.cpp.
#include <cstdint>
#include <span>

#include "networkviews/network_records.h"

namespace galv {

class ModelDocument;

// Empties the records and fills them with every branch in [Row] order, the fire run's common
// data merged in (read from its table first when the document holds none) and taken as each
// record's fire values. False when the branch table cannot be read (the records are then empty).
// A read the database refuses (CDaoException) leaves the records as they were.
bool FetchBranchData(ModelDocument& doc, BranchRecordMap& records);

// The fire values of a record's branch as the views read them (units 1: metric).
void TakeFireValues(BranchRecord& record, int units);

// One branch's values and results into record (its Sequence and fire airway kept); false when
// the branch is not in the table (the record is then unchanged).
bool FetchBranchRecord(ModelDocument& doc, std::int32_t branchId, CBranch& record);
// The branch's record as FetchBranchData makes it (the record's Sequence, fire airway and view
// state kept): its values, the results of the last run, the fire run's common data, its gas
// values and its fire values. False when the branch is not in the table (the record is then
// unchanged).
bool FetchBranchRecord(ModelDocument& doc, std::int32_t branchId, BranchRecord& record);
// The same for many records in one read of each table: each record as FetchBranchRecord makes
// it, of the branch its data names (BranchID) with the Sequence and fire airway it holds. False
// when a branch is not in the table, or a branch or its row is there twice (the records are then
// incomplete).
bool FetchBranchRecords(ModelDocument& doc, std::span<BranchRecord* const> records);

}  // namespace galv
