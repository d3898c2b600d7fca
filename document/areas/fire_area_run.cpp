// The model document: the fire run and the view of its listing.
#include <algorithm>
#include <cerrno>
#include <optional>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/change_records.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/simulation_run.h"
#include "document/main_frame_services.h"
#include "document/network_edit_strings.h"
#include "document/simulation_strings.h"
#include "document/update_batch.h"
#include "fire/fire_result_strings.h"
#include "fire/deck_timing.h"
#include "fire/fire_atmosphere.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_deck.h"
#include "fire/kernel_files.h"
#include "fire/listing_fixup.h"
#include "fire/listing_parser.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"
#include "platform/fs/file_strings.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/safe_files.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Message 875 with the reason (the file and the system's text) on a line of its own.
std::string FileErrorText(const std::string& reason) {
  return LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + reason;
}
void ShowFileError(const std::string& reason) {
  Host().MessageBox(FileErrorText(reason), MB_OK, IDS_FILE_OPEN_FAILED);
}

// The same for a file that could not be written: the reason names the file.
std::string WriteErrorText(const std::string& reason) {
  return FormatString1(LoadResString(IDS_FILE_WRITE_FAILED), reason);
}
void ShowWriteError(const std::string& reason) {
  Host().MessageBox(WriteErrorText(reason), MB_OK, IDS_FILE_WRITE_FAILED);
}

void ShowMessage(unsigned stringId, const std::string& text, unsigned icon = 0) {
  Host().MessageBox(text, MB_OK | icon, stringId);
}

// Which of the run's files took the places of the previous run's and which are still in the
// kernel's folder, after a step of keeping them failed (kernel_files.h).
void ShowRunFilesNotKept(const std::filesystem::path& work, const std::vector<std::string>& kept,
                         const std::string& error) {
  std::string took, left;
  for (const char* name : {kListingName, kCleanListingName, kConsoleName}) {
    std::string& list = std::find(kept.begin(), kept.end(), name) != kept.end() ? took : left;
    list += (list.empty() ? "" : ", ") + std::string(name);
  }
  unsigned id = IDS_FIRE_RUN_FILES_PARTLY_KEPT;
  std::string text;
  if (took.empty()) {
    id = IDS_FIRE_RUN_FILES_NOT_KEPT;
    text = FormatString3(LoadResString(id), left, work.string(), error);
  } else if (left.empty()) {
    id = IDS_FIRE_RUN_FOLDER_NOT_REMOVED;
    text = FormatString3(LoadResString(id), took, work.string(), error);
  } else {
    text = FormatString3(LoadResString(id), took, left, work.string()) + "\n" + error;
  }
  ShowMessage(id, text, MB_ICONEXCLAMATION);
}

// Whether the kernel's listing (or its cleaned copy) is there, a file of its own written at
// notBefore or later; otherwise says so, naming the kernel's console output beside it.
bool ListingIsThere(const std::filesystem::path& listing,
                    std::filesystem::file_time_type notBefore) {
  std::error_code ec;
  const bool present =
      std::filesystem::is_regular_file(std::filesystem::symlink_status(listing, ec));
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(listing, ec);
  if (present && !ec && written >= notBefore) return true;
  const std::string console = (listing.parent_path() / kConsoleName).string();
  ShowMessage(IDS_FIRE_KERNEL_NO_LISTING,
              FormatString2(LoadResString(IDS_FIRE_KERNEL_NO_LISTING), listing.string(), console),
              MB_ICONSTOP);
  return false;
}

std::string ProblemText(const KernelDeckProblem& problem) {
  switch (problem.kind) {
    case KernelDeckProblem::kEventOffNetwork:
      return FormatString1(LoadResString(IDS_FIRE_EVENT_OFF_NETWORK), FormatInt(problem.eventTime));
    case KernelDeckProblem::kTooManyAirways:
      return FormatString2(LoadResString(IDS_FIRE_TOO_MANY_AIRWAYS), FormatInt(problem.from),
                           FormatInt(kMaxKernelNumber));
    case KernelDeckProblem::kJunctionNumberTooLarge:
      return FormatString2(LoadResString(IDS_FIRE_JUNCTION_NUMBER_TOO_LARGE),
                           FormatInt(problem.from), FormatInt(kMaxKernelNumber));
  }
  return std::string();
}

}  // namespace

std::filesystem::path FireArea::GetFireRunFolder() const {
  // An untitled model's runs go beside its working copy, in the document's private folder.
  return doc_.GetPathName().empty() ? doc_.GetWorkingCopyPath().parent_path()
                                    : doc_.GetPathName().parent_path();
}

void FireArea::OnRunSorva() {
  RunSorva();
  // The views' fire results start again from the run's steps, whether or not it got there.
  doc_.UpdateAllViews(nullptr, HINT_FIRE_RUN);
}

void FireArea::RunSorva() {
  const std::filesystem::path folder = GetFireRunFolder();
  const std::filesystem::path kernelFolder = MainFrame().GetFireKernelFolder();
  std::optional<CWaitCursor> busy(std::in_place);
  Host().SetStatusText(kFireStatusGathering);

  // 1. A model that cannot be read says that the run was not done.
  const std::string notRead = LoadResString(IDS_FIRE_RUN_NOT_READ);
  if (!ReadForCommand(notRead, [&] { return doc_.Tables().GetBranchInputDataSet() != nullptr; })) {
    busy.reset();
    Host().SetStatusText(std::string());
    return;
  }

  // The kernel must be there before anything is asked or written.
  const std::vector<std::string> missing = MissingKernelPrograms(kernelFolder);
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    busy.reset();
    Host().SetStatusText(std::string());
    ShowMessage(IDS_FIRE_KERNEL_MISSING,
                FormatString2(LoadResString(IDS_FIRE_KERNEL_MISSING), names, kernelFolder.string()),
                MB_ICONEXCLAMATION);
    return;
  }

  // 2. The network and the fire input; the mine's openings joined to the atmosphere.
  KernelDeckInput input;
  JunctionMap junctions;
  if (!ReadForCommand(notRead, [&] { return GatherSorvaInput(input, junctions); }) ||
      PrepareSorvaData(input, junctions) != 0) {
    Host().SetStatusText(std::string());
    return;
  }

  // 3. The deck.
  Host().SetStatusText(kFireStatusBuildingDeck);
  std::filesystem::path deckPath;
  if (!WriteSorvaInput(input, kernelFolder, deckPath)) {
    busy.reset();
    ShowMessage(0, kFireDeckFailed, MB_ICONEXCLAMATION);
    Host().SetStatusText(std::string());
    return;
  }

  // 4. The kernel, in its own folder, waited for behind the progress window (no busy cursor
  //    over its Cancel).
  busy.reset();
  const std::filesystem::file_time_type runStart = std::filesystem::file_time_type::clock::now();
  std::filesystem::path work;
  if (!RunSorvaKernel(kernelFolder, work)) {
    Host().SetStatusText(std::string());
    return;
  }
  busy.emplace();

  // 5. The listing made ready to read, beside the kernel's.
  Host().SetStatusText(kFireStatusFixingListing);
  const std::filesystem::path listing = work / kCleanListingName;
  bool reportsErrors = false;
  std::string error;
  bool writeFailed = false;
  if (!FixListingFile(work / kListingName, listing, reportsErrors, error, &writeFailed)) {
    busy.reset();
    Host().SetStatusText(std::string());
    writeFailed ? ShowWriteError(error) : ShowFileError(error);
    return;
  }
  // The deck's timing is read back first (its step stands in the status bar while a listing
  // that reports errors is then shown); it is stored with the results below, where the control
  // card's timing replaces it.
  Host().SetStatusText(kFireStatusReadingDeck);
  const std::optional<DeckTiming> deckTiming = ReadSorvaInputTiming(deckPath);
  if (reportsErrors) {
    ShowSorvaListing(listing);
    ShowMessage(0, kFireCompletedWithErrors);
  }
  // File times may lag the clock by a tick of the system's coarser clock.
  if (!ListingIsThere(listing, runStart - std::chrono::seconds(1))) {
    busy.reset();
    Host().SetStatusText(std::string());
    return;
  }

  // 6. The timing, the listing into the results and the common data stored: one transaction,
  //    kept only when the listing was read whole and then written whole (a full disk refuses
  //    the commit: the run has stored nothing). The listing is read behind its progress window
  //    (no busy cursor over its Cancel).
  busy.reset();
  SorvaCommonMap common;
  ListingParseResult parsed;
  bool read = false;
  try {
    CUpdateBatch batch(doc_);
    if (deckTiming) {
      doc_.SetMiscInt("Max Time Index",
                      MaxTimeIndex(deckTiming->timeSpan, deckTiming->timeIncrement), true);
      doc_.SetMiscInt("Sorva Time Incr", deckTiming->timeIncrement, true);
    }
    // The control card's timing stands (the deck was written from it).
    doc_.SetMiscInt("Max Time Index", MaxTimeIndex(input.card1.timeSpan, input.card1.timeIncr),
                    true);
    doc_.SetMiscInt("Sorva Time Incr", input.card1.timeIncr, true);
    Host().SetStatusText(kFireStatusParsing);
    read = ParseSorvaListing(listing, reportsErrors, common, &parsed);
    if (read) {
      SaveSorvaCommonData(common);
      batch.Commit();
    } else {
      batch.Abandon();
    }
  } catch (const CDaoException& e) {
    read = false;
    // Told once for the run: the views that then cannot read the model say nothing more.
    ReportDatabaseFault(
        FormatString1(LoadResString(IDS_FIRE_RESULTS_NOT_STORED), e.GetErrorMessage()),
        IDS_FIRE_RESULTS_NOT_STORED);
  }
  busy.reset();
  Host().SetStatusText(std::string());
  if (!read) return;
  commonMap_ = std::move(common);
  runBranches_.TakeRun(run_.airways);
  fitRead_.reset();
  run_.atmosphereJunction = -1;

  // 7. The results stored, the run's listing, cleaned copy and console output take the places
  //    of the previous run's. A kernel that stopped early, as it said in its listing, has not
  //    completed the run.
  if (std::vector<std::string> kept; !KeepKernelRunFiles(work, folder, kept, error))
    ShowRunFilesNotKept(work, kept, error);
  if (!parsed.stoppedEarly) {
    ShowMessage(0, kFireComplete);
    return;
  }
  int maxTimeIndex = 0;
  doc_.GetMiscInt("Max Time Index", maxTimeIndex, false);
  ShowMessage(
      IDS_FIRE_RUN_STOPPED_EARLY,
      FormatString3(LoadResString(IDS_FIRE_RUN_STOPPED_EARLY), FormatInt(parsed.lastStep),
                    FireTimeText(parsed.lastTime, parsed.lastTimeUnits), FormatInt(maxTimeIndex)));
}

bool FireArea::GatherSorvaInput(KernelDeckInput& input, JunctionMap& junctions) {
  CSRParametersDataSet* parameters = doc_.Tables().GetSRParametersDataSet();
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  CSorvaTimeTableDataSet* events = doc_.Tables().GetSorvaTimeTableDataSet();
  // A table that cannot be opened has been reported by its getter.
  if (parameters == nullptr || sources == nullptr || events == nullptr) return false;
  input.units = doc_.GetUnits();

  // The branches and fans as a simulation run loads them.
  const std::unique_ptr<SimulationRun> run = doc_.NewSimulationRun();
  run->LoadBranches();
  run->LoadFans();
  SolverRecords records = run->TakeRecords();
  input.airways = std::move(records.branches);
  input.fans = std::move(records.fans);
  if (CFixedQDataSet* fixedQ = doc_.Tables().GetFixedQDataSet()) {
    std::unordered_map<std::int32_t, FixedQOfBranch> byBranch;
    fixedQ->LoadByBranch(byBranch);
    for (const auto& [branch, fixed] : byBranch) input.fixedQuantities[branch] = fixed.quantity;
  }
  if (CFanResultsSet* results = doc_.Tables().GetFanResultsSet()) {
    for (const CFan& fan : input.fans) {
      FanRunResult result;
      if (fan.m_points.empty() && results->GetFanQuantity(fan.m_nFanID, result.quantity) &&
          results->GetFanPressure(fan.m_nFanID, result.pressure))
        input.fanResults[fan.m_nFanID] = result;
    }
  }
  doc_.Junctions().LoadJunctions(junctions);
  // The atmosphere junction takes the junction table's next free number: never a number a
  // deletion gave up, which an undo may give back.
  input.atmosphereJunction = MAX_JUNCTION_NUMBER + 1;
  if (CJunctionDataSet* set = doc_.Tables().GetJunctionDataSet()) {
    const std::int32_t number = set->NextFreeNumber(1);
    if (number > 0) input.atmosphereJunction = number;
  }

  parameters->ToControlCard1(input.card1);
  parameters->ToControlCard2(input.card2);
  parameters->ToAvgValuesDlg(input.averages);
  input.comments = parameters->GetComments();
  sources->LoadContaminants(input.sources);
  events->LoadTimeTable(input.events);
  return true;
}

int FireArea::PrepareSorvaData(KernelDeckInput& input, const JunctionMap& junctions) {
  // GatherSorvaInput left the atmosphere junction's number where the deck takes it; the
  // junction is made at the height a new junction gets.
  const std::int32_t firstFree = input.atmosphereJunction;
  CJunctionDataSet* set = doc_.Tables().GetJunctionDataSet();
  std::optional<double> newJunctionZ;
  if (set != nullptr) newJunctionZ = set->Groups().ActiveDefaultZ();
  const FireAtmosphere atmosphere = JoinFireAtmosphere(
      input.airways, junctions, input.card2.startTemp, input.units,
      [](std::int32_t junction) {
        const std::string text =
            FormatString1(LoadResString(IDS_JOIN_SHARED_OPENING), FormatInt(junction));
        return Host().MessageBox(text, MB_YESNO, IDS_JOIN_SHARED_OPENING) == IDYES;
      },
      firstFree, newJunctionZ);
  // The atmosphere junction lives only in the deck: its number is given up as a deleted
  // junction's is, whether the run goes on or not, so that the next run takes the next one and
  // a new junction does not take it before the model is saved.
  if (set != nullptr) set->GiveUpNumber(atmosphere.junction.m_nJunctionNumber);
  if (atmosphere.cancelled) return 1;
  for (const std::int32_t junction : atmosphere.tooFar)
    ShowMessage(IDS_JUNCTION_DISTANCE_TOO_LARGE,
                FormatString2(LoadResString(IDS_JUNCTION_DISTANCE_TOO_LARGE), FormatInt(junction),
                              FormatInt(atmosphere.junction.m_nJunctionNumber)),
                MB_ICONEXCLAMATION);
  input.atmosphereJunction = atmosphere.junction.m_nJunctionNumber;
  input.junctions.reserve(junctions.size() + 1);
  for (const auto& [number, junction] : junctions) input.junctions.push_back(junction);
  input.junctions.push_back(atmosphere.junction);
  return 0;
}

bool FireArea::WriteSorvaInput(const KernelDeckInput& input,
                               const std::filesystem::path& kernelFolder,
                               std::filesystem::path& deckPath) {
  deckPath = GetFireRunFolder() / kDeckName;
  // The template of the kernel's folder, the default one written there when it has none.
  std::string templateText;
  std::string error;
  if (!ReadDeckTemplate(kernelFolder, templateText, error)) {
    ShowFileError(error);
    return false;
  }

  const KernelDeck deck = WriteKernelDeck(input, templateText);
  if (!deck.problems.empty()) {
    std::string lines;
    for (const KernelDeckProblem& problem : deck.problems)
      lines += (lines.empty() ? "" : "\n") + ProblemText(problem);
    const bool tooLarge = deck.problems.front().kind == KernelDeckProblem::kTooManyAirways ||
                          deck.problems.front().kind == KernelDeckProblem::kJunctionNumberTooLarge;
    const unsigned message = tooLarge ? IDS_FIRE_MODEL_TOO_LARGE : IDS_FIRE_DECK_REFUSED;
    ShowMessage(message, FormatString1(LoadResString(message), lines), MB_ICONEXCLAMATION);
    return false;
  }
  if (!ReplaceFileContents(deckPath, deck.text, error)) {
    ShowFileError(error);
    return false;
  }
  // The listing will name airways by the numbers of this deck.
  BuildAirwayMap(input.airways);
  run_.atmosphereJunction = input.atmosphereJunction;
  return true;
}

bool FireArea::RunSorvaKernel(const std::filesystem::path& kernelFolder,
                              std::filesystem::path& work) {
  const std::filesystem::path folder = GetFireRunFolder();
  // The kernel works in a new folder of its own, with a copy of the deck: the previous run's
  // files stay as they are, and no listing of an earlier run can pass for this run's.
  std::string error;
  const bool ready = [&] {
    std::string deck;
    return MakeKernelWorkFolder(folder, work, error) &&
           ReadFileNoFollow(folder / kDeckName, deck, error) &&
           ReplaceFileContents(work / kDeckName, deck, error);
  }();
  if (!ready) {
    ShowMessage(IDS_FIRE_WORK_FOLDER_FAILED,
                FormatString1(LoadResString(IDS_FIRE_WORK_FOLDER_FAILED), error),
                MB_ICONEXCLAMATION);
    return false;
  }
  const std::filesystem::path listing = work / kListingName;

  Host().SetStatusText(kFireStatusExecuting);
  KernelRun run;
  KernelRunSetup setup;
  setup.kernelFolder = kernelFolder;
  setup.runFolder = work;
  setup.timeout = run_.timeout;
  if (!doc_.GetPathName().empty()) setup.keptFiles.push_back(doc_.GetPathName());
  if (run.Start(setup)) {
    ProgressWait wait;
    wait.title = LoadResString(IDS_FIRE_RUN_TITLE);
    wait.message = FormatString1(LoadResString(IDS_FIRE_KERNEL_RUNNING), folder.string());
    wait.finished = [&run] { return run.Poll(); };
    if (!Host().WaitWithProgress(wait)) run.Cancel();
  }

  const std::string console = run.ConsoleFile().string();
  // What the kernel wrote to its console is kept within its limit, its head and its tail.
  std::string consoleError;
  BoundConsoleOutput(run.ConsoleFile(), kMaxConsoleBytes, consoleError);
  switch (run.State()) {
    case KernelRunState::kFinished: break;
    case KernelRunState::kStartFailed:
      ShowMessage(IDS_FIRE_KERNEL_START_FAILED,
                  FormatString1(LoadResString(IDS_FIRE_KERNEL_START_FAILED), run.Error()),
                  MB_ICONSTOP);
      return false;
    case KernelRunState::kCancelled:
      ShowMessage(IDS_FIRE_RUN_CANCELLED, LoadResString(IDS_FIRE_RUN_CANCELLED));
      return false;
    case KernelRunState::kFilesGone:
      // The working copy lives elsewhere and stays open: only the saved file went.
      ShowMessage(IDS_FIRE_RUN_FILES_GONE,
                  FormatString2(LoadResString(IDS_FIRE_RUN_FILES_GONE), run.MissingPath().string(),
                                run.StageProgram()),
                  MB_ICONSTOP);
      return false;
    case KernelRunState::kTimedOut: {
      const double minutes = static_cast<double>(setup.timeout.count()) / 60000.0;
      ShowMessage(IDS_FIRE_KERNEL_STOPPED,
                  std::string(kFireTimedOut) + "\n" +
                      FormatString1(LoadResString(IDS_FIRE_KERNEL_STOPPED), FormatG(minutes, 3)),
                  MB_ICONSTOP);
      return false;
    }
    default: {
      const ChildProcess& stage = run.Stage();
      const bool exited = stage.State() == ChildState::kExited;
      const unsigned id = exited ? IDS_FIRE_KERNEL_EXIT_FAILED : IDS_FIRE_KERNEL_KILLED;
      ShowMessage(id,
                  FormatString3(LoadResString(id), run.StageProgram(),
                                FormatInt(exited ? stage.ExitCode() : stage.Signal()), console),
                  MB_ICONSTOP);
      return false;
    }
  }
  return ListingIsThere(listing, std::filesystem::file_time_type::min());
}

std::optional<DeckTiming> FireArea::ReadSorvaInputTiming(const std::filesystem::path& deckPath) {
  std::string deck, error;
  if (!ReadFileNoFollow(deckPath, deck, error)) {
    ShowFileError(error);
    return std::nullopt;
  }
  DeckTiming timing;
  if (!ReadDeckTiming(deck, timing)) return std::nullopt;
  return timing;
}

void FireArea::ShowSorvaListing(const std::filesystem::path& listing, bool explainMissing) {
  // The regular-file check of every file road: a FIFO or a device at the name is refused unopened
  // (it would block or never end), and so is a listing above the listings' limit or a link.
  RegularFile file(listing, kMaxListingBytes, false);
  std::string text;
  if (!file.IsOpen() || !file.ReadAll(text)) {
    std::string message = FileErrorText(listing.string() + ": " + file.ReasonText());
    if (explainMissing && file.Refusal() == FileRefusal::kCannotOpen && file.Error() == ENOENT)
      message += "\n\n" + MissingListingReason(listing.parent_path());
    Host().MessageBox(message, MB_OK, IDS_FILE_OPEN_FAILED);
    return;
  }
  Host().ShowText(FormatString1(LoadResString(IDS_FIRE_LISTING_TITLE), listing.string()), text);
}

std::string FireArea::MissingListingReason(const std::filesystem::path& folder) {
  if (!HasSorvaResults()) return LoadResString(IDS_FIRE_LISTING_WITHOUT_RUN);
  const std::vector<std::string> status = SorvaStatusLines();
  return FormatString2(LoadResString(IDS_FIRE_LISTING_OF_RESULTS_MISSING),
                       status.empty() ? std::string() : status.back(), folder.string());
}

void FireArea::OnViewSorvaOutput() { ShowSorvaListing(GetFireRunFolder() / kListingName, true); }

void FireArea::TakeRunFilesAlong(const std::filesystem::path& savedAs) {
  const std::filesystem::path from = GetFireRunFolder();
  const std::filesystem::path to = savedAs.parent_path();
  std::error_code ec;
  // A folder that is gone (a kernel's stage removed it) has nothing to take along.
  if (from.empty() || to.empty() || !std::filesystem::is_directory(from, ec) ||
      std::filesystem::equivalent(from, to, ec))
    return;
  // The files of another model's run in the folder the model came from stay there.
  bool results = false;
  try {
    QuietFaultReports quiet;
    results = HasSorvaResults();
  } catch (const CDaoException&) {
    results = false;
  }
  if (!results) return;
  std::vector<std::string> taken;
  std::string error;
  if (CopyRunFiles(from, to, taken, error)) return;
  std::string left;
  for (const char* name : RunFileNames())
    if (std::find(taken.begin(), taken.end(), name) == taken.end())
      left += (left.empty() ? "" : ", ") + std::string(name);
  ShowMessage(
      IDS_FIRE_RUN_FILES_NOT_TAKEN,
      FormatString3(LoadResString(IDS_FIRE_RUN_FILES_NOT_TAKEN), savedAs.string(), left, error),
      MB_ICONEXCLAMATION);
}

}  // namespace galv
