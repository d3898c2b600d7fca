#pragma once
// The common base of objects handed around as hints and kept in owning containers.

namespace galv {

class CObject {
 public:
  virtual ~CObject() = default;
};

}  // namespace galv
