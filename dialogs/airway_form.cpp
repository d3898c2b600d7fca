// The parts the branch and template dialogs share: initialisation, the profile and its
// geometry, the notes, the group and the handlers of both.
#include "dialogs/airway_form.h"

#include "document/airway_dialog_document.h"
#include "dialogs/dialog_strings.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/template_dialog_data.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace aid = airway_ids;

namespace {

// Raising the count takes more than this line: Initialise fills notes_ from note1 to note4 by
// name, StoreNotes writes them back the same way, and the selector's names come from string ids
// counted up from IDS_NOTE_1.
constexpr int kNoteCount = 4;
constexpr int kMaxNoteLength = 255;
constexpr int kMaxDescriptionLength = 50;

// The profile's captions (first to fourth dimension) and unit labels.
constexpr unsigned kCaptions[] = {1934, 1935, 1936, 1937};
// Used with the same index as kCaptions: entry i is the unit label of the dimension that caption i
// names, so both arrays must keep the same order and length.
constexpr unsigned kUnits[] = {1938, 1939, 1940, 1941};

// Position of the first entry equal to the text, so duplicates resolve to the earliest; -1 when
// there is none. Initialise turns -1 into 0 for the combos but still uses it to tell whether the
// stored group number was found.
int IndexOf(const std::vector<std::string>& entries, const std::string& text) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Guards a handler against being entered again through the controls it sets itself. A handler
// makes one over busy_ and returns at once if WasBusy(). The destructor puts back the earlier
// value rather than false, so a nested guard that backs out leaves the outer handler still marked
// busy.
template <class Data>
class CAirwayForm<Data>::Busy {
 public:
  // was_ takes the flag's old value in the initialiser list, before the body sets the flag;
  // setting it first would make WasBusy() true in the outermost handler too.
  explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Busy() { flag_ = was_; }
  bool WasBusy() const { return was_; }

 private:
  bool& flag_;
  bool was_;
};

// The form works on its own m_; the caller's data is not changed by edits. The kept arch factor
// needs a usable start because OnAutoRibHeight copies it into m_.archFactor when the automatic rib
// height is switched on, perhaps before a factor was typed.
template <class Data>
CAirwayForm<Data>::CAirwayForm(const Data& data) : m_(data) {
  keptArchFactor_ = m_.archFactor > 0.0 ? m_.archFactor : kDefaultArchFactor;
}

template <class Data>
std::string CAirwayForm<Data>::UnitText(unsigned metricId, unsigned imperialId) const {
  return LoadResString(Metric() ? metricId : imperialId);
}

// Puts a branch type's captions, units and visible controls on the dialog. kKeepText leaves a
// label as it stands, kEmptyText clears it, and other values are string ids.
template <class Data>
void CAirwayForm<Data>::ApplyTypeLayout(const TypeLayout& layout) {
  const auto caption = [&](unsigned control, unsigned text) {
    if (text == kKeepText) return;
    SetText(control, text == kEmptyText ? std::string() : LoadResString(text));
  };
  const auto unit = [&](unsigned control, unsigned metric, unsigned imperial) {
    // The two special values are looked for in the metric id alone; the imperial id counts only
    // when the metric one names a real string.
    if (metric == kKeepText) return;
    SetText(control, metric == kEmptyText ? std::string() : UnitText(metric, imperial));
  };
  caption(aid::kTypeCaption, layout.caption);
  unit(aid::kTypeUnit, layout.unitMetric, layout.unitImperial);
  caption(aid::kSecondCaption, layout.secondCaption);
  unit(aid::kSecondUnit, layout.secondUnitMetric, layout.secondUnitImperial);
  // Showing comes before hiding, so a control listed in both ends up hidden.
  for (unsigned control : layout.shown) Show(control, true);
  for (unsigned control : layout.hidden) Show(control, false);
}

// Parses whatever the edit shows, the dialog's own rounded text included. Where the member's full
// precision must survive, ReadNumber is the one to use.
template <class Data>
double CAirwayForm<Data>::EditValue(unsigned control) const {
  return Atof(Text(control));
}

// Remembers the text it writes, so that ReadNumber and ExchangeShownDouble can later tell an
// untouched edit from a typed one. A member of 3.14159 written with 2 decimals shows 3.14; while
// the edit still reads 3.14, ReadNumber gives back 3.14159 and no digits are lost.
template <class Data>
void CAirwayForm<Data>::SetNumber(unsigned control, double value, int decimals) {
  const std::string text = FormatFixed(value, decimals);
  writtenNumbers_[control] = text;
  SetText(control, text);
}

// For texts that are not a member's formatted value, such as the 0.0 of an impossible
// cross-section. The remembered text is dropped, so a later ReadNumber parses what is shown
// instead of keeping the member.
template <class Data>
void CAirwayForm<Data>::SetFixedText(unsigned control, const std::string& text) {
  writtenNumbers_.erase(control);
  SetText(control, text);
}

template <class Data>
double CAirwayForm<Data>::ReadNumber(unsigned control, double member) const {
  const auto written = writtenNumbers_.find(control);
  // The comparison is of text, not of value: with 3.14 remembered, a typed 3.140 counts as typed
  // and is parsed to 3.14, even if the member holds 3.14159.
  if (written != writtenNumbers_.end() && written->second == Text(control)) return member;
  return EditValue(control);
}

// ExchangeDouble for an edit that SetNumber may also have written. On saving, an edit that still
// shows the remembered text is skipped and the member keeps its full precision; otherwise the
// exchange goes on as usual. After a failed exchange it does nothing.
template <class Data>
void CAirwayForm<Data>::ExchangeShownDouble(unsigned control, double& member) {
  if (Failed()) return;
  if (!Saving()) {
    // ExchangeDouble is about to write its own text, so the remembered one is out of date. Left in
    // place, it could match a number typed later, and that input would be ignored on saving.
    writtenNumbers_.erase(control);
  } else {
    const auto written = writtenNumbers_.find(control);
    if (written != writtenNumbers_.end() && written->second == Text(control)) return;
  }
  ExchangeDouble(control, member);
}

template <class Data>
void CAirwayForm<Data>::ShowAreaAndPerimeter() {
  SetNumber(aid::kArea, m_.area, 2);
  SetNumber(aid::kPerimeter, m_.perimeter, 2);
}

// The dialog's own tips follow the shared ones, with no check for duplicates: a control named in
// both lists appears twice, the shared entry first.
template <class Data>
std::vector<ControlTip> CAirwayForm<Data>::WithSharedTips(std::vector<ControlTip> own) {
  std::vector<ControlTip> tips = {
      {IDS_TIP_GROUP_NAME, aid::kGroupName},
      {IDS_TIP_DESCRIPTION, aid::kDescription},
      {IDS_TIP_NOTE_SELECTOR, aid::kNoteSelector},
      {IDS_TIP_NOTE, aid::kNote},
      {IDS_TIP_TYPE, aid::kType},
      {IDS_TIP_SELECT_K_FACTOR, aid::kSelectKFactor},
      {IDS_TIP_SELECT_R_PER_L, aid::kSelectRPerL},
      {IDS_TIP_RESISTANCE, aid::kResistance},
      {IDS_TIP_K_FACTOR, aid::kKFactor},
      {IDS_TIP_R_PER_L, aid::kRPerL},
      {IDS_TIP_PARALLEL_FACTOR, aid::kParallelFactor},
      {IDS_TIP_PROFILE, aid::kProfile},
      {IDS_TIP_WIDTH, aid::kWidth},
      {IDS_TIP_DIAMETER, aid::kDiameter},
      {IDS_TIP_RECTANGLE_HEIGHT, aid::kRectangleHeight},
      {IDS_TIP_INVERT_HEIGHT, aid::kInvertHeight},
      {IDS_TIP_ARCH_HEIGHT, aid::kArchHeight},
      {IDS_TIP_RIB_HEIGHT, aid::kRibHeight},
      {IDS_TIP_AUTO_RIB_HEIGHT, aid::kAutoRibHeight},
      {IDS_TIP_AUTO_AREA, aid::kAutoArea},
      {IDS_TIP_ARCH_FACTOR, aid::kArchFactor},
      {IDS_TIP_AREA, aid::kArea},
      {IDS_TIP_PERIMETER, aid::kPerimeter},
      {IDS_TIP_LENGTH, aid::kLength},
      {IDS_TIP_AUTO_LENGTH, aid::kAutoLength},
      {IDS_TIP_BRANCH_CODE, aid::kBranchCode},
      {IDS_TIP_SYMBOL, aid::kSymbol},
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
  SetText(aid::kLabelFrom, LoadResString(IDS_LABEL_FROM));
  SetText(aid::kLabelTo, LoadResString(IDS_LABEL_TO));
  SetText(aid::kLabelBranchId, LoadResString(IDS_LABEL_BRANCH_ID));
  // 3. - 4. The four notes, the selected one in the note edit.
  std::vector<std::string> noteNames;
  // Relies on the four name strings having consecutive ids: note 0 loads IDS_NOTE_1, note 3 loads
  // IDS_NOTE_1 + 3.
  for (int note = 0; note < kNoteCount; ++note)
    noteNames.push_back(LoadResString(IDS_NOTE_1 + note));
  SetItems(aid::kNoteSelector, noteNames);
  // An index out of range falls back to the first note, because it subscripts notes_ a few lines
  // below without another check.
  if (noteIndex_ < 0 || noteIndex_ >= kNoteCount) noteIndex_ = 0;
  SetSelection(aid::kNoteSelector, noteIndex_);
  // From here on the edits go to notes_; the four members stay as loaded until StoreNotes copies
  // the texts back on OK.
  notes_ = {m_.note1, m_.note2, m_.note3, m_.note4};
  currentNoteText_ = notes_[noteIndex_];
  SetText(aid::kNote, currentNoteText_);
  SetMaxLength(aid::kNote, kMaxNoteLength);
  SetMaxLength(aid::kDescription, kMaxDescriptionLength);
  // 5. - 6. Area and perimeter.
  if (m_.autoArea && IsProfileValid()) CalcAreaAndPerimeter();
  // With the automatic area on, both edits show computed results, so typing in them is blocked.
  Enable(aid::kArea, !m_.autoArea);
  Enable(aid::kPerimeter, !m_.autoArea);
  if (!m_.autoArea) {
    previousArea_ = m_.area;
    previousPerimeter_ = m_.perimeter;
  }
  ShowAreaAndPerimeter();
  // 7. The group by name and by number.
  SetItems(aid::kGroupName, m_.groupNames);
  SetItems(aid::kGroupNumber, m_.groupNumberTexts);
  // A group name missing from the list selects the first entry, and an empty list selects nothing
  // (-1), while the index itself stays 0.
  groupNameIndex_ = std::max(IndexOf(m_.groupNames, m_.groupName), 0);
  SetSelection(aid::kGroupName, m_.groupNames.empty() ? -1 : groupNameIndex_);
  const int number = IndexOf(m_.groupNumberTexts, m_.groupNumberText);
  groupNumberIndex_ = std::max(number, 0);
  // Set only for a number that was found. For an unknown group the combo falls back to its first
  // entry, but ReadBackOnOK then finds this text empty and leaves the stored number alone unless
  // the user picks a group.
  if (number >= 0) selectedGroupNumberText_ = m_.groupNumberText;
  SetSelection(aid::kGroupNumber, m_.groupNumberTexts.empty() ? -1 : groupNumberIndex_);
  // 8. - 9. The layout by type.
  LayoutByType();
  // 10. The lists.
  SetItems(aid::kBranchCode, m_.branchCodeNames);
  SetSelection(aid::kBranchCode, m_.branchCodePosition);
  SetItems(aid::kType, m_.typeChoices);
  SetSelection(aid::kType, m_.type);
  SetItems(aid::kProfile, m_.profileChoices);
  SetSelection(aid::kProfile, m_.airwayProfile);
  // 11. - 12. The conflict text, hidden; the layout by profile.
  SetReadOnly(aid::kConflict, true);
  // Hidden before the final RequestRepaint, which shows it again when the profile has a conflict.
  // In the other order a conflict present at opening would stay invisible.
  Show(aid::kConflict, false);
  LayoutByProfile(true);
  // 13. The symbol.
  SetItems(aid::kSymbol, m_.symbolChoices);
  SetSelection(aid::kSymbol, m_.symbol);
  // 14. - 16. Unit labels and the dialog's own controls.
  SetText(aid::kLengthUnit, UnitText(IDS_UNIT_LENGTH_METRIC, IDS_UNIT_LENGTH_IMPERIAL));
  SetText(aid::kDimensionLengthUnit, UnitText(IDS_UNIT_LENGTH_METRIC, IDS_UNIT_LENGTH_IMPERIAL));
  SetText(aid::kAreaUnit, UnitText(IDS_UNIT_AREA_METRIC, IDS_UNIT_AREA_IMPERIAL));
  SetText(aid::kConductivityUnit,
          UnitText(IDS_UNIT_CONDUCTIVITY_METRIC, IDS_UNIT_CONDUCTIVITY_IMPERIAL));
  SetText(aid::kDiffusivityUnit,
          UnitText(IDS_UNIT_DIFFUSIVITY_METRIC, IDS_UNIT_DIFFUSIVITY_IMPERIAL));
  SetText(aid::kTemperatureUnit,
          UnitText(IDS_UNIT_TEMPERATURE_METRIC, IDS_UNIT_TEMPERATURE_IMPERIAL));
  SetText(aid::kCh4RateUnit, UnitText(IDS_UNIT_CH4_RATE_METRIC, IDS_UNIT_CH4_RATE_IMPERIAL));
  SetText(aid::kCh4PerAreaUnit,
          UnitText(IDS_UNIT_CH4_PER_AREA_METRIC, IDS_UNIT_CH4_PER_AREA_IMPERIAL));
  SetOwnUnitLabels();
  // 18. The description has the focus, none of its text selected; the picture is drawn.
  RequestFocusSelectingNothing(aid::kDescription);
  // Comes last because it computes from the finished members and, for an arch, writes the results
  // into controls filled above.
  RequestRepaint();
}

// ---- geometry ----------------------------------------------------------------------------------

template <class Data>
ProfileMembers CAirwayForm<Data>::Profile() const {
  ProfileMembers p;
  // Copies just the geometry part that Data shares with ProfileMembers. The auto flags are kept as
  // check box numbers in Data and become bools here, and the parallel factor is carried over by
  // hand.
  static_cast<AirwayProfileFields&>(p) = m_;
  p.autoArea = m_.autoArea != 0;
  p.autoRibHeight = m_.autoRibHeight != 0;
  p.parallelFactor = m_.parallelFactor;
  return p;
}

template <class Data>
bool CAirwayForm<Data>::IsProfileValid() const {
  // The galv:: prefix reaches the free function; without it the name would find this member, which
  // takes no argument.
  return galv::IsProfileValid(Profile());
}

// Derives the rib height from width, height and arch factor. When there is no solution it returns
// 0 and leaves m_.ribHeight as it was; on success it returns 1. The edit is not touched, so
// callers write it with SetNumber.
template <class Data>
int CAirwayForm<Data>::CalcRibHeightFromArchFactor() {
  std::optional<double> rib = RibHeightFromArchFactor(m_.width, m_.height, m_.archFactor);
  if (!rib) return 0;
  m_.ribHeight = *rib;
  return 1;
}

// Recomputes the profile from the members and writes back whatever could be derived. Returns 1
// when the computation is complete and 0 when it is not; even with 0, the rib height, the zero
// area or the 90.0 text may already have been written. Compute uses the result to hide the
// conflict text, RequestRepaint to decide how an arch is drawn.
template <class Data>
int CAirwayForm<Data>::CalcAreaAndPerimeter() {
  // 1. The cross-section of one airway.
  if (m_.airwayProfile == AIRWAY_PROFILE_ARCHED) Enable(aid::kArchFactor, m_.autoRibHeight != 0);
  const ProfileComputation result = ComputeProfile(Profile());
  if (result.ribHeight) {
    m_.ribHeight = *result.ribHeight;
    SetNumber(aid::kRibHeight, m_.ribHeight, 2);
  }
  if (result.zeroAreaTexts) {
    // An arch whose ribs reach its height has no cross-section.
    m_.area = 0.0;
    m_.perimeter = 0.0;
    SetFixedText(aid::kArea, "0.0");
    SetFixedText(aid::kPerimeter, "0.0");
  }
  // Changes the edit but not m_.archFactor. The text is not remembered as the member's, so a later
  // ReadNumber reads 90 from it.
  if (result.archFactorText90) SetFixedText(aid::kArchFactor, "90.0");
  if (!result.complete) return 0;
  if (result.archFactor) {
    m_.archFactor = *result.archFactor;
    SetNumber(aid::kArchFactor, m_.archFactor, 2);
  }
  // 2. Applied with the parallel factor (auto area), or left to the typed values.
  if (m_.autoArea) {
    if (IsProfileValid()) {
      previousArea_ = m_.area;
      // The computation gives one airway, and the factor scales it to the parallel ones: a single
      // area of 12 and perimeter of 14 with a factor of 2 become 24 and 28.
      m_.area = m_.parallelFactor * result.single.area;
      previousPerimeter_ = m_.perimeter;
      m_.perimeter = m_.parallelFactor * result.single.perimeter;
      ShowAreaAndPerimeter();
    } else {
      // Only the edits are set to 0.0 here; m_.area and m_.perimeter keep their last values.
      SetFixedText(aid::kArea, "0.0");
      SetFixedText(aid::kPerimeter, "0.0");
    }
  }
  // Runs for typed areas too, once the computation is complete. True tells the dialog that a
  // computation led here; OnChangeArea and OnAutoArea pass false.
  AfterAreaChanged(true);
  return 1;
}

// Can hide the conflict text but does not show it; that is left to RequestRepaint, which is why
// the geometry handlers call Compute first and RequestRepaint after it.
template <class Data>
void CAirwayForm<Data>::Compute() {
  if (CalcAreaAndPerimeter() == 1) Show(aid::kConflict, false);
}

template <class Data>
void CAirwayForm<Data>::RequestRepaint() {
  // The picture of an arch runs the computation first; the conflict text follows the picture.
  if (m_.airwayProfile == AIRWAY_PROFILE_ARCHED) pictureComputed_ = CalcAreaAndPerimeter() == 1;
  // Drawn here just to learn whether there is a conflict; the drawing itself is dropped, so the
  // 200 x 200 size has no effect on the screen. pictureComputed_ has to be up to date by now,
  // since Picture passes it on.
  const ProfilePicture picture = Picture(PictureRect{0, 0, 200, 200});
  if (picture.conflict) {
    SetText(aid::kConflict, *picture.conflict);
    Show(aid::kConflict, true);
  }
  Repaint();
}

template <class Data>
ProfilePicture CAirwayForm<Data>::Picture(const PictureRect& item) const {
  return DrawProfilePicture(Profile(), pictureComputed_, item);
}

// Fills captions, units and edits for the current profile and shows the controls that belong to
// it. The flag is true from Initialise, where the arch case also sets up both edits for the stored
// rib height mode, and false when the user switches profile.
template <class Data>
void CAirwayForm<Data>::LayoutByProfile(bool initial) {
  const std::string unit = UnitText(IDS_UNIT_LENGTH_METRIC, IDS_UNIT_LENGTH_IMPERIAL);
  // Takes exactly four ids, one for each dimension: fewer would leave the previous profile's
  // labels standing, more would run past the arrays. An id of 0 clears its caption. The first
  // withUnits labels get the length unit and the rest are emptied, so 2 fills the first two and
  // blanks the last two.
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
      show({aid::kWidth, aid::kRectangleHeight},
           {aid::kDiameter, aid::kInvertHeight, aid::kArchHeight, aid::kRibHeight, aid::kArchFactor,
            aid::kAutoRibHeight});
      SetNumber(aid::kWidth, m_.width, 2);
      SetNumber(aid::kRectangleHeight, m_.height, 2);
      break;
    case AIRWAY_PROFILE_CIRCULAR:
      captions({IDS_CAPTION_DIAMETER, IDS_CAPTION_INVERT_HEIGHT, 0, 0}, 2);
      show({aid::kDiameter, aid::kInvertHeight},
           {aid::kWidth, aid::kRectangleHeight, aid::kArchHeight, aid::kRibHeight, aid::kArchFactor,
            aid::kAutoRibHeight});
      SetNumber(aid::kDiameter, m_.diameter, 2);
      SetNumber(aid::kInvertHeight, m_.invertHeight, 2);
      break;
    case AIRWAY_PROFILE_ARCHED: {
      captions({IDS_CAPTION_WIDTH, IDS_CAPTION_CENTER_HEIGHT, IDS_CAPTION_RIB_HEIGHT,
                IDS_CAPTION_ARCH_FACTOR},
               3);
      // Has to follow captions(), which has just blanked this fourth label because the arch factor
      // is a percentage and not a length.
      SetText(kUnits[3], initial ? " % " : "( % )");
      show({aid::kWidth, aid::kArchHeight, aid::kRibHeight, aid::kArchFactor, aid::kAutoRibHeight},
           {aid::kDiameter, aid::kInvertHeight, aid::kRectangleHeight});
      SetNumber(aid::kWidth, m_.width, 2);
      SetNumber(aid::kArchHeight, m_.height, 2);
      const bool autoRib = m_.autoRibHeight != 0;
      if (initial && autoRib) {
        // The default goes in before the rib height is derived, since that calculation starts from
        // the factor. Written as a negated comparison, the test also catches a value that is not a
        // number.
        if (!(m_.archFactor > 0.0)) m_.archFactor = kDefaultArchFactor;
        CalcRibHeightFromArchFactor();
        SetNumber(aid::kRibHeight, m_.ribHeight, 2);
        Enable(aid::kRibHeight, false);
        Enable(aid::kArchFactor, true);
        SetNumber(aid::kArchFactor, m_.archFactor, 0);
      } else if (initial) {
        // Kept so that OnAutoRibHeight can bring this height back when the automatic mode is
        // switched on and off again.
        keptRibHeight_ = m_.ribHeight;
        SetNumber(aid::kRibHeight, m_.ribHeight, 2);
        // The default steps in only when the factor is missing and the rib height or the height is
        // missing too. With both heights positive the factor is left for the computation.
        if (!(m_.archFactor > 0.0) && (!(m_.ribHeight > 0.0) || !(m_.height > 0.0)))
          m_.archFactor = kDefaultArchFactor;
        SetNumber(aid::kArchFactor, m_.archFactor, 2);
        Enable(aid::kRibHeight, true);
        Enable(aid::kArchFactor, false);
      } else {
        SetNumber(aid::kRibHeight, m_.ribHeight, 2);
        if (!(m_.archFactor > 0.0)) m_.archFactor = kDefaultArchFactor;
        SetNumber(aid::kArchFactor, m_.archFactor, 0);
        // The arch factor edit is not enabled or disabled in this branch: OnSelchangeProfile calls
        // Compute next, and CalcAreaAndPerimeter sets that edit from autoRibHeight.
        if (autoRib) Enable(aid::kRibHeight, false);
      }
      break;
    }
    default: break;
  }
  AfterProfileLayout(initial);
}

// ---- exchange helpers --------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::ExchangeGroupCombos() {
  ExchangeSelection(aid::kGroupNumber, groupNumberIndex_);
  ExchangeSelection(aid::kGroupName, groupNameIndex_);
}

template <class Data>
void CAirwayForm<Data>::ExchangeListSelections() {
  // On saving, these calls overwrite m_.type and m_.airwayProfile with the new selections. That is
  // why the handlers below take a copy of the old value before they call Exchange(true).
  ExchangeSelection(aid::kBranchCode, m_.branchCodePosition);
  ExchangeSelection(aid::kSymbol, m_.symbol);
  ExchangeSelection(aid::kType, m_.type);
  ExchangeSelection(aid::kNoteSelector, noteIndex_);
  ExchangeSelection(aid::kProfile, m_.airwayProfile);
}

template <class Data>
void CAirwayForm<Data>::ExchangeNoteText() {
  ExchangeText(aid::kNote, currentNoteText_, kMaxNoteLength);
}

template <class Data>
void CAirwayForm<Data>::ExchangeAutoChecks() {
  ExchangeCheck(aid::kAutoArea, m_.autoArea);
  ExchangeCheck(aid::kAutoRibHeight, m_.autoRibHeight);
}

template <class Data>
void CAirwayForm<Data>::ExchangeAreaTexts() {
  // Written only: the area and perimeter members follow their edits' change handlers.
  if (!Saving() && !Failed()) ShowAreaAndPerimeter();
}

template <class Data>
void CAirwayForm<Data>::ExchangeFireValues() {
  ExchangeDouble(aid::kConductivity, m_.conductivity);
  ExchangeDouble(aid::kDiffusivity, m_.diffusivity);
  ExchangeDouble(aid::kCh4EmissionRate, m_.ch4EmissionRate);
  ExchangeDouble(aid::kCh4EmissionPerArea, m_.ch4EmissionPerUnitArea);
  ExchangeDouble(aid::kAvgRockTemperature, m_.avgRockTemperature);
}

template <class Data>
void CAirwayForm<Data>::CheckGeometryRanges() {
  const bool metric = Metric();
  // Limits are in the units the dialog shows, so a width of 75 lies within the imperial limit of
  // 200 but beyond the metric 60.
  const double dimension = metric ? 60.0 : 200.0;
  const int profile = m_.airwayProfile;
  if (profile == AIRWAY_PROFILE_ARCHED) CheckRange(aid::kArchFactor, m_.archFactor, 70.0, 99.99);
  // Applies to a typed area; a computed one, already multiplied by the parallel factor, is not
  // held to this limit. CheckPerimeterRange does the same for the perimeter.
  if (!m_.autoArea) CheckRange(aid::kArea, m_.area, 0.0, metric ? 600.0 : 2000.0);
  // One member stands behind two edits, so the check names the arch's edit for an arch and the
  // rectangle's otherwise. The dimensions below are checked whatever the profile, including those
  // whose edits are hidden.
  CheckRange(profile == AIRWAY_PROFILE_ARCHED ? aid::kArchHeight : aid::kRectangleHeight, m_.height,
             0.0, dimension);
  CheckRange(aid::kWidth, m_.width, 0.0, dimension);
  CheckRange(aid::kRibHeight, m_.ribHeight, 0.0, dimension);
  CheckRange(aid::kDiameter, m_.diameter, 0.0, dimension);
  CheckRange(aid::kInvertHeight, m_.invertHeight, 0.0, metric ? 30.0 : 100.0);
  CheckTextLength(aid::kDescription, m_.description, kMaxDescriptionLength);
}

template <class Data>
void CAirwayForm<Data>::CheckEquivalentLengthRange() {
  CheckRange(aid::kEquivalentLength, m_.equivelentLength, 0.0, 1e9);
}

template <class Data>
void CAirwayForm<Data>::CheckKFactorRange() {
  CheckRange(aid::kKFactor, m_.kFactor, 0.0, Metric() ? 1.0 : 1000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckLengthRange() {
  CheckRange(aid::kLength, m_.length, 0.0, 1e9);
}

template <class Data>
void CAirwayForm<Data>::CheckParallelFactorRange() {
  // The lower limit keeps zero out, which would turn the computed area and perimeter into zero.
  CheckRange(aid::kParallelFactor, m_.parallelFactor, 0.1, 50.0);
}

template <class Data>
void CAirwayForm<Data>::CheckPressureDropRange() {
  CheckRange(aid::kPressureDrop, m_.pressureDrop, 0.0, 32000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckPerimeterRange() {
  if (!m_.autoArea) CheckRange(aid::kPerimeter, m_.perimeter, 0.0, Metric() ? 300.0 : 1000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckQuantityRange() {
  CheckRange(aid::kQuantity, m_.quantity, 0.0, 10000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckResistanceRange() {
  CheckRange(aid::kResistance, m_.resistance, 0.0, 100000.0);
}

template <class Data>
void CAirwayForm<Data>::CheckRPerLRange() {
  CheckRange(aid::kRPerL, m_.rPerL, 0.0, 20.0);
}

// ---- notification routing ----------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnTextChanged(unsigned control) {
  // Several edits share a handler, which works out from m_.airwayProfile or m_.type which edit to
  // read. Changes in edits not listed have no immediate effect here.
  switch (control) {
    case aid::kNote: OnChangeNote(); break;
    case aid::kWidth:
    case aid::kDiameter: OnChangeWidthOrDiameter(); break;
    case aid::kInvertHeight:
    case aid::kRectangleHeight:
    case aid::kArchHeight: OnChangeHeight(); break;
    case aid::kRibHeight: OnChangeRibHeight(); break;
    case aid::kArchFactor: OnChangeArchFactor(); break;
    case aid::kArea: OnChangeArea(); break;
    case aid::kPerimeter: OnChangePerimeter(); break;
    case aid::kParallelFactor: OnChangeFactor(); break;
    case aid::kResistance:
    case aid::kPressureDrop:
    case aid::kKFactor:
    case aid::kRPerL: OnChangeTypeValue(); break;
    default: break;
  }
}

template <class Data>
void CAirwayForm<Data>::OnSelectionChanged(unsigned control) {
  switch (control) {
    case aid::kType: OnSelchangeBranchType(); break;
    case aid::kProfile: OnSelchangeProfile(); break;
    case aid::kNoteSelector: OnSelchangeNote(); break;
    case aid::kGroupName:
    case aid::kGroupNumber: OnSelchangeGroup(control); break;
    default: break;
  }
}

template <class Data>
void CAirwayForm<Data>::OnClicked(unsigned control) {
  // The dialog's own handler goes first; returning true claims the click and keeps the shared
  // handling from running.
  if (OnOwnClick(control)) return;
  switch (control) {
    case aid::kAutoArea: OnAutoArea(); break;
    case aid::kAutoRibHeight: OnAutoRibHeight(); break;
    case aid::kAutoLength: OnAutoLength(); break;
    case aid::kSelectKFactor: OnSelectLibraryValue(false); break;
    case aid::kSelectRPerL: OnSelectLibraryValue(true); break;
    default: break;
  }
}

// ---- combo handlers ----------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnSelchangeBranchType() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int before = m_.type;
  // Must come before Exchange(true): the edits still hold the old type's values, and the exchange
  // replaces m_.type with the new selection.
  StoreShownTypeValues(before);
  if (Exchange(true)) {
    LayoutByType();
    return;
  }
  // A refused exchange undoes the choice. The member goes back first, because Exchange(false) then
  // rewrites the controls from the members and would otherwise bring the refused type back.
  m_.type = before;
  SetSelection(aid::kType, before);
  Exchange(false);
}

template <class Data>
void CAirwayForm<Data>::OnSelchangeProfile() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int before = m_.airwayProfile;
  if (!Exchange(true)) {
    m_.airwayProfile = before;
    SetSelection(aid::kProfile, before);
    Exchange(false);
    return;
  }
  if (m_.airwayProfile != before) {
    // The layout fills the edits of the new profile from the members before Compute writes its
    // derived values into them.
    LayoutByProfile(false);
    Compute();
  }
  RequestRepaint();
}

template <class Data>
void CAirwayForm<Data>::OnSelchangeNote() {
  Busy busy(busy_);
  if (busy.WasBusy()) return;
  const int selection = Selection(aid::kNoteSelector);
  if (selection < 0 || selection == noteIndex_) return;
  // Moved on before the new text is set: if setting it raises a change notice, OnChangeNote stores
  // the text under the new note instead of overwriting the one being left. That one needs no
  // saving here, as OnChangeNote has stored its edits as they came.
  noteIndex_ = selection;
  SetText(aid::kNote, selection < static_cast<int>(notes_.size()) ? notes_[selection] : "");
  currentNoteText_ = Text(aid::kNote);
  AfterNoteSelected();
}

template <class Data>
void CAirwayForm<Data>::OnChangeNote() {
  // With no note selected there is no slot for the text, so the change is dropped.
  if (Selection(aid::kNoteSelector) < 0) return;
  currentNoteText_ = Text(aid::kNote);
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
      selection == (control == aid::kGroupName ? groupNameIndex_ : groupNumberIndex_))
    return;
  // One index serves both combos, which holds only while names and numbers are listed in the same
  // order. The size checks below cover lists of unequal length.
  groupNameIndex_ = groupNumberIndex_ = selection;
  SetSelection(aid::kGroupName, selection);
  SetSelection(aid::kGroupNumber, selection);
  // Held apart from m_.groupNumberText, which changes only in ReadBackOnOK; the group name member
  // is updated at once.
  if (selection < static_cast<int>(m_.groupNumberTexts.size()))
    selectedGroupNumberText_ = m_.groupNumberTexts[selection];
  if (selection < static_cast<int>(m_.groupNames.size())) m_.groupName = m_.groupNames[selection];
}

// ---- geometry handlers -------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnChangeWidthOrDiameter() {
  // Reads the diameter for a circle and the width otherwise. The member is set before the
  // exchange; if that fails, the focus goes back to the edit, but area and picture are still
  // brought up to date with the typed value.
  const int profile = m_.airwayProfile;
  const bool circle = profile == AIRWAY_PROFILE_CIRCULAR;
  const unsigned control = circle ? aid::kDiameter : aid::kWidth;
  double& member = circle ? m_.diameter : m_.width;
  const double value = EditValue(control);
  if (value != member) {
    member = value;
    if (!Exchange(true)) RequestFocus(control);
  }
  // A profile outside the known range has no cross-section to compute. The test relies on the
  // circular constant lying between the other two.
  if (profile < AIRWAY_PROFILE_RECTANGULAR || profile > AIRWAY_PROFILE_ARCHED) return;
  Compute();
  RequestRepaint();
}

template <class Data>
void CAirwayForm<Data>::OnChangeHeight() {
  // Rectangle and arch share m_.height through two different edits, while a circle uses its own
  // invert height; edit and member are therefore chosen together.
  unsigned control = aid::kRectangleHeight;
  double* member = &m_.height;
  if (m_.airwayProfile == AIRWAY_PROFILE_CIRCULAR) {
    control = aid::kInvertHeight;
    member = &m_.invertHeight;
  } else if (m_.airwayProfile == AIRWAY_PROFILE_ARCHED) {
    control = aid::kArchHeight;
  }
  const double value = EditValue(control);
  if (value != *member) {
    *member = value;
    if (!Exchange(true)) RequestFocus(control);
  }
  Compute();
  RequestRepaint();
  // While the rib height is automatic it is a result, so its edit must not take typing.
  // OnAutoRibHeight lifts this again.
  SetReadOnly(aid::kRibHeight, m_.autoRibHeight != 0);
}

template <class Data>
void CAirwayForm<Data>::OnChangeRibHeight() {
  if (m_.airwayProfile != AIRWAY_PROFILE_ARCHED) return;
  const double value = EditValue(aid::kRibHeight);
  if (value != m_.ribHeight) {
    m_.ribHeight = value;
    // Unlike the width and height handlers, this one computes before the exchange, so that an arch
    // factor derived from the new rib height is already in the member when the exchange runs.
    Compute();
    if (!Exchange(true)) RequestFocus(aid::kRibHeight);
  }
  RequestRepaint();
}

template <class Data>
void CAirwayForm<Data>::OnChangeArchFactor() {
  if (m_.airwayProfile != AIRWAY_PROFILE_ARCHED) return;
  const double value = EditValue(aid::kArchFactor);
  if (value == m_.archFactor) return;
  // Also kept for OnAutoRibHeight, which puts this factor back when the automatic rib height is
  // switched on.
  m_.archFactor = keptArchFactor_ = value;
  // A refused factor is not searched for: the search is for factors an arch can have.
  if (!Exchange(true)) {
    RequestFocus(aid::kArchFactor);
    return;
  }
  // The factor drives the geometry only while the rib height is automatic; otherwise it is itself
  // a result and there is nothing to recompute from it.
  if (m_.autoRibHeight && IsProfileValid() && m_.archFactor > 0.0 && m_.height > 0.0) {
    Compute();
    RequestRepaint();
  }
}

template <class Data>
void CAirwayForm<Data>::OnChangeArea() {
  const double value = EditValue(aid::kArea);
  if (value == m_.area) return;
  previousArea_ = m_.area;
  // Typed areas reach the member here, since ExchangeAreaTexts writes the edits but does not read
  // them.
  m_.area = value;
  Exchange(false);
  AfterAreaChanged(false);
}

template <class Data>
void CAirwayForm<Data>::OnChangePerimeter() {
  const double value = EditValue(aid::kPerimeter);
  if (value == m_.perimeter) return;
  previousPerimeter_ = m_.perimeter;
  m_.perimeter = value;
  Exchange(false);
}

template <class Data>
void CAirwayForm<Data>::OnChangeFactor() {
  const double value = EditValue(aid::kParallelFactor);
  if (value == m_.parallelFactor) return;
  m_.parallelFactor = value;
  // Rescales area and perimeter before Exchange(false) writes the members out; with the automatic
  // area off, the typed values stand.
  Compute();
  Exchange(false);
}

template <class Data>
void CAirwayForm<Data>::OnChangeTypeValue() {
  // Reads the one edit that belongs to the current type, so a change in another type's edit does
  // not alter its member. Types above 3 have no value edit here.
  switch (m_.type) {
    case 0: m_.resistance = EditValue(aid::kResistance); break;
    case 1: m_.pressureDrop = EditValue(aid::kPressureDrop); break;
    case 2: m_.kFactor = EditValue(aid::kKFactor); break;
    case 3: m_.rPerL = EditValue(aid::kRPerL); break;
    default: break;
  }
}

// ---- check boxes and buttons -------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::OnAutoArea() {
  m_.autoArea = Checked(aid::kAutoArea) ? 1 : 0;
  if (m_.autoArea) {
    previousArea_ = m_.area;
    previousPerimeter_ = m_.perimeter;
    // An incomplete profile leaves the present area and perimeter standing until the dimensions
    // make sense.
    if (IsProfileValid()) Compute();
    Enable(aid::kArea, false);
    Enable(aid::kPerimeter, false);
  } else {
    Enable(aid::kArea, true);
    Enable(aid::kPerimeter, true);
    m_.area = previousArea_;
    m_.perimeter = previousPerimeter_;
    ShowAreaAndPerimeter();
  }
  AfterAreaChanged(false);
}

template <class Data>
void CAirwayForm<Data>::OnAutoRibHeight() {
  // The exchange also brings the new state of the check box into m_.autoRibHeight, which the
  // branches below go by. If it fails, no control is switched over.
  if (!Exchange(true)) return;
  if (m_.autoRibHeight) {
    Enable(aid::kRibHeight, false);
    Enable(aid::kArchFactor, true);
    if (!(m_.archFactor > 0.0 && m_.height > 0.0)) return;
    // The typed rib height has to be put aside before CalcRibHeightFromArchFactor overwrites the
    // member; the other branch restores it.
    keptRibHeight_ = m_.ribHeight;
    m_.archFactor = keptArchFactor_;
    SetNumber(aid::kArchFactor, m_.archFactor, 2);
    if (CalcRibHeightFromArchFactor() == 0) return;
    SetNumber(aid::kRibHeight, m_.ribHeight, 2);
  } else {
    Enable(aid::kRibHeight, true);
    // Enabling alone is not enough: OnChangeHeight may have made this edit read-only while the
    // automatic mode was on.
    SetReadOnly(aid::kRibHeight, false);
    Enable(aid::kArchFactor, false);
    m_.ribHeight = keptRibHeight_;
    SetNumber(aid::kRibHeight, m_.ribHeight, 0);
    if (!(m_.ribHeight > 0.0 && m_.height > 0.0)) return;
    SetNumber(aid::kArchFactor, m_.archFactor, 0);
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
    // Same way back as for a refused type: member, then control, then the rest of the dialog from
    // the members.
    m_.autoLength = before;
    SetCheck(aid::kAutoLength, before != 0);
    Exchange(false);
    return;
  }
  if (m_.autoLength == before) return;
  LayoutByType();
  if (m_.autoLength) {
    // Taken after the exchange and before the edit is overwritten, so that switching the automatic
    // length off can show this length again.
    keptManualLength_ = m_.length;
    SetText(aid::kLength, AutoLengthText());
  } else {
    SetNumber(aid::kLength, keptManualLength_, 2);
  }
}

template <class Data>
void CAirwayForm<Data>::OnSelectLibraryValue(bool rPerL) {
  // What was typed is saved first, and a refused exchange stops here before a library is opened.
  if (!Exchange(true) || Document() == nullptr) return;
  const std::string text = rPerL ? Document()->SelectRPerL() : Document()->SelectKFactor();
  // An empty answer means no value was chosen; edit and member stay as they are.
  if (text.empty()) return;
  SetText(rPerL ? aid::kRPerL : aid::kKFactor, text);
  (rPerL ? m_.rPerL : m_.kFactor) = Atof(text);
}

// ---- OK ----------------------------------------------------------------------------------------

template <class Data>
void CAirwayForm<Data>::StoreNotes() {
  // Guarantees four entries for the subscripts below; slots that were missing become empty notes.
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
    // An edit that still shows the dialog's own text of a member keeps the member's value (the
    // text may show fewer decimals than the value has); a typed text is read.
    case AIRWAY_PROFILE_RECTANGULAR:
      // Only the dimensions of the chosen profile are read; those of the other profiles keep the
      // values they had.
      m_.width = ReadNumber(aid::kWidth, m_.width);
      m_.height = ReadNumber(aid::kRectangleHeight, m_.height);
      break;
    case AIRWAY_PROFILE_CIRCULAR:
      m_.diameter = ReadNumber(aid::kDiameter, m_.diameter);
      m_.invertHeight = ReadNumber(aid::kInvertHeight, m_.invertHeight);
      break;
    case AIRWAY_PROFILE_ARCHED:
      m_.width = ReadNumber(aid::kWidth, m_.width);
      m_.height = ReadNumber(aid::kArchHeight, m_.height);
      // An automatic rib height is not read from its edit: the member already holds the computed
      // value.
      if (!m_.autoRibHeight) m_.ribHeight = ReadNumber(aid::kRibHeight, m_.ribHeight);
      // The clamp applies to a kept factor as well as to a typed one.
      m_.archFactor = ClampArchFactor(ReadNumber(aid::kArchFactor, m_.archFactor));
      break;
    default: break;
  }
  m_.parallelFactor = EditValue(aid::kParallelFactor);
  // The group the user chose, by its number text (the text the document stores).
  if (!selectedGroupNumberText_.empty()) m_.groupNumberText = selectedGroupNumberText_;
}

// The member functions are defined in this source file, so other files can link only against the
// two instantiations made here. A form over another data type needs its own line.
template class CAirwayForm<CBranchDataDlgData>;
template class CAirwayForm<CTemplateDataDlgData>;

}  // namespace galv
