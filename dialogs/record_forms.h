#pragma once
// The small record dialogs without their windows: the fixed quantity of a branch (its delete
// button asks message 818 first and ends the dialog with 1010), the contaminant of a branch
// (an emission rate and the concentration it gives in the branch's air kept consistent), a
// comments text, the three option dialogs (what to do with the existing branches, and the
// model-wide setting), the shock-loss factor and the title of a new template.
//
// Cases: tests/dialogs/small_forms_test.cpp.
#include <functional>
#include <string>

#include "dialogs/dialog_form.h"
#include "modeldb/contaminant_dialog_data.h"
#include "document/command_dialog_data.h"          // the dialogs of the document's commands
#include "document/template_choice_dialog_data.h"  // IDD_TEMPLATE_TITLE
#include "modeldb/fixed_q_dialog_data.h"           // IDD_FIXED_QUANTITY

namespace galv {

namespace record_ids {
// The fixed quantity.
inline constexpr unsigned kIrOption = 1009;
inline constexpr unsigned kBoosterPressure = 1023;
inline constexpr unsigned kRegulatorResistance = 1021;
inline constexpr unsigned kTotalResistance = 1022;
inline constexpr unsigned kFrom = 1004;
inline constexpr unsigned kTo = 1005;
inline constexpr unsigned kFixedQDescription = 1013;
inline constexpr unsigned kFixedQuantity = 1008;
inline constexpr unsigned kBranchResistance = 1060;
inline constexpr unsigned kOrificeArea = 1061;
inline constexpr unsigned kOperatingCost = 1020;
inline constexpr unsigned kDelete = 1010;
// The contaminant.
inline constexpr unsigned kDescription = 1132;
inline constexpr unsigned kBranchId = 999;
inline constexpr unsigned kQuantity = 1184;
inline constexpr unsigned kSurfaceState = 1201;
inline constexpr unsigned kGasConcentration = 1205;
inline constexpr unsigned kGasFlowResult = 1204;
inline constexpr unsigned kEmissionConcentration = 1203;
inline constexpr unsigned kThreshold = 1277;
inline constexpr unsigned kEmissionRate = 1202;
// The comments, the options, the shock loss, the title.
inline constexpr unsigned kComments = 1057;
inline constexpr unsigned kAction = 1224;  // first of three radio buttons
inline constexpr unsigned kEnable = 1222;  // first of two radio buttons
inline constexpr unsigned kShockLossFactor = 1579;
inline constexpr unsigned kShockLossHelp = 1583;
inline constexpr unsigned kTitle = 355;
}  // namespace record_ids

class CFixedQForm : public CDataForm<FixedQDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;
};

class CContaminantForm : public CDataForm<ContaminantDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
  bool OnOK() override;

  // The concentration an emission rate gives in the branch's air, and the rate back from a
  // concentration, each rounded as the dialog stores it.
  static double ConcentrationOf(double rate, double quantity);
  static double RateOf(double concentration, double quantity);

 protected:
  void DoDataExchange() override;
  void OnKillFocus(unsigned id) override;

 private:
  void OnChangeEmissionRate();
  void OnChangeConcentration();
};

class CCommentsForm : public CDataForm<std::string> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override { ExchangeText(record_ids::kComments, m_); }
};

// The option dialogs: action 0 leave the branches, 1 switch the option off on every branch, 2
// on; enable the model-wide setting (0 off, 1 on).
struct OptionChoice {
  int action = 0;
  int enable = 1;
};

class COptionForm : public CDataForm<OptionChoice> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override;
};

// The shock-loss factor of a branch, 0 to 20; its help button opens the table of factors.
class CShockLossForm : public CDataForm<double> {
 public:
  using CDataForm::CDataForm;
  // The factor's edit has the focus, its text selected.
  void Initialise() override;
  void SetTableOpener(std::function<void()> open) { openTable_ = std::move(open); }

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;

 private:
  std::function<void()> openTable_;
};

// The title of a new template (any length).
class CTemplateTitleForm : public CDataForm<std::string> {
 public:
  using CDataForm::CDataForm;

 protected:
  void DoDataExchange() override { ExchangeText(record_ids::kTitle, m_); }
};

}  // namespace galv
