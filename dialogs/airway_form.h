#pragma once
// What the branch data dialog and the template data dialog have in common, without a window:
// the notes, the group, the branch code, symbol and type combos, the profile with its geometry
// (computed while the user types the dimensions, profile_geometry.h), area, perimeter and
// parallel factor, auto area, auto rib height and auto length, the K factor and R per L buttons,
// the cross-section picture with its conflict text, and OK's reading of the geometry. The two
// dialogs' own parts (the layout by type, the shock loss, the junctions, the template buttons,
// the apply boxes) are their forms' (branch_data_form.h, template_data_form.h).
//
// Data is the dialog's plain data (CBranchDataDlgData, CTemplateDataDlgData): the form works on
// a copy of it, which the caller takes back after OK.
//
// Cases: tests/dialogs/branch_data_form_test.cpp, template_data_form_test.cpp.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/airway_dialog_ids.h"
#include "dialogs/dialog_form.h"
#include "dialogs/profile_picture.h"

namespace galv {

class IAirwayDialogDocument;

// A control's balloon tip: the string id of its text and the control.
struct ControlTip {
  unsigned textId;
  unsigned controlId;
};

// What the layout by type does for one type: the caption and unit label of its value and of its
// second value (kKeepText: left as they are; kEmptyText: emptied; else a string id), and the
// controls shown and hidden.
inline constexpr unsigned kKeepText = 0;
inline constexpr unsigned kEmptyText = 1;
struct TypeLayout {
  unsigned caption;
  unsigned unitMetric;
  unsigned unitImperial;
  unsigned secondCaption;
  unsigned secondUnitMetric;
  unsigned secondUnitImperial;
  std::vector<unsigned> shown;
  std::vector<unsigned> hidden;
};
// A dialog's layouts by type hold types 0 to 4 and one for every other type.
inline int TypeLayoutRow(int type) { return type < 0 ? 5 : std::min(type, 5); }

template <class Data>
class CAirwayForm : public CDialogForm {
 public:
  explicit CAirwayForm(const Data& data);

  const Data& GetData() const { return m_; }
  Data& GetData() { return m_; }
  IAirwayDialogDocument* Document() const { return m_.document; }

  void Initialise() override;

  // The picture of the profile in the item rectangle, as it stands after the last change.
  ProfilePicture Picture(const PictureRect& item) const;

  // ---- geometry (the operations the dialogs are known by) -----------------------------------
  ProfileMembers Profile() const;
  bool IsProfileValid() const;
  // Computes area and perimeter of the profile and applies them; 1 when it ran through, 0 when
  // the dimensions are incomplete.
  int CalcAreaAndPerimeter();
  // Searches the rib height for the arch factor into the rib height member; 0 without change
  // when width or height is not positive or no rib height reaches the factor.
  int CalcRibHeightFromArchFactor();

  // The balloon tips of the dialog's controls.
  virtual const std::vector<ControlTip>& Tips() const = 0;
  // The tips of the controls both dialogs have, followed by own.
  static std::vector<ControlTip> WithSharedTips(std::vector<ControlTip> own);

 protected:
  // ---- the dialog's own parts ---------------------------------------------------------------
  virtual void LayoutByType() = 0;
  // The value edits of the type shown so far go into their members (type change).
  virtual void StoreShownTypeValues(int type) = 0;
  // After the area was replaced: by a computation, or by typing or switching auto area.
  virtual void AfterAreaChanged(bool byComputation) {}
  // After the edits of the profile were laid out (initial: at initialisation).
  virtual void AfterProfileLayout(bool initial) {}
  // After another note was selected.
  virtual void AfterNoteSelected() {}
  // The length edit shows this while auto length is on.
  virtual std::string AutoLengthText();
  // The dialog's own buttons and check boxes; true when handled.
  virtual bool OnOwnClick(unsigned id) { return false; }
  // The unit labels the dialog has besides those of the profile.
  virtual void SetOwnUnitLabels() {}
  // The range checks of the members both dialogs have, in the dialogs' order up to the
  // description (arch factor, area, height, width, rib height, diameter, invert height,
  // description).
  void CheckGeometryRanges();
  // The same for K factor, length, parallel factor, perimeter, resistance and R per L, each
  // called in its place among the dialog's own.
  void CheckKFactorRange();
  void CheckLengthRange();
  void CheckParallelFactorRange();
  void CheckPressureDropRange();
  void CheckPerimeterRange();
  void CheckQuantityRange();
  void CheckResistanceRange();
  void CheckRPerLRange();
  void CheckEquivalentLengthRange();
  // The exchange of the combos, notes and checks both dialogs share, in their order.
  void ExchangeGroupCombos();
  void ExchangeListSelections();
  void ExchangeNoteText();
  void ExchangeAutoChecks();
  void ExchangeAreaTexts();
  void ExchangeFireValues();

  // ---- handlers -----------------------------------------------------------------------------
  void OnTextChanged(unsigned id) override;
  void OnClicked(unsigned id) override;
  void OnSelectionChanged(unsigned id) override;

  void OnSelchangeBranchType();
  void OnSelchangeProfile();
  void OnSelchangeNote();
  void OnChangeNote();
  void OnSelchangeGroup(unsigned id);
  void OnChangeWidthOrDiameter();
  void OnChangeHeight();
  void OnChangeRibHeight();
  void OnChangeArchFactor();
  void OnChangeArea();
  void OnChangePerimeter();
  void OnChangeFactor();
  void OnChangeTypeValue();
  void OnAutoArea();
  void OnAutoRibHeight();
  void OnAutoLength();
  void OnSelectLibraryValue(bool rPerL);

  // ---- helpers ------------------------------------------------------------------------------
  bool Metric() const { return m_.units == 1; }
  // A string of the resource module: the metric one, or the imperial one.
  std::string UnitText(unsigned metricId, unsigned imperialId) const;
  // Sets the captions and unit labels of a type's values and shows and hides its controls.
  void ApplyTypeLayout(const TypeLayout& layout);
  // The number an edit shows (its leading number; 0 when it has none).
  double EditValue(unsigned id) const;
  void SetNumber(unsigned id, double value, int decimals);
  // A fixed text of the dialog's own in a number edit (OK reads it as the user's).
  void SetFixedText(unsigned id, const std::string& text);
  // OK's reading of a number edit: the member while the edit shows the text SetNumber wrote
  // from it, else the edit's number.
  double ReadNumber(unsigned id, double member) const;
  // The exchange of a decimal member that the layout shows with fewer decimals: while the edit
  // shows the text SetNumber wrote, the member keeps its value.
  void ExchangeShownDouble(unsigned id, double& member);
  // Shows the area and perimeter members with two decimals.
  void ShowAreaAndPerimeter();
  // The shown edits of the profile and their captions and units (Algorithm of the layout by
  // profile); initial: at initialisation.
  void LayoutByProfile(bool initial);
  // A handler's computation: hides the conflict text when it ran through.
  void Compute();
  // Runs the picture's computation and checks, then asks for a repaint.
  void RequestRepaint();
  // OK's common steps after a successful exchange: the notes and the geometry read again, the
  // arch factor within 70 to 99.9, the parallel factor.
  void ReadBackOnOK();
  // Stores the notes array into the note members.
  void StoreNotes();
  // The selected group's number text (the group the document stores).
  const std::string& SelectedGroupNumberText() const { return selectedGroupNumberText_; }

  Data m_;
  bool busy_ = false;
  double keptManualLength_ = 0.0;
  double previousArea_ = 0.0;
  double previousPerimeter_ = 0.0;
  double keptArchFactor_ = 93.0;
  double keptRibHeight_ = 0.0;
  int noteIndex_ = 0;
  std::vector<std::string> notes_;
  std::string currentNoteText_;
  int groupNameIndex_ = 0;
  int groupNumberIndex_ = 0;
  std::string selectedGroupNumberText_;
  // What the picture's computation answered when the profile was last drawn.
  bool pictureComputed_ = false;
  // The texts SetNumber wrote, by control.
  std::map<unsigned, std::string> writtenNumbers_;

 private:
  // A guard for the handlers whose re-layout causes further notifications.
  class Busy;
};

}  // namespace galv
