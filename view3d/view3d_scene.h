#pragma once
// The scene pass of the three-dimensional view: one pass over the branch records, in map order,
// that decides for every branch whether it is drawn, drawn as a faint ghost or skipped, gives it
// its label text and its colour when those are out of date, stores its velocity, and answers
// where and how it is drawn: a frame from its From junction along its length (x along the
// branch, y across it, z up), its tube's half sizes and profile, its colour, selection, symbol,
// flow-arrow speed and fire marks. The drawing (view3d_mesh.h and the window) and the picking
// work from what the pass answers; the pass itself draws nothing.
//
// Points are in scene coordinates: the model's less the scene origin.
//
// Cases: tests/view3d/view3d_scene_test.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "networkviews/color_classes.h"
#include "networkviews/colorref.h"
#include "networkviews/network_records.h"
#include "view3d/view3d_values.h"
#include "view3d/view3d_vector.h"

namespace galv {

// The colours of the application's colour table by index.
using ColorPalette = std::array<Colorref, 16>;

// The origin the view's scene coordinates are measured from: the middle of the known junction
// coordinates, in whole units (0 without junctions).
struct SceneOrigin {
  double x = 0, y = 0, z = 0;
};
SceneOrigin SceneOriginOf(const JunctionRecordMap& junctions);

// A junction's point in scene coordinates: an unknown coordinate counts as 0 (as the document
// gives it), and a junction with no known coordinate has no point.
std::optional<C3DVector> JunctionScenePoint(const CJunction& junction, const SceneOrigin& origin);

// The turn of a branch from F to T: yaw about the vertical axis and pitch up from the level, in
// radians (yaw 0 and pitch +-pi/2 for a vertical branch), and the frame they give.
struct BranchFrame {
  float yaw = 0, pitch = 0;
  C3DVector alongX, acrossY, upZ;
  bool operator==(const BranchFrame&) const = default;
};
BranchFrame BranchFrameOf(const C3DVector& direction);

// The half width and half height of a branch's tube: half the diameter of a round one, half
// the width and height of another; when their product is 0, half the square root of the area;
// when that is 0 too, 1.
std::pair<float, float> TubeHalfSizes(const CBranch& branch);

// The state of the pass that outlives it, per branch: the colour it was last given.
struct VisualBranchState {
  Colorref colour = 0;
};

// Where the fire effects of a branch holding the fume front end: the front's position from the
// From end, the airway's length laid onto the drawn length and kept within 0 to that length.
float FirePosition(const BranchFireValues& fire, const CBranch& branch, bool metric, float length);

// What the pass reads beside the records.
struct SceneSettings {
  int groupMode = 0;  // 0 all, 1 groups switched off ghosted, 2 other than the active group
  std::int32_t activeGroup = -1;
  int colourMode = 0;  // 0 black, 1 colour ranges, 2 branch codes
  int currentParameter = 0;
  bool metric = true;
  // The fire time index loaded (0 while no time step of a result mode is shown).
  int fireTimeIndex = 0;
};

// What the pass needs of the model: the parameter's colour ranges (read only when a branch is
// coloured by them, and then once) and the colours of the branch codes and the colour table.
class ISceneColours {
 public:
  virtual ~ISceneColours() = default;
  virtual ColorRanges RangesOf(const std::string& parameterName) = 0;
  virtual const BranchCodeColors& CodeColors() = 0;
  virtual const ColorPalette& Palette() = 0;
  virtual ColumnDecimals& Decimals() = 0;
};

// One branch as the scene draws it.
struct SceneBranch {
  int branchId = 0;
  bool ghost = false;
  bool selected = false;
  C3DVector from;
  BranchFrame frame;
  float length = 0;
  float halfWidth = 1, halfHeight = 1;
  // [Airway Profile]: 0 rectangle, 1 round, 2 arched; the tube of any other is a rectangle's,
  // and it has no fume envelope.
  int profile = 0;
  Colorref colour = 0;
  float arrowSpeed = 0;  // velocity / 3.4 (metric) or / 196.850394 (imperial)
  std::uint8_t symbol = 0;
  int flags = 0;  // [Flag]
  std::string label;
  // Fire marks of the loaded time step: drawn when fire is set.
  bool fire = false, fumeFront = false, heatSource = false;
  float firePosition = 0;
  bool operator==(const SceneBranch&) const = default;
  // A point of the branch's frame in scene coordinates.
  C3DVector At(float x, float y, float z) const {
    return from + frame.alongX * x + frame.acrossY * y + frame.upZ * z;
  }
};

// The flags the pass reads and sets, and the camera target it may move.
struct ScenePassState {
  bool scenePrepared = false;
  bool coloursValid = false;
  bool recentre = false;
  C3DVector target;
};

// Runs the pass (steps of the scene pass): answers the branches drawn, in map order (a branch of
// length 0 is not among them, but gets its text and colour). Writes each record's label text
// (view.valueText), velocity and selected flag, and creates a false entry in `selected` for a
// branch without one. Sets scene prepared and colours valid.
std::vector<SceneBranch> RunScenePass(BranchRecordMap& branches, const JunctionRecordMap& junctions,
                                      const GroupStatusMap& groups, std::map<int, bool>& selected,
                                      std::unordered_map<int, VisualBranchState>& states,
                                      const SceneSettings& settings, const SceneOrigin& origin,
                                      ISceneColours& colours, ScenePassState& pass);

// Whether colour mode 1 leaves a parameter black: 6, 7, 11, and 13 or above but 25.
bool ParameterIsUncoloured(int parameter);

}  // namespace galv
