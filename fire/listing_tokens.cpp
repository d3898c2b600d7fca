/*
 * Cuts blank-separated words out of a listing line and reads them as integers or decimal numbers
 * within a range. The caller owns the position, which the token functions leave just past the word
 * they took, so columns have to be asked for from left to right. TakeWord cuts the word, Classify
 * tells how far the number reading got, and the range is tested last. A value is written only on
 * full success, so the caller's default survives a failure.
 */
#include "fire/listing_tokens.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace galv {

namespace {

// Takes the word at pos into token, while the position is not past limit.
void TakeWord(std::string_view line, std::string& token, int& pos, long long limit) {
  token.clear();
  const int size = static_cast<int>(line.size());
  if (pos < 0) pos = 0;
  while (pos < size && line[pos] == ' ') ++pos;
  // Blanks are skipped whatever the limit. A word that starts beyond it gives an empty token, and
  // pos stays on that word for the next column to meet.
  const int start = pos;
  while (pos < size && line[pos] != ' ' && pos <= limit) ++pos;
  if (pos > start) token.assign(line.substr(start, pos - start));
}

// Larger than any int position, so the limit test in TakeWord always passes.
constexpr long long kNoLimit = 1LL << 40;

// How far a number's reading got: how a word that is not read whole failed.
template <class Number>
ListingNumber Classify(std::string_view word, Number& value) {
  const char* const end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  if (result.ptr == word.data()) {
    // Nothing of this kind of number; a decimal number ("nan", "1.5" for an integer) is still
    // a number spoilt rather than no number at all.
    double any = 0.0;
    if (word.empty() || std::from_chars(word.data(), end, any).ptr == word.data())
      return ListingNumber::kNoNumber;
    return ListingNumber::kNotANumber;
  }
  // Tested before overflow, because from_chars moves past all the digits even when they overflow:
  // twenty nines are out of range, but twenty nines and an x are not a number.
  if (result.ptr != end) return ListingNumber::kNotANumber;
  if (result.ec == std::errc::result_out_of_range) return ListingNumber::kOutOfRange;
  if (result.ec != std::errc()) return ListingNumber::kNotANumber;
  return ListingNumber::kRead;
}

// Here 1 means success, the reverse of the row readers' 0.
int Answer(ListingNumber number, ListingNumber* read) {
  if (read != nullptr) *read = number;
  return number == ListingNumber::kRead ? 1 : 0;
}

int StoreInt(const std::string& token, int& value, int min, int max, ListingNumber* read) {
  long long number = 0;
  const ListingNumber answer = ReadListingInt(token, number, min, max);
  // The cast loses nothing, as the number has already passed limits that are ints.
  if (answer == ListingNumber::kRead) value = static_cast<int>(number);
  return Answer(answer, read);
}

int StoreDouble(const std::string& token, double& value, double min, double max,
                ListingNumber* read) {
  return Answer(ReadListingDouble(token, value, min, max), read);
}

}  // namespace

ListingNumber ReadListingInt(std::string_view word, long long& value, long long min,
                             long long max) {
  long long number = 0;
  const ListingNumber answer = Classify(word, number);
  if (answer != ListingNumber::kRead) return answer;
  if (number < min || number > max) return ListingNumber::kOutOfRange;
  value = number;
  return answer;
}

ListingNumber ReadListingDouble(std::string_view word, double& value, double min, double max) {
  double number = 0.0;
  const ListingNumber answer = Classify(word, number);
  if (answer != ListingNumber::kRead) return answer;
  // from_chars also accepts inf and nan; they are refused here as no number rather than as out of
  // range.
  if (!std::isfinite(number)) return ListingNumber::kNotANumber;
  if (!(min <= number && number <= max)) return ListingNumber::kOutOfRange;
  value = number;
  return answer;
}

// Answers 1 even at the end of the line, where only the empty token shows that no word was left.
int NextToken(std::string_view line, std::string& token, int& pos) {
  TakeWord(line, token, pos, kNoLimit);
  return 1;
}

int NextTokenInWidth(std::string_view line, std::string& token, int& pos, int width) {
  // The limit itself is included: from position 5 with width 5 the word may use positions 5 to 10,
  // a separating blank and five characters. A longer word is cut there, and its rest becomes the
  // next column's word.
  TakeWord(line, token, pos, static_cast<long long>(pos) + width);
  return 1;
}

int ParseIntToken(std::string_view line, int& pos, std::string& token, int& value, int min, int max,
                  ListingNumber* read) {
  NextToken(line, token, pos);
  return StoreInt(token, value, min, max, read);
}

int ParseIntTokenInWidth(std::string_view line, int& pos, int width, std::string& token, int& value,
                         int min, int max, ListingNumber* read) {
  NextTokenInWidth(line, token, pos, width);
  return StoreInt(token, value, min, max, read);
}

int ParseDoubleToken(std::string_view line, int& pos, std::string& token, double& value, double min,
                     double max, ListingNumber* read) {
  NextToken(line, token, pos);
  return StoreDouble(token, value, min, max, read);
}

int ParseDoubleTokenInWidth(std::string_view line, int& pos, int width, std::string& token,
                            double& value, double min, double max, ListingNumber* read) {
  NextTokenInWidth(line, token, pos, width);
  return StoreDouble(token, value, min, max, read);
}

}  // namespace galv
