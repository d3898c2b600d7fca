#pragma once
// The column catalogue that the application builds once at start-up and asks for every grid
// column by name: the caption with the unit line of a unit system, the decimals, and the check
// of a typed value. Units: 1 metric, 0 imperial; GetCaption also takes -1 for the caption alone.
//
// The catalogue's descriptors belong to the table views. They plug in here: implement
// IColumnCatalog (or adapt the descriptor map to it) and return it from BuildColumnCatalog in
// column_catalog.cpp, the one place the application creates it.
#include <memory>
#include <string>

namespace galv {

class IColumnCatalog {
 public:
  virtual ~IColumnCatalog() = default;
  // Empty for a column the catalogue does not hold.
  virtual std::string GetCaption(const std::string& column, int units) const = 0;
  // -1 for a column the catalogue does not hold or that gives no decimals.
  virtual int GetPrecision(const std::string& column, int units) const = 0;
  // True when text is acceptable (it may be rewritten into its normal form); false with text
  // replaced by the message to show. True, text unchanged, for a column it does not hold.
  virtual bool Validate(const std::string& column, std::string& text, int units) const = 0;
};

// The application's catalogue; called once by the start-up before any document exists.
std::unique_ptr<IColumnCatalog> BuildColumnCatalog();

}  // namespace galv
