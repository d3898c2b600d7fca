#pragma once
// The document of one open mine-ventilation model. There is no model in memory: the model lives
// in the working copy of the model file, a database in a private temporary folder, and the
// document is the one gate through which the rest of the program reads and changes it. It owns
// the database, one recordset object per table (created at first use), the change set of the
// operation under way (change_set.h), the simulation run under way (simulation_run.h) and the
// values that the open, save and fire-simulation roads share.
//
// The document's face is narrow (model_document.h): the operations of an area live in an object
// of its own that the document owns, reached as doc.Branches(), doc.Templates(), doc.Labels(),
// doc.Groups(), doc.ChoiceLists(), doc.ModelInfo(), doc.Junctions() and doc.NetworkEdits(); each
// area's header names its .cpp and its tests. A caller includes the header of the area it uses.
// The document keeps its life (new, open, save, close), the database with every table's
// recordset getter, the change set and the update protocol, and the sections below that are not
// yet areas.
//
// Contents: the class's sections in order, and the files that define them.
//   Working copy and database        doc_working_copy.cpp
//   Save and close                   doc_save_close.cpp
//   Recordset getters, small questions  galvwin_doc.cpp (each area defines its own getters)
//   Change batches, undo recording   change_set.h/.cpp (forwarded to), doc_batches.cpp
//   Settings                         doc_settings.cpp
//   Branches (the table)             doc_branches.cpp; the operations: Branches()
//                                    (branch_area.h, doc_branches.cpp, doc_branch_edits.cpp,
//                                    doc_branch_dialog.cpp, doc_branch_split.cpp,
//                                    doc_branch_lengths.cpp)
//   Junctions (the table)            doc_junctions.cpp; the operations: Junctions()
//                                    (junction_area.h, doc_junction_queries.cpp,
//                                    doc_junction_edits.cpp; renumbering junction_renumbering.h)
//   Templates (the table)            doc_templates.cpp; the operations: Templates()
//                                    (template_area.h)
//   Fans, fixed quantities, curves   doc_fans.cpp, doc_fixed_q.cpp, doc_branch_elements.cpp,
//                                    doc_fan_curves.cpp, doc_fan_curve_ops.cpp
//   Labels and groups (the tables)   doc_labels.cpp, doc_groups.cpp; the operations: Labels()
//                                    (label_area.h), Groups() (group_area.h)
//   Branch codes, page setups        doc_choice_lists.cpp; the code and choice lists:
//     (the tables)                   ChoiceLists() (choice_list_area.h); the model information:
//                                    ModelInfo() (model_info_area.h, doc_model_info.cpp)
//   Column layouts and page setups   doc_view_settings.cpp
//   Value libraries, colour ranges   doc_libraries.cpp
//   Transit-time sequences           doc_transit_time.cpp
//   Unit conversion                  doc_unit_conversion.cpp (unit_switch_record.h)
//   Result values on the drawings    doc_result_format.cpp
//   Commands over dialogs            doc_dialog_commands.cpp
//   Contaminant sources              doc_contaminants.cpp
//   Undo and redo                    doc_undo.cpp; each element kind's replay undo_replay_*.cpp
//   Simulation and results           doc_simulation.cpp, doc_results.cpp, doc_error_list.cpp,
//                                    doc_contaminant_mixing.cpp; the run simulation_run.h/.cpp
//                                    with its steps in doc_simulation_load.cpp,
//                                    doc_simulation_check.cpp, doc_simulation_write.cpp,
//                                    doc_junction_pressures.cpp
//   Schema and upgrade               doc_upgrade.cpp (schema/)
//   New and open                     doc_new_model.cpp, doc_open_model.cpp, doc_open_passes.cpp
//   Fire tables                      doc_fire_tables.cpp
//   Forwards to the areas            each in its area's .cpp
// The schematic's edits of the network (split at a point, join junctions, drop a dragged
// junction) are the area NetworkEdits() (network_edit_area.h, doc_schematic_edits.cpp).
// Each section keeps its public operations and its private members together. A new area of
// operations becomes an area object of its own (model_document.h), not a section here.
//
// Recordset getters: every table's getter is one line here and one in the area's .cpp:
//     CBranchInputDataSet* GetBranchInputDataSet();                       // here
//     CBranchInputDataSet* CGalvwinDoc::GetBranchInputDataSet() {          // in the .cpp
//       return GetSet<CBranchInputDataSet>();
//     }
// GetSet creates the recordset on the open database at first use, opens it (OpenRecordsetIfClosed)
// and hands out the same object until the database closes or a save drops the recordsets (views
// fetch their recordsets again on HINT_DATABASE_REOPENED). When the table cannot be opened it
// shows the engine's description and answers null. A getter that must push lists into its
// recordset before the first read passes that work: GetSet<T>([&](T& set) { ... }); a nested
// call of the same getter from there finds the object and only opens it.
//
// Tests: tests/document/ (one file per area, e.g. branch_operations_test.cpp,
// junction_operations_test.cpp, doc_batches_test.cpp, doc_undo_test.cpp; every undoable
// operation together in undo_property_test.cpp).
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "document/change_records.h"
#include "platform/dao/recordset_open.h"
#include "document/change_set.h"
#include "document/model_document.h"
#include "document/schematic_planes.h"
#include "document/simulation_run.h"
#include "document/undo_action.h"
#include "platform/fs/working_folder.h"
#include "fire/fire_result_containers.h"
#include "fire/fire_run_state.h"
#include "modeldb/page_settings.h"
#include "network/junction_record.h"
#include "network/solver_protocol.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_recordset.h"

namespace galv {

class CBranch;
struct JunctionDialogFields;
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
class CSorvaFanDataSet;
struct FanCurveDialogData;
struct ModelInfoFields;
struct FanDataDialogSession;
// Templates, groups, labels, layouts, codes, page setup, libraries, colours, sequences.
class CBranchCodeSet;
class CBranchTemplateDataSet;
class CTemplate;
class CColorRangesSet;
class CColumnDataSet;
class CGroupDataSet;
class CKFactorSet;
class CLabelSet;
class COKARSequenceListSet;
class CPageSetupSet;
class CRperLSet;
class CTTCalc;
class CUnitSwitchRecord;
class CValueLibrarySet;
struct TransitTimeResult;
// Fire simulation.
class CSRContaminantsDataSet;
class CSRParametersDataSet;
class CSorvaAccDataSet;
class CSorvaAjpDataSet;
class CSorvaAttDataSet;
class CSorvaBscDataSet;
class CSorvaCommonDataSet;
class CSorvaCtpDataSet;
class CSorvaFfdDataSet;
class CSorvaHcpDataSet;
class CSorvaHsdDataSet;
class CSorvaJccDataSet;
class CSorvaNcrDataSet;
class CSorvaPhaseDataSet;
class CSorvaRadDataSet;
class CSorvaRcpDataSet;
class CSorvaRefDataSet;
class CSorvaTimeTableDataSet;
class CSorvaTncDataSet;
struct ListingTables;
struct SRContaminantsDialogData;
struct KernelDeckInput;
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

class CGalvwinDoc : public ModelDocument, public ISolverCallback, private IChangeSetHost {
 public:
  // Opens nothing: the new and open roads make the working copy and open the database.
  CGalvwinDoc();
  // Closes the database (every recordset first), then removes the working copy and its folder.
  ~CGalvwinDoc() override;

  // ==== Working copy and database (doc_working_copy.cpp) ======================================
 public:
  // Makes a new working copy in a private temporary folder: a copy of sourcePath (copySource)
  // taken through SQLite, so that rows still in the file's write-ahead log come along
  // (database_copy.h), or only the name, for a database to be created there. On failure reports
  // it, answers false and leaves no working copy.
  bool CreateWorkingCopy(const std::filesystem::path& sourcePath, bool copySource);
  // Creates (create) or opens, exclusively and read/write, the database at path, closing the one
  // open before. On failure shows the engine's description, naming shownAs where it names the
  // working copy, and answers false (no database).
  bool OpenDatabase(const std::filesystem::path& path, bool create,
                    const std::filesystem::path& shownAs = {});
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
  // Writes the model into the file at path from the open database: tells the views the database
  // closes, drops every recordset, compacts the database into a temporary file beside the
  // target and renames it over the target (compaction.h: a read-only target is refused, a link
  // is written through), then tells the views the database is back. The connection stays open
  // throughout, so that a save works even when the working copy's file has gone. A failed save
  // leaves the target as it was, reports the engine's text and answers false; the model stays
  // open and usable with its edits and the modified flag stays set. Refused (false) while a
  // change batch is open.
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

  // ==== Change batches and undo recording (change_set.h, doc_batches.cpp) =====================
  // Every change of the model is made inside a change batch and, when undoable, an undo
  // recording of the document's change set (change_set.h): best through the scope guards
  //     CUpdateBatch batch(doc, sender, sender, IDS_UNDO_CHANGE_BRANCH);   // update_batch.h
  //     CUndoRecording undo(doc, IDS_UNDO_CHANGE_BRANCH);                  // undo_recording.h
  //     auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, branch, -1);
  //     ... the recordset's logged operation fills element's names, old and new values ...
  //     doc.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  //     doc.AddUndoElement(std::move(element));
  // The members below forward there in one line.
 public:
  ChangeSet& GetChangeSet() { return m_changeSet; }
  // Opens a batch level; answers the new depth (ChangeSet::BeginBatch).
  int BeginUpdate(CViewBase* sender = nullptr, CViewBase* secondView = nullptr,
                  unsigned actionId = 0) {
    return m_changeSet.BeginBatch(sender, secondView, actionId);
  }
  // Closes a batch level; answers the depth left.
  int EndUpdate() { return m_changeSet.EndBatch(); }
  // Records a change from outside the document's own operations (ChangeSet::AddChange): null
  // without an open batch.
  CKTRAction* AddChange(int kind, int id1, int id2, int level, bool refreshAll) {
    return m_changeSet.AddChange(kind, id1, id2, level, refreshAll);
  }
  // The document's own operations record with the status bits of the kind (StatusBitsOfChange),
  // or with explicit bits. Null without an open batch.
  CKTRAction* RecordChange(int kind, int id1, int id2) {
    return m_changeSet.Record(kind, id1, id2, StatusBitsOfChange(kind));
  }
  CKTRAction* RecordChange(int kind, int id1, int id2, std::uint8_t statusBits) {
    return m_changeSet.Record(kind, id1, id2, statusBits);
  }
  // Opens an undo level (at depth 0 a new action named by actionId; BeginUndoEx also stores id1
  // and id2 in it); answers the new depth.
  int BeginUndo(unsigned actionId) { return m_changeSet.BeginUndo(actionId, 0, 0); }
  int BeginUndoEx(unsigned actionId, int id1, int id2) {
    return m_changeSet.BeginUndo(actionId, id1, id2);
  }
  // Closes an undo level; at depth 0 keeps the action on the undo stack. Answers the depth left.
  int EndUndo() { return m_changeSet.EndUndo(); }
  // Adds an element to the action being recorded; null (the element discarded) without one.
  CKTRElement* AddUndoElement(std::unique_ptr<CKTRElement> element) {
    return m_changeSet.AddUndoElement(std::move(element));
  }

  // Asks the views to select the branch from `from` to `to` (HINT_SELECT_BRANCH with a
  // temporary element); no batch.
  void SelectBranchInViews(int from, int to);

 private:
  // What the change set asks of the document (doc_batches.cpp).
  CDaoDatabase* ChangeDatabase() override;
  std::uint8_t StoredModelStatus() override;
  void StoreModelStatus(std::uint8_t status) override;
  bool IsModelModified() override;
  void SetModelModified(bool modified) override;
  void AnnounceChanges(CKTRMultiAction* batch) override;
  CKTRUndoRedo& UndoStacks() override;

  ChangeSet m_changeSet{*this};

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
  bool GetMiscNumber(std::string_view name, T& value, bool addDefault, Format format, Parse parse);

  // ==== Values shared by the new, open, save and fire-simulation roads =========================
 public:
  // The folder of the model file; the fire-simulation front end places its files there.
  std::filesystem::path m_modelFolder;
  // Set by the text and DXF importers when the model was built from a foreign file.
  int m_nImported = 0;
  // Read by the new-model road: the units question is not asked.
  int m_nSkipUnitsDialog = 0;

  // ==== Branches (the table, doc_branches.cpp; the operations: Branches(), branch_area.h) ====
 public:
  // Created with the branch codes pushed in (UpdateBranchCodeLists).
  CBranchInputDataSet* GetBranchInputDataSet();

  // ==== Junctions (the table, doc_junctions.cpp; the operations: Junctions(), junction_area.h) =
 public:
  CJunctionDataSet* GetJunctionDataSet();

 private:
  // Runs once when the junction table's recordset is created: pushes the choice lists of the
  // branch, template and junction tables (UpdateChoiceLists).
  void OnJunctionDataSetCreated();

  // ==== Templates (the table; its operations: Templates(), template_area.h) ===================
 public:
  // Created with the branch codes pushed in (UpdateTemplateBranchCodeLists).
  CBranchTemplateDataSet* GetBranchTemplateDataSet();

  // ==== Fans, fixed quantities and fan curves ===================================================
  // (doc_fans.cpp, doc_fixed_q.cpp, doc_branch_elements.cpp, doc_fan_curves.cpp,
  // doc_fan_curve_ops.cpp)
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

  // Forwarders of the fan table (no batch). GetFanIDs renumbers [Row] 1..n on the way.
  long GetFanCount();
  bool GetFanIDs(std::vector<std::int32_t>& ids);
  std::int32_t GetFanBranchID(std::int32_t fanId);  // -1 for ids below 1
  std::int32_t GetFanCurveID(std::int32_t fanId);
  std::int32_t GetFanStatus(std::int32_t fanId);
  bool FormatFanRow(std::int32_t fanId, std::array<std::string, 7>& texts);
  bool GetFanCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                        std::string& comments);

  // A new fan on the branch: the branch's fan bit, CHANGE_FAN_ADDED. No undo of its own (the
  // caller's recording takes it). -1 after message 807 when the model holds MAX_FANS fans.
  std::int32_t AddFan(std::int32_t branchId);
  // The junction dialog that picks a branch for a new fan or fixed quantity, with that caption;
  // from and to preset when preset, else the dialog's own. The branch with those junctions
  // (from and to given back), -1 after Cancel or a refusal shown (802 no such branch, 803 it has
  // a fan, 804 a fixed quantity), -2 when the dialog's option (shown only with showOption) was
  // chosen.
  std::int32_t AddFanDialog(std::int32_t& from, std::int32_t& to, unsigned captionId,
                            bool showOption, bool preset);
  // The Add Fan command on a branch (or, with -1, on the branch the junction dialog picks): the
  // fan data dialog with its curve editor, then the fan row, the branch's bit and the curve
  // drawn in the editor, as one undo action. The new fan, or -1 (limit, refusal, Cancel).
  std::int32_t AddFanWithDialog(std::int32_t branchId);
  // The fan data dialog on a fan: OK stores the fan and its edited curve as one undo action;
  // junctions that name another free branch move the fan there (a refused move is shown and
  // the fan stays). The dialog's delete button deletes the fan. True when anything changed.
  bool EditFanData(std::int32_t fanId);
  // Deletes a fan with its curve (header and point table), clearing the branch's fan bit, as
  // one undo action. False when there is no such fan.
  bool DeleteFan(std::int32_t fanId);
  // One grid cell of the fan table, undoable (CHANGE_FAN_DATA). The fan table's answer.
  int SetFanCellText(std::string_view column, std::int32_t fanId, std::string_view text);

  // Fan curves. AssignFanCurve gives the fan (or nothing, -1) a new empty curve; -1 when the
  // header or its point table could not be made (nothing is left of either). DeleteFanCurve
  // removes a curve and unlinks the fan given, keeping header and points for undo.
  std::int32_t AssignFanCurve(std::int32_t fanId);
  bool DeleteFanCurve(std::int32_t curveId, std::int32_t fanId);
  // Applies what the curve editor reported after it closed: FAN_CURVE_EDITED stores its header
  // and points into the curve (a new one, assigned to the fan, when curveId is below 1: curveId
  // then names it), FAN_CURVE_DELETED deletes the curve (its answer). False when the curve to
  // store into is missing or could not be made.
  bool ReplaceFanCurve(std::int32_t fanId, std::int32_t& curveId, FanCurveDialogData& dialog);
  // The curve editor on a fan without a curve; its OK makes the curve and stores the fan counts,
  // one undo action. The new curve, or -1.
  std::int32_t EditFanCurveOfFan(std::int32_t fanId);
  // The curve editor on a fan's curve, with the fan's counts and last operating point; OK (or
  // the editor's delete) stores curve and counts as one undo action. False after Cancel.
  bool EditFanResultCurve(std::int32_t curveId, std::int32_t fanId);
  // The curve command of the fan views: one of the two above.
  bool EditFanCurves(std::int32_t fanId);

  // The element a branch without one gets (BranchElementChoice, 0 after Cancel).
  int AskFanOrFixedQ();
  // Double click on a branch: edits its fan or fixed quantity, or offers to add one. False after
  // message 801 for a branch that does not join two junctions.
  bool EditFanOrFixedQ(std::int32_t branchId);

  // Fixed quantities. AddFixedQToBranch: a new row, the branch's bits (2, and 4 with the IR
  // option), CHANGE_FIXEDQ_ADDED; no undo of its own.
  std::int32_t AddFixedQToBranch(std::int32_t branchId, int irOption);
  // The Add Fixed Quantity command, as AddFanWithDialog with the fixed-quantity dialog.
  std::int32_t AddFixedQWithDialog(std::int32_t branchId);
  // The fixed-quantity dialog on a row: OK stores what changed (the branch's IR bit follows,
  // other junctions move the row as for a fan) as one undo action and answers whether anything
  // changed; its delete button deletes the row (the deletion's answer); Cancel 0.
  int EditFixedQ(std::int32_t fixedQId);
  // One grid cell, undoable; an edit of the IR option sets or clears the branch's IR bit.
  int SetFixedQCellText(std::string_view column, std::int32_t fixedQId, std::string_view text);
  // Deletes the row, clearing the branch's bits, as one undo action.
  bool DeleteFixedQ(std::int32_t fixedQId);

  // The value the schematic writes beside a branch with a fan or fixed quantity: "(value)" of
  // the fire run's fan pressure where the fire output has one for the branch, else of the last
  // run's fan pressure, booster pressure or regulator resistance, with the column's decimals
  // (an empty text when the catalogue has no such column). False, with "(0.000)", for a branch
  // with none of these.
  bool FormatFanOrFixedQValue(std::int32_t branchId, std::string& text);
  // The fans of the last fire run, and the fire run's pressure of the fan on a branch (by the
  // branch's junctions, in the model's units); false when the fire run reported none there.
  CSorvaFanDataSet* GetSorvaFanDataSet();
  bool GetFireFanPressure(std::int32_t branchId, double& pressure);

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
  // Removes a curve: its header row (logged into element when given) and its own point table
  // ("FanCurvePointTable<id>", whatever table the header names); a fan given that links to it
  // loses the link. False when the curve does not exist.
  bool DropFanCurve(std::int32_t curveId, std::int32_t fanId, FieldValueLists* element);
  // Re-creates a curve from a header field list and its points (null: none) under a new id with
  // its point table, and links the fan given to it. The new id, or -1 (nothing left) when the
  // point table could not be created.
  std::int32_t RecreateFanCurve(const std::vector<std::string>& names,
                                const std::vector<std::string>& values, const CFan* points,
                                std::int32_t fanId);

  // Shows a message for every curve whose header names another curve's point table (a damaged
  // file). The open road calls it once the model is open.
  void ReportCurvesNamingOtherTables();

  // The bits leave one branch and mark another (a fan or fixed quantity that moved).
  void MoveBranchFlagBits(std::int32_t fromBranch, std::int32_t toBranch, std::int32_t bits);

 private:
  std::unique_ptr<CFanCurvePointTableSet> OpenCurvePoints(std::int32_t curveId);
  // The fan's curve when its header exists; -1 for none (a link to a missing curve counts as
  // none).
  std::int32_t ExistingFanCurve(std::int32_t fanId);
  // The curve editor filled for a curve (or for a new one: the unit system's density and
  // frequency).
  void PrepareFanCurveDlg(std::int32_t curveId, FanCurveDialogData& dialog);
  // The branch that a dialog's junctions name for an element on branchId: branchId itself when
  // they are its ends, else the branch from `from` to `to` when it carries neither a fan nor a
  // fixed quantity; -1 after the refusal was shown (802, 803, 804).
  std::int32_t BranchOfDialogJunctions(std::int32_t branchId, std::int32_t from, std::int32_t to);
  // Shows 803 or 804 and answers true when the branch already carries a fan or fixed quantity.
  bool RefuseTakenBranch(std::int32_t branchId);
  // The curve editor's fan counts into the fan, logged into an element of its own (the fan as
  // its first id) when they changed.
  void StoreFanCounts(std::int32_t fanId, const FanCurveDialogData& dialog);
  // Fills and runs the fan data dialog; the dialog's answer.
  int RunFanDataDialog(std::int32_t fanId, FanDataDialogSession& session);

  // ==== Labels and groups (the tables; their operations: Labels(), Groups()) ==================
 public:
  CGroupDataSet* GetGroupDataSet();
  CLabelSet* GetLabelSet();
  CColumnDataSet* GetColumnDataSet();
  // The active group: the group marked [IsDefault]; -1 when none is.
  std::int32_t GetActiveGroupID();

  // ==== Branch codes and page setups (the tables; the code lists: ChoiceLists()) ==============
 public:
  CBranchCodeSet* GetBranchCodeSet();
  CPageSetupSet* GetPageSetupSet();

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
  // The same for a view that keeps a printer of its own (the schematic): the list starts at
  // `printer`; another printer chosen is stored there and in printerSetting. Given `chosen`, it is
  // made the tables' printer first (refused: a message, nothing stored) and *chosen tells so.
  int DoPageSetup(std::string_view view, bool showLineOptions, bool showFontOptions,
                  std::string& printer, const char* printerSetting, bool* chosen = nullptr);
  // The printer list of the dialog starts at the table printer (m_strGridPrinterName); choosing
  // another one stores it there and in the setting "OGDefaultPrinter" and makes it the printer
  // the tables print on (the system's own default printer stays as it is). GetGridPrinterName:
  // the system's default printer as it was when the model first recorded its table printer.
  std::string GetGridPrinterName() const;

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
  // Area and length of the branch (each left as it is when the branch is not found) and its
  // quantity from the last run: 1, or 2 when the branch has no simulation result.
  int GetBranchFlowData(std::int32_t branchId, CTTCalc* calc);
  // The transit-time dialog's calculation over this model (network/transit_time.h).
  TransitTimeResult CalculateTransitTimes(std::string_view sequence);
  // The transit-time command: the dialog (IDD_TRANSIT_TIME) over the current sequence, its
  // comment and the entry mode (the three settings are added with their defaults, empty, empty
  // and "0", when missing, even when the dialog is cancelled) and the stored sequences. After
  // OK one batch, without undo, stores what the dialog changed: the sequence or its comment
  // (CHANGE_TT_SEQUENCE), the entry mode (CHANGE_TT_ENTRY_MODE), the library of sequences
  // (CHANGE_TT_SEQUENCE_LISTS). Cancel stores nothing. True when anything changed.
  bool OnTransitTime();
  // The same, the dialog seeded with the path the branches make (the schematic's selection):
  // its junction list in the direction the air runs (by the last simulation's quantities), the
  // comment empty. Branches that make no single path, or a path too long for the sequence, are
  // told in a message and the dialog opens on the stored sequence; no branches: as above.
  bool OnTransitTime(const std::vector<std::int32_t>& branches);
  // Commands 19117 and 19217.
  void OnTransitTimeCmd();

 private:
  // The junction list of the path the branches make, or nothing (said in a message).
  std::optional<std::string> TransitSequenceOfBranches(const std::vector<std::int32_t>& branches);
  // The dialog, opened on the seed in place of the stored sequence when there is one.
  bool RunTransitTime(const std::optional<std::string>& seed);

 public:
  // ==== Unit conversion (doc_unit_conversion.cpp) ==============================================
  // Every value a model stores is in its unit system ([Units]: 1 metric, 0 imperial). Switching
  // the system converts every stored input value in place, table by table, by each table's own
  // factors, roundings and limits; the simulation results are left for the next run (the
  // results become out of date). The whole conversion is one change batch and one transaction:
  // a database failure on the way leaves the model as it was.
 public:
  // Command 33001 "Unit Conversion": asks message 869; Yes converts (ConvertUnits(false)).
  void OnUnitConversion();
  // Converts the model: with unitsAlreadySet false into the other system, which is switched
  // first; with true into the system the caller has already stored in [Units]. Every table in
  // order: model information, branches, templates, the K-factor and R-per-L libraries, fixed
  // quantities, contaminants, fans, (with the fire feature) the fire parameters, the fire
  // contaminant sources and the colour ranges, the fan curves' densities and their point
  // tables, junctions, groups (the grids' choice lists follow), labels.
  // Message 870 with the number of values that had to be limited (when any), then 879; records
  // CHANGE_UNITS and an undo element of kind CHANGE_MODEL_INFO without names (undo action
  // IDS_UNDO_MODEL_INFO), whose undo gives back what the model held and whose redo converts
  // again. Answers 1; 0 after a failure (reported, nothing changed). Called inside a batch of
  // another operation (the model-information edit that stored the new [Units]), it joins that
  // operation's batch and undo action, and a database failure passes to the caller as the
  // engine's exception, for its batch to roll back.
  int ConvertUnits(bool unitsAlreadySet);
  // Undo (undo) or redo of a switch recorded by ConvertUnits, inside the replay's batch and
  // without messages: undo converts back and gives every value the conversion wrote, and that
  // has not changed since, the value it had before; redo converts again and records anew. An
  // element without that record (a switch another operation recorded) converts either way.
  void ReplayUnitSwitch(CKTRElement& element, bool undo);

 private:
  // Converts, keeping in the answer every value the conversion changed.
  std::unique_ptr<CUnitSwitchRecord> ConvertRecorded(bool unitsAlreadySet, int* clamped);
  // Switches [Units] (unless the caller has) and converts every table; database failures pass.
  void SwitchAndConvert(bool unitsAlreadySet, int* clamped);
  // Every open recordset reads its rows anew (after a change made under them in SQL).
  void RequeryRecordsets();
  // The tables' conversions in their order; each limit correction counts in *clamped.
  void ConvertEveryTable(int direction, int* clamped);
  void ConvertFanCurvePoints(int direction, int* clamped);
  void RefreshChoiceListsAfterRollback();

  // ==== Result values on the drawings (doc_result_format.cpp) ==================================
 public:
  // What FormatBranchResult shows of a branch.
  enum BranchResultText : int {
    RESULT_TEXT_QUANTITY = 0,           // |[Quantity]| of BranchResults
    RESULT_TEXT_PRESSURE_DROP = 2,      // |[Pressure Drop]| of BranchResults
    RESULT_TEXT_AIR_POWER_LOSS = 3,     // |[Air Power Loss]| of BranchResults
    RESULT_TEXT_OPERATING_COST = 4,     // |[Operating Cost]| of BranchResults
    RESULT_TEXT_RESISTANCE = 5,         // [Calculated Resistance] of BranchData, signed
    RESULT_TEXT_NUMBER = 6,             // the branch argument itself
    RESULT_TEXT_GAS_FLOW = 8,           // |[Gas Flow Result]| of Contaminants
    RESULT_TEXT_GAS_CONCENTRATION = 9,  // [Gas Concentration] of Contaminants, signed
  };
  // The text the schematic writes beside a branch for a value of that type: "%.*f" with the
  // decimals the grid column of the same name has in the model's unit system. Contaminant
  // values below the "Contaminate Data Threshold" setting (0.005, added when missing) show no
  // text. Nonzero when the value was read (text is then set, unless below the threshold); 0 and
  // text unchanged when the branch has no such value, or for another type. Type 6 writes the
  // number's decimal digits (an empty text for 0) and answers 1.
  int FormatBranchResult(int type, int branch, std::string* text);

  // ==== Commands over dialogs (doc_dialog_commands.cpp) ========================================
  // Model-wide options and the value libraries, each through a small dialog of its own
  // (document/dialog_commands.h gives the dialogs' ids and data).
 public:
  // The K-factor (R-per-L) library in its selection dialog; after OK the grid replaces the
  // library (CHANGE_KFACTOR, CHANGE_RPERL) and, for a branch above 0, a chosen value is stored
  // into its "KFactor" ("RPerL") cell (CHANGE_BRANCH_DATA; not undoable). chosenValue receives
  // the chosen text. 1 after OK, 0 after Cancel, -1 when the library cannot be read.
  int SelectKFactor(int branch, std::string* chosenValue);
  int SelectRPerL(int branch, std::string* chosenValue);
  // Command 33000 "Auto Length...": the setting "EnableAutoLength" for new branches and, by the
  // dialog's apply choice, [Auto Length] switched off or on for every branch (CHANGE_AUTO_LENGTHS
  // when any changed; switched on, the lengths follow from the junctions at once).
  void OnAutoLength();
  // Command 33009: the setting "EnableAreaEntry" and, by the apply choice, [Area Entry] of every
  // branch.
  void OnAreaEntry();
  // Command 32903 "Show Parameter...": shows the setting "ShowParameter"; stores nothing.
  void OnShowParameter();
  // Command 32897 "Comments...": edits the model's comments (undo action IDS_UNDO_COMMENTS,
  // CHANGE_COMMENTS). True when the comments changed.
  bool OnComments();
  // The shock-loss calculator of the branch data dialog: the factor in its dialog; after OK
  // *factor := the factor entered and *shockResistance := density x factor / (2 x area²), times
  // 1659.68 in an imperial model, or 0 for an area that is not above 0. False after Cancel
  // (nothing changed). The first argument is not used.
  bool ShowCalcShockLoss(int unused, double area, double* factor, double* shockResistance);

 private:
  // The selection of either library: its grid shown with `decimals` places.
  int SelectLibraryValue(CValueLibrarySet* library, int decimals, bool rPerL, int branch,
                         std::string* chosenValue);

  // ==== Contaminant sources (doc_contaminants.cpp) =============================================
  // The emission of contaminant gas into a branch, edited in the contaminants grid or the
  // contaminant dialog as a rate and a concentration that follow each other through the
  // branch's quantity; both are undoable (IDS_UNDO_CONTAMINANT, CHANGE_CONTAMINANT) and restore
  // the pair. A branch added since the last simulation has no row and cannot be edited.
 public:
  // The setting "Contaminate Data Threshold" (0.005, added when missing): rates and gas values
  // below it count as none.
  double GetContaminantThreshold();
  // The grid's edit of "Emission Rate" or "Emission Concentration" of a branch. False (nothing
  // recorded) for another column or a branch without a row.
  bool SetContaminantCellText(std::string_view column, std::int32_t branchId,
                              std::string_view text);
  // The contaminant dialog of a branch (a branch without a row shows the dialog's defaults);
  // after OK the dialog's threshold is stored in the setting and its rate and concentration in
  // the row. True when the row changed.
  bool EditContaminant(std::int32_t branchId);

  // ==== Undo and redo (doc_undo.cpp; the replay of each element kind: undo_replay_*.cpp) =======
  // The two stacks (undo_action.h) hold the actions the change set recorded.
 public:
  CKTRUndoRedo* GetUndoRedo() { return m_pUndoRedo.get(); }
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

  // ==== Simulation and results =================================================================
  // (doc_simulation.cpp, doc_results.cpp, doc_error_list.cpp, doc_contaminant_mixing.cpp; one
  // run and its steps: simulation_run.h)
 public:
  // The tables each simulation run empties and rewrites.
  CBranchResultsSet* GetBranchResultsSet();
  CFanResultsSet* GetFanResultsSet();
  CContaminantsDataSet* GetContaminantsDataSet();
  CErrorSet* GetErrorSet();
  // A branch an undo re-created under a new key: the rows that name it by its old key in the
  // branch results, the contaminant sources and the fire contaminant sources follow it, so that
  // its results and the rates typed for it stay its own.
  void FollowBranchKey(std::int32_t oldKey, std::int32_t newKey);

  // The Execute Simulation command (32793): one SimulationRun, dropped after it. Message 805 when
  // the model has no branch; message 953 once when a fan works off its curve; the error list
  // opens after a run that left errors. A database failure is shown and leaves the model as it
  // was.
  void OnExecuteSimulation();
  // The steps of the command's road, also used by the fire-simulation front end: each forwards
  // to the run under way (one is begun by the first step called outside the command).
  int LoadBranchesForSolver();
  int LoadFansForSolver();
  int CheckJunctionsForSolver();
  int WriteBranchResults();
  int StoreContaminantResults();
  int WriteFanResults();
  int WriteExecutionErrors();
  void CalcJunctionPressures();
  // The solver's requests, served by the run under way (0 without one).
  int SolverCallback(SolverRequest* request) override;
  // The run under way, or null.
  const SimulationRun* GetSimulationRun() const { return m_pRun.get(); }
  // What the last run that went ahead left: its reports, iteration count and stage times.
  const SimulationOutcome& GetLastRun() const { return m_lastRun; }
  // Nonzero when the model changed since the last run.
  int IsModifiedSinceSimulation();

  // The recalculate-resistances switch: when on, each run recomputes every branch resistance
  // after it has solved. Command 32806 recomputes them at once when switching it on.
  void OnRecalcResistances();
  bool IsRecalcResistances() const { return m_bRecalcResistances; }
  void SetRecalcResistances(bool on) { m_bRecalcResistances = on; }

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
  // A run over this document's model (the model it sees: doc_simulation.cpp).
  std::unique_ptr<SimulationRun> NewSimulationRun();
  SimulationRun& CurrentRun();

  std::unique_ptr<SimulationRun> m_pRun;
  SimulationOutcome m_lastRun;
  bool m_bRecalcResistances = true;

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
  // printer when a model first records it), and that system default printer at the time.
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

  // ==== New and open (doc_new_model.cpp, doc_open_model.cpp, doc_open_passes.cpp) ==============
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

  // ==== Fire tables (doc_fire_tables.cpp) ========================================================
  // The twenty fire tables: three inputs the user edits and seventeen results a fire run
  // refills. Their recordsets are created and opened at first use like every other; closing the
  // database drops them all.
 public:
  CSRParametersDataSet* GetSRParametersDataSet();
  CSRContaminantsDataSet* GetSRContaminantsDataSet();
  CSorvaTimeTableDataSet* GetSorvaTimeTableDataSet();
  CSorvaAttDataSet* GetSorvaAttDataSet();
  CSorvaRefDataSet* GetSorvaRefDataSet();
  CSorvaNcrDataSet* GetSorvaNcrDataSet();
  CSorvaBscDataSet* GetSorvaBscDataSet();
  // (GetSorvaFanDataSet is with the fans.)
  CSorvaRadDataSet* GetSorvaRadDataSet();
  CSorvaCtpDataSet* GetSorvaCtpDataSet();
  CSorvaHcpDataSet* GetSorvaHcpDataSet();
  CSorvaTncDataSet* GetSorvaTncDataSet();
  CSorvaHsdDataSet* GetSorvaHsdDataSet();
  CSorvaAjpDataSet* GetSorvaAjpDataSet();
  CSorvaRcpDataSet* GetSorvaRcpDataSet();
  CSorvaAccDataSet* GetSorvaAccDataSet();
  CSorvaJccDataSet* GetSorvaJccDataSet();
  CSorvaFfdDataSet* GetSorvaFfdDataSet();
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
  // database opened next.
  void DeleteSorvaRecordsets();
  // Deletes every row of the seventeen result tables (after a branch deletion or an undo that
  // re-creates a branch: the results no longer match the network). The common map is kept.
  void ClearSorvaResults();
  // The common map into [SorvaCommonData] (its rows replaced); nothing when the map is empty.
  void SaveSorvaCommonData();
  SorvaCommonMap& GetSorvaCommonMap() { return m_sorvaCommonMap; }

 private:
  // Empties the seventeen result tables in their order; database errors pass to the caller.
  void DeleteSorvaResults();
  // The recordsets the listing fills, each open; false (after the getter's message) when one
  // cannot be opened.
  bool GetListingTables(ListingTables& tables);
  void SaveSorvaCommonData(const SorvaCommonMap& common);

  SorvaCommonMap m_sorvaCommonMap;

  // ==== Fire results: the listing's results and the time steps (doc_fire_results.cpp) ========
  // The views' branch records merge a fire run's results through these: the common data of every
  // airway, and the state of one time step. A record names its airway by its Sequence (its
  // running number in [Row] order), as the run's deck numbers the airways (BuildAirwayMap).
 public:
  // The result modes of the fire-result bars.
  enum SorvaResultMode : int {
    SORVA_RESULT_NONE = 0,
    SORVA_RESULT_TIME_STEP = 1,
    SORVA_RESULT_FINAL = 2
  };
  // Reads a listing into the result tables and the common data; false after saying why the
  // listing was not read (it cannot be read, or is refused: it stops part-way, names airways
  // the run does not have, or is no listing of the kernel), the previous results kept. The
  // parse is one transaction; the common map is replaced only by a complete parse (its records
  // then go to [SorvaCommonData] with the run, SaveSorvaCommonData). showProgress: a line count
  // in the status bar.
  bool ParseSorvaOutput(const std::filesystem::path& listing, bool showProgress);
  // [SorvaCommonData] into the common map; true when it had a row.
  bool LoadSorvaCommonData();
  // The common data into the branch records (fire_time_steps.h); 1 when every record found
  // its airway.
  int ApplySorvaBasicData(const std::vector<CBranch*>& branches, int units);
  // The records as a result mode shows them at a time index: none (SORVA_RESULT_NONE), the
  // common data alone; else the time step's rows too (each record its own airway's). Adds
  // "Max Time Index" (0) when the model lacks it.
  void LoadSorvaTimeStep(const std::vector<CBranch*>& branches, int mode, int timeIndex);
  // Every phase row of the time index copied to the next, with that elapsed time.
  int StampPhaseElapsedTime(int timeIndex, int minutes);
  // The branch records of the model keyed by their running number 1..n in [Row] order, with
  // the last simulation's results and the fire run's common data (read from [SorvaCommonData]
  // when the map is empty). 0 when there is no fire data, else ApplySorvaBasicData's answer.
  int FetchBranchData(FireBranchMap& branches);
  // The fire run's airways numbered 1..n (their Sequence) as the deck numbers them; 1 when
  // there is one.
  int BuildAirwayMap(const std::vector<CBranch>& airways);

  // The views' look-ups. Type 1 the fume fronts, 2 the heat sources: the row ids of a time index
  // (their count; 0 for another type), a row's airway (-1 for none), and the BranchID of the
  // record of that airway in the view's map (-1 for none or another type, 0 when no record).
  int GetSorvaSourceRows(std::vector<std::int32_t>& ids, int type, std::int32_t timeIndex);
  std::int32_t GetSorvaSourceValue(std::int32_t rowId, int type);
  std::int32_t FindSorvaSourceRow(std::int32_t rowId, int type, const FireBranchMap& branches);
  bool HasSorvaJunctionCondition(std::int32_t junction, std::int32_t timeIndex);
  // Whether the model holds a fire run's results at all; whether they hold a fume front of the
  // airway at the time index; whether they hold heat and contaminant parameters of the airway.
  bool HasSorvaResults();
  bool HasSorvaFumeFront(std::int32_t airway, std::int32_t timeIndex);
  bool HasSorvaHeatContamData(std::int32_t airway);
  // The junction values and then the critical conditions of a time index into the junctions
  // (the model's units); 2.
  int LoadSorvaJunctionResults(JunctionMap& junctions, std::int32_t timeIndex);

  // The result dialogs. The junction's and the airway's critical conditions are shown whether
  // or not there is a row (1); the fume front (metres and °C on a metric model) and the heat
  // and contaminant parameters only when there is one (0).
  int ShowJunctionCriticalConditions(std::int32_t junction, std::int32_t timeIndex);
  int ShowBranchCriticalConditions(std::int32_t airway, std::int32_t timeIndex);
  int ShowFumeFrontData(std::int32_t airway, std::int32_t timeIndex);
  int ShowHeatContamData(std::int32_t airway);
  // Command 33192: the fire status list. Command 33058: the time table of events.
  void OnSorvaStatus();
  void OnSorvaTimeTable();

 private:
  // Step 6 of the run: the listing into the results, in the run's transaction.
  // The fire run's road, up to the results stored (OnRunSorva).
  void RunSorva();
  bool ParseSorvaListing(const std::filesystem::path& listing, bool showProgress,
                         SorvaCommonMap& common);

  // ==== Fire contaminant sources (doc_fire_contaminants.cpp) ===================================
  // A branch's fire source ([Sorvanta Contaminants]) is added, edited and deleted through its
  // dialog, each one undo action (IDS_UNDO_SR_CONTAMINANT) announced as CHANGE_SR_CONTAMINANT
  // (source, branch); the source is made only when its dialog's OK stores it. The source's
  // branch is the one between the dialog's junctions (either way; -1 when none).
 public:
  // The source of a branch (or, with -1, of the branch the junction dialog picks: message 802
  // when none runs that way): the branch's source, or a new one on OK. The source's id (also
  // after Cancel of an existing source's dialog); -1 when nothing was picked, cancelled before
  // a source existed, or refused.
  std::int32_t AddSRContaminant(std::int32_t branchId);
  // The dialog on a source; true when OK changed it.
  bool EditSRContaminants(std::int32_t recordId);
  // Deletes a source; false when there is none.
  bool DeleteSRContaminant(std::int32_t recordId);
  // The fire contaminants grid's edit of one value of a source ("Flow Rate" .. "Lead Time", the
  // text a number in the model's units), one undo action like the dialog's. False for another
  // column or a source that is not there; true when the value stands (also when unchanged).
  bool SetSRContaminantCellText(std::string_view column, std::int32_t recordId,
                                std::string_view text);

 private:
  // The dialog's values into the source, its branch following its junctions, logged into the
  // element; true when anything changed.
  bool StoreSRContaminantDialog(std::int32_t recordId, const SRContaminantsDialogData& dialog,
                                FieldValueLists& element);
  // The same as one undoable change of the source; true when anything changed.
  bool StoreSRContaminantChange(std::int32_t recordId, std::int32_t branchId,
                                const SRContaminantsDialogData& dialog);

  // ==== Fire run (doc_fire_run.cpp) ============================================================
  // A fire run gathers the network and the fire input, joins the mine's openings to an
  // atmosphere junction (in the deck only), writes the kernel's deck into the run's folder, runs
  // the kernel there behind a progress window with Cancel, cleans its listing and reads the
  // timing back, then hands the listing to the parser. A run that stops before the parser
  // (declined, refused, cancelled, timed out, a kernel that fails or writes no listing) leaves
  // the fire results as they were, and says why.
 public:
  // Command 33020, Fire > Run. Whatever the run's outcome, the views are told afterwards
  // (HINT_FIRE_RUN): they show the fire input again and take the run's time steps.
  void OnRunSorva();
  // Command 33060, Fire > View Output: the kernel's last listing in a window.
  void OnViewSorvaOutput();
  // The folder a fire run works in: the model file's, or the working folder for a model never
  // saved.
  std::filesystem::path GetFireRunFolder() const;
  // The time a kernel run may take (30 minutes unless set otherwise).
  void SetSorvaTimeout(std::chrono::milliseconds timeout) { m_fireRun.timeout = timeout; }
  const FireRunState& GetFireRunState() const { return m_fireRun; }

 private:
  // The steps of a run; each false (or PrepareSorvaData 1) when the run stops, after telling the
  // user why.
  bool GatherSorvaInput(KernelDeckInput& input, JunctionMap& junctions);
  int PrepareSorvaData(KernelDeckInput& input, const JunctionMap& junctions);
  bool WriteSorvaInput(const KernelDeckInput& input, const std::filesystem::path& kernelFolder,
                       std::filesystem::path& deckPath);
  bool RunSorvaKernel(const std::filesystem::path& kernelFolder);
  void ReadSorvaInputTiming(const std::filesystem::path& deckPath);
  // A listing in its window; message 875 when it cannot be read.
  void ShowSorvaListing(const std::filesystem::path& listing);

  FireRunState m_fireRun;

  // ==== Forwards to the areas (model_document.h) ================================================
  // Kept while files of the schematic's views, the branch edits, the simulation and the fire
  // run still call the document for them; each passes the
  // call on to its area in one line (defined in the area's .cpp).
 public:
  long GetTemplateCount();                                                 // Templates()
  int NewTemplate(std::int32_t branchId);                                  // Templates()
  std::int32_t NewTemplateFromBranch(std::int32_t branchId, bool silent);  // Templates()
  int ChooseLabelFont(std::int32_t labelId, int pixelsPerInch);            // Labels()
  int SetActiveGroup(int index);                                           // Groups()
  bool IsDefaultGroupActive();                                             // Groups()
  int FillGroupList(std::vector<std::string>& entries, int& activeIndex);  // Groups()
  void UpdateChoiceLists();                                                // ChoiceLists()
  bool JunctionExists(int number);                                         // Junctions()
  int LoadJunctions(JunctionMap& junctions);                               // Junctions()
  int FillJunction(int number, CJunction& junction);                       // Junctions()
  int AttachBranchToJunction(int number, bool noCount);                    // Junctions()
  int DetachBranchFromJunction(int number);                                // Junctions()
  bool SetJunctionCellText(std::string_view column, int number, std::string_view text);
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
