#pragma once
// The three-dimensional view of a model, without its window: every branch a shaded tube between
// its junctions, turned, panned, zoomed and flown through with the mouse, coloured by a result,
// its colour ranges or the branch codes, with symbols, flow arrows and value labels, branches
// picked with a click and selected with a band, the commands on the branch under the pointer,
// and a fire run's results browsed by time step (fumes, smoke and flames in the burning
// branches). It keeps its own records of the model (branches by BranchID, junctions, group
// status), reads its "VV_" settings when it opens, follows the document's change batches record
// by record, and decides every frame: the camera, the scene pass, the chunks and their detail,
// the labels, the band. The window (view3d/ui) draws what a frame holds with OpenGL, runs the
// selection passes the view asks for, and hands the view the pointer, the keys, the size and,
// while it animates, the 100 ms timer.
//
// The view writes nothing of the model but its settings, and those only from the commands that
// store them; every change of the model goes through the document's operations.
//
// The fire browsing, the display commands, the settings' dialogs and the commands that change
// the model are parts of their own (networkviews/fire_browsing.h, shared with the schematic,
// view3d_display_commands.h, view3d_settings_dialogs.h, view3d_edit_commands.h); each sees the
// view through a context that names what it reads and what it may change, which the view
// implements privately.
//
// Cases: tests/view3d/view3d_view_test.cpp, view3d_view_updates_test.cpp,
// view3d_view_mouse_test.cpp, view3d_view_commands_test.cpp, view3d_view_fire_test.cpp;
// tests/ui/view3d_window_test.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/model_view_base.h"
#include "platform/host/host.h"
#include "networkviews/color_classes.h"
#include "networkviews/fire_browsing.h"
#include "networkviews/network_records.h"
#include "networkviews/records_in_step.h"
#include "view3d/view3d_camera.h"
#include "view3d/view3d_chunks.h"
#include "view3d/view3d_display_commands.h"
#include "view3d/view3d_edit_commands.h"
#include "view3d/view3d_labels.h"
#include "view3d/view3d_mesh.h"
#include "view3d/view3d_particles.h"
#include "view3d/view3d_picking.h"
#include "view3d/view3d_scene.h"
#include "view3d/view3d_settings.h"
#include "view3d/view3d_settings_dialogs.h"
#include "view3d/view3d_window_host.h"
#include "networkviews/view_command_state.h"

namespace galv {

class ModelDocument;
class CKTRAction;
class CKTRMultiAction;
struct ColorRangeCommand;

// The seconds of a steady clock, in fractions of a second (the frame time's clock).
double SteadySeconds();

// What one frame draws, made by CVisualView::PrepareFrame.
struct VisualFrame {
  GlMatrix projection{}, modelView{};
  // The clear colour of this frame (the background set before it).
  Rgba clear;
  const std::vector<SceneBranch>* scene = nullptr;
  const SceneChunks* chunks = nullptr;
  std::vector<ChunkDetail> detail;            // per chunk
  std::vector<std::uint8_t> seenFromOutside;  // per chunk (SceneChunks::SeenFromOutside)
  SceneMotion motion;
  DecorationStyle style;
  ParticlePool* particles = nullptr;
  std::vector<SceneLabel> labels;
  // The rubber band while the left button is held (client corners, y down).
  bool band = false;
  int bandX0 = 0, bandY0 = 0, bandX1 = 0, bandY1 = 0;
  int width = 0, height = 0;
};

// The open view's state beside its settings: what the pointer and the frames left, the frame
// clock, the branch the menu was opened on and the scene pass's flags.
struct VisualViewState {
  // The parameter whose items test the one shown (air power loss, operating cost).
  int parameterShown = 0;
  std::int32_t activeGroup = -1;
  // A frame asked for; the labels allowed (no drag turns or pans the view).
  bool redrawRequested = true;
  bool labelsAllowed = true;
  // Set by every tick, cleared by what asks the view for a new picture (a command, a change of
  // the model, the pointer, a key, the animation): the branch labels are drawn only while it is
  // off, so a paint that only shows the picture again (the window uncovered) draws none.
  bool steady = false;
  float speedDivisor = 1.0f;
  float animationSpeed = 10.0f;
  // The branch the menu was opened on (-1: none).
  int pickedBranch = -1;
  bool resultBarShown = false;
  bool metric = true;
  // The frame clock: seconds between the last two frames, and the animation's time and phase.
  float frameTime = 0, animationTime = 0, animationPhase = 0;
  // The pass's flags (scene prepared, colours valid, the recentre request).
  ScenePassState pass;
};

class CVisualView : public CModelViewBase,
                    private ISceneColours,
                    private IFireBrowsingView,
                    private IVisualDisplayContext,
                    private IVisualSettingsContext,
                    private IVisualEditContext {
 public:
  explicit CVisualView(ModelDocument& doc);
  ~CVisualView() override;
  CVisualView(const CVisualView&) = delete;
  CVisualView& operator=(const CVisualView&) = delete;

  ModelDocument& GetDoc() const { return doc_; }
  void SetWindow(IVisualWindow* window) { window_ = window; }

  // ==== Opening, activation, frames (view3d_view.cpp) ========================================
  // Loads branches, junctions and groups, reads the settings, sets the camera, the caption.
  void OnInitialUpdate();
  // The view became the active one: its group list, and its fire results on the fire-result bar.
  void OnActivate();
  // The client area's new size (the window sets its viewport).
  void OnResize(int width, int height);
  // Whether a frame was asked for and is not drawn yet: by the pointer, a key or a command, or
  // the scene or its colours out of date. The window paints for it.
  bool FrameAsked() const;
  // Whether the view has frames to draw: one was asked for, or it animates.
  bool WantsFrames() const { return FrameAsked() || Animates(); }
  // Whether the view animates: the animation runs (it moves the flow arrows, the fans, the
  // fire's particles and the playback's steps, which turn it on, at every frame). The window
  // ticks while it does, and once after each picture asked for.
  bool Animates() const { return settings_.animation; }
  // The 100 ms tick: renders (through the window) while the view has frames to draw.
  void OnTimer();
  // A frame at a moment of the steady clock: the clock, the camera, the scene pass, the
  // chunks' detail, the labels and the band.
  const VisualFrame& PrepareFrame(double seconds);
  std::string GetCaption() const;
  void ReloadBranches();
  void ReloadJunctions() override;
  void ReloadGroupStatus() override;
  void ReloadBranch(int branchId) override;
  void FillGroupCombo();

  // ==== Document updates (view3d_view_updates.cpp) ===========================================
  // No database error leaves it: an update that cannot read keeps the records read last.
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;
  // One change record of a batch; whether the view is affected.
  bool ApplyChange(const CKTRAction& change);
  void AddBranch(int branchId);
  void RemoveBranch(int branchId);
  void RefreshBranch(int branchId);
  void AddJunction(int number);
  void RemoveJunction(int number);
  void RenumberJunction(int oldNumber, int newNumber);
  void RefreshJunction(int number);
  // The group mode, kept as a byte: 0 all branches, 1 those of switched-off groups ghosted, 2
  // those outside the active group ghosted; any other value ghosts none.
  void SetGroupMode(int mode) override;

  // ==== Pointer and keys (view3d_view_mouse.cpp) =============================================
  void OnLButtonDown(int x, int y);
  void OnLButtonUp(int x, int y, const ModifierKeys& keys);
  void OnRButtonDown(int x, int y);
  void OnRButtonUp(int x, int y);
  void OnMButtonDown(int x, int y);
  void OnMButtonUp(int x, int y);
  void OnMouseMove(int x, int y);
  void OnMouseWheel(int delta, int x, int y, const ModifierKeys& keys);
  // The window lost the pointer in a drag: every button counts as let go (no click).
  void OnCaptureLost();
  // Esc (27) empties the selection, Delete (46) deletes the selected branches.
  void OnKeyDown(int key);
  // The BranchID under a client point, or -1; with select, marks it (unmarks with Shift).
  int PickBranch(int x, int y, bool select, bool shift = false);
  // Marks the branches of a band (window: dragged left to right, both ends inside; else every
  // branch it touches); Shift unmarks.
  void SelectBranchesInRect(int x1, int y1, int x2, int y2, bool window, bool shift = false);

  // ==== Commands (view3d_view_commands.cpp) =================================================
  // Runs a command of one of the view's parts; false when none has that id.
  bool OnCommand(unsigned id);
  // The command's state; false when no part has that id.
  bool OnUpdateCommand(unsigned id, ViewCommandState& state);
  void SetAxisView(int axisView) override;
  void SetParameter(int parameter) override;
  // The level bar's group made the active group.
  void OnLevelChanged() override;

  // ==== The parts the view delegates to ======================================================
  // The fire results by time step: the result modes, the time steps, the fire-result bar and
  // the fire dialogs of the picked branch (networkviews/fire_browsing.h); and the bar's
  // playback, which steps on to the next time step at every frame while it is on.
  FireBrowsing& Fire() { return fire_; }
  const FireBrowsing& Fire() const { return fire_; }
  bool FirePlayback() const { return firePlayback_; }
  // The commands that change the model: on the picked branch, on the selected branches, undo
  // and redo (view3d_edit_commands.h). The display commands and the settings' dialogs are
  // reached through OnCommand alone.
  VisualEditCommands& Edits() { return edits_; }

  // ==== State ================================================================================
  VisualCamera& Camera() { return camera_; }
  const VisualCamera& Camera() const { return camera_; }
  BranchRecordMap& Branches() override { return branches_; }
  JunctionRecordMap& Junctions() override { return junctions_; }
  GroupStatusMap& Groups() { return groups_; }
  std::map<int, bool>& SelectedBranches() { return selected_; }
  bool IsSelected(int branchId) const;
  const std::vector<SceneBranch>& Scene() const { return scene_; }
  const SceneOrigin& Origin() const { return origin_; }
  const VisualFrame& Frame() const { return frame_; }
  VisualBranchState* StateOf(int branchId);
  void SetColorPalette(const ColorPalette& palette) { palette_ = palette; }

  // The settings, as one value: read when the view opens, changed by its commands.
  const VisualSettings& Settings() const override { return settings_; }
  // The settings replaced as a whole, as they are (nothing is drawn again).
  void SetSettings(const VisualSettings& settings) { settings_ = settings; }
  // The settings as they are: the step returned puts them back and asks for the frame they give
  // (the labels' letters made again when their height changes), reading nothing of the model. A
  // command that could not store what it changed of them leaves the view as the model holds it
  // (model_document.h, Settings).
  std::function<void()> KeepSettings();

  // The open view's state; replaced as a whole, as it is (nothing is drawn again).
  const VisualViewState& State() const { return state_; }
  void SetState(const VisualViewState& state) { state_ = state; }
  // How many frames were drawn and asked for (the tests count them).
  int RenderCount() const { return renders_; }
  int InvalidateCount() const { return invalidates_; }

 private:
  // ISceneColours: the model's colour ranges, branch codes and decimals, and the colour table.
  ColorRanges RangesOf(const std::string& parameterName) override;
  const BranchCodeColors& CodeColors() override { return codeColours_; }
  const ColorPalette& Palette() override { return palette_; }
  ColumnDecimals& Decimals() override { return decimals_; }

  // IFireBrowsingView: what the fire browsing reads and may change (a junction is never
  // chosen in this view).
  ModelDocument& Doc() override { return doc_; }
  IFireResultBar* ResultBar() override { return window_; }
  const BranchRecord* ChosenBranch() override { return branches_.Find(state_.pickedBranch); }
  int ChosenJunction() const override { return -1; }
  int ShownParameter() const override { return settings_.currentParam; }
  void SetTimeSteps(int maxTimeIndex, int timeIncrement) override;
  int KeptTimeIncrement() const override { return settings_.timeIncrement; }
  void HideRelativePressures() override { settings_.showRelPress = 0; }
  void StepLoaded() override { state_.pass.scenePrepared = false; }
  void Redraw() override { Invalidate(); }
  // IVisualDisplayContext and IVisualSettingsContext: what the display commands and the
  // settings' dialogs read and may change.
  IVisualWindow* Window() override { return window_; }
  int ParameterShown() const override { return state_.parameterShown; }
  int FireResultMode() const override { return fire_.State().fireResultMode; }
  bool IsParallelProjection() const override { return camera_.orthographic; }
  bool IsResultBarShown() const override { return state_.resultBarShown; }
  VisualSettings& ChangeSettings() override { return settings_; }
  void SetParameterShown(int parameter) override { state_.parameterShown = parameter; }
  void ShowResultBar(bool show) override;
  void ColoursChanged() override { state_.pass.coloursValid = false; }
  void ClearSteady() override { state_.steady = false; }
  // IVisualEditContext: what the commands that change the model read and may change.
  CViewBase* Sender() override { return this; }
  const std::map<int, bool>& Selection() const override { return selected_; }
  int PickedBranch() const override { return state_.pickedBranch; }
  void ClearPickedBranch() override { state_.pickedBranch = -1; }
  void SceneChanged() override { state_.pass.coloursValid = state_.pass.scenePrepared = false; }
  // The frame is to be drawn: invalidate the window.
  void Invalidate() override;
  void InitCamera();
  // The work of OnUpdate.
  void ApplyUpdate(CViewBase* sender, long hint, CObject* hintObject);
  void ApplyBatch(const CKTRMultiAction& batch);
  // The work after a batch's records (or after every batch of an undo or redo): the maps asked
  // for read again, the records brought up to the rows written, the frame asked for.
  void FinishBatches();
  void CommonTail();
  // A frame asked for by the pointer or a key: the next one is drawn with its labels.
  void RequestFrame() {
    state_.redrawRequested = true;
    state_.steady = false;
  }
  // The scene pass of the current state (a frame or a selection pass).
  void RunPass();
  DecorationStyle Style() const;
  SceneMotion Motion() const;
  // Selection passes: the window runs them, the buffer grows while it overflows.
  std::vector<HitRecord> RunSelectionPass(const SelectionPass& pass, std::size_t bufferSize);

  ModelDocument& doc_;
  IVisualWindow* window_ = nullptr;
  VisualSettings settings_;
  VisualViewState state_;
  FireBrowsingState fireState_;
  FireBrowsing fire_{*this, fireState_};
  bool firePlayback_ = false;
  VisualDisplayCommands display_{*this};
  VisualSettingsDialogs dialogs_{*this};
  VisualEditCommands edits_{*this};
  BranchRecordMap branches_;
  JunctionRecordMap junctions_;
  GroupStatusMap groups_;
  std::unordered_map<int, VisualBranchState> states_;
  std::map<int, bool> selected_;
  std::map<int, bool> junctionsInBand_;
  SceneOrigin origin_;
  VisualCamera camera_;
  bool cameraInitialised_ = false;
  std::vector<SceneBranch> scene_;
  SceneChunks chunks_;
  VisualFrame frame_;
  ParticlePool particles_;
  BranchCodeColors codeColours_;
  ColorPalette palette_{};
  ColumnDecimals decimals_{1};
  // The clear colour of the next frame: OpenGL's own (black) until a frame sets it.
  Rgba clearColour_{0, 0, 0, 1};
  std::optional<double> lastClock_;
  // The pointer.
  struct Pointer {
    int lastX = 0, lastY = 0;
    int rightX = 0, rightY = 0;
    int bandX0 = 0, bandY0 = 0, bandX1 = 0, bandY1 = 0;
    bool left = false, middle = false, right = false;
  } pointer_;
  bool reloadBranches_ = false, reloadJunctions_ = false, reloadGroups_ = false;
  // The batches of an undo or redo applied so far left their maps to its end (HINT_REPLAY_END);
  // whether a record of theirs, or of the batch applied, affected the view.
  bool replayPending_ = false;
  bool replayAffected_ = false;
  // A batch holds results: the records are brought up to the rows written since.
  bool refreshRecords_ = false;
  RecordsInStep inStep_;
  int renders_ = 0;
  int invalidates_ = 0;
};

}  // namespace galv
