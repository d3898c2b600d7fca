#pragma once
// The schematic view's records kept in step with the model: every map read again, and the
// change records of a batch applied record by record (a whole map read again once at the end
// where a change asks for it). Applying a batch refreshes records only: what follows from a
// change is the document's, inside the batch that made it.
//
// Cases: tests/schematic/schematic_view_updates_test.cpp.
#include <cstdint>
#include <vector>

#include "networkviews/network_records.h"
#include "networkviews/records_in_step.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"
#include "schematic/view_geometry.h"

namespace galv {

class CKTRAction;
class CKTRMultiAction;
class ISchematicWindow;
class ModelDocument;
class SchematicGroupSelection;

// What the record updates read of the view and may change in it.
class ISchematicRecordContext {
 public:
  // The document's face the records come from, and the window (null: none).
  virtual ModelDocument& Doc() = 0;
  virtual ISchematicWindow* Window() = 0;
  // Reads the settings (the colour mode) and the modes (the active group).
  virtual const SchematicSettings& Settings() const = 0;
  virtual const SchematicViewModes& Modes() const = 0;
  // The records the part keeps in step with the model: read, and refilled or changed.
  virtual const BranchRecordMap& Branches() const = 0;
  virtual const JunctionRecordMap& Junctions() const = 0;
  virtual BranchRecordMap& ChangeBranches() = 0;
  virtual JunctionRecordMap& ChangeJunctions() = 0;
  virtual GroupStatusMap& ChangeGroups() = 0;
  virtual SchematicLabels& ChangeLabels() = 0;
  virtual void SetFans(std::vector<SchematicFan> fans) = 0;
  // The geometry, which takes the network's extents.
  virtual SchematicGeometry& ChangeGeometry() = 0;
  // The active group (and whether it is off) taken from the model.
  virtual void SetActiveGroup(std::int32_t group, bool off) = 0;
  // A deleted branch or junction is no longer the current one.
  virtual void BranchDeleted(int branchId) = 0;
  virtual void JunctionDeleted(int number) = 0;
  // The value texts are to be formatted again before the next paint.
  virtual void InvalidateValues() = 0;
  // The level bar filled again after the groups changed.
  virtual SchematicGroupSelection& GroupSelection() = 0;
  // The layout made again when next needed; the picture drawn again.
  virtual void InvalidateLayout() = 0;
  virtual void Repaint() = 0;

 protected:
  ~ISchematicRecordContext() = default;
};

class SchematicRecordUpdates {
 public:
  explicit SchematicRecordUpdates(ISchematicRecordContext& view) : view_(view) {}

  // Each refills its records from the document.
  void ReloadBranchMap();
  void ReloadJunctionMap();
  void ReloadGroupMap();
  void ReloadLabels();
  void ReloadFans();
  // The network's extents from the junctions at the branches' ends (after junctions were
  // added, moved or deleted).
  void UpdateModelExtents();
  // A change batch another view or the document made; whether it read branch or junction
  // records again (a branch record read alone included: it takes the fire step shown as the
  // whole map does). The results of a run are taken row by row where the database can name the
  // rows written (records_in_step.h), else by both maps read whole; the branch map is read whole
  // when a branch came to take the fire run's results of another airway, or of none.
  bool ApplyBatch(const CKTRMultiAction& batch);
  // An undo or redo brings one batch for each element it replays: while it runs, a batch
  // applies its records alone and leaves what follows them (the whole maps asked for, the
  // network's extents, the records brought up to the rows written) to the end of the replay,
  // where each batch read the branches and the junctions again. FinishReplay does it then;
  // whether it read branch or junction records again, as ApplyBatch answers.
  bool FinishReplay();
  // Whether a branch came to take the fire run's results of another airway, or of none, since
  // the branch map was read whole (RecordsInStep::FireResultsMoved).
  bool FireResultsMoved();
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
  ISchematicRecordContext& view_;
  // The whole maps a batch asks for, read once after its last record.
  bool reloadBranches_ = false;
  bool reloadJunctions_ = false;
  bool reloadGroups_ = false;
  bool reloadLabels_ = false;
  bool reloadFans_ = false;
  // The batch holds results: the records are brought up to the rows written since.
  bool refreshRecords_ = false;
  // A branch record was read again alone.
  bool branchRead_ = false;
  // The network's extents are to be found again (junctions added, moved or deleted).
  bool extents_ = false;
  // A record asked for a repaint.
  bool repaint_ = false;
  // The batches of an undo or redo left their work to its end (FinishReplay).
  bool replayPending_ = false;
  // The work after a batch's records (or after every batch of an undo or redo).
  bool FinishBatches();
  RecordsInStep inStep_;
};

}  // namespace galv
