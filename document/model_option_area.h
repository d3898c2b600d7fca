#pragma once
// The model-wide options of the model document, each through a small dialog of its own: the
// automatic lengths and the area entry of the branches, the parameter the schematic shows, the
// model's comments and the shock-loss calculator of the branch data dialog. Reached as
// doc.ModelOptions() (model_document.h). The dialogs' ids and data:
// document/command_dialog_data.h, document/model_dialog_data.h.
//
// Defined in areas/model_option_area.cpp.
// Tests: tests/document/dialog_commands_test.cpp, tests/ui/record_dialogs_test.cpp.

namespace galv {

class ModelDocument;

class ModelOptionArea {
 public:
  explicit ModelOptionArea(ModelDocument& doc) : doc_(doc) {}
  ModelOptionArea(const ModelOptionArea&) = delete;
  ModelOptionArea& operator=(const ModelOptionArea&) = delete;

  // Command 33000 "Auto Length...": the setting "EnableAutoLength" for new branches and, by the
  // dialog's apply choice, [Auto Length] switched off or on for every branch (CHANGE_AUTO_LENGTHS
  // when any changed; switched on, the lengths follow from the junctions at once).
  void OnAutoLength();
  // Command 33009: the setting "EnableAreaEntry" and, by the apply choice, [Area Entry] of every
  // branch, without a change record: the views are not told. The two settings and the one
  // below are stored with their default 1 when the model lacks them as their dialog opens.
  void OnAreaEntry();
  // Command 32903 "Show Parameter...": shows the setting "ShowParameter"; stores nothing.
  void OnShowParameter();
  // Command 32897 "Comments...": edits the model's comments (undo action IDS_UNDO_COMMENTS,
  // CHANGE_COMMENTS). Comments confirmed that the model cannot write are said not stored
  // (IDS_COMMENTS_NOT_STORED) and shown again in the dialog, to be confirmed once it can be, or
  // cancelled (platform/dao/confirmed_entries.h); comments that cannot be read open no dialog
  // (IDS_COMMENTS_NOT_READ). True when the comments changed.
  bool OnComments();
  // The shock-loss calculator of the branch data dialog: the factor in its dialog; after OK
  // *factor := the factor entered and *shockResistance := density x factor / (2 x area²), times
  // 1659.68 in an imperial model, or 0 for an area that is not above 0. False after Cancel
  // (nothing changed). The first argument is not used.
  bool ShowCalcShockLoss(int unused, double area, double* factor, double* shockResistance);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
