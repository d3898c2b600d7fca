#pragma once
// The document of one open mine-ventilation model. There is no model in memory: the model lives
// in the working copy of the model file, a database in a private temporary folder, and the
// document is the one gate through which the rest of the program reads and changes it. It owns
// the database, one recordset object per table (created at first use), the change set of the
// operation under way (change_set.h), what the last simulation run left (simulation_run.h) and
// the values that the open, save and fire-simulation roads share.
//
// The document's face is narrow (model_document.h): the operations of an area live in an object
// of its own that the document owns, reached as doc.Templates(), doc.Junctions(), doc.Fans()
// and so on (model_document.h lists them); each area's header names its .cpp and its tests. A
// caller includes the header of the area it uses. The face also carries what every view asks
// besides: the tables' recordsets (doc.Tables(), model_tables.h), the change batches and undo
// recording, undo and redo, the named settings and the model's small questions. The document
// keeps its life (new, open, save, close), the database with its recordsets, the change set and
// the update protocol, and the sections below that are not yet areas.
//
// Contents: the class's sections in order, and the files that define them (the folder named is
// document/'s; the headers stay in document/).
//   Working copy and database        model_file/database.cpp
//   Save and close                   model_file/save_close.cpp
//   Recordsets                       galvwin_doc.cpp, recordset_store.h; every table's getter is
//                                    the tables' (Tables(), model_tables.h/.cpp)
//   Change batches, undo recording   change_set.h/.cpp (forwarded to), galvwin_doc_batches.cpp;
//                                    the forwarders, settings (model_document_settings.cpp) and
//                                    small questions (model_document.cpp) are the face's
//   Fan curves' point tables         galvwin_doc.cpp
//   Undo and redo                    undo/undo_redo.cpp; each element kind's replay
//                                    undo/undo_replay_*.cpp
//   Simulation and results           galvwin_doc_simulation.cpp, galvwin_doc_results.cpp,
//                                    galvwin_doc_error_list.cpp,
//                                    galvwin_doc_contaminant_mixing.cpp; the run simulation_run.h
//                                    with its code in run/ (simulation_run.cpp and its steps)
//   Schema and upgrade               model_file/upgrade.cpp (schema/)
//   New and open                     model_file/new_model.cpp, model_file/open_model.cpp,
//                                    model_file/open_passes.cpp
//   Fire                             the area's access (fire_area.h)
// The areas (model_document.h) and the files that define them, each header in document/ and its
// code in areas/, named after the header: x_area.cpp, or x_area_<part>.cpp for an area of several
// files. An area's code includes the face (model_document.h) when the area holds a
// ModelDocument&, and this header only when it holds the whole document (fan curves, fire,
// transit times, unit conversion, view settings):
//   Branches()                       branch_area.h, branch_area_questions.cpp,
//                                    branch_area_edits.cpp, branch_area_dialog.cpp,
//                                    branch_area_split.cpp, branch_area_lengths.cpp
//   Junctions()                      junction_area.h, junction_area_questions.cpp,
//                                    junction_area_edits.cpp, junction_area_renumbering.cpp
//                                    (junction_renumbering.h)
//   Templates()                      template_area.h, template_area.cpp
//   Fans(), FanCurves()              fan_area.h, fan_curve_area.h, fan_area_fans.cpp,
//                                    fan_area_fixed_q.cpp, fan_area_branch_items.cpp,
//                                    fan_curve_area_point_tables.cpp, fan_curve_area_edits.cpp
//   Labels(), Groups()               label_area.h, group_area.h, label_area.cpp, group_area.cpp
//   ChoiceLists(), ModelInfo()       choice_list_area.h, choice_list_area.cpp;
//                                    model_info_area.h, model_info_area.cpp
//   Contaminants()                   contaminant_area.h, contaminant_area.cpp
//   Libraries()                      library_area.h, library_area.cpp
//   TransitTimes()                   transit_time_area.h, transit_time_area.cpp
//   Fire()                           fire_area.h, fire_area_tables.cpp and the other
//                                    fire_area_*.cpp
//   NetworkEdits()                   network_edit_area.h, network_edit_area.cpp: the
//                                    schematic's edits of the network (split at a point, join
//                                    junctions, drop a dragged junction)
//   ViewSettings()                   view_settings_area.h, view_settings_area.cpp: the
//                                    table views' column layouts and page setups
//   ModelOptions()                   model_option_area.h, model_option_area.cpp: the
//                                    model-wide options through their dialogs
//   UnitConversion()                 unit_conversion_area.h, unit_conversion_area.cpp
//   ResultFormat()                   result_format_area.h, result_format_area.cpp: the
//                                    result values on the drawings
// Each section keeps its public operations and its private members together. A new area of
// operations becomes an area object of its own (model_document.h), not a section here.
//
// Recordsets: every table's getter is ModelTables' (model_tables.h), reached as doc.Tables() by
// the document's own code and its areas as by the views; a new table's getter goes there. The
// getters hand out the objects of the document's recordset store (recordset_store.h), which
// creates a recordset on the open database at first use, opens it (OpenRecordsetIfClosed) and
// hands out the same object until the database closes or a save drops the recordsets (views
// fetch their recordsets again on HINT_DATABASE_REOPENED). When the table cannot be opened it
// shows the engine's description and answers null. A getter that must push lists into its
// recordset before the first read passes that work: Get<T>([&](T& set) { ... }); a nested call
// of the same getter from there finds the object and only opens it.
//
// Tests: tests/document/ (one file per area, e.g. branch_operations_test.cpp,
// junction_operations_test.cpp, doc_batches_test.cpp, doc_undo_test.cpp; every undoable
// operation together in undo_property_test.cpp; undo and redo that cannot be written in
// undo_under_fault_test.cpp).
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
#include <utility>
#include <vector>

#include "document/change_records.h"
#include "document/change_set.h"
#include "document/model_document.h"
#include "document/recordset_store.h"
#include "document/schematic_planes.h"
#include "document/simulation_run.h"
#include "document/undo_action.h"
#include "platform/fs/working_folder.h"
#include "modeldb/page_settings.h"
#include "network/junction_record.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_recordset.h"

namespace galv {

class CBranch;
struct JunctionDialogFields;
class CFanCurvePointTableSet;
struct ModelInfoFields;
class CTemplate;
enum class ModelImportKind;

class CGalvwinDoc : public ModelDocument, private IChangeSetHost {
 public:
  // Opens nothing: the new and open roads make the working copy and open the database.
  CGalvwinDoc();
  // Closes the database (every recordset first), then removes the working copy and its folder.
  ~CGalvwinDoc() override;

  // ==== Working copy and database (model_file/database.cpp) ======================================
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
  bool AnswersReads() override { return m_pDatabase && m_pDatabase->AnswersReads(); }
  // Empty while the document has no working copy. The folder it lies in is the document's own;
  // an untitled model's fire runs are made there.
  const std::filesystem::path& GetWorkingCopyPath() const { return m_workingCopyPath; }

 private:
  std::unique_ptr<CDaoDatabase> m_pDatabase;
  WorkingFolder m_workingFolder;
  std::filesystem::path m_workingCopyPath;

  // ==== Save and close (model_file/save_close.cpp) ===============================================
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
  // Closing (the shell's File Close and the close of a model's last window: SaveModified, then
  // OnCloseDocument). Whether the model may close: true when it is not modified; otherwise asks
  // (Yes saves, No discards, Cancel keeps the model open) and answers false when the user
  // cancels or the save failed.
  virtual bool SaveModified();
  // Switches the main frame back to its default tool bar and clears the modified flag; the UI
  // then destroys the document's frames and the document.
  virtual void OnCloseDocument();

 private:
  bool DoSave(std::filesystem::path target);

  // ==== Recordsets (galvwin_doc.cpp; every table's getter: Tables(), model_tables.h) ==========
 public:
  // Every open recordset reads its rows anew (after a change made under them in SQL;
  // areas/unit_conversion_area.cpp).
  void RequeryRecordsets();

 protected:
  // The store's objects, for a document class that pushes work into a recordset of its own.
  template <class T>
  T* GetSet() {
    return recordsets_.Get<T>();
  }
  template <class T, class OnCreate>
  T* GetSet(OnCreate&& onCreate) {
    return recordsets_.Get<T>(std::forward<OnCreate>(onCreate));
  }

 private:
  RecordsetStore recordsets_{m_pDatabase};  // handed to the tables' getters (Tables())

  // ==== Change batches and undo recording (change_set.h, galvwin_doc_batches.cpp) ================
  // The batches, the undo recording and the model's small questions are the face's
  // (model_document.h); the document owns the change set they work on.
 public:
  ChangeSet& GetChangeSet() override { return m_changeSet; }

 private:
  // What the change set asks of the document (galvwin_doc_batches.cpp).
  CDaoDatabase* ChangeDatabase() override;
  std::uint8_t StoredModelStatus() override;
  void StoreModelStatus(std::uint8_t status) override;
  bool IsModelModified() override;
  void SetModelModified(bool modified) override;
  void AnnounceChanges(CKTRMultiAction* batch) override;
  CKTRUndoRedo& UndoStacks() override;

  ChangeSet m_changeSet{*this};

  // ==== Values shared by the new, open, save and fire-simulation roads =========================
 public:
  // The folder of the model file; the fire-simulation front end places its files there.
  std::filesystem::path m_modelFolder;
  // The mark of a model built from a foreign file: set by the text and DXF importers, taken by
  // the model view as it first opens (the model is then saved under a new name).
  void MarkImported() { imported_ = true; }
  bool IsImported() const { return imported_; }
  // Whether the mark was set, clearing it.
  bool TakeImportedMark() { return std::exchange(imported_, false); }
  // Read by the new-model road: the units question is not asked.
  int m_nSkipUnitsDialog = 0;

  // ==== Fan curves' point tables (galvwin_doc.cpp; the operations: FanCurves()) =================
 public:
  // A curve's point table opened for the caller, who owns it (null for an empty name, or after
  // a message).
  std::unique_ptr<CFanCurvePointTableSet> GetFanCurvePointSet(std::string_view tableName);

  // ==== Undo and redo (undo/undo_redo.cpp; the replay of each element kind: undo_replay_*.cpp) ===
  // The two stacks (undo_action.h) hold the actions the change set recorded.
 public:
  CKTRUndoRedo* GetUndoRedo() override { return m_pUndoRedo.get(); }
  // Replays the action in the direction of the stacks' mode (1 undo: elements last to first with
  // their old values; 2 redo: first to last with their new values), each element as a change batch
  // of its own, and pushes it onto the other stack. Answers nonzero when an element was replayed.
  // With mode 0 or an action without elements nothing happens and the action is dropped. A replay
  // that cannot be written is not done at all: the model, the action and both stacks stay as they
  // were (the action back on the stack it came from), the engine's message is shown, and the
  // answer is 0.
  int DoUndoRedo(std::unique_ptr<CKTRUndoAction> action);
  // Edit Undo and Edit Redo: pop the newest action, replay it with the mode set, and move it to
  // the other stack; a replay that cannot be written says which step was not done. False when the
  // stack was empty.
  bool UndoLast() override;
  bool RedoLast() override;

 private:
  std::unique_ptr<CKTRUndoRedo> m_pUndoRedo;

  // ==== Simulation and results =================================================================
  // (galvwin_doc_simulation.cpp, galvwin_doc_results.cpp, galvwin_doc_error_list.cpp,
  // galvwin_doc_contaminant_mixing.cpp; one run and its steps: simulation_run.h, run/)
 public:
  // A branch an undo re-created under a new key: the rows that name it by its old key in the
  // branch results, the contaminant sources and the fire contaminant sources follow it, so that
  // its results and the rates typed for it stay its own.
  void FollowBranchKey(std::int32_t oldKey, std::int32_t newKey);

  // The Execute Simulation command (32793): one SimulationRun, dropped after it. Message 805 when
  // the model has no branch; message 953 once when a fan works off its curve; the error list
  // opens after a run that left errors. A database failure is shown and leaves the model as it
  // was. The run's steps are SimulationRun's (simulation_run.h); the fire-simulation front end
  // makes a run of its own for the load (NewSimulationRun).
  void OnExecuteSimulation() override;
  // What the last run that went ahead left: its reports, iteration count and stage times. The
  // error list finds the branches of its rows in it (ExecutionErrorBranch, error_list_window.h).
  const SimulationOutcome& GetLastRun() const { return m_lastRun; }
  // A run over this document's model (the model it sees: galvwin_doc_simulation.cpp), sharing the
  // document's record of the last run; the command and the fire front end's load each make one.
  std::unique_ptr<SimulationRun> NewSimulationRun();

  // The recalculate-resistances switch: when on, each run recomputes every branch resistance
  // after it has solved. Read from the model's setting when it opens (on for a new model);
  // command 32806 switches it, recomputing them at once when switching it on.
  void OnRecalcResistances();
  bool IsRecalcResistances() const { return m_bRecalcResistances; }

  // Contaminant concentrations (command 32990): spreads the emission rates of the contaminant
  // table through the last run's airflow and stores each branch's gas flow, in a batch of its
  // own holding CHANGE_CONTAMINANT_RESULTS. 1 after a calculation; -1 fewer than 3 branches
  // (message 859), -2 no branch whose From end opens to the atmosphere (860), -3 no emission
  // rate at the threshold or above (861), nothing written. Message 862 when the values did not
  // settle within 200 passes (they are stored).
  int CalculateContaminants() override;

  // The execution error list (command 32898): the rows of the last run's errors, or the one
  // text 827 when there are none, handed to the error-list window.
  void OnErrorList();
  // The number of execution-error rows.
  long GetErrorCount();

 private:
  SimulationOutcome m_lastRun;
  bool m_bRecalcResistances = true;
  SimulationCache simulationCache_;  // what the last run left for the next

  // ==== Schema and upgrade (model_file/upgrade.cpp) ==============================================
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
  // Read them through GridPrinterName() and SavedPrinterName(): a model without the item records
  // it when a printer is first needed (below).
  std::string m_strGridPrinterName;
  std::string m_strSavedPrinterName;
  // A model without the item "OGDefaultPrinter" records the system's default printer in it (the
  // upgrade's step). Asking the print system takes long (its library is loaded and its server
  // asked), so the open road only notes that the item is missing, and the system is asked the
  // first time the printer or the item is needed: these two, GetMiscString and SetMiscString of
  // the item (the page setup), and before a save, so that a saved file holds the item as the
  // open would have stored it. Recording it does not mark the model modified.
  std::string& GridPrinterName();
  const std::string& SavedPrinterName();

 protected:
  void OnMiscItemUse(std::string_view name) override;

 private:
  void UpgradeBranchTable();
  void UpgradeTemplateTable();
  void UpgradeJunctionTable();
  void UpgradeFanCurveTable();
  void UpgradeFanAndResultTables();
  void AddVelocityColourRanges();
  void LoadGridPrinter();
  // Records the pending printer item (above); nothing when none is pending.
  void RecordGridPrinter();
  void UpgradeFireTables();
  bool gridPrinterPending_ = false;

  // ==== New and open (model_file/new_model.cpp, open_model.cpp, open_passes.cpp) ==============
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
  // How a new model's tables are made: each with every current column at once (the program's
  // road), or in the form first defined and then given the later columns by the upgrade, one
  // column at a time, as an older file is. Both make the same model; the second is kept so that
  // tests can show it (tests/document/new_model_tables_test.cpp).
  enum class NewTables { kCurrent, kFirstThenUpgraded };
  bool NewModelForImport(int units, NewTables tables = NewTables::kCurrent);
  // The importers' hooks (model_importers.h): the registered importer's answer, or false after
  // IDS_IMPORTER_NOT_AVAILABLE when none is registered.
  bool ImportTextFile(const std::filesystem::path& path, bool siteVariant);
  bool ImportDXF(const std::filesystem::path& path, bool newModel) override;

 private:
  bool imported_ = false;
  bool CreateNewModel(int units, NewTables tables = NewTables::kCurrent);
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
  // Whether the recount would store nothing (junction_count_check.h); false when the tables
  // cannot be read in SQL.
  bool RecountWouldStoreNothing();
  // Drops the database and the working copy with its folder.
  void DiscardWorkingCopy();
};

}  // namespace galv
