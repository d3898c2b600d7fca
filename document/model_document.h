#pragma once
// The model document's narrow face: the areas of its operations, each an object of its own that
// the document owns for its whole life. A caller reaches an area through its accessor
//     doc.Templates().NewTemplate(branchId);
// and includes the area's header (document/template_area.h ...), not the whole document.
// CGalvwinDoc (galvwin_doc.h) derives from this class and keeps the document's life (new, open,
// save, close), the database with its recordsets, the change set and the update protocol.
//
// Besides the areas, this face is what every view asks of the document: the tables' recordsets
// (Tables()), the change batches and undo recording of the document's change set, undo and redo,
// the model's named settings and its small questions (units, air density, the active group, the
// results' standing). A view, dialog or importer that needs no more holds a ModelDocument& and
// includes this header with the area headers it uses, not galvwin_doc.h.
//
//   Branches()       branch_area.h        branch questions, edits and lengths
//   Templates()      template_area.h      the branch template table's operations
//   Labels()         label_area.h         the schematic's labels
//   Groups()         group_area.h         the groups and the active group
//   ChoiceLists()    choice_list_area.h   branch codes and the grids' choice lists
//   ModelInfo()      model_info_area.h    the model information
//   Junctions()      junction_area.h      junction questions, setters and edits
//   NetworkEdits()   network_edit_area.h  the schematic's edits of several steps
//   Contaminants()   contaminant_area.h   the contaminant sources of branches
//   FanCurves()      fan_curve_area.h     the fans' curves and their point tables
//   Fans()           fan_area.h           fans, fixed quantities and the branches' flag bits
//   Fire()           fire_area.h          the fire tables, sources, run and results
//   Tables()         model_tables.h       every table's recordset
//   ViewSettings()   view_settings_area.h the table views' column layouts and page setups
//   Libraries()      library_area.h       the value libraries and the colour ranges
//   ModelOptions()   model_option_area.h  the model-wide options and the comments
//   TransitTimes()   transit_time_area.h  the transit-time sequences and their dialog
//   UnitConversion() unit_conversion_area.h the conversion into the other unit system
//   ResultFormat()   result_format_area.h the result values written beside the branches
//
// Tests: tests/document/ (one file per area, e.g. template_operations_test.cpp).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "document/change_set.h"
#include "document/undo_element.h"
#include "platform/dao/default_stores.h"
#include "platform/docview/document.h"

namespace galv {

class BranchArea;
class CGalvwinDoc;
class ChoiceListArea;
class ContaminantArea;
class FanArea;
class FanCurveArea;
class FireArea;
class GroupArea;
class JunctionArea;
class CKTRUndoRedo;
class LabelArea;
class LibraryArea;
class ModelInfoArea;
class ModelOptionArea;
class ModelTables;
class NetworkEditArea;
class RecordsetStore;
class ResultFormatArea;
class TemplateArea;
class TransitTimeArea;
class UnitConversionArea;
class ViewSettingsArea;

class ModelDocument : public CDocumentBase {
 public:
  ~ModelDocument() override;

  BranchArea& Branches() { return *branches_; }
  ChoiceListArea& ChoiceLists() { return *choiceLists_; }
  ContaminantArea& Contaminants() { return *contaminants_; }
  FanCurveArea& FanCurves() { return *fanCurves_; }
  FanArea& Fans() { return *fans_; }
  FireArea& Fire() { return *fire_; }
  GroupArea& Groups() { return *groups_; }
  JunctionArea& Junctions() { return *junctions_; }
  LabelArea& Labels() { return *labels_; }
  LibraryArea& Libraries() { return *libraries_; }
  ModelInfoArea& ModelInfo() { return *modelInfo_; }
  ModelOptionArea& ModelOptions() { return *modelOptions_; }
  NetworkEditArea& NetworkEdits() { return *networkEdits_; }
  ResultFormatArea& ResultFormat() { return *resultFormat_; }
  ModelTables& Tables() { return *tables_; }
  TemplateArea& Templates() { return *templates_; }
  TransitTimeArea& TransitTimes() { return *transitTimes_; }
  UnitConversionArea& UnitConversion() { return *unitConversion_; }
  ViewSettingsArea& ViewSettings() { return *viewSettings_; }

  // ---- Change batches and undo recording (change_set.h) --------------------------------------
  // Every change of the model is made inside a change batch and, when undoable, an undo
  // recording of the document's change set: best through the scope guards
  //     CUpdateBatch batch(doc, sender, sender, IDS_UNDO_CHANGE_BRANCH);   // update_batch.h
  //     CUndoRecording undo(doc, IDS_UNDO_CHANGE_BRANCH);                  // undo_recording.h
  //     auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, branch, -1);
  //     ... the recordset's logged operation fills element's names, old and new values ...
  //     doc.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  //     doc.AddUndoElement(std::move(element));
  // The members below forward there in one line.
  virtual ChangeSet& GetChangeSet() = 0;
  // Records a change from outside the document's own operations (ChangeSet::AddChange): null
  // without an open batch.
  CKTRAction* AddChange(int kind, int id1, int id2, int level, bool refreshAll) {
    return GetChangeSet().AddChange(kind, id1, id2, level, refreshAll);
  }
  // The document's own operations record with the status bits of the kind (StatusBitsOfChange),
  // or with explicit bits. Null without an open batch.
  CKTRAction* RecordChange(int kind, int id1, int id2) {
    return GetChangeSet().Record(kind, id1, id2, StatusBitsOfChange(kind));
  }
  CKTRAction* RecordChange(int kind, int id1, int id2, std::uint8_t statusBits) {
    return GetChangeSet().Record(kind, id1, id2, statusBits);
  }
  // Opens an undo level (at depth 0 a new action named by actionId; BeginUndoEx also stores id1
  // and id2 in it); answers the new depth.
  int BeginUndo(unsigned actionId) { return GetChangeSet().BeginUndo(actionId, 0, 0); }
  int BeginUndoEx(unsigned actionId, int id1, int id2) {
    return GetChangeSet().BeginUndo(actionId, id1, id2);
  }
  // Closes an undo level; at depth 0 keeps the action on the undo stack. Answers the depth left.
  int EndUndo() { return GetChangeSet().EndUndo(); }
  // Adds an element to the action being recorded; null (the element discarded) without one.
  CKTRElement* AddUndoElement(std::unique_ptr<CKTRElement> element) {
    return GetChangeSet().AddUndoElement(std::move(element));
  }
  // Asks the views to select the branch from `from` to `to` (HINT_SELECT_BRANCH with a
  // temporary element); no batch.
  void SelectBranchInViews(int from, int to);

  // ---- Undo and redo (undo/undo_redo.cpp) -------------------------------------------------------
  // The two stacks (undo_action.h) of the actions the change set recorded.
  virtual CKTRUndoRedo* GetUndoRedo() = 0;
  // Edit Undo and Edit Redo: pop the newest action, replay it, and move it to the other stack.
  // False when the stack was empty.
  virtual bool UndoLast() = 0;
  virtual bool RedoLast() = 0;
  // Whether an undo or a redo is being replayed (change_records.h, HINT_REPLAY_END).
  bool IsReplaying();

  // ---- Settings (model_document_settings.cpp) ---------------------------------------------------
  // Named settings of the model ([MiscData]), typed. Integers are stored as "%d", doubles as
  // "%f" (six decimals), strings as they are. A Set that changes the stored text (or adds the
  // item, with addIfMissing) marks the document modified and answers true; it opens no batch,
  // is not undoable and is not announced to the views. A Get with a default (addDefault: the
  // caller's current value) adds a missing item with it without marking the document modified
  // (while the stores of defaults wait, later: StoreDefaultLater).
  // An empty name answers false everywhere. A database failure is shown and answers false.
  //
  // The views keep their settings here (and their column layouts and page setups in
  // ViewSettingsArea), under one rule: a setting the model cannot store is not applied. A command
  // of a view that could not store what it changed (a full disk, a working copy that may not be
  // written) leaves the view as the model holds it, its settings put back as they were, and says
  // once that the command was not done, naming it and the view (windowkit/view_command.h); once
  // the model can be written, the same command stores and applies it.
  bool SetMiscString(std::string_view name, std::string_view value, bool addIfMissing);
  bool SetMiscInt(std::string_view name, int value, bool addIfMissing);
  bool SetMiscLong(std::string_view name, std::int32_t value, bool addIfMissing);
  bool SetMiscDouble(std::string_view name, double value, bool addIfMissing);
  bool GetMiscString(std::string_view name, std::string& value, const std::string* defaultValue);
  bool GetMiscInt(std::string_view name, int& value, bool addDefault);
  bool GetMiscLong(std::string_view name, std::int32_t& value, bool addDefault);
  bool GetMiscDouble(std::string_view name, double& value, bool addDefault);
  // A default the model lacks, read while the stores of defaults wait (a print or a preview is
  // under way, platform/dao/default_stores.h): its store is kept, once for each key, and runs
  // when that work is done. store adds the default where it is still missing and answers whether
  // it stored (a fault it met is reported). Read at any other time, a Get with a default stores it
  // at once.
  void StoreDefaultLater(const std::string& key, std::function<bool()> store) {
    waitingDefaults_.Keep(key, std::move(store));
  }

  // ---- The model's small questions (model_document.cpp) ----------------------------------------
  // Each answers from its table; a table that cannot be opened answers the default said.
  // 1 metric, 0 imperial (0).
  int GetUnits();
  // The model's average air density (the imperial standard density).
  double GetAvgAirDensity();
  // The junction the pressures are referred to (CModelInfoSet::kDefaultReferenceJunction).
  std::int32_t GetReferenceJunction();
  // Nonzero when the model changed since the last simulation run (0).
  int IsModifiedSinceSimulation();
  // Whether the model answers a read now: not while a write of its working copy failed and the
  // fault holds (a working copy made read-only cannot take the rollback back).
  virtual bool AnswersReads() = 0;
  // The active group: the group marked [IsDefault]; -1 when none is.
  std::int32_t GetActiveGroupID();

  // ---- The simulation's commands (galvwin_doc_simulation.cpp,
  //      galvwin_doc_contaminant_mixing.cpp) ------------------------------------------------------
  // Execute Simulation and the contaminant concentrations, as the document runs them
  // (galvwin_doc.h says what each shows and stores).
  virtual void OnExecuteSimulation() = 0;
  virtual int CalculateContaminants() = 0;
  // A DXF drawing read into this model (File Import DXF; galvwin_doc.h).
  virtual bool ImportDXF(const std::filesystem::path& path, bool newModel) = 0;

 protected:
  // The areas work through the document (its recordsets, batches and undo recording); they are
  // made here and used only once the document is whole. Most see only this face; the five that
  // make tables, reach the database itself or start a run (fan curves, fire, transit times, unit
  // conversion, view settings) see the whole document. The tables' getters hand out the objects
  // of the document's recordset store.
  ModelDocument(CGalvwinDoc& doc, RecordsetStore& recordsets);
  // Called before a setting is read or written by name: an item the document keeps pending is
  // brought up to date first (galvwin_doc.h, the grid printer).
  virtual void OnMiscItemUse(std::string_view /*name*/) {}

 private:
  bool GetMiscText(std::string_view name, std::string& text, const std::string* defaultText);
  // A number through its text: the default is the caller's value formatted.
  template <class T, class Format, class Parse>
  bool GetMiscNumber(std::string_view name, T& value, bool addDefault, Format format, Parse parse);

  WaitingDefaultStores waitingDefaults_;
  std::unique_ptr<BranchArea> branches_;
  std::unique_ptr<ChoiceListArea> choiceLists_;
  std::unique_ptr<ContaminantArea> contaminants_;
  std::unique_ptr<FanCurveArea> fanCurves_;
  std::unique_ptr<FanArea> fans_;
  std::unique_ptr<FireArea> fire_;
  std::unique_ptr<GroupArea> groups_;
  std::unique_ptr<JunctionArea> junctions_;
  std::unique_ptr<LabelArea> labels_;
  std::unique_ptr<LibraryArea> libraries_;
  std::unique_ptr<ModelInfoArea> modelInfo_;
  std::unique_ptr<ModelOptionArea> modelOptions_;
  std::unique_ptr<NetworkEditArea> networkEdits_;
  std::unique_ptr<ResultFormatArea> resultFormat_;
  std::unique_ptr<ModelTables> tables_;
  std::unique_ptr<TemplateArea> templates_;
  std::unique_ptr<TransitTimeArea> transitTimes_;
  std::unique_ptr<UnitConversionArea> unitConversion_;
  std::unique_ptr<ViewSettingsArea> viewSettings_;
};

}  // namespace galv
