#pragma once
// How the drawings colour a branch by a value or by its code: the colour ranges of a parameter
// (up to six upper limits, each with a colour index, read once per drawing pass) and the colours
// of the eight branch codes. Both answer indices into the application's colour table; a view
// turns an index into a colour only where it draws.
//
// Cases: tests/schematic/color_classes_test.cpp.
#include <array>
#include <cstdint>
#include <string>

namespace galv {

class ModelDocument;

// The colour index paired with the first threshold that is at least the value; 0 when none is
// (a value above every threshold).
std::uint8_t ClassifyByColorRange(const double* thresholds, const std::uint8_t* colours, int count,
                                  double value);
// The colour index paired with the first code equal to code; 0 when no code is.
std::uint8_t GetBranchCodeColor(const std::uint8_t* codes, const std::uint8_t* colours, int count,
                                std::uint8_t code);

// The six colour ranges stored for a parameter name ([ColorRanges], sorted by upper limit).
struct ColorRanges {
  static constexpr int kCount = 6;
  std::array<double, kCount> maxima{};
  std::array<std::uint8_t, kCount> colours{};

  // Reads the ranges of the name; a parameter without ranges has six limits of 0 (every value
  // above 0 then takes colour 0).
  static ColorRanges Read(ModelDocument& doc, const std::string& name);
  std::uint8_t Classify(double value) const {
    return ClassifyByColorRange(maxima.data(), colours.data(), kCount, value);
  }
};

// The colours of the branch codes, in the codes' order.
struct BranchCodeColors {
  static constexpr int kCount = 8;
  std::array<std::uint8_t, kCount> codes{};
  std::array<std::uint8_t, kCount> colours{};

  void Load(ModelDocument& doc);
  std::uint8_t ColorOf(std::uint8_t code) const {
    return GetBranchCodeColor(codes.data(), colours.data(), kCount, code);
  }
};

}  // namespace galv
