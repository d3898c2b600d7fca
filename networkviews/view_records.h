#pragma once
// Keeping a drawing view's records (network_records.h) in step with the model: the whole maps
// refilled behind a wait cursor, and one record added, refreshed, removed or renumbered as a
// change batch names it. Reading only: what follows from a change (a length after a junction
// moved) is the document's, recorded in the batch that made the change. The schematic and the
// three-dimensional view share them.
//
// Cases: tests/schematic/schematic_records_test.cpp, schematic_view_updates_test.cpp,
// tests/view3d/view3d_view_updates_test.cpp.
#include "networkviews/network_records.h"

namespace galv {

class ModelDocument;

namespace view_records {

// Each map read whole again; a read the database refuses (CDaoException) leaves it as it was.
void ReloadBranches(ModelDocument& doc, BranchRecordMap& branches);
void ReloadJunctions(ModelDocument& doc, JunctionRecordMap& junctions);
void ReloadGroups(ModelDocument& doc, GroupStatusMap& groups);

// Each answers whether a record changed: an add does nothing for an id that has a record, the
// others nothing for one that has none (or that the model no longer holds).
bool AddBranch(ModelDocument& doc, BranchRecordMap& branches, int branchId);
bool ReloadBranch(ModelDocument& doc, BranchRecordMap& branches, int branchId);
bool RemoveBranch(BranchRecordMap& branches, int branchId);
bool AddJunction(ModelDocument& doc, JunctionRecordMap& junctions, int number);
bool ReloadJunction(ModelDocument& doc, JunctionRecordMap& junctions, int number);
bool RemoveJunction(JunctionRecordMap& junctions, int number);
// The junction's record moves to its new number, and the ends of every branch record at the
// old number follow.
bool RenumberJunction(ModelDocument& doc, JunctionRecordMap& junctions, BranchRecordMap& branches,
                      int oldNumber, int newNumber);

}  // namespace view_records
}  // namespace galv
