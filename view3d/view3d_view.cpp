// The three-dimensional view: opening, the camera's defaults, the timer and the frames.
#include "view3d/view3d_view.h"

#include <algorithm>
#include <chrono>

#include "document/model_document.h"
#include "document/group_area.h"
#include "platform/resources/resource_strings.h"
#include "schematic/schematic_settings.h"
#include "view3d/view3d_strings.h"
#include "networkviews/view_records.h"

namespace galv {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

CVisualView::CVisualView(ModelDocument& doc) : doc_(doc) { doc_.AddView(this); }

CVisualView::~CVisualView() {
  if (GetDocument() != nullptr) GetDocument()->RemoveView(this);
}

std::string CVisualView::GetCaption() const {
  return doc_.GetTitle() + LoadResString(IDS_VISUAL_CAPTION);
}

void CVisualView::Invalidate() {
  ++invalidates_;
  state_.steady = false;
  if (window_ != nullptr) window_->Invalidate();
}

std::function<void()> CVisualView::KeepSettings() {
  return [this, settings = settings_] {
    const bool letters = settings.letterHeightScreen != settings_.letterHeightScreen;
    settings_ = settings;
    if (letters && window_ != nullptr) window_->RebuildFonts(settings_.letterHeightScreen);
    // The colours follow the ranges, the background and the junctions' colours.
    SceneChanged();
    Invalidate();
  };
}

VisualBranchState* CVisualView::StateOf(int branchId) {
  const auto found = states_.find(branchId);
  return found == states_.end() ? nullptr : &found->second;
}

bool CVisualView::IsSelected(int branchId) const {
  const auto found = selected_.find(branchId);
  return found != selected_.end() && found->second;
}

void CVisualView::SetTimeSteps(int maxTimeIndex, int timeIncrement) {
  settings_.maxTimeIndex = maxTimeIndex;
  settings_.timeIncrement = timeIncrement;
}

void CVisualView::ShowResultBar(bool show) {
  state_.resultBarShown = show;
  if (window_ != nullptr) window_->ShowResultBar(show);
}

ColorRanges CVisualView::RangesOf(const std::string& parameterName) {
  return ColorRanges::Read(doc_, parameterName);
}

// ---- opening ----------------------------------------------------------------------------------

void CVisualView::OnInitialUpdate() {
  // 1. Everything is out of date.
  state_.pass.scenePrepared = state_.pass.coloursValid = false;
  RequestFrame();
  state_.metric = doc_.GetUnits() == 1;
  if (window_ != nullptr) palette_ = window_->Palette();
  // 2. The records; the scene's origin from the junctions.
  ReloadBranches();
  ReloadJunctions();
  ReloadGroupStatus();
  origin_ = SceneOriginOf(junctions_);
  state_.activeGroup = doc_.GetActiveGroupID();
  // 3. The settings, in their order, with the view's values as their defaults (the letter
  // heights and the junction range are not read); the colour mode starts from branch codes,
  // the parameter from "no parameter" at the lowest, and the axis view is applied at once.
  VisualSettings stored = settings_;
  LoadVisualSettings(doc_, stored);
  const int axis = stored.axisView;
  stored.axisView = settings_.axisView;
  stored.colorMode = 2;
  stored.groupMode = static_cast<std::uint8_t>(stored.groupMode);
  state_.parameterShown = stored.currentParam;
  if (stored.currentParam < kVisualNone) stored.currentParam = kVisualNone;
  settings_ = stored;
  SetAxisView(axis);
  // 4-5. The fire-result bar's steps, the group list.
  if (window_ != nullptr) {
    window_->FillTimeSteps(std::max(settings_.maxTimeIndex + 1, 1),
                           std::max(settings_.timeIncrement, 1));
    state_.resultBarShown = true;
  }
  FillGroupCombo();
  Invalidate();
  // 6. The projection's defaults and the branch codes' colours, then the camera.
  codeColours_.Load(doc_);
  camera_.ResetProjection(camera_.clientWidth, camera_.clientHeight);
  cameraInitialised_ = false;
  InitCamera();
  // 7. The caption.
  if (window_ != nullptr) window_->SetCaption(GetCaption());
}

void CVisualView::InitCamera() {
  if (cameraInitialised_) return;
  camera_.InitDefaults();
  state_.pass.recentre = true;
  state_.animationTime = state_.animationPhase = 0;
  // The stored group mode is not applied at opening (the next group-mode hint applies it).
  settings_.groupMode = 0;
  // No labels until the pointer has moved over the view without a button, or a right or middle
  // button has come up.
  state_.labelsAllowed = false;
  state_.parameterShown = settings_.currentParam;
  firePlayback_ = false;
  pointer_.left = pointer_.middle = pointer_.right = false;
  state_.animationSpeed = 10.0f / state_.speedDivisor;
  cameraInitialised_ = true;
}

void CVisualView::OnActivate() {
  FillGroupCombo();
  fire_.ShowFireResultBar();
}

void CVisualView::OnResize(int width, int height) {
  if (height < 1) return;
  codeColours_.Load(doc_);
  camera_.Resize(width, height);
  state_.redrawRequested = true;
}

void CVisualView::ReloadBranches() {
  view_records::ReloadBranches(doc_, branches_);
  inStep_.BranchesRead(doc_);
  // The new records have no label texts yet.
  state_.pass.scenePrepared = false;
  selected_.clear();
  junctionsInBand_.clear();
}

void CVisualView::ReloadJunctions() {
  view_records::ReloadJunctions(doc_, junctions_);
  inStep_.JunctionsRead(doc_);
}

void CVisualView::ReloadGroupStatus() { view_records::ReloadGroups(doc_, groups_); }

void CVisualView::FillGroupCombo() {
  std::vector<std::string> entries;
  int active = -1;
  if (doc_.Groups().FillGroupList(entries, active) > 0 && window_ != nullptr)
    window_->FillLevelList(entries, active);
}

// ---- timer and frames -------------------------------------------------------------------------

bool CVisualView::FrameAsked() const {
  return state_.redrawRequested || !state_.pass.scenePrepared || !state_.pass.coloursValid;
}

void CVisualView::OnTimer() {
  // A frame the tick draws for a request or for the animation shows the labels; the one drawn
  // because the scene or its colours were out of date keeps them as they were.
  if (state_.redrawRequested || settings_.animation) state_.steady = false;
  if (WantsFrames() && window_ != nullptr) window_->RenderNow();
  state_.redrawRequested = false;
  state_.steady = true;
}

DecorationStyle CVisualView::Style() const {
  return DecorationStyle{settings_.showSymbols != 0, settings_.currentParam};
}

SceneMotion CVisualView::Motion() const {
  return SceneMotion{settings_.animation, state_.animationTime, state_.animationPhase};
}

void CVisualView::RunPass() {
  SceneSettings settings;
  settings.groupMode = settings_.groupMode;
  settings.activeGroup = state_.activeGroup;
  settings.colourMode = settings_.colorMode;
  settings.currentParameter = settings_.currentParam;
  settings.metric = state_.metric;
  // Fire input shows no time step's effects.
  settings.fireTimeIndex = fire_.State().fireResultMode == 0 ? 0 : fire_.State().timeIndex;
  if (!state_.pass.scenePrepared) decimals_ = ColumnDecimals(state_.metric ? 1 : 0);
  state_.pass.target = camera_.target;
  scene_ = RunScenePass(branches_, junctions_, groups_, selected_, states_, settings, origin_,
                        *this, state_.pass);
  camera_.target = state_.pass.target;
}

const VisualFrame& CVisualView::PrepareFrame(double seconds) {
  // 0. This frame answers every request for one made before it: the tick draws no copy of it.
  state_.redrawRequested = false;
  // 1. The clock: seconds between frames in fractions of a second.
  state_.frameTime = lastClock_ ? static_cast<float>(std::max(0.0, seconds - *lastClock_)) : 0.0f;
  if (settings_.animation) {
    state_.animationTime += state_.frameTime;
    state_.animationPhase += state_.frameTime * state_.animationSpeed;
  }
  lastClock_ = seconds;
  // 2. The playback's next time step.
  if (firePlayback_) fire_.StepOn();
  // 3-5. The camera; the scene pass may take its target to the first branch (then the camera
  // is composed again, so that this frame already looks there).
  camera_.Compose();
  const C3DVector target = camera_.target;
  RunPass();
  if (!(camera_.target == target)) camera_.Compose();
  frame_.projection = camera_.Projection();
  frame_.modelView = camera_.ModelView();
  // 6. This frame clears to the colour set before it (OpenGL's own black before the first); the
  //    one set now shows from the next frame, which is asked for when the colour differs.
  frame_.clear = clearColour_;
  clearColour_ = RgbaOf(settings_.bgColorRef);
  if (!(clearColour_ == frame_.clear)) state_.redrawRequested = true;
  // 7. The scene in chunks, each as detailed as the view needs it.
  chunks_.Update(scene_);
  const Frustum frustum = camera_.ViewFrustum();
  frame_.detail.clear();
  frame_.seenFromOutside.clear();
  for (const SceneChunk& chunk : chunks_.Chunks()) {
    frame_.detail.push_back(SceneChunks::DetailOf(chunk, camera_, frustum));
    frame_.seenFromOutside.push_back(SceneChunks::SeenFromOutside(chunk, camera_));
  }
  frame_.scene = &scene_;
  frame_.chunks = &chunks_;
  frame_.motion = Motion();
  frame_.style = Style();
  frame_.particles = &particles_;
  frame_.labels = CollectLabels(scene_, camera_,
                                LabelRules{state_.labelsAllowed && !state_.steady,
                                           settings_.textFade, settings_.currentParam});
  // 8. The band while the left button is held.
  frame_.band = pointer_.left;
  frame_.bandX0 = pointer_.bandX0, frame_.bandY0 = pointer_.bandY0;
  frame_.bandX1 = pointer_.bandX1, frame_.bandY1 = pointer_.bandY1;
  frame_.width = camera_.clientWidth;
  frame_.height = camera_.clientHeight;
  ++renders_;
  return frame_;
}

}  // namespace galv
