#pragma once
// What the branch and template dialogs ask of the model document while they run: the editors
// they hand over to (fan or fixed quantity, contaminant, the libraries of K factors and
// resistances per length, the shock-loss calculator, the templates) and the look-ups their
// checks need. The document that opens a dialog puts its own answer to these into the dialog's
// data; a dialog opened without one has no document behind it, and the buttons that need it do
// nothing.
#include <cstdint>
#include <string>

namespace galv {

class CTemplate;
struct CBranchDataDlgData;

class IAirwayDialogDocument {
 public:
  virtual ~IAirwayDialogDocument() = default;

  // The fan or fixed quantity and the contaminant of the branch, each in its own dialog.
  virtual bool EditFanOrFixedQ(std::int32_t branchId) = 0;
  virtual bool EditContaminant(std::int32_t branchId) = 0;
  // Turns the stored branch round (one undoable change); true when it was turned.
  virtual bool ReverseBranch(std::int32_t branchId) = 0;
  // The library of K factors (or resistances per length) in its dialog; the value text of the
  // entry chosen, empty when none was.
  virtual std::string SelectKFactor() = 0;
  virtual std::string SelectRPerL() = 0;
  // The shock-loss calculator over the factor; after OK the factor and the shock resistance of
  // the area. False after Cancel.
  virtual bool ShowCalcShockLoss(std::int32_t branchId, double area, double& factor,
                                 double& shockResistance) = 0;
  // 1 and the distance between two junctions; 0 when there is none.
  virtual int JunctionDistance(int from, int to, double& distance) = 0;
  // Whether a branch joins from and to, in either direction.
  virtual bool BranchJoins(int from, int to) = 0;
  // The template chosen in the template selection dialog, below 1 for none.
  virtual std::int32_t SelectTemplate(int& count) = 0;
  // Copies the values the template applies into the dialog's data; false when it is not found.
  virtual bool GetTemplateFieldValues(CBranchDataDlgData& dialog, std::int32_t templateId) = 0;
  // Adds the record as a template of the group with that number text and opens the template
  // dialog on it.
  virtual int AddTemplateWithDialog(CTemplate& record, const std::string& groupNumberText) = 0;
  // The model's average air density.
  virtual double GetAvgAirDensity() = 0;
};

}  // namespace galv
