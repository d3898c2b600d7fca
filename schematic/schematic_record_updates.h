#pragma once
// The schematic view's records kept in step with the model: every map read again, and the
// change records of a batch applied record by record (a whole map read again once at the end
// where a change asks for it). Applying a batch refreshes records only: what follows from a
// change is the document's, inside the batch that made it.
//
// Cases: tests/schematic/schematic_view_updates_test.cpp.
namespace galv {

class CKTRAction;
class CKTRMultiAction;
struct SchematicViewContext;

class SchematicRecordUpdates {
 public:
  explicit SchematicRecordUpdates(const SchematicViewContext& context) : ctx_(context) {}

  // Each refills its records from the document.
  void ReloadBranchMap();
  void ReloadJunctionMap();
  void ReloadGroupMap();
  void ReloadLabels();
  void ReloadFans();
  // The network's extents from the junctions at the branches' ends (after junctions were
  // added, moved or deleted).
  void UpdateModelExtents();
  // A change batch another view or the document made; whether it read the branch or the
  // junction map again.
  bool ApplyBatch(const CKTRMultiAction& batch);
  // Applies one change record of a batch; whether the view must repaint.
  bool ApplyChange(const CKTRAction& change);
  // Record operations: each on one record, nothing when the record is missing (or present, for
  // the adds).
  void AddBranchRecord(int branchId);
  bool ReloadBranchRecord(int branchId);
  void RemoveBranchRecord(int branchId);
  void AddJunctionRecord(int number);
  void ReloadJunctionRecord(int number);
  void RemoveJunctionRecord(int number);
  void RenumberJunctionRecord(int oldNumber, int newNumber);

 private:
  const SchematicViewContext& ctx_;
  // The whole maps a batch asks for, read once after its last record.
  bool reloadBranches_ = false;
  bool reloadJunctions_ = false;
  bool reloadGroups_ = false;
  bool reloadLabels_ = false;
  bool reloadFans_ = false;
};

}  // namespace galv
