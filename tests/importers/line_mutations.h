#pragma once
// Damages of a text file for the fuzz tests of the readers: one to three of a cut, bytes changed
// (to the odd bytes given or any byte), a line replaced by one of the odd values given, a line
// lost, a line repeated, a very long line. The random source decides; a fixed seed repeats the
// same damages.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace galv::test {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

inline std::string MutateLines(std::string text, std::mt19937& random,
                               const std::vector<char>& oddBytes,
                               const std::vector<std::string>& oddValues) {
  const auto pick = [&](std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const int damages = 1 + static_cast<int>(pick(3));
  for (int d = 0; d < damages && !text.empty(); ++d) {
    std::vector<std::string> lines = SplitLines(text);
    switch (pick(6)) {
      case 0:  // cut short
        text.resize(pick(text.size()));
        continue;
      case 1:  // bytes changed
        for (std::size_t n = 1 + pick(8); n > 0; --n)
          text[pick(text.size())] =
              pick(2) == 0 ? oddBytes[pick(oddBytes.size())] : static_cast<char>(pick(256));
        continue;
      case 2:  // a line replaced by an odd value
        lines[pick(lines.size())] = oddValues[pick(oddValues.size())];
        break;
      case 3:  // a line lost
        lines.erase(lines.begin() + static_cast<long>(pick(lines.size())));
        break;
      case 4:  // a line repeated
      {
        const std::size_t at = pick(lines.size());
        lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
        break;
      }
      default:  // a very long line
        lines[pick(lines.size())] = std::string(5000 + pick(5000), pick(2) ? ',' : '7');
        break;
    }
    text = JoinLines(lines);
  }
  return text;
}

}  // namespace galv::test
