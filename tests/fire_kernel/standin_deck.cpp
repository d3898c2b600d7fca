/*
 * Reads the text of a fire simulation deck into a Deck and rejects it at the first thing out of
 * place. A Reader cuts the text into lines, hands out the card lines one at a time and throws
 * MalformedDeck with the current line number. The section readers share that one Reader and take
 * their cards in a fixed order, each moving it on for the next. Counts and junctions stored in the
 * Deck by earlier sections are what later ones check against, so the order of the calls matters.
 */
#include "tests/fire_kernel/standin_deck.h"

#include <charconv>
#include <cmath>
#include <set>

namespace standin {

namespace {

// Cuts a line into fields. Blanks in a row count as one separator, so "1  2" has two fields, while
// commas each end a field, so "1,,2" has three with an empty one in the middle. Number then
// refuses the empty field, so a value left out cannot shift the ones after it.
std::vector<std::string> Split(const std::string& text, const std::string& separators) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = text.find_first_not_of(separators == "," ? "" : separators, pos);
    if (start == std::string::npos) break;
    const std::size_t end = text.find_first_of(separators, start);
    fields.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return fields;
}

std::string Trim(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::string();
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

class Reader {
 public:
  explicit Reader(const std::string& text) {
    std::size_t pos = 0;
    while (pos <= text.size()) {
      // Only text closed by a line feed becomes a card line. What follows the last one is kept
      // apart as the final line, and it is empty when the text ends with a line feed.
      const std::size_t end = text.find('\n', pos);
      if (end == std::string::npos) {
        final_ = text.substr(pos);
        break;
      }
      lines_.push_back(text.substr(pos, end - pos));
      pos = end + 1;
    }
  }

  // The next card line (comment lines passed over and counted); throws at the end.
  const std::string& Next(const char* expected) {
    // at_ moves past a line before the line is looked at, so it equals that line's number counted
    // from 1, which is what Fail reports. The reference returned stays valid because lines_ does
    // not change after the constructor.
    while (at_ < lines_.size()) {
      const std::string& line = lines_[at_++];
      const std::size_t start = line.find_first_not_of(' ');
      if (start != std::string::npos && line[start] == '$') {
        ++comments_;
        continue;
      }
      // Only card lines are checked for this, as a comment line has been passed over by now.
      if (line.find('\r') != std::string::npos) Fail("a carriage return in the card");
      return line;
    }
    Fail(std::string("the deck ends before ") + expected);
  }
  // Whether a card line follows.
  bool More() {
    // Comments are passed over and counted here too. As at_ moves with them, the Next that follows
    // does not count them again. A blank line counts as a card and then fails on its fields.
    while (at_ < lines_.size()) {
      const std::string& line = lines_[at_];
      const std::size_t start = line.find_first_not_of(' ');
      if (start == std::string::npos || line[start] != '$') return true;
      ++comments_;
      ++at_;
    }
    return false;
  }
  void Back() { --at_; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw MalformedDeck(static_cast<int>(at_), what);
  }
  double Number(const std::string& field, const char* name) const {
    double value = 0.0;
    const std::string text = Trim(field);
    // from_chars ignores the locale and stops at the first character that does not fit, so the end
    // must be compared: "1.5x" would otherwise pass as 1.5. It also accepts "inf" and "nan", which
    // the isfinite test turns away.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
      Fail(std::string(name) + " is not a number: \"" + field + "\"");
    return value;
  }
  int Whole(const std::string& field, const char* name) const {
    const double value = Number(field, name);
    // A whole value may be written with decimals: 4.0 passes as 4, and 4.5 fails.
    if (value != std::floor(value)) Fail(std::string(name) + " is not a whole number: " + field);
    return static_cast<int>(value);
  }
  std::vector<double> Numbers(const std::string& line, const std::string& separators,
                              std::size_t count, const char* card) const {
    const std::vector<std::string> fields = Split(line, separators);
    // The count is checked before any field is converted, so the callers can index the result up
    // to count - 1.
    if (fields.size() != count)
      Fail(std::string(card) + " has " + std::to_string(fields.size()) + " fields, not " +
           std::to_string(count));
    std::vector<double> values;
    for (const std::string& field : fields) values.push_back(Number(field, card));
    return values;
  }

  const std::string& Final() const { return final_; }
  int Comments() const { return comments_; }

 private:
  std::vector<std::string> lines_;
  std::string final_;
  std::size_t at_ = 0;
  int comments_ = 0;
};

void ReadControlCard1(Reader& reader, Deck& deck) {
  const std::vector<double> v = reader.Numbers(reader.Next("control card 1"), " ", 15, "CC1");
  deck.airwayCount = static_cast<int>(v[0]);
  deck.fanCount = static_cast<int>(v[1]);
  if (deck.airwayCount < 1) reader.Fail("CC1 names no airway");
  if (v[2] != 0 || v[3] != 0 || v[11] != -1) reader.Fail("CC1's fixed fields are not 0, 0, -1");
  for (const int flag : {4, 8, 13})
    if (v[flag] != 0 && v[flag] != 1) reader.Fail("CC1's calculation flags are not 0 or 1");
  // Each flag is known to be 0 or 1 by now, so the sum is the number of calculations selected.
  // None at all is allowed.
  if (v[4] + v[8] + v[13] > 1) reader.Fail("CC1 selects more than one calculation");
  deck.refTemperature = v[5];
  deck.timeIncrement = static_cast<int>(v[9]);
  deck.timeSpan = static_cast<int>(v[10]);
  deck.refDensity = v[14];
  if (deck.timeSpan < 0 || deck.timeIncrement < 0) reader.Fail("CC1's times are negative");
}

void ReadAirways(Reader& reader, Deck& deck) {
  deck.airways.resize(static_cast<std::size_t>(deck.airwayCount));
  std::set<int> seen;
  for (int i = 0; i < deck.airwayCount; ++i) {
    const std::string& line = reader.Next("the airway cards");
    const std::vector<std::string> f = Split(line, ",");
    if (f.size() != 15) reader.Fail("an airway card has " + std::to_string(f.size()) + " fields");
    Airway a;
    a.number = reader.Whole(f[0], "airway number");
    // The range is tested before the number goes into the set. With exactly airwayCount cards, all
    // in range and none repeated, every slot of deck.airways gets filled.
    if (a.number < 1 || a.number > deck.airwayCount || !seen.insert(a.number).second)
      reader.Fail("airway number " + f[0] + " is out of place");
    a.from = reader.Whole(f[1], "From");
    a.to = reader.Whole(f[2], "To");
    a.kind = reader.Whole(f[3], "kind");
    if (a.from < 1 || a.to < 1 || a.from == a.to) reader.Fail("airway ends " + f[1] + "," + f[2]);
    if (a.kind < -1 || a.kind > 1) reader.Fail("airway kind " + f[3]);
    a.resistance10 = reader.Number(f[4], "resistance");
    a.airflow = reader.Number(f[5], "airflow");
    if (reader.Number(f[6], "field 7") != 0) reader.Fail("an airway's field 7 is not 0");
    a.length = reader.Number(f[7], "length");
    a.area = reader.Number(f[8], "area");
    a.perimeter = reader.Number(f[9], "perimeter");
    a.diffusivity = reader.Number(f[10], "diffusivity");
    a.conductivity = reader.Number(f[11], "conductivity");
    a.methaneRate = reader.Number(f[12], "methane rate");
    a.methanePerArea = reader.Number(f[13], "methane per area");
    a.rockTemperature = reader.Number(f[14], "rock temperature");
    // The number decides the place, not the order of the cards: with cards 3, 1, 2 the first one
    // goes to index 2.
    deck.airways[static_cast<std::size_t>(a.number - 1)] = a;
  }
}

void ReadJunctions(Reader& reader, Deck& deck) {
  for (;;) {
    const std::string& line = reader.Next("the junction cards");
    // The end mark is compared as a whole, its five blanks included. A differently spaced 1 would
    // be taken for a junction card and fail with one field.
    if (line == "     1") break;
    const std::vector<std::string> f = Split(line, ",");
    if (f.size() != 4) reader.Fail("a junction card has " + std::to_string(f.size()) + " fields");
    Junction j;
    j.number = reader.Whole(f[0], "junction number");
    j.temperature = reader.Number(f[1], "junction temperature");
    j.z = reader.Number(f[2], "junction height");
    j.methane = reader.Number(f[3], "junction methane");
    if (j.number < 1) reader.Fail("junction number " + f[0]);
    deck.junctions.push_back(j);
  }
  // The map keeps pointers into deck.junctions, so it is filled only once the vector has stopped
  // growing; a push_back after this could leave them dangling.
  for (const Junction& j : deck.junctions)
    if (!deck.junctionByNumber.emplace(j.number, &j).second)
      reader.Fail("junction " + std::to_string(j.number) + " twice");
  // This has to wait for the junction cards, since the airways come before them in the deck.
  for (const Airway& a : deck.airways)
    if (!deck.junctionByNumber.count(a.from) || !deck.junctionByNumber.count(a.to))
      reader.Fail("airway " + std::to_string(a.number) + " ends at a junction without a card");
}

void ReadFans(Reader& reader, Deck& deck) {
  // Without fans the deck has no fan plot card either, so nothing may be read here.
  if (deck.fanCount == 0) return;
  for (int i = 0; i < deck.fanCount; ++i) {
    const std::vector<double> head = reader.Numbers(reader.Next("a fan card"), " ", 3, "fan card");
    Fan fan;
    fan.airway = static_cast<int>(head[0]);
    fan.points = static_cast<int>(head[1]);
    if (fan.airway < 1 || fan.airway > deck.airwayCount) reader.Fail("a fan on no airway");
    if (head[2] != 2 || fan.points < 1) reader.Fail("a fan card's point count");
    // The first line holds at most five points and a second one the rest. Eight points make lines
    // of 10 and 6 numbers; with five or fewer the second count is 0 and no further line is read.
    const int first = fan.points > 5 ? 5 : fan.points;
    for (const int pairs : {first, fan.points - first}) {
      if (pairs == 0) break;
      const std::vector<double> v = reader.Numbers(
          reader.Next("a fan's points"), " ", static_cast<std::size_t>(2 * pairs), "fan points");
      fan.pairs.insert(fan.pairs.end(), v.begin(), v.end());
    }
    deck.fans.push_back(fan);
  }
  deck.fanPlot =
      static_cast<int>(reader.Numbers(reader.Next("the fan plot"), " ", 1, "fan plot")[0]);
}

void ReadControlCard2(Reader& reader, Deck& deck) {
  const std::vector<double> v = reader.Numbers(reader.Next("control card 2"), " ", 11, "CC2");
  if (v[0] != 0 && v[0] != 1) reader.Fail("CC2's average-values flag");
  deck.useAverages = v[0] == 1;
  deck.atmosphere = static_cast<int>(v[1]);
  deck.startTemperature = v[2];
  // Relies on ReadJunctions having filled the map. Of the eleven fields only the first three are
  // used; the others just have to be numbers.
  if (!deck.junctionByNumber.count(deck.atmosphere))
    reader.Fail("the atmosphere junction " + std::to_string(deck.atmosphere) + " has no card");
  // The card of averages is present only when the flag is 1. Reading it regardless would swallow
  // the first event.
  if (deck.useAverages)
    deck.averages = reader.Numbers(reader.Next("the average values"), " ", 6, "AVGVALUE");
}

void ReadTimeTable(Reader& reader, Deck& deck) {
  // The number of fields of each event code.
  static const std::map<int, std::size_t> kFields = {{1, 4}, {2, 14}, {3, 11}, {4, 3},
                                                     {5, 3}, {6, 3},  {7, 3}};
  while (reader.More()) {
    const std::string& line = reader.Next("an event");
    const std::vector<std::string> f = Split(line, ",");
    // Makes sure that time, code and third field exist before they are used; the exact count
    // depends on the code and is checked below.
    if (f.size() < 3) reader.Fail("an event card has " + std::to_string(f.size()) + " fields");
    const int time = reader.Whole(f[0], "event time");
    const int code = reader.Whole(f[1], "event code");
    const auto fields = kFields.find(code);
    if (time < 0 || fields == kFields.end() || fields->second != f.size())
      reader.Fail("event code " + f[1] + " with " + std::to_string(f.size()) + " fields");
    // The lookup has already limited the code to 1 to 7. For 5 to 7 the third field is not checked
    // as an airway, only as a number.
    if (code <= 4) {
      const int airway = reader.Whole(f[2], "event airway");
      if (airway < 1 || airway > deck.airwayCount) reader.Fail("an event on no airway: " + f[2]);
    }
    for (const std::string& field : f) reader.Number(field, "event value");
    // Code 3 describes a source and is kept in full in deck.sources. The other codes are only
    // checked and counted, so deck.events does not include the sources.
    if (code != 3) {
      ++deck.events;
      continue;
    }
    Source s;
    s.time = time;
    s.airway = reader.Whole(f[2], "source airway");
    s.flowRate = reader.Number(f[3], "flow rate");
    s.concentration = reader.Number(f[4], "concentration");
    s.heatTransfer = reader.Number(f[5], "heat transfer");
    s.o2 = reader.Number(f[6], "oxygen");
    s.contaminant = reader.Number(f[7], "contaminant");
    s.heat = reader.Number(f[8], "heat");
    s.referenceQ = reader.Number(f[9], "reference airflow");
    s.leadTime = reader.Whole(f[10], "lead time");
    deck.sources.push_back(s);
  }
}

}  // namespace

// Airways, fans and events are checked against the airway count of the first card, and the second
// control card against the junctions. ReadTimeTable comes last because it takes every card that is
// left.
Deck ReadDeck(const std::string& text) {
  Reader reader(text);
  Deck deck;
  ReadControlCard1(reader, deck);
  ReadAirways(reader, deck);
  ReadJunctions(reader, deck);
  ReadFans(reader, deck);
  ReadControlCard2(reader, deck);
  ReadTimeTable(reader, deck);
  // The final line: the time span plus one, without a line end.
  if (reader.Final() != std::to_string(deck.timeSpan + 1))
    reader.Fail("the final line is \"" + reader.Final() + "\", not the time span plus one");
  // Taken after the time table, whose last call to More has counted any comments behind the last
  // event.
  deck.comments = reader.Comments();
  return deck;
}

}  // namespace standin
