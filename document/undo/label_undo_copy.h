#pragma once
// A label as an undo element keeps it: the whole label before or after its change.
#include <memory>

#include "modeldb/label_record.h"
#include "platform/docview/object.h"

namespace galv {

class CLabelCopy : public CObject {
 public:
  explicit CLabelCopy(CLabel copied) : label(std::move(copied)) {}
  CLabel label;
};

inline std::unique_ptr<CObject> KeepLabel(const CLabel& label) {
  return std::make_unique<CLabelCopy>(label);
}

}  // namespace galv
