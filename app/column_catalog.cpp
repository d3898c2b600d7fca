#include "app/column_catalog.h"

namespace galv {

namespace {
// A catalogue without columns: no captions, no decimals, every value accepted as typed.
class EmptyColumnCatalog final : public IColumnCatalog {
 public:
  std::string GetCaption(const std::string&, int) const override { return std::string(); }
  int GetPrecision(const std::string&, int) const override { return -1; }
  bool Validate(const std::string&, std::string&, int) const override { return true; }
};
}  // namespace

std::unique_ptr<IColumnCatalog> BuildColumnCatalog() {
  // The table views' descriptors are not part of the program yet.
  return std::make_unique<EmptyColumnCatalog>();
}

}  // namespace galv
