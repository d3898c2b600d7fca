#pragma once
// The rules of the transit-time dialogs without their windows:
// - the transit-time dialog: the junction sequence, its comment and the entry-mode switch; the
//   calculate button fills the results grid and the total (or lists the junctions that do not
//   exist); the sequence-list button opens the library of stored sequences on copies, and after
//   its OK takes them over and calls its own Cancel button "Close"; OK needs a valid sequence.
// - the sequence-list dialog: add the current sequence (when valid) with its comment, delete
//   the selected entry (the entry now at its place, or the last one, becomes selected), take
//   the selected entry over as the current sequence (also by a double click); OK needs a valid
//   current sequence.
// - the missing-junctions dialog: shows the numbers.
//
// Cases: tests/dialogs/transit_time_forms_test.cpp.
#include <string>

#include "dialogs/dialog_form.h"
#include "dialogs/transit_time_grid.h"
#include "dialogs/transit_time_ids.h"
#include "network/transit_time_dialog_data.h"

namespace galv {

class CTransitTimeForm : public CDataForm<TransitTimeDialogData> {
 public:
  explicit CTransitTimeForm(const TransitTimeDialogData& data);

  COKARTransTimeResultsGrid& Grid() { return grid_; }
  void Initialise() override;
  bool OnOK() override;

  // The buttons.
  void OnCalculate();
  void OnSequenceLists();

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;

 private:
  COKARTransTimeResultsGrid grid_;
};

class CSequenceListForm : public CDataForm<SequenceListDialogData> {
 public:
  using CDataForm::CDataForm;

  void Initialise() override;
  bool OnOK() override;

  void OnAdd();
  void OnDelete();
  void OnTakeOver();

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;
  void OnDoubleClicked(unsigned id) override;

 private:
  // Whether the current sequence is a valid junction list (else its message was shown and the
  // focus goes to the sequence).
  bool CheckSequence();
};

class CJunctionsNotFoundForm : public CDataForm<JunctionsNotFoundDialogData> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override { ExchangeText(transit_ids::kMissingJunctions, m_.junctions); }
};

}  // namespace galv
