#pragma once
// A kind of view as the frames that show it know it: the resource id of its menu bar, keys and
// tool bar (the id of its document template, app/doc_template.h, which is a view kind), and its
// name, the caption of its frames unless the view sets another.
#include <string>

namespace galv {

class CViewKind {
 public:
  CViewKind(unsigned resourceId, unsigned nameId) : resourceId_(resourceId), nameId_(nameId) {}

  unsigned GetResourceId() const { return resourceId_; }
  // The view's name (its frames' caption unless the view sets another).
  std::string GetName() const;

 private:
  unsigned resourceId_;
  unsigned nameId_;
};

}  // namespace galv
