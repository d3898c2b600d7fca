#pragma once
// The document of one open mine-ventilation model. There is no model in memory: the model lives
// in the working copy of the model file, a database in a private temporary folder, and the
// document is the one gate through which the rest of the program reads and changes it. It owns
// the database, one recordset object per table (created at first use), the open change batch
// and the values that the open, save and fire-simulation roads share.
//
// The class is organised by area; each area keeps its public operations and its private members
// together under a section comment, and its definitions in a .cpp file of its own
// (doc_<area>.cpp). Add a new area as a new section.
//
// Recordset getters: every table's getter is one line here and one in the area's .cpp:
//     CBranchInputDataSet* GetBranchInputDataSet();                       // here
//     CBranchInputDataSet* CGalvwinDoc::GetBranchInputDataSet() {          // in the .cpp
//       return GetSet<CBranchInputDataSet>();
//     }
// GetSet creates the recordset on the open database at first use, opens it (OpenRecordsetIfClosed)
// and hands out the same object until the database closes (a save closes and reopens it: views
// fetch their recordsets again on HINT_DATABASE_REOPENED). When the table cannot be opened it
// shows the engine's description and answers null. A getter that must push lists into its
// recordset before the first read passes that work: GetSet<T>([&](T& set) { ... }); a nested
// call of the same getter from there finds the object and only opens it.
//
// Change batches: see the "Change batches" section and CUpdateBatch (update_batch.h).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <unordered_map>
#include <vector>

#include "document/change_records.h"
#include "document/recordset_open.h"
#include "document/undo_action.h"
#include "document/working_folder.h"
#include "fire/fire_result_containers.h"
#include "modeldb/page_settings.h"
#include "network/atmosphere_closure.h"
#include "network/solver_protocol.h"
#include "network/solver_record_callback.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_recordset.h"
#include "platform/docview/document.h"

namespace galv {

class CBranchInputDataSet;
class CJunctionDataSet;
class CMiscDataSet;
class CModelInfoSet;
// Fans, fixed quantities and fan curves; results.
class CBranchResultsSet;
class CContaminantsDataSet;
class CErrorSet;
class CFan;
class CFanCurvePointTableSet;
class CFanCurveSet;
class CFanInputDataSet;
class CFanResultsSet;
class CFixedQDataSet;
struct FanCurveDialogData;
// Templates, groups, labels, layouts, codes, page setup, libraries, colours, sequences.
class CBranchCodeSet;
class CBranchTemplateDataSet;
class CColorRangesSet;
class CColumnDataSet;
class CGroupDataSet;
class CKFactorSet;
class CLabelSet;
class COKARSequenceListSet;
class CPageSetupSet;
class CRperLSet;
// Fire simulation.
class CSRContaminantsDataSet;
class CSRParametersDataSet;
class CSorvaBscDataSet;
class CSorvaCommonDataSet;
class CSorvaFfdDataSet;
class CSorvaHsdDataSet;
class CSorvaPhaseDataSet;
class CSorvaTimeTableDataSet;
class CSorvaTncDataSet;
enum class ModelImportKind;

namespace doc_detail {
std::size_t NewRecordsetSlot();
// The position of a recordset class in the document's table of recordsets.
template <class T>
std::size_t RecordsetSlot() {
  static const std::size_t slot = NewRecordsetSlot();
  return slot;
}
}  // namespace doc_detail

class CGalvwinDoc : public CDocumentBase, public ISolverCallback {
 public:
  // Opens nothing: the new and open roads make the working copy and open the database.
  CGalvwinDoc();
  // Closes the database (every recordset first), then removes the working copy and its folder.
  ~CGalvwinDoc() override;

  // ==== Working copy and database (doc_working_copy.cpp) ======================================
 public:
  // Makes a new working copy in a private temporary folder: a copy of sourcePath (copySource),
  // or only the name, for a database to be created there. On failure reports it, answers false
  // and leaves no working copy.
  bool CreateWorkingCopy(const std::filesystem::path& sourcePath, bool copySource);
  // Creates (create) or opens, exclusively and read/write, the database at path, closing the one
  // open before. On failure shows the engine's description and answers false (no database).
  bool OpenDatabase(const std::filesystem::path& path, bool create);
  // Drops every recordset, then closes the database; every getter creates its recordset anew
  // on the database opened next. An open change batch loses its transaction (rolled back).
  void CloseDatabase();
  CDaoDatabase* GetDatabase() const { return m_pDatabase.get(); }
  // Empty while the document has no working copy.
  const std::filesystem::path& GetWorkingCopyPath() const { return m_workingCopyPath; }

 private:
  std::unique_ptr<CDaoDatabase> m_pDatabase;
  WorkingFolder m_workingFolder;
  std::filesystem::path m_workingCopyPath;

  // ==== Save and close (doc_save_close.cpp) ====================================================
 public:
  // Writes the model into the file at path: tells the views the database closes, closes it,
  // compacts the working copy into a temporary file beside the target and renames it over the
  // target, reopens the working copy and tells the views. A failed save leaves the target as it
  // was, reports the engine's text and answers false; the working copy stays open and usable and
  // the modified flag stays set. Refused (false) while a change batch is open.
  virtual bool OnSaveDocument(const std::filesystem::path& path);
  // Save: to the model's path, asking for one when the model has none. Save As: always asks.
  // The chosen path becomes the model's path after a successful save. Both then send a plain
  // redraw (HINT_CHANGES without a batch). Answer whether the model was saved.
  bool OnFileSave();
  bool OnFileSaveAs();
  // Whether the model may close: true when it is not modified; otherwise asks (Yes saves, No
  // discards, Cancel keeps the model open) and answers false when the user cancels or the save
  // failed.
  virtual bool SaveModified();
  // The Close command: SaveModified, then OnCloseDocument; false when the model stays open.
  bool OnFileClose();
  // Switches the main frame back to its default tool bar and clears the modified flag; the UI
  // then destroys the document's frames and the document.
  virtual void OnCloseDocument();

 private:
  bool DoSave(std::filesystem::path target);

  // ==== Recordset getters (galvwin_doc.cpp; other areas define theirs in their .cpp) ========
 public:
  CModelInfoSet* GetModelInfoSet();
  CMiscDataSet* GetMiscDataSet();

 protected:
  template <class T>
  T* GetSet();
  template <class T, class OnCreate>
  T* GetSet(OnCreate&& onCreate);

 private:
  std::vector<std::unique_ptr<CDaoRecordset>> m_recordsets;  // by doc_detail::RecordsetSlot

  // ==== The model's small questions (galvwin_doc.cpp) =========================================
 public:
  // 1 metric, 0 imperial.
  int GetUnits();
  double GetAvgAirDensity();
  std::int32_t GetReferenceJunction();

  // ==== Change batches (doc_batches.cpp) =======================================================
  // Every change of the model is made inside a batch: BeginUpdate ... EndUpdate, best through
  // the scope guard CUpdateBatch. Batches nest; only the outermost one acts:
  // - it is one database transaction (inner batches are savepoints): its changes are written
  //   together at its end;
  // - when it holds change records, its end stores the model's status byte (the pending status:
  //   the stored byte at its start, plus the bits its changes set; the first edit after a
  //   simulation run appends CHANGE_RESULTS_STALE), marks the document modified and sends the
  //   batch to every view (HINT_CHANGES); a batch without records stores and sends nothing.
  // When an operation fails (an exception) inside a batch, AbortUpdate (CUpdateBatch does it
  // while unwinding) rolls the database back to the batch's start, drops the records made since,
  // restores the pending status and the modified flag; after the outermost batch is abandoned
  // the views are told to redraw, since the recordsets were requeried.
 public:
  // Opens a batch; answers the new depth. The sender (skipped by that view), second view and
  // action name (undo and redo texts) of the outermost call are the batch's.
  int BeginUpdate(CViewBase* sender = nullptr, CViewBase* secondView = nullptr,
                  unsigned actionId = 0);
  // Closes a batch; answers the depth left (0 when no batch was open).
  int EndUpdate();
  // Abandons the innermost batch (see above); answers the depth left.
  int AbortUpdate();
  int GetBatchDepth() const { return m_nBatchDepth; }
  // The open batch, or null.
  const CKTRMultiAction* GetOpenBatch() const { return m_pOpenBatch.get(); }

  // Records a change from outside the document's own operations: appends (kind, id1, id2) to
  // the open batch; refreshAll sets the batch's refresh-all flag; level >= 1 marks the document
  // modified, >= 2 sets MODEL_STATUS_RESULTS_STALE in the pending status, >= 4 also
  // MODEL_STATUS_STRUCTURE_CHANGED. Without an open batch nothing is recorded and the answer is
  // null.
  CKTRAction* AddChange(int kind, int id1, int id2, int level, bool refreshAll);
  // The document's own operations record with the status bits of the kind (StatusBitsOfChange),
  // or with explicit bits; the record carries refresh-all, the document is marked modified.
  // Null without an open batch.
  CKTRAction* RecordChange(int kind, int id1, int id2);
  CKTRAction* RecordChange(int kind, int id1, int id2, std::uint8_t statusBits);
  // The status byte the outermost batch will store. The simulation clears it before recording
  // its results.
  std::uint8_t GetPendingStatus() const { return m_byPendingStatus; }
  void SetPendingStatus(std::uint8_t status) { m_byPendingStatus = status; }

  // Asks the views to select the branch from `from` to `to` (HINT_SELECT_BRANCH with a
  // temporary element); no batch.
  void SelectBranchInViews(int from, int to);

 private:
  struct BatchLevel {
    std::size_t records = 0;       // records of the batch when the level began
    std::uint8_t pendingStatus = 0;
    bool modified = false;         // the document's modified flag when the level began
    bool transaction = false;      // the level began a transaction or savepoint
  };
  std::uint8_t StoredStatus();
  void RollBackLevel(const BatchLevel& level);
  void AbandonOutermostBatch();

  std::unique_ptr<CKTRMultiAction> m_pOpenBatch;
  int m_nBatchDepth = 0;
  std::uint8_t m_byPendingStatus = 0;
  std::vector<BatchLevel> m_batchLevels;

  // ==== Settings (doc_settings.cpp) ============================================================
  // Named settings of the model ([MiscData]), typed. Integers are stored as "%d", doubles as
  // "%f" (six decimals), strings as they are. A Set that changes the stored text (or adds the
  // item, with addIfMissing) marks the document modified and answers true; it opens no batch, is
  // not undoable and is not announced to the views. A Get with a default (addDefault: the
  // caller's current value) adds a missing item with it without marking the document modified.
  // An empty name answers false everywhere. A database failure is shown and answers false.
 public:
  bool SetMiscString(std::string_view name, std::string_view value, bool addIfMissing);
  bool SetMiscInt(std::string_view name, int value, bool addIfMissing);
  bool SetMiscLong(std::string_view name, std::int32_t value, bool addIfMissing);
  bool SetMiscDouble(std::string_view name, double value, bool addIfMissing);
  bool GetMiscString(std::string_view name, std::string& value, const std::string* defaultValue);
  bool GetMiscInt(std::string_view name, int& value, bool addDefault);
  bool GetMiscLong(std::string_view name, std::int32_t& value, bool addDefault);
  bool GetMiscDouble(std::string_view name, double& value, bool addDefault);

 private:
  bool GetMiscText(std::string_view name, std::string& text, const std::string* defaultText);
  // A number through its text: the default is the caller's value formatted.
  template <class T, class Format, class Parse>
  bool GetMiscNumber(std::string_view name, T& value, bool addDefault, Format format,
                     Parse parse);

  // ==== Values shared by the new, open, save and fire-simulation roads =========================
 public:
  // The folder of the model file; the fire-simulation front end places its files there.
  std::filesystem::path m_modelFolder;
  // Set by the text and DXF importers when the model was built from a foreign file.
  int m_nImported = 0;
  // Read by the new-model road: the units question is not asked.
  int m_nSkipUnitsDialog = 0;

  // ==== Branch operations (doc_branches.cpp) ===================================================
  // The branch table and the small questions the views ask of it; *branch* is a [BranchID]. A
  // branch table that cannot be opened answers as a branch that is not found.
 public:
  // Created with the branch codes pushed in (UpdateBranchCodeLists).
  CBranchInputDataSet* GetBranchInputDataSet();
  // The number of branches.
  long GetBranchCount();
  // Nonzero when a fan is on the branch.
  int IsBranchFlagBit1(int branch);
  // Nonzero when a fixed quantity is on the branch (the second argument has no effect).
  int TestBranchFlag(int branch, int unused);
  // [Flag] AND mask of the branch.
  int TestBranchStatusFlag(int branch, int mask);
  // 1 a branch runs from `from` to `to`, 2 one runs the other way, 0 none (*branch -1); with
  // to = -1 and *branch > 0, the next branch at junction `from` after *branch (1 or 0).
  int FindBranchBetween(int from, int to, int* branch);
  bool GetBranchArea(int branch, double* area);
  bool GetBranchFromTo(int branch, int* from, int* to);
  bool GetBranchFromToSigned(int branch, int* from, int* to);
  int GetBranchSymbol(int branch);
  // Every branch id in [Row] order.
  bool GetAllBranchIDs(std::vector<std::int32_t>* ids);
  // The group of a group name, from the branch table's group lists; 0 when none has it.
  int GetGroupIDByName(std::string_view name);

  // ==== Junction operations (doc_junctions.cpp) ================================================
 public:
  CJunctionDataSet* GetJunctionDataSet();
  // A junction took a new number: inside a batch, records CHANGE_JUNCTION_RENUMBERED (old, new),
  // which marks the results stale and the structure changed, and makes the references of the
  // other tables follow. The junction record itself is renumbered by the caller. Not undoable
  // on its own: the junction's logged renumbering replays through here.
  void RenumberJunction(int oldNumber, int newNumber);

 private:
  // Runs once when the junction table's recordset is created: pushes the choice lists of the
  // branch, template and junction tables (UpdateChoiceLists).
  void OnJunctionDataSetCreated();

  // ==== Templates (doc_templates.cpp) ==========================================================
 public:
  // Created with the branch codes pushed in (UpdateTemplateBranchCodeLists).
  CBranchTemplateDataSet* GetBranchTemplateDataSet();

  // ==== Fans, fixed quantities and fan curves (doc_fans.cpp, doc_fan_curves.cpp) ==============
  // A fan or fixed quantity sits on a branch whose [Flag] marks it (BRANCH_FLAG_FAN,
  // BRANCH_FLAG_FIXED_QUANTITY and, for a fixed quantity with the IR option,
  // BRANCH_FLAG_FIXED_QUANTITY_IR); every operation that adds, deletes or moves one keeps the
  // bits of the branches concerned in step. A fan's curve is a header row of [FanCurveData] and
  // a point table named by it ("FanCurvePointTable<id>"; a name of another form is refused).
 public:
  CFanInputDataSet* GetFanInputDataSet();
  CFixedQDataSet* GetFixedQDataSet();
  CFanCurveSet* GetFanCurveSet();

  // Sets (set) or clears bits of a branch's [Flag]; false when there is no such branch.
  bool SetBranchFlagBits(std::int32_t branchId, std::int32_t bits, bool set);
  // Moves a fan (a fixed quantity) to another branch, which takes the fan's (fixed quantity's)
  // flag bits from the branch it leaves; the row's junctions follow the new branch. Undoable, in
  // a batch of its own (or the caller's). False, with a message, when the branch already carries
  // a fan or a fixed quantity; false without one when the row or the branch does not exist or
  // the row is on that branch already.
  bool MoveFanToBranch(std::int32_t fanId, std::int32_t branchId);
  bool MoveFixedQToBranch(std::int32_t fixedQId, std::int32_t branchId);

  // Fan-curve point tables. CreateFanCurvePointTable creates an empty point table (false after
  // a message: a refused name, a table of that name exists ...). UpgradePointTable adds
  // [Efficiency] to an older point table (true when added). GetFanCurvePointSet opens one for
  // the caller, who owns it (null for an empty name, or after a message).
  bool CreateFanCurvePointTable(std::string_view tableName);
  bool UpgradePointTable(std::string_view tableName);
  std::unique_ptr<CFanCurvePointTableSet> GetFanCurvePointSet(std::string_view tableName);
  // By curve id (through the curve's header row; an unknown curve has no points): the number of
  // points (0 when the table cannot be opened), the points' texts and the points loaded into a
  // fan record (1, or 0 when the table cannot be opened).
  std::int32_t GetFanCurvePointCount(std::int32_t curveId);
  int GetFanCurvePointStrings(std::int32_t curveId, std::vector<std::string>& pressures,
                              std::vector<std::string>& quantities,
                              std::vector<std::string>& efficiencies,
                              std::vector<std::string>& descriptions);
  int LoadFanCurvePoints(std::int32_t curveId, CFan& fan);
  // Prepares the curve editor: the model's unit system; for a curve (id above 0) its header and
  // its points in the grid. True.
  bool LoadFanCurveIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog);
  // Removes a curve: its header row (logged into element when given) and its point table; a
  // fan given that links to it loses the link. False when the curve does not exist.
  bool DropFanCurve(std::int32_t curveId, std::int32_t fanId, FieldValueLists* element);
  // Re-creates a curve from a header field list and its points (null: none) under a new id with
  // its point table, and links the fan given to it. The new id, or -1 (nothing left) when the
  // point table could not be created.
  std::int32_t RecreateFanCurve(const std::vector<std::string>& names,
                                const std::vector<std::string>& values, const CFan* points,
                                std::int32_t fanId);

  // The bits leave one branch and mark another (a fan or fixed quantity that moved).
  void MoveBranchFlagBits(std::int32_t fromBranch, std::int32_t toBranch, std::int32_t bits);

 private:
  std::unique_ptr<CFanCurvePointTableSet> OpenCurvePoints(std::int32_t curveId);

  // ==== Labels, groups and column layouts (doc_labels_groups.cpp) =============================
 public:
  CGroupDataSet* GetGroupDataSet();
  CLabelSet* GetLabelSet();
  CColumnDataSet* GetColumnDataSet();
  // The active group: the group marked [IsDefault]; -1 when none is.
  std::int32_t GetActiveGroupID();

  // ==== Model information, branch codes and page setup (doc_choice_lists.cpp) ==================
  // The lists the branch, template and junction tables keep for their grids come from the
  // branch codes and the groups and junctions. The getters of those tables push them when they
  // create their recordsets; the operations that change codes, groups or junctions push them
  // again.
 public:
  CBranchCodeSet* GetBranchCodeSet();
  CPageSetupSet* GetPageSetupSet();
  // The code names, numbers and default code into the branch / template table.
  void UpdateBranchCodeLists();
  void UpdateTemplateBranchCodeLists();
  // The groups (ids, numbers, names, heights, shown groups, the active group) and every
  // junction with its group into the branch, template and junction tables, inside a change
  // batch: the branch table gives every branch without a group one, which is recorded as a
  // change of the groups (CHANGE_GROUPS, the document marked modified). A push that finds
  // nothing to give changes nothing.
  void UpdateChoiceLists();

  // ==== The table views' column layouts and page setups (doc_view_settings.cpp) ===============
  // Each table view keeps its column layout ([ColumnData]) and its page setup ([PageSetupData])
  // under its view name. A store that changes what is kept marks the document modified.
 public:
  // names and widths come in as every column the view offers with its width and go out as the
  // stored layout (CColumnDataSet::LoadViewColumns); 1, or 0 when the view has none.
  int LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                      std::vector<int>& widths);
  int GetViewColumns(std::string_view view, std::vector<std::string>& names,
                     std::vector<int>& orders, std::vector<int>& widths);
  // Stores a layout in display order. A layout equal to the stored one is not written again:
  // opening a view, which stores its layout, leaves the model unmodified. 1; 0 when the table
  // cannot be read.
  int SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                      const std::vector<int>& widths);
  int ReplaceViewColumns(std::string_view view, const std::vector<std::string>& names,
                         const std::vector<int>& orders, const std::vector<int>& widths);
  // The view's page settings (a row with the table's defaults is added for a view without
  // one): 1, or -1 when they cannot be read.
  int GetPageSetup(std::string_view view, PageSettings& settings);
  // The Page Setup command: dialog 148 over the view's row; on OK the row is stored and the
  // document marked modified. The store's answer; 0 after Cancel; -1 when the row can be
  // neither found nor added.
  int DoPageSetup(std::string_view view, bool showLineOptions, bool showFontOptions);

  // ==== Value libraries and colour ranges (doc_libraries.cpp) ==================================
 public:
  CKFactorSet* GetKFactorSet();
  CRperLSet* GetRperLSet();
  CColorRangesSet* GetColorRangesSet();
  // The views' colour ranges of a parameter: read (false when the parameter has none), and
  // written back (the document marked modified when they were; no batch, no undo).
  bool OpenColorRanges(std::string_view name, std::span<double> maxima,
                       std::span<std::uint8_t> colours);
  bool OpenColorRanges2(std::string_view name, std::span<const double> maxima,
                        std::span<const std::uint8_t> colours);

  // ==== Transit-time sequences (doc_transit_time.cpp) ==========================================
 public:
  COKARSequenceListSet* GetOKARSequenceListSet();
  // Creates the sequence-list table; false when it exists already or could not be made.
  bool CreateOKARSequenceListsTable();
  // Whether the transit-time entry mode is on: the setting "TTEntryMode" is exactly "1".
  bool GetTTEntryMode();

  // ==== Undo and redo (doc_undo.cpp) ===========================================================
  // An undoable operation records one undo action while it changes the model:
  //     CUpdateBatch batch(doc, sender, sender, IDS_UNDO_CHANGE_BRANCH);
  //     CUndoRecording undo(doc, IDS_UNDO_CHANGE_BRANCH);            // BeginUndo ... EndUndo
  //     auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, branch, -1);
  //     ... the recordset's logged operation fills element's names, old and new values ...
  //     doc.AddUndoElement(std::move(element));
  // Recording nests like the batches: operations called inside another's recording add their
  // elements to the same action. An action without elements is discarded; so is every action
  // recorded while an undo or redo is replayed. Keeping a newly recorded action empties the redo
  // stack. When an operation fails (an exception leaves CUndoRecording's scope), the elements it
  // added are dropped with the changes its batch rolls back.
 public:
  CKTRUndoRedo* GetUndoRedo() { return m_pUndoRedo.get(); }
  // Opens the recording of an action (at depth 0: a new action named by actionId; BeginUndoEx
  // also stores id1 and id2 in it); answers the new depth.
  int BeginUndo(unsigned actionId);
  int BeginUndoEx(unsigned actionId, int id1, int id2);
  // Closes a recording level; at depth 0 keeps the action on the undo stack (see above).
  // Answers the depth left.
  int EndUndo();
  // Closes a recording level and drops the elements added since it began; at depth 0 the action
  // is discarded when nothing is left of it. Answers the depth left.
  int AbortUndo();
  int GetUndoDepth() const { return m_nUndoDepth; }
  // The action being recorded, or null.
  CKTRUndoAction* GetRecordedUndoAction() { return m_pRecordedUndo.get(); }
  // Adds an element to the action being recorded and answers it; without a recording the element
  // is discarded and the answer is null.
  CKTRElement* AddUndoElement(std::unique_ptr<CKTRElement> element);

  // Replays the action in the direction of the stacks' mode (1 undo: elements last to first with
  // their old values; 2 redo: first to last with their new values), each element as a change batch
  // of its own, and pushes it onto the other stack. Answers nonzero when an element was replayed.
  // With mode 0 or an action without elements nothing happens and the action is dropped.
  int DoUndoRedo(std::unique_ptr<CKTRUndoAction> action);
  // Edit Undo and Edit Redo: pop the newest action, replay it with the mode set, and move it to
  // the other stack. False when the stack was empty.
  bool UndoLast();
  bool RedoLast();

 private:
  std::unique_ptr<CKTRUndoRedo> m_pUndoRedo;
  std::unique_ptr<CKTRUndoAction> m_pRecordedUndo;
  int m_nUndoDepth = 0;
  std::vector<std::size_t> m_undoLevels;  // elements of the action when each level began

  // ==== Simulation and results =================================================================
  // (doc_simulation.cpp, doc_simulation_load.cpp, doc_simulation_write.cpp,
  // doc_junction_pressures.cpp, doc_contaminant_mixing.cpp, doc_error_list.cpp, doc_results.cpp)
  //
  // A simulation run loads the branches and fans of the model into the solver records, closes
  // the network at the atmosphere, solves it and writes every result. The whole run is one
  // change batch and one transaction, opened only once the run goes ahead: a run stopped before
  // (no branches, the user's No to joining a shared junction to the atmosphere) writes nothing.
  // The views then receive one HINT_CHANGES batch holding CHANGE_RESULTS alone, and the model's
  // status byte is 0 (results fresh). The branch and fan records are emptied after every run;
  // the reports stay until the next run for the error list.
 public:
  // The tables each simulation run empties and rewrites (doc_results.cpp).
  CBranchResultsSet* GetBranchResultsSet();
  CFanResultsSet* GetFanResultsSet();
  CContaminantsDataSet* GetContaminantsDataSet();
  CErrorSet* GetErrorSet();

  // The Execute Simulation command (32793). Message 805 when the model has no branch; message
  // 953 once when a fan works off its curve; the error list opens after a run that left errors.
  // A database failure is shown and leaves the model as it was.
  void OnExecuteSimulation();
  // Steps on the command's road, also used by the fire-simulation front end; each answers 1.
  // The branches: every branch joining two junctions (a branch with an end that is no junction
  // is left out and reported), a fixed quantity's branch typed BRANCH_TYPE_FIXED_QUANTITY and
  // starting from its quantity, every other branch from its previous result unless the
  // network's structure changed since, with its emission rate.
  int LoadBranchesForSolver();
  // The fans with their curves (points combined for fans in parallel and in series).
  int LoadFansForSolver();
  // Closes the network at the atmosphere (see CloseAtAtmosphere) through the junction that no
  // junction and no branch end uses; the surface states it decides are written by the run.
  // Asks message 857 for an in-atmosphere junction where several branches meet; 1 when the
  // user answered No (the run stops), else 0.
  int CheckJunctionsForSolver();
  // The writers of the run, in their order; each answers 1.
  int WriteBranchResults();
  int StoreContaminantResults();
  int WriteFanResults();
  int WriteExecutionErrors();
  // Relative pressures of every junction from the reference junction, by the run's branches:
  // To = From - drop + the pressure of a fan or booster on the branch; 99999.9 for a junction
  // that no chain of branches joins to the reference. Nothing with fewer than 3 junctions or 3
  // branches; message 858 and every relative pressure 0 when the reference junction is missing.
  void CalcJunctionPressures();
  // The solver's requests, served from the run's records.
  int SolverCallback(SolverRequest* request) override;
  SolverRecords& GetSolverRecords() { return m_solver; }
  int GetLastIterationCount() const { return m_solver.lastIterationCount; }
  // Nonzero when the model changed since the last run.
  int IsModifiedSinceSimulation();

  // The recalculate-resistances switch: when on, each run recomputes every branch resistance
  // after it has solved. Command 32806 recomputes them at once when switching it on.
  void OnRecalcResistances();
  bool IsRecalcResistances() const { return m_bRecalcResistances; }
  void SetRecalcResistances(bool on) { m_bRecalcResistances = on; }

  // The seconds each stage of the last run that went ahead took: loading the records and
  // closing the network, solving, writing the results (the batch's commit included).
  struct SimulationTimes {
    double load = 0.0;
    double solve = 0.0;
    double write = 0.0;
  };
  const SimulationTimes& GetLastSimulationTimes() const { return m_lastSimulationTimes; }

  // Contaminant concentrations (command 32990): spreads the emission rates of the contaminant
  // table through the last run's airflow and stores each branch's gas flow, in a batch of its
  // own holding CHANGE_CONTAMINANT_RESULTS. 1 after a calculation; -1 fewer than 3 branches
  // (message 859), -2 no branch whose From end opens to the atmosphere (860), -3 no emission
  // rate at the threshold or above (861), nothing written. Message 862 when the values did not
  // settle within 200 passes (they are stored).
  int CalculateContaminants();

  // The execution error list (command 32898): the rows of the last run's errors, or the one
  // text 827 when there are none, handed to the error-list window.
  void OnErrorList();
  // The branch of error-list row `row` (0-based): the row's From and To into *from and *to and
  // the branch, or -1 (from and to untouched) for a row of no branch or outside the list.
  int GetErrorBranch(int row, int* from, int* to);
  // The number of execution-error rows.
  long GetErrorCount();

 private:
  // The run after its load: false when the user stopped it.
  bool RunSimulation(std::time_t stamp);
  void WriteSurfaceStates();
  // Every writer of the run, the stamp and the status, inside the run's batch.
  void WriteResults(std::time_t stamp);
  void ClearRunRecords();

  SolverRecords m_solver;
  int m_nSolverUnits = 1;
  bool m_bRecalcResistances = true;
  SimulationTimes m_lastSimulationTimes;
  // Decided by the load and the check, used by the run's writers.
  std::vector<CError> m_leftOutBranches;                  // reports of branches left out
  std::unordered_set<std::int32_t> m_leftOutBranchIds;    // the keys of those branches
  std::vector<SurfaceStateChange> m_surfaceStateChanges;  // positions in m_solver.branches
  std::unordered_map<std::int32_t, std::int32_t> m_fixedQByBranch;  // FixedQID by BranchID

  // ==== Schema and upgrade (doc_upgrade.cpp) ===================================================
  // The model file carries no version number: every model, new or opened, passes through the
  // upgrade right after its working copy is open. Each table is looked at for the columns later
  // versions added (by counting its columns or by asking for one column), what is missing is
  // added with its definition (document/schema/later_columns.h), and the table's recordset then
  // gives the existing rows their values in the new columns. The template and transit-time
  // tables are created when absent, the colour ranges of Velocity added when absent, the grid
  // printer recorded, and two fire tables extended. A model whose tables are complete passes
  // through unchanged; the modified flag is set only by the groups of branch and template
  // columns that change how the model computes (area entry, shock loss, groups).
 public:
  // Raises CDaoException when a table it opens by name is missing (the open road refuses such a
  // file). A column that cannot be added was shown; the run goes on.
  void UpgradeDatabase();

  // The printer the grid views print on ([MiscData] "OGDefaultPrinter", or the system's default
  // printer when a model first records it), and the system printer they restore after printing.
  std::string m_strGridPrinterName;
  std::string m_strSavedPrinterName;

 private:
  void UpgradeBranchTable();
  void UpgradeTemplateTable();
  void UpgradeJunctionTable();
  void UpgradeFanCurveTable();
  void UpgradeFanAndResultTables();
  void AddVelocityColourRanges();
  void LoadGridPrinter();
  void UpgradeFireTables();

  // ==== New and open (doc_new_model.cpp, doc_open_model.cpp) ===================================
  // The two roads to a model. Both end with a working copy opened exclusively, the current
  // schema and an empty undo history; on a failure nothing of the attempt is left (no working
  // copy, no folder) and every message has been shown through the host. The application's File
  // New and File Open call them (path in, bool out).
 public:
  // File New: the tables of a new model, its units asked with the units dialog (cancelled:
  // imperial), the default branch codes, group and colour ranges, the fire tables and the
  // upgrade. With Shift and Ctrl held it runs the compaction tool instead and makes no model.
  // True when a new model is ready.
  virtual bool OnNewDocument();
  // File Open: the last four characters of path decide. ".glw", ".GLW" and ".okv" go to the text
  // importer and ".dxf" to the DXF importer (model_importers.h; their answer is the answer);
  // ".gmd" opens the model file; anything else is refused (IDS_FILE_TYPE_UNKNOWN). A model file
  // must open for reading and writing, be a sound model file and take the upgrade, else it is
  // refused with a message and left as it was. After the upgrade: old fire results are
  // converted when the user agrees, the in-atmosphere flags derived once per model, the
  // recalculate-resistances switch read, the branch counts of the junctions recounted, and with
  // SETDEFAULTS on the command line the zero junction temperatures set. The document's path is
  // the file's. True when the model is open.
  virtual bool OnOpenDocument(const std::filesystem::path& path);
  // A new model for an importer: as File New with the given units (1 metric, 0 imperial), or
  // with the units dialog when units is kAskForUnits; the compaction tool is not offered.
  static constexpr int kAskForUnits = -1;
  bool NewModelForImport(int units);
  // The importers' hooks (model_importers.h): the registered importer's answer, or false after
  // IDS_IMPORTER_NOT_AVAILABLE when none is registered.
  bool ImportTextFile(const std::filesystem::path& path, bool siteVariant);
  bool ImportDXF(const std::filesystem::path& path, bool newModel);

 private:
  bool CreateNewModel(int units);
  bool RunCompactionTool();
  bool OpenModelFile(const std::filesystem::path& path);
  bool RunImporter(ModelImportKind kind, const std::filesystem::path& path, bool option,
                   bool discardOnFailure);
  // The steps after the working copy is open, in one transaction; false after a message.
  bool PrepareOpenedModel(const std::filesystem::path& path);
  void ConvertOldFireResults();
  void DeriveInAtmosphereFlags();
  void LoadRecalcResistances();
  void ValidateJunctionCounts();
  // Drops the database and the working copy with its folder.
  void DiscardWorkingCopy();

  // ==== Fire simulation (doc_fire_tables.cpp) ==================================================
  // The twenty fire tables: three inputs the user edits and seventeen results a fire run
  // refills. Their recordsets are created and opened at first use like every other; closing the
  // database drops them all.
 public:
  CSRParametersDataSet* GetSRParametersDataSet();
  CSRContaminantsDataSet* GetSRContaminantsDataSet();
  CSorvaTimeTableDataSet* GetSorvaTimeTableDataSet();
  CSorvaBscDataSet* GetSorvaBscDataSet();
  CSorvaTncDataSet* GetSorvaTncDataSet();
  CSorvaFfdDataSet* GetSorvaFfdDataSet();
  CSorvaHsdDataSet* GetSorvaHsdDataSet();
  CSorvaCommonDataSet* GetSorvaCommonDataSet();
  CSorvaPhaseDataSet* GetSorvaPhaseDataSet();

  // Creates every fire table the model lacks (the parameters table with its one record, holding
  // the defaults of the model's units), adds a time table's missing AirwayID and the missing
  // fire colour-range parameters. Answers the number of schema changes (the document is then
  // marked modified).
  int CreateSorvaTables();
  // Each creates its table when absent; true when it did (the document is then modified).
  bool CreateSorvaCommonTable();
  bool CreateSorvaPhaseTable();
  // Drops the fire recordsets (inputs and results), so that the getters make them anew on the
  // database opened next. InitSorvaRecordsets does the same for a document that has none yet.
  void InitSorvaRecordsets();
  void DeleteSorvaRecordsets();
  // Deletes every row of the seventeen result tables (after a branch deletion or an undo that
  // re-creates a branch: the results no longer match the network). The common map is kept.
  void ClearSorvaResults();
  // The common map into [SorvaCommonData] (its rows replaced); nothing when the map is empty.
  void SaveSorvaCommonData();
  SorvaCommonMap& GetSorvaCommonMap() { return m_sorvaCommonMap; }

 private:
  SorvaCommonMap m_sorvaCommonMap;
};

// ---- templates ---------------------------------------------------------------------------------

template <class T>
T* CGalvwinDoc::GetSet() {
  return GetSet<T>([](T&) {});
}

template <class T, class OnCreate>
T* CGalvwinDoc::GetSet(OnCreate&& onCreate) {
  static_assert(std::is_base_of_v<CDaoRecordset, T>, "a recordset class");
  const std::size_t slot = doc_detail::RecordsetSlot<T>();
  if (m_recordsets.size() <= slot) m_recordsets.resize(slot + 1);
  if (!m_recordsets[slot]) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) return nullptr;
    m_recordsets[slot] = std::make_unique<T>(m_pDatabase.get());
    onCreate(static_cast<T&>(*m_recordsets[slot]));
    // The work above may have reached this getter again, whose failed open dropped the object.
    if (m_recordsets.size() <= slot || !m_recordsets[slot]) return nullptr;
  }
  if (!OpenRecordsetIfClosed(*m_recordsets[slot])) {
    m_recordsets[slot].reset();
    return nullptr;
  }
  return static_cast<T*>(m_recordsets[slot].get());
}

}  // namespace galv
