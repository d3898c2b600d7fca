// The model document: the fire run and the view of its listing.
#include <sys/stat.h>

#include <initializer_list>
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

// Message 875 with the system's text for the file on a line of its own. error is the path of
// the file (one of files) and the system's text, as the file roads give it; the path is no part
// of the message.
void ShowFileError(const std::string& error, std::initializer_list<std::filesystem::path> files) {
  std::string text = error;
  for (const std::filesystem::path& file : files)
    if (const std::string named = file.string() + ": "; error.rfind(named, 0) == 0)
      text = error.substr(named.size());
  Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + text, MB_OK, IDS_FILE_OPEN_FAILED);
}

void ShowMessage(unsigned stringId, const std::string& text, unsigned icon = 0) {
  Host().MessageBox(text, MB_OK | icon, stringId);
}

// What the file at path is (its identity, size and times), to tell whether a program wrote it
// anew; empty when there is none.
std::string FileStamp(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::string();
  return StringPrintf(
      "%llu %llu %lld %lld.%09ld %lld.%09ld", static_cast<unsigned long long>(status.st_dev),
      static_cast<unsigned long long>(status.st_ino), static_cast<long long>(status.st_size),
      static_cast<long long>(status.st_mtim.tv_sec), status.st_mtim.tv_nsec,
      static_cast<long long>(status.st_ctim.tv_sec), status.st_ctim.tv_nsec);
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
  if (!ReadForCommand(notRead, [&] { return doc_.Tables().GetBranchInputDataSet() != nullptr; }))
    return;

  // 2. The network and the fire input; the mine's openings joined to the atmosphere.
  KernelDeckInput input;
  JunctionMap junctions;
  if (!ReadForCommand(notRead, [&] { return GatherSorvaInput(input, junctions); }) ||
      PrepareSorvaData(input, junctions) != 0)
    return;

  // 3. The deck.
  Host().SetStatusText(kFireStatusBuildingDeck);
  std::filesystem::path deckPath;
  if (!WriteSorvaInput(input, kernelFolder, deckPath)) {
    busy.reset();
    ShowMessage(0, kFireDeckFailed, MB_ICONEXCLAMATION);
    return;
  }

  // 4. The kernel, in the model's folder, waited for with the windows drawn. A listing there
  //    that the kernel does not write anew is an earlier run's.
  Host().SetStatusText(kFireStatusExecuting);
  const std::filesystem::path listing = folder / kListingName;
  const std::string listingBefore = FileStamp(listing);
  bool timedOut = false;
  if (!RunSorvaKernel(kernelFolder, busy, timedOut)) return;
  if (timedOut) {
    busy.reset();
    ShowMessage(0, kFireTimedOut, MB_ICONSTOP);
    busy.emplace();
  }

  // 5. The listing made ready to read beside it.
  Host().SetStatusText(kFireStatusFixingListing);
  if (!listingBefore.empty() && FileStamp(listing) == listingBefore) {
    busy.reset();
    ShowMessage(IDS_FIRE_KERNEL_NO_LISTING,
                FormatString2(LoadResString(IDS_FIRE_KERNEL_NO_LISTING), listing.string(),
                              (folder / kConsoleName).string()),
                MB_ICONSTOP);
    return;
  }
  const std::filesystem::path cleaned = folder / kCleanListingName;
  bool reportsErrors = false;
  std::string error;
  if (!FixListingFile(listing, cleaned, reportsErrors, error)) {
    busy.reset();
    ShowFileError(error, {listing, cleaned});
    return;
  }
  // The deck's timing is read back first (its step stands in the status bar while a listing
  // that reports errors is then shown); it is stored with the results below, where the control
  // card's timing replaces it.
  Host().SetStatusText(kFireStatusReadingDeck);
  const std::optional<DeckTiming> deckTiming = ReadSorvaInputTiming(deckPath);
  if (reportsErrors) {
    ShowSorvaListing(cleaned);
    ShowMessage(0, kFireCompletedWithErrors);
  }

  // 6. The timing, the listing into the results and the common data stored: one transaction,
  //    kept only when the listing was read whole and then written whole (a full disk refuses
  //    the commit: the run has stored nothing). The line-by-line progress of the reading shows
  //    after a listing that reports errors.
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
    read = ParseSorvaListing(cleaned, reportsErrors, common, &parsed);
    if (read) {
      SaveSorvaCommonData(common);
      batch.Commit();
    } else {
      batch.Abandon();
    }
  } catch (const CDaoException& e) {
    read = false;
    busy.reset();
    // Told once for the run: the views that then cannot read the model say nothing more.
    ReportDatabaseFault(
        FormatString1(LoadResString(IDS_FIRE_RESULTS_NOT_STORED), e.GetErrorMessage()),
        IDS_FIRE_RESULTS_NOT_STORED);
  }
  busy.reset();
  if (!read) return;
  commonMap_ = std::move(common);
  runBranches_.TakeRun(run_.airways);
  fitRead_.reset();
  run_.atmosphereJunction = -1;

  // 7. The end. A kernel that stopped early, as its listing says without reporting an error,
  //    has not completed the run.
  Host().SetStatusText(std::string());
  if (!parsed.stoppedEarly || reportsErrors) {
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
    ShowFileError(error, {kernelFolder / kDeckTemplateName});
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
    ShowFileError(error, {deckPath});
    return false;
  }
  // The listing will name airways by the numbers of this deck.
  BuildAirwayMap(input.airways);
  run_.atmosphereJunction = input.atmosphereJunction;
  return true;
}

bool FireArea::RunSorvaKernel(const std::filesystem::path& kernelFolder,
                              std::optional<CWaitCursor>& busy, bool& timedOut) {
  // The kernel's programs, found as the run starts them.
  const std::vector<std::string> missing = MissingKernelPrograms(kernelFolder);
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    busy.reset();
    ShowMessage(IDS_FIRE_KERNEL_MISSING,
                FormatString2(LoadResString(IDS_FIRE_KERNEL_MISSING), names, kernelFolder.string()),
                MB_ICONEXCLAMATION);
    return false;
  }
  KernelRun run;
  KernelRunSetup setup;
  setup.kernelFolder = kernelFolder;
  setup.runFolder = GetFireRunFolder();
  setup.timeout = run_.timeout;
  if (run.Start(setup)) Host().WaitForWorkOutside([&run] { return run.Poll(); }, 100);
  if (run.State() == KernelRunState::kStartFailed) {
    busy.reset();
    ShowMessage(IDS_FIRE_KERNEL_START_FAILED,
                FormatString1(LoadResString(IDS_FIRE_KERNEL_START_FAILED), run.Error()),
                MB_ICONSTOP);
    return false;
  }
  timedOut = run.State() == KernelRunState::kTimedOut;
  return true;
}

std::optional<DeckTiming> FireArea::ReadSorvaInputTiming(const std::filesystem::path& deckPath) {
  std::string deck, error;
  if (!ReadFileNoFollow(deckPath, deck, error)) {
    ShowFileError(error, {deckPath});
    return std::nullopt;
  }
  DeckTiming timing;
  if (!ReadDeckTiming(deck, timing)) return std::nullopt;
  return timing;
}

void FireArea::ShowSorvaListing(const std::filesystem::path& listing) {
  // The regular-file check of every file road: a FIFO or a device at the name is refused unopened
  // (it would block or never end), and so is a listing above the listings' limit or a link.
  RegularFile file(listing, kMaxListingBytes, false);
  std::string text;
  if (!file.IsOpen() || !file.ReadAll(text)) {
    Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + file.ReasonText(), MB_OK,
                      IDS_FILE_OPEN_FAILED);
    return;
  }
  Host().ShowText(FormatString1(LoadResString(IDS_FIRE_LISTING_TITLE), listing.string()), text);
}

void FireArea::OnViewSorvaOutput() { ShowSorvaListing(GetFireRunFolder() / kListingName); }

}  // namespace galv
