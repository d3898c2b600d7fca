// The schematic view: construction, the settings store of its geometry, caption and repaint.
#include "schematic/schematic_view.h"

#include "document/model_document.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "schematic/schematic_strings.h"

namespace galv {

// Attaches the view to its document and detaches it again, and carries the small services that the
// view's parts and its geometry call. Geometry changes reach the model's settings through
// SettingsStore. Repaint marks the value texts stale and then goes through Redraw, so a change of
// values needs Repaint, while Redraw alone keeps the texts already formatted. Redraw and Scrolled
// both count a request and pass it on only when a window is set.
CSchematicView::CSchematicView(ModelDocument& doc) : doc_(doc) { doc_.AddView(this); }

CSchematicView::~CSchematicView() {
  // Asks the base for the document instead of using doc_, so a view that no longer has one skips
  // the removal.
  if (GetDocument() != nullptr) GetDocument()->RemoveView(this);
}

void CSchematicView::SettingsStore::StoreLong(const std::string& name, std::int32_t value) {
  doc_.SetMiscLong(name, value, true);
}

void CSchematicView::SettingsStore::StoreInt(const std::string& name, int value) {
  doc_.SetMiscInt(name, value, true);
}

void CSchematicView::SettingsStore::StoreFitted(const std::string& name, std::int32_t value) {
  // Must stay in scope until the store below has returned.
  QuietFaultReports notTheUsersAction;
  doc_.SetMiscLong(name, value, true);
}

std::string CSchematicView::GetCaption() const {
  return doc_.GetTitle() + LoadResString(IDS_SCHEMATIC_CAPTION);
}

void CSchematicView::ShowCaption() {
  if (window_ != nullptr) window_->SetCaption(GetCaption());
}

void CSchematicView::Repaint() {
  modes_.valuesCurrent = false;
  Redraw();
}

void CSchematicView::SetActiveGroup(std::int32_t group, bool off) {
  modes_.activeGroup = group;
  modes_.activeGroupOff = off;
}

void CSchematicView::SetCurrentItemsForTest(int branch, int junction) {
  currentBranch = branch;
  currentJunction = junction;
}

void CSchematicView::BranchDeleted(int branchId) {
  // Another branch's deletion leaves the current one alone; -1 means none.
  if (currentBranch == branchId) currentBranch = -1;
}

void CSchematicView::JunctionDeleted(int number) {
  if (currentJunction == number) currentJunction = -1;
}

void CSchematicView::Redraw() {
  ++repaints_;
  if (window_ != nullptr) window_->Invalidate();
}

void CSchematicView::Scrolled() {
  ++repaints_;
  if (window_ != nullptr) window_->InvalidateMoved();
}

LogFont DefaultScreenFont() {
  LogFont font;
  font.height = -13;
  font.weight = 200;
  font.outPrecision = 3;
  font.clipPrecision = 2;
  font.quality = 1;
  font.pitchAndFamily = 0x22;
  font.faceName = "Arial";
  return font;
}

}  // namespace galv
