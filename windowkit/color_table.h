#pragma once
// The application's table of sixteen named colours. Branch codes, colour ranges, labels and the
// drawing settings store a colour as its index in this table; the views turn an index into a
// colour value or a name, list the names in choice lists and turn a chosen name back into an
// index. Colour values are COLORREF numbers (0x00BBGGRR: red in the low byte). Names are strings
// 680 to 695 of the resource module. Tests: tests/ui/color_table_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

using COLORREF = std::uint32_t;

class CColorTable {
 public:
  static constexpr int kCount = 16;

  // Builds the table; the names are read in the table's order (680, 682, 681, 683 ... 695), a
  // missing name repeating the one before it (the first stays empty).
  void InitColorTable();

  // The colour of the index in the value's low byte (0 to 15). A value whose low byte is above
  // 15 is taken for a colour value and answered unchanged, so a caller may pass either; a colour
  // value whose low byte is 0 to 15 is taken for that index.
  COLORREF GetColorRef(std::uint32_t indexOrColor) const;
  // The name of the index in the value's low byte; empty when that byte is above 15.
  std::string GetColorName(std::uint32_t index) const;
  // The index of the first entry with exactly that name (case counts); 0 when none has it.
  int GetColorIndex(const std::string& name) const;
  // The colour of the first entry with exactly that name; 0 (black) when none has it.
  COLORREF GetColorRefByName(const std::string& name) const;
  // The sixteen names in index order.
  std::vector<std::string> GetColorNames() const;
  // The names joined by line feeds (no feed after the last): the form of a choice list.
  std::string GetColorNameList() const;

 private:
  struct Entry {
    std::uint8_t index;
    COLORREF color;
    std::string name;
  };
  const Entry* Find(std::uint32_t index) const;
  const Entry* FindByName(const std::string& name) const;

  std::vector<Entry> entries_;
};

}  // namespace galv
