#pragma once
// The main frame's bars that a view window fills and reads: the level list of the schematic and
// the fire-result bar beside it. The main frame implements it; a window reaches it through
// WindowShell().ViewBars(), which is null while no main frame exists.
#include <string>
#include <vector>

namespace galv {

class IViewBars {
 public:
  virtual ~IViewBars() = default;

  virtual void FillSchematicGroupCombo(const std::vector<std::string>& names, int selection) = 0;
  virtual int GetSchematicGroupSel() const = 0;
  virtual int GetSchematicResultParamSel() const = 0;
  virtual void SetSchematicResultMode(int mode) = 0;
  virtual void FillSchematicTimeSteps(int count, int step) = 0;
};

}  // namespace galv
