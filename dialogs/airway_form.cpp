// The parts the branch and template dialogs share: initialisation, the profile and its
// geometry, the notes, the group and the handlers of both.
#include "dialogs/airway_form.h"

#include "document/airway_dialog_document.h"
#include "dialogs/dialog_strings.h"
#include "modeldb/branch_data_dlg_data.h"
#include "modeldb/template_dialog_data.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace id = airway_ids;

namespace {

constexpr int kNoteCount = 4;
constexpr int kMaxNoteLength = 255;
constexpr int kMaxDescriptionLength = 50;

// The profile's captions (first to fourth dimension) and unit labels.
constexpr unsigned kCaptions[] = {1934, 1935, 1936, 1937};
constexpr unsigned kUnits[] = {1938, 1939, 1940, 1941};

int IndexOf(const std::vector<std::string>& entries, const std::string& text) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace

template <class Data>
class CAirwayForm<Data>::Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Busy() { flag_ = was_; }
  bool WasBusy() const { return was_; }

 private:
  bool& flag_;
  bool was_;
};

template <class Data>
CAirwayForm<Data>::CAirwayForm(const Data& data) : m_(data) {
  keptArchFactor_ = m_.archFactor > 0.0 ? m_.archFactor : kDefaultArchFactor;
}

template <class Data>
std::string CAirwayForm<Data>::UnitText(unsigned metricId, unsigned imperialId) const {
  return LoadResString(Metric() ? metricId : imperialId);
}

template <class Data>
void CAirwayForm<Data>::ApplyTypeLayout(const TypeLayout& layout) {
  const auto caption = [&](unsigned control, unsigned text) {
    if (text == kKeepText) return;
    SetText(control, text == kEmptyText ? std::string() : LoadResString(text));
  };
  const auto unit = [&](unsigned control, unsigned metric, unsigned imperial) {
    if (metric == kKeepText) return;
    SetText(control, metric == kEmptyText ? std::string() : UnitText(metric, imperial));
  };
  caption(id::kTypeCaption, layout.caption);
  unit(id::kTypeUnit, layout.unitMetric, layout.unitImperial);
  caption(id::kSecondCaption, layout.secondCaption);
  unit(id::kSecondUnit, layout.secondUnitMetric, layout.secondUnitImperial);
  for (unsigned control : layout.shown) Show(control, true);
  for (unsigned control : layout.hidden) Show(control, false);
}

template <class Data>
double CAirwayForm<Data>::EditValue(unsigned control) const {
  return Atof(Text(control));
}

template <class Data>
void CAirwayForm<Data>::SetNumber(unsigned control, double value, int decimals) {
  SetText(control, FormatFixed(value, decimals));
}

template <class Data>
void CAirwayForm<Data>::ShowAreaAndPerimeter() {
  SetNumber(id::kArea, m_.area, 2);
  SetNumber(id::kPerimeter, m_.perimeter, 2);
}

template <class Data>
std::vector<ControlTip> CAirwayForm<Data>::WithSharedTips(std::vector<ControlTip> own) {
  std::vector<ControlTip> tips = {
      {IDS_TIP_GROUP_NAME, id::kGroupName},
      {IDS_TIP_DESCRIPTION, id::kDescription},
      {IDS_TIP_NOTE_SELECTOR, id::kNoteSelector},
      {IDS_TIP_NOTE, id::kNote},
      {IDS_TIP_TYPE, id::kType},
      {IDS_TIP_SELECT_K_FACTOR, id::kSelectKFactor},
      {IDS_TIP_SELECT_R_PER_L, id::kSelectRPerL},
      {IDS_TIP_RESISTANCE, id::kResistance},
      {IDS_TIP_K_FACTOR, id::kKFactor},
      {IDS_TIP_R_PER_L, id::kRPerL},
      {IDS_TIP_PARALLEL_FACTOR, id::kParallelFactor},
      {IDS_TIP_PROFILE, id::kProfile},
      {IDS_TIP_WIDTH, id::kWidth},
      {IDS_TIP_DIAMETER, id::kDiameter},
      {IDS_TIP_RECTANGLE_HEIGHT, id::kRectangleHeight},
      {IDS_TIP_INVERT_HEIGHT, id::kInvertHeight},
      {IDS_TIP_ARCH_HEIGHT, id::kArchHeight},
      {IDS_TIP_RIB_HEIGHT, id::kRibHeight},
      {IDS_TIP_AUTO_RIB_HEIGHT, id::kAutoRibHeight},
      {IDS_TIP_AUTO_AREA, id::kAutoArea},
      {IDS_TIP_ARCH_FACTOR, id::kArchFactor},
      {IDS_TIP_AREA, id::kArea},
      {IDS_TIP_PERIMETER, id::kPerimeter},
      {IDS_TIP_LENGTH, id::kLength},
      {IDS_TIP_AUTO_LENGTH, id::kAutoLength},
      {IDS_TIP_BRANCH_CODE, id::kBranchCode},
      {IDS_TIP_SYMBOL, id::kSymbol},
      {IDS_TIP_OK, 1},
      {IDS_TIP_CANCEL, 2},
  };
  tips.insert(tips.end(), own.begin(), own.end());
  return tips;
}

// ---- initialisation ----------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::Initialise() {
  // 1. The members into the controls.
  Exchange(false);
  // 2. Labels.
  SetText(id::kLabelFrom, LoadResString(IDS_LABEL_FROM));
  SetText(id::kLabelTo, LoadResString(IDS_LABEL_TO));
  SetText(id::kLabelBranchId, LoadResString(IDS_LABEL_BRANCH_ID));
  // 3. - 4. The four notes, the selected one in the note edit.
  std::vector<std::string> noteNames;
  for (int note = 0; note < kNoteCount; ++note)
    noteNames.push_back(LoadResString(IDS_NOTE_1 + note));
  SetItems(id::kNoteSelector, noteNames);
  if (noteIndex_ < 0 || noteIndex_ >= kNoteCount) noteIndex_ = 0;
  SetSelection(id::kNoteSelector, noteIndex_);
  notes_ = {m_.note1, m_.note2, m_.note3, m_.note4};
  currentNoteText_ = notes_[noteIndex_];
  SetText(id::kNote, currentNoteText_);
  SetMaxLength(id::kNote, kMaxNoteLength);
  SetMaxLength(id::kDescription, kMaxDescriptionLength);
  // 5. - 6. Area and perimeter.
  if (m_.autoArea && IsProfileValid()) CalcAreaAndPerimeter();
  Enable(id::kArea, !m_.autoArea);
  Enable(id::kPerimeter, !m_.autoArea);
  if (!m_.autoArea) {
    previousArea_ = m_.area;
    previousPerimeter_ = m_.perimeter;
  }
  ShowAreaAndPerimeter();
  // 7. The group by name and by number.
  SetItems(id::kGroupName, m_.groupNames);
  SetItems(id::kGroupNumber, m_.groupNumberTexts);
  groupNameIndex_ = std::max(IndexOf(m_.groupNames, m_.groupName), 0);
  SetSelection(id::kGroupName, m_.groupNames.empty() ? -1 : groupNameIndex_);
  const int number = IndexOf(m_.groupNumberTexts, m_.groupNumberText);
  groupNumberIndex_ = std::max(number, 0);
  if (number >= 0) selectedGroupNumberText_ = m_.groupNumberText;
  SetSelection(id::kGroupNumber, m_.groupNumberTexts.empty() ? -1 : groupNumberIndex_);
  // 8. - 9. The layout by type.
  LayoutByType();
  // 10. The lists.
  SetItems(id::kBranchCode, m_.branchCodeNames);
  SetSelection(id::kBranchCode, m_.branchCodePosition);
  SetItems(id::kType, m_.typeChoices);
  SetSelection(id::kType, m_.type);
  SetItems(id::kProfile, m_.profileChoices);
  SetSelection(id::kProfile, m_.airwayProfile);
  // 11. - 12. The conflict text, hidden; the layout by profile.
  SetReadOnly(id::kConflict, true);
  Show(id::kConflict, false);
  LayoutByProfile(true);
  // 13. The symbol.
  SetItems(id::kSymbol, m_.symbolChoices);
  SetSelection(id::kSymbol, m_.symbol);
  // 14. - 16. Unit labels and the dialog's own controls.
  SetText(id::kLengthUnit, UnitText(IDS_UNIT_LENGTH_METRIC, IDS_UNIT_LENGTH_IMPERIAL));
  SetText(id::kDimensionLengthUnit, UnitText(IDS_UNIT_LENGTH_METRIC, IDS_UNIT_LENGTH_IMPERIAL));
  SetText(id::kAreaUnit, UnitText(IDS_UNIT_AREA_METRIC, IDS_UNIT_AREA_IMPERIAL));
  SetText(id::kConductivityUnit,
          UnitText(IDS_UNIT_CONDUCTIVITY_METRIC, IDS_UNIT_CONDUCTIVITY_IMPERIAL));
  SetText(id::kDiffusivityUnit,
          UnitText(IDS_UNIT_DIFFUSIVITY_METRIC, IDS_UNIT_DIFFUSIVITY_IMPERIAL));
  SetText(id::kTemperatureUnit,
          UnitText(IDS_UNIT_TEMPERATURE_METRIC, IDS_UNIT_TEMPERATURE_IMPERIAL));
  SetText(id::kCh4RateUnit, UnitText(IDS_UNIT_CH4_RATE_METRIC, IDS_UNIT_CH4_RATE_IMPERIAL));
  SetText(id::kCh4PerAreaUnit,
          UnitText(IDS_UNIT_CH4_PER_AREA_METRIC, IDS_UNIT_CH4_PER_AREA_IMPERIAL));
  SetOwnUnitLabels();
  // 18. The description has the focus; the picture is drawn.
  RequestFocus(id::kDescription);
  RequestRepaint();
}

// ---- geometry ----------------------------------------------------------------------------------

template <class Data>
ProfileMembers CAirwayForm<Data>::Profile() const {
  ProfileMembers p;
  p.profile = m_.airwayProfile;
  p.diameter = m_.diameter;
  p.invertHeight = m_.invertHeight;
  p.width = m_.width;
  p.height = m_.height;
  p.ribHeight = m_.ribHeight;
  p.archFactor = m_.archFactor;
  p.autoArea = m_.autoArea != 0;
  p.autoRibHeight = m_.autoRibHeight != 0;
  p.parallelFactor = m_.parallelFactor;
  return p;
}

template <class Data>
bool CAirwayForm<Data>::IsProfileValid() const {
  return galv::IsProfileValid(Profile());
}

template <class Data>
int CAirwayForm<Data>::CalcRibHeightFromArchFactor() {
  std::optional<double> rib = RibHeightFromArchFactor(m_.width, m_.height, m_.archFactor);
  if (!rib) return 0;
  m_.ribHeight = *rib;
  return 1;
}

template <class Data>
int CAirwayForm<Data>::CalcAreaAndPerimeter() {
  // 1. The cross-section of one airway.
  if (m_.airwayProfile == AIRWAY_PROFILE_ARCHED) Enable(id::kArchFactor, m_.autoRibHeight != 0);
  const ProfileComputation result = ComputeProfile(Profile());
  if (result.ribHeight) {
    m_.ribHeight = *result.ribHeight;
    SetNumber(id::kRibHeight, m_.ribHeight, 2);
  }
  if (result.zeroAreaTexts) {
    SetText(id::kArea, "0.0");
    SetText(id::kPerimeter, "0.0");
  }
  if (result.archFactorText90) SetText(id::kArchFactor, "90.0");
  if (!result.complete) return 0;
  if (result.archFactor) {
    m_.archFactor = *result.archFactor;
    SetNumber(id::kArchFactor, m_.archFactor, 2);
  }
  // 2. Applied with the parallel factor (auto area), or left to the typed values.
  if (m_.autoArea) {
    if (IsProfileValid()) {
      previousArea_ = m_.area;
      m_.area = m_.parallelFactor * result.single.area;
      previousPerimeter_ = m_.perimeter;
      m_.perimeter = m_.parallelFactor * result.single.perimeter;
      ShowAreaAndPerimeter();
    } else {
      SetText(id::kArea, "0.0");
      SetText(id::kPerimeter, "0.0");
    }
  }
  AfterAreaChanged(true);
  return 1;
}

template <class Data>
void CAirwayForm<Data>::Compute() {
  if (CalcAreaAndPerimeter() == 1) Show(id::kConflict, false);
}

template <class Data>
void CAirwayForm<Data>::RequestRepaint() {
  // The picture of an arch runs the computation first; the conflict text follows the picture.
  if (m_.airwayProfile == AIRWAY_PROFILE_ARCHED) pictureComputed_ = CalcAreaAndPerimeter() == 1;
  const ProfilePicture picture = Picture(PictureRect{0, 0, 200, 200});
  if (picture.conflict) {
    SetText(id::kConflict, *picture.conflict);
    Show(id::kConflict, true);
  }
  Repaint();
}

template <class Data>
ProfilePicture CAirwayForm<Data>::Picture(const PictureRect& item) const {
  return DrawProfilePicture(Profile(), pictureComputed_, item);
}

template <class Data>
void CAirwayForm<Data>::LayoutByProfile(bool initial) {
  const std::string unit = UnitText(IDS_UNIT_LENGTH_METRIC, IDS_UNIT_LENGTH_IMPERIAL);
  const auto captions = [&](std::initializer_list<unsigned> ids, int withUnits) {
    int i = 0;
    for (unsigned text : ids) {
      SetText(kCaptions[i], text == 0 ? std::string() : LoadResString(text));
      SetText(kUnits[i], i < withUnits ? unit : std::string());
      ++i;
    }
  };
  const auto show = [&](std::initializer_list<unsigned> shown,
                        std::initializer_list<unsigned> hidden) {
    for (unsigned control : shown) Show(control, true);
    for (unsigned control : hidden) Show(control, false);
  };
  switch (m_.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR:
      captions({IDS_CAPTION_WIDTH, IDS_CAPTION_HEIGHT, 0, 0}, 2);
      show({id::kWidth, id::kRectangleHeight},
           {id::kDiameter, id::kInvertHeight, id::kArchHeight, id::kRibHeight, id::kArchFactor,
            id::kAutoRibHeight});
      SetNumber(id::kWidth, m_.width, 2);
      SetNumber(id::kRectangleHeight, m_.height, 2);
      break;
    case AIRWAY_PROFILE_CIRCULAR:
      captions({IDS_CAPTION_DIAMETER, IDS_CAPTION_INVERT_HEIGHT, 0, 0}, 2);
      show({id::kDiameter, id::kInvertHeight},
           {id::kWidth, id::kRectangleHeight, id::kArchHeight, id::kRibHeight, id::kArchFactor,
            id::kAutoRibHeight});
      SetNumber(id::kDiameter, m_.diameter, 2);
      SetNumber(id::kInvertHeight, m_.invertHeight, 2);
      break;
    case AIRWAY_PROFILE_ARCHED: {
      captions({IDS_CAPTION_WIDTH, IDS_CAPTION_CENTER_HEIGHT, IDS_CAPTION_RIB_HEIGHT,
                IDS_CAPTION_ARCH_FACTOR},
               3);
      SetText(kUnits[3], LoadResString(IDS_UNIT_PERCENT));
      show({id::kWidth, id::kArchHeight, id::kRibHeight, id::kArchFactor, id::kAutoRibHeight},
           {id::kDiameter, id::kInvertHeight, id::kRectangleHeight});
      SetNumber(id::kWidth, m_.width, 2);
      SetNumber(id::kArchHeight, m_.height, 2);
      const bool autoRib = m_.autoRibHeight != 0;
      if (initial && autoRib) {
        if (!(m_.archFactor > 0.0)) m_.archFactor = kDefaultArchFactor;
        CalcRibHeightFromArchFactor();
      } else if (initial) {
        keptRibHeight_ = m_.ribHeight;
        if (!(m_.archFactor > 0.0) && (!(m_.ribHeight > 0.0) || !(m_.height > 0.0)))
          m_.archFactor = kDefaultArchFactor;
      } else if (!(m_.archFactor > 0.0)) {
        m_.archFactor = kDefaultArchFactor;
      }
      // Both shown with two decimals: OK reads them back from the edits.
      SetNumber(id::kRibHeight, m_.ribHeight, 2);
      SetNumber(id::kArchFactor, m_.archFactor, 2);
      Enable(id::kRibHeight, !autoRib);
      Enable(id::kArchFactor, autoRib);
      break;
    }
    default: break;
  }
  AfterProfileLayout(initial);
}

// ---- exchange helpers --------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::ExchangeGroupCombos() {
  ExchangeSelection(id::kGroupNumber, groupNumberIndex_);
  ExchangeSelection(id::kGroupName, groupNameIndex_);
}

template <class Data>
void CAirwayForm<Data>::ExchangeListSelections() {
  ExchangeSelection(id::kBranchCode, m_.branchCodePosition);
  ExchangeSelection(id::kSymbol, m_.symbol);
  ExchangeSelection(id::kType, m_.type);
  ExchangeSelection(id::kNoteSelector, noteIndex_);
  ExchangeSelection(id::kProfile, m_.airwayProfile);
}

template <class Data>
void CAirwayForm<Data>::ExchangeNoteText() {
  ExchangeText(id::kNote, currentNoteText_, kMaxNoteLength);
}

template <class Data>
void CAirwayForm<Data>::ExchangeAutoChecks() {
  ExchangeCheck(id::kAutoArea, m_.autoArea);
  ExchangeCheck(id::kAutoRibHeight, m_.autoRibHeight);
}

template <class Data>
void CAirwayForm<Data>::ExchangeAreaTexts() {
  // Written only: the area and perimeter members follow their edits' change handlers.
  if (!Saving() && !Failed()) ShowAreaAndPerimeter();
}

template <class Data>
void CAirwayForm<Data>::ExchangeFireValues() {
  ExchangeDouble(id::kConductivity, m_.conductivity);
  ExchangeDouble(id::kDiffusivity, m_.diffusivity);
  ExchangeDouble(id::kCh4EmissionRate, m_.ch4EmissionRate);
  ExchangeDouble(id::kCh4EmissionPerArea, m_.ch4EmissionPerUnitArea);
  ExchangeDouble(id::kAvgRockTemperature, m_.avgRockTemperature);
}

template <class Data>
void CAirwayForm<Data>::CheckGeometryRanges() {
  const bool metric = Metric();
  const double dimension = metric ? 60.0 : 200.0;
  const int profile = m_.airwayProfile;
  if (profile == AIRWAY_PROFILE_ARCHED) CheckRange(id::kArchFactor, m_.archFactor, 70.0, 99.99);
  if (!m_.autoArea) CheckRange(id::kArea, m_.area, 0.0, metric ? 600.0 : 2000.0);
  CheckRange(profile == AIRWAY_PROFILE_ARCHED ? id::kArchHeight : id::kRectangleHeight, m_.height,
             0.0, dimension);
  CheckRange(id::kWidth, m_.width, 0.0, dimension);
  CheckRange(id::kRibHeight, m_.ribHeight, 0.0, dimension);
  CheckRange(id::kDiameter, m_.diameter, 0.0, dimension);
  CheckRange(id::kInvertHeight, m_.invertHeight, 0.0, metric ? 30.0 : 100.0);
  CheckTextLength(id::kDescription, m_.description, kMaxDescriptionLength);
}

template <class Data>
void CAirwayForm<Data>::CheckEquivalentLengthRange() {
  CheckRange(id::kEquivalentLength, m_.equivelentLength, 0.0, 1e9);
}

template <class Data>
void CAirwayForm<Data>::CheckKFactorRange() {
  CheckRange(id::kKFactor, m_.kFactor, 0.0, Metric() ? 1.0 : 1000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckLengthRange() {
  CheckRange(id::kLength, m_.length, 0.0, 1e9);
}

template <class Data>
void CAirwayForm<Data>::CheckParallelFactorRange() {
  CheckRange(id::kParallelFactor, m_.parallelFactor, 0.1, 50.0);
}

template <class Data>
void CAirwayForm<Data>::CheckPressureDropRange() {
  CheckRange(id::kPressureDrop, m_.pressureDrop, 0.0, 32000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckPerimeterRange() {
  if (!m_.autoArea) CheckRange(id::kPerimeter, m_.perimeter, 0.0, Metric() ? 300.0 : 1000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckQuantityRange() {
  CheckRange(id::kQuantity, m_.quantity, 0.0, 10000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckResistanceRange() {
  CheckRange(id::kResistance, m_.resistance, 0.0, 100000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckRPerLRange() {
  CheckRange(id::kRPerL, m_.rPerL, 0.0, 20.0);
}

// ---- notification routing ----------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnTextChanged(unsigned control) {
  switch (control) {
    case id::kNote: OnChangeNote(); break;
    case id::kWidth:
    case id::kDiameter: OnChangeWidthOrDiameter(); break;
    case id::kInvertHeight:
    case id::kRectangleHeight:
    case id::kArchHeight: OnChangeHeight(); break;
    case id::kRibHeight: OnChangeRibHeight(); break;
    case id::kArchFactor: OnChangeArchFactor(); break;
    case id::kArea: OnChangeArea(); break;
    case id::kPerimeter: OnChangePerimeter(); break;
    case id::kParallelFactor: OnChangeFactor(); break;
    case id::kResistance:
    case id::kPressureDrop:
    case id::kKFactor:
    case id::kRPerL: OnChangeTypeValue(); break;
    default: break;
  }
}

template <class Data>
void CAirwayForm<Data>::OnSelectionChanged(unsigned control) {
  switch (control) {
    case id::kType: OnSelchangeBranchType(); break;
    case id::kProfile: OnSelchangeProfile(); break;
    case id::kNoteSelector: OnSelchangeNote(); break;
    case id::kGroupName:
    case id::kGroupNumber: OnSelchangeGroup(control); break;
    default: break;
  }
}

template <class Data>
void CAirwayForm<Data>::OnClicked(unsigned control) {
  if (OnOwnClick(control)) return;
  switch (control) {
    case id::kAutoArea: OnAutoArea(); break;
    case id::kAutoRibHeight: OnAutoRibHeight(); break;
    case id::kAutoLength: OnAutoLength(); break;
    case id::kSelectKFactor: OnSelectLibraryValue(false); break;
    case id::kSelectRPerL: OnSelectLibraryValue(true); break;
    default: break;
  }
}

// ---- combo handlers ----------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnSelchangeBranchType() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int before = m_.type;
  StoreShownTypeValues(before);
  if (Exchange(true)) {
    LayoutByType();
    return;
  }
  m_.type = before;
  SetSelection(id::kType, before);
  Exchange(false);
}

template <class Data>
void CAirwayForm<Data>::OnSelchangeProfile() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int before = m_.airwayProfile;
  if (!Exchange(true)) {
    m_.airwayProfile = before;
    SetSelection(id::kProfile, before);
    Exchange(false);
    return;
  }
  if (m_.airwayProfile != before) {
    LayoutByProfile(false);
    Compute();
  }
  RequestRepaint();
}

template <class Data>
void CAirwayForm<Data>::OnSelchangeNote() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int selection = Selection(id::kNoteSelector);
  if (selection < 0 || selection == noteIndex_) return;
  noteIndex_ = selection;
  SetText(id::kNote, selection < static_cast<int>(notes_.size()) ? notes_[selection] : "");
  currentNoteText_ = Text(id::kNote);
  AfterNoteSelected();
}

template <class Data>
void CAirwayForm<Data>::OnChangeNote() {
  if (Selection(id::kNoteSelector) < 0) return;
  currentNoteText_ = Text(id::kNote);
  if (noteIndex_ >= 0 && noteIndex_ < static_cast<int>(notes_.size()))
    notes_[noteIndex_] = currentNoteText_;
}

template <class Data>
void CAirwayForm<Data>::OnSelchangeGroup(unsigned control) {
  // The two combos list the same groups: either one chooses the group, the other follows.
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int selection = Selection(control);
  if (selection < 0 ||
      selection == (control == id::kGroupName ? groupNameIndex_ : groupNumberIndex_))
    return;
  groupNameIndex_ = groupNumberIndex_ = selection;
  SetSelection(id::kGroupName, selection);
  SetSelection(id::kGroupNumber, selection);
  if (selection < static_cast<int>(m_.groupNumberTexts.size()))
    selectedGroupNumberText_ = m_.groupNumberTexts[selection];
  if (selection < static_cast<int>(m_.groupNames.size())) m_.groupName = m_.groupNames[selection];
}

// ---- geometry handlers -------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnChangeWidthOrDiameter() {
  const int profile = m_.airwayProfile;
  const bool circle = profile == AIRWAY_PROFILE_CIRCULAR;
  const unsigned control = circle ? id::kDiameter : id::kWidth;
  double& member = circle ? m_.diameter : m_.width;
  const double value = EditValue(control);
  if (value != member) {
    member = value;
    if (!Exchange(true)) RequestFocus(control);
  }
  if (profile < AIRWAY_PROFILE_RECTANGULAR || profile > AIRWAY_PROFILE_ARCHED) return;
  Compute();
  RequestRepaint();
}

template <class Data>
void CAirwayForm<Data>::OnChangeHeight() {
  unsigned control = id::kRectangleHeight;
  double* member = &m_.height;
  if (m_.airwayProfile == AIRWAY_PROFILE_CIRCULAR) {
    control = id::kInvertHeight;
    member = &m_.invertHeight;
  } else if (m_.airwayProfile == AIRWAY_PROFILE_ARCHED) {
    control = id::kArchHeight;
  }
  const double value = EditValue(control);
  if (value != *member) {
    *member = value;
    if (!Exchange(true)) RequestFocus(control);
  }
  Compute();
  RequestRepaint();
  SetReadOnly(id::kRibHeight, m_.autoRibHeight != 0);
}

template <class Data>
void CAirwayForm<Data>::OnChangeRibHeight() {
  if (m_.airwayProfile != AIRWAY_PROFILE_ARCHED) return;
  const double value = EditValue(id::kRibHeight);
  if (value != m_.ribHeight) {
    m_.ribHeight = value;
    Compute();
    if (!Exchange(true)) RequestFocus(id::kRibHeight);
  }
  RequestRepaint();
}

template <class Data>
void CAirwayForm<Data>::OnChangeArchFactor() {
  if (m_.airwayProfile != AIRWAY_PROFILE_ARCHED) return;
  const double value = EditValue(id::kArchFactor);
  if (value == m_.archFactor) return;
  m_.archFactor = keptArchFactor_ = value;
  // A refused factor is not searched for: the search is for factors an arch can have.
  if (!Exchange(true)) {
    RequestFocus(id::kArchFactor);
    return;
  }
  if (m_.autoRibHeight && IsProfileValid() && m_.archFactor > 0.0 && m_.height > 0.0) {
    Compute();
    RequestRepaint();
  }
}

template <class Data>
void CAirwayForm<Data>::OnChangeArea() {
  const double value = EditValue(id::kArea);
  if (value == m_.area) return;
  previousArea_ = m_.area;
  m_.area = value;
  Exchange(false);
  AfterAreaChanged(false);
}

template <class Data>
void CAirwayForm<Data>::OnChangePerimeter() {
  const double value = EditValue(id::kPerimeter);
  if (value == m_.perimeter) return;
  previousPerimeter_ = m_.perimeter;
  m_.perimeter = value;
  Exchange(false);
}

template <class Data>
void CAirwayForm<Data>::OnChangeFactor() {
  const double value = EditValue(id::kParallelFactor);
  if (value == m_.parallelFactor) return;
  m_.parallelFactor = value;
  Compute();
  Exchange(false);
}

template <class Data>
void CAirwayForm<Data>::OnChangeTypeValue() {
  switch (m_.type) {
    case 0: m_.resistance = EditValue(id::kResistance); break;
    case 1: m_.pressureDrop = EditValue(id::kPressureDrop); break;
    case 2: m_.kFactor = EditValue(id::kKFactor); break;
    case 3: m_.rPerL = EditValue(id::kRPerL); break;
    default: break;
  }
}

// ---- check boxes and buttons -------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnAutoArea() {
  m_.autoArea = Checked(id::kAutoArea) ? 1 : 0;
  if (m_.autoArea) {
    previousArea_ = m_.area;
    previousPerimeter_ = m_.perimeter;
    if (IsProfileValid()) Compute();
    Enable(id::kArea, false);
    Enable(id::kPerimeter, false);
  } else {
    Enable(id::kArea, true);
    Enable(id::kPerimeter, true);
    m_.area = previousArea_;
    m_.perimeter = previousPerimeter_;
    ShowAreaAndPerimeter();
  }
  AfterAreaChanged(false);
}

template <class Data>
void CAirwayForm<Data>::OnAutoRibHeight() {
  if (!Exchange(true)) return;
  if (m_.autoRibHeight) {
    Enable(id::kRibHeight, false);
    Enable(id::kArchFactor, true);
    if (!(m_.archFactor > 0.0 && m_.height > 0.0)) return;
    keptRibHeight_ = m_.ribHeight;
    m_.archFactor = keptArchFactor_;
    SetNumber(id::kArchFactor, m_.archFactor, 2);
    if (CalcRibHeightFromArchFactor() == 0) return;
    SetNumber(id::kRibHeight, m_.ribHeight, 2);
  } else {
    Enable(id::kRibHeight, true);
    SetReadOnly(id::kRibHeight, false);
    Enable(id::kArchFactor, false);
    m_.ribHeight = keptRibHeight_;
    SetNumber(id::kRibHeight, m_.ribHeight, 2);
    if (!(m_.ribHeight > 0.0 && m_.height > 0.0)) return;
    SetNumber(id::kArchFactor, m_.archFactor, 2);
  }
  Compute();
  RequestRepaint();
}

template <class Data>
std::string CAirwayForm<Data>::AutoLengthText() {
  return FormatFixed(m_.length, 2);
}

template <class Data>
void CAirwayForm<Data>::OnAutoLength() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int before = m_.autoLength;
  if (!Exchange(true)) {
    m_.autoLength = before;
    SetCheck(id::kAutoLength, before != 0);
    Exchange(false);
    return;
  }
  if (m_.autoLength == before) return;
  LayoutByType();
  if (m_.autoLength) {
    keptManualLength_ = m_.length;
    SetText(id::kLength, AutoLengthText());
  } else {
    SetNumber(id::kLength, keptManualLength_, 2);
  }
}

template <class Data>
void CAirwayForm<Data>::OnSelectLibraryValue(bool rPerL) {
  if (!Exchange(true) || Document() == nullptr) return;
  const std::string text = rPerL ? Document()->SelectRPerL() : Document()->SelectKFactor();
  if (text.empty()) return;
  SetText(rPerL ? id::kRPerL : id::kKFactor, text);
  (rPerL ? m_.rPerL : m_.kFactor) = Atof(text);
}

// ---- OK ----------------------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::StoreNotes() {
  notes_.resize(kNoteCount);
  m_.note1 = notes_[0];
  m_.note2 = notes_[1];
  m_.note3 = notes_[2];
  m_.note4 = notes_[3];
}

template <class Data>
void CAirwayForm<Data>::ReadBackOnOK() {
  StoreNotes();
  switch (m_.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR:
      m_.width = EditValue(id::kWidth);
      m_.height = EditValue(id::kRectangleHeight);
      break;
    case AIRWAY_PROFILE_CIRCULAR:
      m_.diameter = EditValue(id::kDiameter);
      m_.invertHeight = EditValue(id::kInvertHeight);
      break;
    case AIRWAY_PROFILE_ARCHED:
      m_.width = EditValue(id::kWidth);
      m_.height = EditValue(id::kArchHeight);
      if (!m_.autoRibHeight) m_.ribHeight = EditValue(id::kRibHeight);
      m_.archFactor = ClampArchFactor(EditValue(id::kArchFactor));
      break;
    default: break;
  }
  m_.parallelFactor = EditValue(id::kParallelFactor);
  // The group the user chose, by its number text (the text the document stores).
  if (!selectedGroupNumberText_.empty()) m_.groupNumberText = selectedGroupNumberText_;
}

template class CAirwayForm<CBranchDataDlgData>;
template class CAirwayForm<CTemplateDataDlgData>;

}  // namespace galv
