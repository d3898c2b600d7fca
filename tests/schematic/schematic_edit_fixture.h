#pragma once
// What the tests of the schematic's editing share: the small mine of the view tests with a
// level of its own in the plan (junctions 21 to 24 on a square of 1000 m, branches 21-22 and
// 22-23, 22-23 with an automatic length, junction 24 without branches; new junctions numbered
// from 6), a view opened on it, an
// edit window that records what the editor asks, and gestures made of the editor's events at
// world points of the plan.
#include <string>
#include <vector>

#include "schematic/schematic_editor.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/support/model_snapshot.h"

namespace galv::test {

// Records the editor's requests; measures every text as 8 pixels a letter, 12 high.
class RecordingEditWindow : public ISchematicEditWindow, public ITextMeasure {
 public:
  void CapturePointer() override { captured = true; }
  void ReleasePointer() override { captured = false; }
  void SetEditCursor(EditCursor shape) override { cursor = shape; }
  void ShowOverlay(ISchematicOverlay* shown) override { overlay = shown; }
  void ShowContextMenu(const ContextMenuRequest& request) override { menus.push_back(request); }
  void MovePointer(const DevicePoint& point) override { pointer = point; }
  ITextMeasure& TextMeasure() override { return *this; }
  int PixelsPerInch() override { return 96; }
  DevicePoint TextExtent(const std::string& text, const LogFont&, int) override {
    return {static_cast<int>(text.size()) * 8, 12};
  }

  bool captured = false;
  EditCursor cursor = EditCursor::Arrow;
  ISchematicOverlay* overlay = nullptr;
  std::vector<ContextMenuRequest> menus;
  DevicePoint pointer{-1, -1};
};

class SchematicEditTest : public SchematicViewTest {
 public:
  void SetUp() override;

  SchematicEditor& Editor() { return view_->Editor(); }
  // The client point of a world point of the plan.
  DevicePoint At(double x, double y) { return view_->Transform().ToDevice(x, y); }
  void Pointer(PointerAction action, double x, double y, ModifierKeys keys = {});
  void Press(double x, double y, ModifierKeys keys = {}) {
    Pointer(PointerAction::LeftDown, x, y, keys);
  }
  void Move(double x, double y) { Pointer(PointerAction::Move, x, y); }
  void Release(double x, double y, ModifierKeys keys = {}) {
    Pointer(PointerAction::LeftUp, x, y, keys);
  }
  void Click(double x, double y, ModifierKeys keys = {}) {
    Press(x, y, keys);
    Release(x, y, keys);
  }
  void RightPress(double x, double y) { Pointer(PointerAction::RightDown, x, y); }
  void Key(EditKey key, ModifierKeys keys = {}) { Editor().OnKeyDown(KeyEvent{key, 0, keys}); }
  void Mode(unsigned command) { ASSERT_TRUE(view_->OnCommand(command)); }

  TablesText Snapshot() { return SnapshotModel(*Doc().GetDatabase()); }
  int UndoCount() { return Doc().GetUndoRedo()->GetUndoCount(); }
  int RedoCount() { return Doc().GetUndoRedo()->GetRedoCount(); }
  std::string Query(const std::string& sql);
  // "x/y/z" of a junction; "(none)" when it is missing.
  std::string Place(int junction);
  // "from-to" of a branch; "(none)" when it is missing.
  std::string Ends(std::int32_t branch);
  std::string Field(std::int32_t branch, const std::string& column);
  int BranchCount();

  RecordingEditWindow edit_;
  std::int32_t b2122_ = 0, b2223_ = 0;
};

}  // namespace galv::test
