#pragma once
// A main frame whose column catalogue gives decimals per unit system, for the tests of what the
// document formats with the grid columns' decimals.
#include <map>
#include <string>
#include <utility>

#include "tests/document/document_test_support.h"

namespace galv::test {

class CatalogueFrame : public FakeMainFrame {
 public:
  // (metric, imperial) decimals of the columns the tests use; -1 for any other column.
  int GetColumnPrecision(const std::string& column, int units) override {
    static const std::map<std::string, std::pair<int, int>> kDecimals = {
        {"Quantity", {2, 1}},          {"Pressure Drop", {1, 0}}, {"Air Power Loss", {2, 2}},
        {"Operating Cost", {0, 0}},    {"Resistance", {5, 4}},    {"Gas Flow Result", {3, 4}},
        {"Gas Concentration", {3, 3}}, {"KFactor", {4, 1}},
    };
    const auto found = kDecimals.find(column);
    if (found == kDecimals.end()) return -1;
    return units == 1 ? found->second.first : found->second.second;
  }
};

}  // namespace galv::test
