// What a grid keeps of the cells it read: each cell by its row's key and its column's name, a
// row forgotten alone or everything at once, and the oldest rows going first once more are read
// than it keeps.
#include <gtest/gtest.h>

#include "gridkit/cells_last_read.h"

namespace galv::test {
namespace {

GridCellStyle Value(const std::string& text) {
  GridCellStyle style;
  style.value = text;
  return style;
}

std::string Found(const CellsLastRead& cells, std::int64_t row, const std::string& column) {
  const GridCellStyle* style = cells.Find(row, column);
  return style == nullptr ? "<none>" : style->value.value_or("<no value>");
}

TEST(CellsLastRead, ACellIsFoundByItsRowAndColumnUntilItsRowOrEverythingIsForgotten) {
  CellsLastRead cells;
  cells.Read(7, "X Coord", Value("10.0"));
  cells.Read(7, "Y Coord", Value("20.0"));
  cells.Read(9, "X Coord", Value("30.0"));
  cells.Read(7, "X Coord", Value("11.0"));  // read again: the latest counts
  EXPECT_EQ(Found(cells, 7, "X Coord"), "11.0");
  EXPECT_EQ(Found(cells, 7, "Y Coord"), "20.0");
  EXPECT_EQ(Found(cells, 9, "X Coord"), "30.0");
  EXPECT_EQ(Found(cells, 9, "Y Coord"), "<none>");
  EXPECT_EQ(Found(cells, 8, "X Coord"), "<none>");

  cells.ForgetRow(7);
  EXPECT_EQ(Found(cells, 7, "X Coord"), "<none>");
  EXPECT_EQ(Found(cells, 9, "X Coord"), "30.0");
  cells.ForgetRow(8);  // a row never read: nothing happens
  EXPECT_EQ(cells.RowsKept(), 1u);

  cells.ForgetAll();
  EXPECT_EQ(Found(cells, 9, "X Coord"), "<none>");
  EXPECT_EQ(cells.RowsKept(), 0u);
}

TEST(CellsLastRead, BeyondTheRowsItKeepsTheRowFirstReadGoesFirst) {
  CellsLastRead cells;
  const auto rows = static_cast<std::int64_t>(CellsLastRead::kRowsKept);
  for (std::int64_t row = 1; row <= rows; ++row) cells.Read(row, "Name", Value("kept"));
  // Read again, a row keeps its place among the oldest.
  cells.Read(1, "Name", Value("again"));
  cells.Read(rows + 1, "Name", Value("new"));
  EXPECT_EQ(cells.RowsKept(), CellsLastRead::kRowsKept);
  EXPECT_EQ(Found(cells, 1, "Name"), "<none>");
  EXPECT_EQ(Found(cells, 2, "Name"), "kept");
  EXPECT_EQ(Found(cells, rows + 1, "Name"), "new");
  // A row forgotten leaves room: nothing more goes.
  cells.ForgetRow(5);
  cells.Read(rows + 2, "Name", Value("newer"));
  EXPECT_EQ(Found(cells, 2, "Name"), "kept");
  EXPECT_EQ(cells.RowsKept(), CellsLastRead::kRowsKept);
}

}  // namespace
}  // namespace galv::test
