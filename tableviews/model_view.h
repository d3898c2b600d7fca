#pragma once
// The model-information form: the first view of every model. It shows the settings of the
// model's [ModelInfo] row (title, average air density and fan efficiency, cost of power,
// reference junction, unit system, comments), the model's size and the state of the last
// simulation run, and stores the user's edits as one undoable change (action
// IDS_UNDO_MODEL_INFO) whenever the focus moves between its fields and before a command: its
// frame asks StoreBeforeCommand before every command, and the form's own Comments button stores
// it the same way, each store a change of its own before the command's. Execute Simulation
// stores it again inside the run's batch (nothing new once its frame has stored it). Undo and
// Redo are such commands too: their items follow the undo stack alone, and pressed while a value
// is being typed they find it stored as a step of its own, so that Undo takes that step back.
// Choosing another unit system converts the whole model. It prints a report of its own
// (model_report.h) with the page setup of the view name "ModelView".
//
// The form keeps its rules here, without a window: the controls' states are a CDialogForm's
// (dialogs/dialog_form.h), which the form window (tableviews/ui/model_view_window.h) shows
// and reports to. A store takes every field through the exchange first: a value out of its
// range is refused with the exchange's message, the focus goes back to its field and nothing is
// stored. After a refusal, focus changes store nothing until the focus is back on the value
// refused (the message box and the way back to the field would otherwise store, and refuse,
// again and again); from there, each move to another field checks it again, and refuses it
// again while it stays as it was refused; a command stores, and checks, at once.
//
// A store the model cannot write (a full disk, a working copy that may not be written) says
// once, naming the values, that they were not stored; what was typed stays in its fields, the
// model counts as modified until it is stored (a save meanwhile writes the rest and leaves it
// modified), and the command goes on with the model as stored, telling its own failure after the
// notice. Focus changes store nothing more until the user types again; the next command stores
// again, asking first about a value whose field was stored since by another window.
//
// Cases: tests/tableviews/model_view_test.cpp, tests/ui/model_view_window_test.cpp.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "dialogs/dialog_form.h"
#include "document/model_view_base.h"
#include "modeldb/model_info_fields.h"
#include "gridkit/grid_model.h"
#include "tableviews/model_report.h"

namespace galv {

class CGalvwinDoc;
class ModelDocument;

class CModelView : public CModelViewBase, public CDialogForm {
 public:
  static constexpr const char* kViewName = "ModelView";
  static constexpr int kTitleLength = 50;

  // Attaches the form to the model document.
  explicit CModelView(CGalvwinDoc& doc);
  ~CModelView() override;

  // The model the form shows, by its face (model_document.h).
  ModelDocument& GetDoc() const { return model_; }

  // The first update: a model an importer just built is given no path and the untitled title,
  // so that it is saved under a new name; then the fields are filled.
  void OnInitialUpdate();

  // ==== Commands ==============================================================================
  // Runs a command of the form; false when the form has none of that id (the command goes on
  // to the document).
  bool OnCommand(unsigned id);
  // Sets a command's state; false when the form leaves it to others.
  bool OnUpdateCommand(unsigned id, CommandState& state);

  // Stores the form as one undoable change of the model. False when a value was refused
  // (nothing stored); a store asked while one runs is skipped (true).
  bool StoreForm();
  // The unit selection changed: stores the form, and a new unit system converts the model once.
  void OnUnitsChanged();
  // Comments: the form is stored first, then the comments dialog runs; a refused value stops
  // the command.
  void OnEditComments();
  // Execute Simulation: the form stored and the run in one change batch (a run that cannot be
  // written rolls back a store made in it, and what was typed shows again); a refused value
  // stops the command.
  void OnExecuteSimulation();
  // Stores the form before a command: false when a refused value stops it. A store the model
  // could not write lets the command go on (true).
  bool StoreBeforeCommand();
  // Whether a value is being typed: a field the user edits shows another text than the one it
  // showed the model's value with.
  bool IsTypingValue() const;
  // Whether the last store stopped at a value the form refused (not at the database's error).
  bool RefusedValue() const { return refused_ != 0; }
  // Whether what was typed is kept in the form after a store the model could not write, until
  // a store writes it or the user types again.
  bool IsUnwritten() const { return unwritten_; }
  // What was typed and kept in the form after a store the model could not write, until a store
  // writes it or the user takes it back (No to the question of a value stored there since): the
  // model counts as modified meanwhile, whatever a save wrote, so that Close and Exit ask before
  // it goes.
  bool HoldsUnstoredEdits() const override { return unstored_; }
  void OnReverseNegativeBranches();
  void OnPageSetup();
  void OnEditUndo();
  void OnEditRedo();

  // The caption of the form's frame: the document's title and the form's string.
  std::string GetCaption() const;
  bool IsBusy() const { return busy_; }
  // Called whenever a document update or a command changed what the form shows (the window
  // shows it then).
  void SetShowHandler(std::function<void()> handler) { onShow_ = std::move(handler); }
  // Runs a command of the frame's menus for a button of the form that stands for it (the
  // Comments... button for Model > Comments), as the user would choose it; without a handler
  // the form runs the command itself.
  void SetButtonCommandHandler(std::function<void(unsigned)> handler) {
    runCommand_ = std::move(handler);
  }

  // ==== Printing ==============================================================================
  // Reads the print settings of "ModelView" into the print fields; false when there are none.
  bool ApplyPrintSettings();
  // The report's contents: the fields as shown, the comment box's lines, every execution error.
  // A database fault reading the errors raises its error.
  ModelReportData GetReportData();

  // Print fields (inches, points).
  double m_dLeftMargin = 1.0;
  double m_dRightMargin = 1.0;
  double m_dTopMargin = 1.0;
  double m_dBottomMargin = 1.0;
  int m_nLandscape = 0;
  int m_nPrintFontSize = 10;

 protected:
  void DoDataExchange() override;
  void OnSelectionChanged(unsigned id) override;
  void OnSetFocus(unsigned id) override;
  void OnTextChanged(unsigned id) override;
  void OnKillFocus(unsigned id) override;
  void OnClicked(unsigned id) override;

  // Every update shows the model's information again.
  void OnChanges(const CKTRMultiAction& batch) override { Refill(); }
  void OnRedraw() override { Refill(); }
  void OnDatabaseClosing() override { databaseClosed_ = true; }
  void OnDatabaseReopened() override;
  void OnOtherHint(long hint, CObject* hintObject) override { Refill(); }

 private:
  // Shows the caption, and the fields filled from the document with the density's unit (a model
  // that answers no read leaves the fields as they are).
  void Refill();
  // Takes the controls into the fields; a refusal marks the field the focus is sent back to.
  bool TakeControls();
  // The texts of the fields the user typed into that differ from the model's, by control.
  using TypedTexts = std::map<unsigned, std::string>;
  // ChangeModelInfo of the fields in a batch of the form; false when the database refused. The
  // fields show what was typed (typing) again before the refusal's message shows.
  bool StoreFields(const TypedTexts& typing);
  TypedTexts Typing() const;
  // The words that lead the message of a store of typed that the model could not write: the
  // values not stored, by the fields' names.
  std::string NotStoredWords(const ModelInfoFields& typed) const;
  // A store the database refused was rolled back, and the update of the rollback showed the
  // model's values: the fields the user edits show what was typed again (typing, as typed).
  void KeepTyped(const ModelInfoFields& typed, const TypedTexts& typing);
  // The fields the user edits show the model's values: their texts are kept as the stored ones.
  void RememberStoredTexts();
  // A value kept in the form (HoldsUnstoredEdits) whose field the model holds another value in
  // than when it was typed (stored since by another window, a dialog), or held another one at
  // some time since (storedSince_), is kept only when the user says so
  // (IDS_TYPED_VALUE_STORED_SINCE); No takes it back. Whether a field was taken back.
  bool KeepOnlyWantedTyping(const TypedTexts& typing);

  CGalvwinDoc& doc_;  // its life: the imported-model mark, the path and the title
  ModelDocument& model_;
  ModelInfoFields m_;
  // The fields as last read from the model, and the texts the fields the user edits showed them
  // with, by control.
  ModelInfoFields read_;
  std::map<unsigned, std::string> storedTexts_;
  bool busy_ = false;
  bool databaseClosed_ = false;
  unsigned refused_ = 0;         // the field last refused, until the user types again
  bool refusedFocused_ = false;  // the focus has come back to it since
  // The last store could not be written: until the user types again, the focus moving by itself
  // (the message box, the way back to the field) stores nothing; a command stores again.
  bool unwritten_ = false;
  // What was typed is in the form and not in the model (HoldsUnstoredEdits), and the model's
  // fields as the form showed them when it was typed.
  bool unstored_ = false;
  ModelInfoFields typedOver_;
  // The fields kept so that the model was seen to hold another value in since (a value edited
  // there and then back is still a newer edit than the one kept).
  std::set<unsigned> storedSince_;
  std::function<void()> onShow_;
  std::function<void(unsigned)> runCommand_;
};

}  // namespace galv
