#pragma once
// The value libraries and the colour ranges of the model document: the K-factor and R-per-L
// libraries in their selection dialog, and the colour ranges the drawings paint a parameter's
// values with. Reached as doc.Libraries() (model_document.h); the tables' recordsets are
// Tables()' (GetKFactorSet, GetRperLSet, GetColorRangesSet). The dialog's data:
// document/command_dialog_data.h.
//
// Defined in areas/library_area.cpp.
// Tests: tests/document/dialog_commands_test.cpp (the libraries),
// tests/document/model_lists_test.cpp (the colour ranges).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace galv {

class ModelDocument;
class CValueLibrarySet;

class LibraryArea {
 public:
  explicit LibraryArea(ModelDocument& doc) : doc_(doc) {}
  LibraryArea(const LibraryArea&) = delete;
  LibraryArea& operator=(const LibraryArea&) = delete;

  // The K-factor (R-per-L) library in its selection dialog; after OK the grid replaces the
  // library (CHANGE_KFACTOR, CHANGE_RPERL) and, for a branch above 0, a chosen value is stored
  // into its "KFactor" ("RPerL") cell (CHANGE_BRANCH_DATA; not undoable). chosenValue receives
  // the chosen text. 1 after OK, 0 after Cancel, -1 when the library cannot be read.
  int SelectKFactor(int branch, std::string* chosenValue);
  int SelectRPerL(int branch, std::string* chosenValue);

  // The views' colour ranges of a parameter: read (false when the parameter has none), and
  // written back (the document marked modified when they were; no batch, no undo).
  bool OpenColorRanges(std::string_view name, std::span<double> maxima,
                       std::span<std::uint8_t> colours);
  bool OpenColorRanges2(std::string_view name, std::span<const double> maxima,
                        std::span<const std::uint8_t> colours);

 private:
  // The selection of either library: its grid shown with `decimals` places.
  int SelectLibraryValue(CValueLibrarySet* library, int decimals, bool rPerL, int branch,
                         std::string* chosenValue);

  ModelDocument& doc_;
};

}  // namespace galv
