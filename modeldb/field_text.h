#pragma once
// The text forms in which the recordsets write values for other parts of the program, each
// read back with atol / atoi / atof (locale-independent):
// - field lists (a record as names and values): integers in decimal, doubles with 16
//   significant digits, texts as stored;
// - undo logs (the old value of a change): integers in decimal; doubles in the shortest form
//   that reads back as exactly the same number, so that an undo restores the value itself and
//   not a rounded copy of it (six decimals would turn a resistance of 1.2e-7 into 0);
// - grid cells: integers in decimal, doubles with 13 significant digits ("%.13g").
#include <cstdint>
#include <string>

namespace galv {

std::string FieldText(std::int64_t value);
std::string FieldText(double value);

std::string LogText(std::int64_t value);
std::string LogText(double value);

std::string CellText(std::int64_t value);
std::string CellText(double value);

}  // namespace galv
