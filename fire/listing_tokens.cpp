#include "fire/listing_tokens.h"

#include "platform/text/number_text.h"

namespace galv {

namespace {

// Takes the word at pos into token, while the position is not past limit.
void TakeWord(std::string_view line, std::string& token, int& pos, long long limit) {
  token.clear();
  const int size = static_cast<int>(line.size());
  if (pos < 0) pos = 0;
  while (pos < size && line[pos] == ' ') ++pos;
  const int start = pos;
  while (pos < size && line[pos] != ' ' && pos <= limit) ++pos;
  if (pos > start) token.assign(line.substr(start, pos - start));
}

constexpr long long kNoLimit = 1LL << 40;

bool InRange(long long value, int min, int max) { return min <= value && value <= max; }

int StoreInt(const std::string& token, int& value, int min, int max) {
  const long long read = Atoll(token);
  if (!InRange(read, min, max)) return 0;
  value = static_cast<int>(read);
  return 1;
}

int StoreDouble(const std::string& token, double& value, double min, double max) {
  const double read = Atof(token);
  if (!(min <= read && read <= max)) return 0;
  value = read;
  return 1;
}

}  // namespace

int NextToken(std::string_view line, std::string& token, int& pos) {
  TakeWord(line, token, pos, kNoLimit);
  return 1;
}

int NextTokenInWidth(std::string_view line, std::string& token, int& pos, int width) {
  TakeWord(line, token, pos, static_cast<long long>(pos) + width);
  return 1;
}

int ParseIntToken(std::string_view line, int& pos, std::string& token, int& value, int min,
                  int max) {
  NextToken(line, token, pos);
  return StoreInt(token, value, min, max);
}

int ParseIntTokenInWidth(std::string_view line, int& pos, int width, std::string& token,
                         int& value, int min, int max) {
  NextTokenInWidth(line, token, pos, width);
  return StoreInt(token, value, min, max);
}

int ParseDoubleToken(std::string_view line, int& pos, std::string& token, double& value,
                     double min, double max) {
  NextToken(line, token, pos);
  return StoreDouble(token, value, min, max);
}

int ParseDoubleTokenInWidth(std::string_view line, int& pos, int width, std::string& token,
                            double& value, double min, double max) {
  NextTokenInWidth(line, token, pos, width);
  return StoreDouble(token, value, min, max);
}

}  // namespace galv
