/*
 * Runs a Python script on a drawing in a child process and turns the printed lines into a result
 * that tests can query. ReadBackWithEzdxf fills the result from what Run captured; Counts tallies
 * the entity lines, and UsedLayers takes its layers from those tallies.
 */
#include "tests/support/ezdxf_read_back.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace galv::test {

namespace {

// Runs the program with its arguments; answers its exit status (-1 when it did not run) and
// puts what it wrote to its output and error into output.
int Run(const std::vector<std::string>& argv, std::string& output) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  char buffer[4096];
  ssize_t n;
  // Reading comes before waitpid, as a child that fills the pipe would block and never exit. The
  // loop ends only because the parent has closed its own write end.
  while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  // A child killed by a signal gives -1, a failed execv 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::map<std::pair<std::string, std::string>, int> EzdxfReadBack::Counts() const {
  std::map<std::pair<std::string, std::string>, int> counts;
  for (const std::string& entity : entities) {
    const std::size_t type = entity.find('|');
    const std::size_t layer = entity.find('|', type + 1);
    // For "LINE|Walls|0" the bars are at 4 and 10, so the key is ("Walls", "LINE"): layer first,
    // then type.
    ++counts[{entity.substr(type + 1, layer - type - 1), entity.substr(0, type)}];
  }
  return counts;
}

namespace {
std::string Lower(std::string text) {
  // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

std::set<std::string> EzdxfReadBack::UsedLayers() const {
  std::set<std::string> layers;
  for (const auto& [key, count] : Counts()) layers.insert(Lower(key.first));
  return layers;
}

std::set<std::string> EzdxfReadBack::DeclaredLayers() const {
  std::set<std::string> layers;
  for (const std::string& layer : tableLayers) layers.insert(Lower(layer));
  return layers;
}

EzdxfReadBack ReadBackWithEzdxf(const std::filesystem::path& file) {
  EzdxfReadBack result;
  const std::string script = (FixturesDir() / "dxf" / "read_back.py").string();
  result.loaded = Run({"/usr/bin/python3", script, file.string()}, result.output) == 0;
  // After a failed run tableCount stays -1 and the lists stay empty; output still holds the
  // printed error.
  if (!result.loaded) return result;
  std::istringstream lines(result.output);
  std::string line;
  while (std::getline(lines, line)) {
    // Both prefixes are 12 characters long, hence substr(12); a line with neither is taken as an
    // entity.
    if (line.rfind("table-count ", 0) == 0)
      result.tableCount = std::stoi(line.substr(12));
    else if (line.rfind("table-layer ", 0) == 0)
      result.tableLayers.push_back(line.substr(12));
    else
      result.entities.push_back(line);
  }
  return result;
}

}  // namespace galv::test
