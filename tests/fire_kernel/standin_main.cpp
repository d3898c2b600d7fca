// A stand-in for the fire simulation kernel, built with the tests and never installed. The
// kernel's folder of a test holds links named after the kernel's stages that lead here; the name
// it was started under decides what it does, in its current folder, as the kernel does:
//   sorva0            removes an old listing;
//   sorva1 sorva.dat  reads the deck, checks every card and writes the listing sorva.out, and
//                     sorva.counts: the rows the listing holds for each result table
//                     (standin_listing.h); a malformed deck is reported on standard error with
//                     exit status 2, and no listing is written;
//   sorva2            ends the listing with a Ctrl-Z (mode ctrlz).
// The mode is the first word of the file standin-kernel-mode in the working folder (the model's
// folder, where the program runs the kernel), else the environment's GALV_STANDIN_KERNEL_MODE,
// else "full" (standin_listing.h lists them). A second word of the file, or GALV_STANDIN_KERNEL_DELAY_MS, is a pause in milliseconds
// before sorva1 writes its listing. In the mode hang, sorva1 starts a helper that ignores the
// request to end, writes its own id and the helper's to standin-kernel-pids, and sleeps for an
// hour. sorva.counts and standin-kernel-pids go into the working folder. A mode word ending in
// "+deckgone" (as "error+deckgone") also has sorva1, once it has read its deck, put a folder in
// the place of the deck sorva.dat, so that the program cannot read that deck back after the run.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "tests/fire_kernel/standin_deck.h"
#include "tests/fire_kernel/standin_listing.h"

namespace {

constexpr const char* kListing = "sorva.out";
constexpr const char* kCounts = "sorva.counts";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Settings {
  std::string modeWord = "full";
  standin::Mode mode = standin::Mode::kFull;
  long delayMs = 0;
  bool takeDeck = false;               // "+deckgone"
  std::filesystem::path folder = ".";  // of the mode's file: where the test's files go
};

Settings ReadSettings() {
  Settings settings;
  if (const char* mode = std::getenv("GALV_STANDIN_KERNEL_MODE"); mode && *mode)
    settings.modeWord = mode;
  if (const char* delay = std::getenv("GALV_STANDIN_KERNEL_DELAY_MS"); delay && *delay)
    settings.delayMs = std::atol(delay);
  std::ifstream file(settings.folder / "standin-kernel-mode");
  std::string word;
  if (file >> word) {
    settings.modeWord = word;
    long delay = 0;
    if (file >> delay) settings.delayMs = delay;
  }
  std::string listingMode = settings.modeWord;
  constexpr std::string_view kTakeDeck = "+deckgone";
  if (listingMode.size() > kTakeDeck.size() &&
      listingMode.compare(listingMode.size() - kTakeDeck.size(), kTakeDeck.size(), kTakeDeck) ==
          0) {
    listingMode.resize(listingMode.size() - kTakeDeck.size());
    settings.takeDeck = true;
  }
  if (!standin::ParseMode(listingMode, settings.mode)) {
    std::cerr << "stand-in kernel: unknown mode \"" << settings.modeWord << "\"\n";
    std::exit(2);
  }
  return settings;
}

void Sleep(long milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool WriteFile(const char* path, const std::string& text, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  out << text;
  return static_cast<bool>(out.flush());
}

// Never returns: the run must end it.
[[noreturn]] void Hang(const std::filesystem::path& folder) {
  const pid_t helper = ::fork();
  if (helper == 0) {
    ::signal(SIGTERM, SIG_IGN);
    for (;;) Sleep(3'600'000);
  }
  std::ofstream(folder / "standin-kernel-pids") << ::getpid() << " " << helper << "\n";
  std::cout << "stand-in kernel sorva1: hanging" << std::endl;
  for (;;) Sleep(3'600'000);
}

int Stage1(int argc, char** argv, const Settings& settings) {
  if (argc != 2 || std::string(argv[1]) != "sorva.dat") {
    std::cerr << "stand-in kernel sorva1: expected the one argument sorva.dat\n";
    return 2;
  }
  if (!std::filesystem::exists("sorva.dat")) {
    std::cerr << "stand-in kernel sorva1: no sorva.dat in " << std::filesystem::current_path()
              << "\n";
    return 2;
  }
  standin::Deck deck;
  try {
    deck = standin::ReadDeck(ReadAll("sorva.dat"));
  } catch (const standin::MalformedDeck& malformed) {
    std::cerr << "stand-in kernel sorva1: malformed deck: " << malformed.what() << "\n";
    return 2;
  }
  std::cout << "stand-in kernel sorva1: mode " << settings.modeWord << ", " << deck.airwayCount
            << " airways, " << deck.fanCount << " fans, " << deck.junctions.size() << " junctions, "
            << deck.sources.size() << " sources, " << deck.events << " events, " << deck.comments
            << " comment lines, atmosphere junction " << deck.atmosphere << std::endl;
  if (settings.mode == standin::Mode::kNoListing) return 0;
  if (settings.delayMs > 0) Sleep(settings.delayMs);
  if (settings.takeDeck) {
    std::error_code ignored;
    std::filesystem::remove(settings.folder / "sorva.dat", ignored);
    std::filesystem::create_directory(settings.folder / "sorva.dat", ignored);
  }
  const standin::Listing listing = standin::WriteListing(deck, settings.mode);
  if (!WriteFile(kListing, listing.text, std::ios::trunc) ||
      !WriteFile((settings.folder / kCounts).c_str(), standin::CountsText(listing),
                 std::ios::trunc)) {
    std::cerr << "stand-in kernel sorva1: cannot write " << kListing << "\n";
    return 2;
  }
  if (settings.mode == standin::Mode::kHang) Hang(settings.folder);
  if (settings.mode == standin::Mode::kCrash) {
    std::cerr << "stand-in kernel sorva1: crashing as asked\n";
    return 3;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string stage = std::filesystem::path(argv[0]).filename().string();
  const Settings settings = ReadSettings();
  std::cout << "stand-in kernel " << stage << ": in " << std::filesystem::current_path().string()
            << std::endl;
  if (stage == "sorva0") {
    std::filesystem::remove(kListing);
    return 0;
  }
  if (stage == "sorva1") return Stage1(argc, argv, settings);
  if (stage == "sorva2") {
    if (settings.mode == standin::Mode::kCtrlZ && std::filesystem::exists(kListing))
      return WriteFile(kListing, "\x1A", std::ios::app) ? 0 : 2;
    return 0;
  }
  std::cerr << "stand-in kernel: started as \"" << stage << "\", not as a stage of the kernel\n";
  return 2;
}
