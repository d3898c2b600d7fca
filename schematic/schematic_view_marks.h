#pragma once
// The schematic view's edit modes, marks and modes: what the view keeps beside its records and
// settings, set by the part that owns each and read by the others through their contexts.
//
// Cases: tests/schematic/schematic_view_commands_test.cpp, schematic_editor_test.cpp.
#include <cstdint>

#include "networkviews/fire_browsing.h"
#include "networkviews/view_command_state.h"

namespace galv {

// `SchematicEditMode`: the mode a left press acts in (schematic_editor.h).
enum SchematicEditMode : int {
  EditModeSelect = 1,
  EditModeAddJunction = 2,
  EditModeAddBranch = 3,
  EditModeFanFixedQ = 4,
  EditModeAddLabel = 5,
  EditModeContaminant = 6,
  EditModeZoomWindow = 7,
  EditModeDelete = 8,
  EditModeEdit = 9,
  EditModeMergeJunctions = 10,
  EditModeRotate = 11,
};

// The state of a command: enabled, and ticked where it has a tick.
using SchematicCommandState = ViewCommandState;

// The editor's marks: the current items and the gestures that move the picture. The editor
// alone sets them; the paint and the other parts read them.
struct SchematicEditMarks {
  int currentJunction = -1;
  // The junction a drag holds: it and its branches are left out of the picture (the drag draws
  // them over it) until the drop.
  int draggedJunction = -1;
  int currentBranch = -1;
  int currentLabel = -1;
  // A rotation drag in 3-D mode, and a middle-button pan, are under way (the editor's gestures;
  // the paint and the projection follow them).
  bool rotateActive = false;
  bool panActive = false;
  int mergeFirstJunction = -1;
};

// The view's marks: the editor's, the fire results shown and whether the value texts show.
// The view keeps them; each part sets its own and reads the others.
struct SchematicViewMarks : FireBrowsingState, SchematicEditMarks {
  // The result kind that marks branches at the fire time step shown (0 none, 1 critical,
  // 2 backflow, 3 recirculation); the rest of the fire results shown is the base's (set by the
  // fire browsing).
  int fireResultKind = 0;
  // The value texts show with the colour ranges (set by the display options).
  bool showValues = true;
};

// The view's modes, read through the view's accessors and set by its parts.
struct SchematicViewModes {
  // The `SchematicEditMode` in force (the editor's, and the navigation's 3-D and zoom modes).
  int editMode = EditModeSelect;
  // The model's active group and whether it is off (the group selection and the updates).
  std::int32_t activeGroup = -1;
  bool activeGroupOff = false;
  // The value texts are formatted for the values shown (cleared by whatever changes them).
  bool valuesCurrent = false;
  // The model's units (1 metric).
  int units = 1;
  // The client area of the window, in pixels.
  int clientWidth = 0;
  int clientHeight = 0;
};

}  // namespace galv
