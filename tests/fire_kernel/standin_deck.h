#pragma once
// The stand-in fire kernel's reading of the deck: every card in the default template's order,
// checked strictly (counts, field counts, numbers, airway and junction references, the final
// line), so that a deck the program writes wrongly fails the run loudly.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

// A card the reader refuses: its line (1-based) and what is wrong.
struct MalformedDeck : std::runtime_error {
  MalformedDeck(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
  int line;
};

struct Airway {
  int number = 0;
  int from = 0;
  int to = 0;
  int kind = 0;  // 1 fan, -1 fixed quantity, 0 none
  double resistance10 = 0.0;
  double airflow = 0.0;
  double length = 0.0;
  double area = 0.0;
  double perimeter = 0.0;
  double diffusivity = 0.0;
  double conductivity = 0.0;
  double methaneRate = 0.0;
  double methanePerArea = 0.0;
  double rockTemperature = 0.0;
};

struct Junction {
  int number = 0;
  double temperature = 0.0;
  double z = 0.0;
  double methane = 0.0;
};

struct Fan {
  int airway = 0;
  int points = 0;
  std::vector<double> pairs;  // airflow, pressure, airflow, pressure ...
};

// A fire source: code 3 of the time table.
struct Source {
  int time = 0;
  int airway = 0;
  double flowRate = 0.0, concentration = 0.0, heatTransfer = 0.0, o2 = 0.0, contaminant = 0.0,
         heat = 0.0, referenceQ = 0.0;
  int leadTime = 0;
};

struct Deck {
  int comments = 0;  // comment lines read
  int airwayCount = 0;
  int fanCount = 0;
  double refTemperature = 0.0;
  double refDensity = 0.0;
  int timeIncrement = 0;
  int timeSpan = 0;
  std::vector<Airway> airways;  // airway n at n - 1
  std::vector<Junction> junctions;
  std::map<int, const Junction*> junctionByNumber;
  std::vector<Fan> fans;
  int fanPlot = 0;
  bool useAverages = false;
  int atmosphere = 0;
  double startTemperature = 0.0;
  std::vector<double> averages;
  std::vector<Source> sources;
  int events = 0;  // time table lines other than sources

  bool IsAtmosphereAirway(const Airway& airway) const {
    return airway.from == atmosphere || airway.to == atmosphere;
  }
};

// Throws MalformedDeck.
Deck ReadDeck(const std::string& text);

}  // namespace standin
