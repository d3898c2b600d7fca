#include "windowkit/document_printout.h"

#include <optional>

#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "windowkit/windowkit_strings.h"

namespace galv {

namespace {

// Runs work; the fault that met it (raised, or reported on its way: a cell or a recordset that
// could not be read), else nothing.
template <class Work>
std::optional<std::string> FaultMeeting(Work&& work) {
  const int reported = FaultReportsSoFar().reported;
  std::string raised;
  try {
    work();
  } catch (const CDaoException& e) {
    raised = e.GetErrorMessage();
  }
  if (raised.empty() && FaultReportsSoFar().reported == reported) return std::nullopt;
  return raised.empty() ? FaultReportsSoFar().lastMessage : raised;
}

void ReportNotRead(const wxString& title, const std::string& fault, bool forPreview) {
  ReportDatabaseFault(
      FormatString2(LoadResString(forPreview ? IDS_PREVIEW_NOT_READ : IDS_PRINT_NOT_READ),
                    title.utf8_string(), fault));
}

}  // namespace

bool ReadPrintSetup(const wxString& title, const std::function<void()>& read, bool forPreview) {
  std::optional<std::string> fault;
  {
    QuietFaultReports quiet;
    fault = FaultMeeting(read);
  }
  if (!fault) return true;
  ReportNotRead(title, *fault, forPreview);
  return false;
}

template <class Work>
bool DocumentPrintout::Met(Work&& work) {
  const std::optional<std::string> fault = FaultMeeting(work);
  if (!fault) return false;
  if (fault_.empty()) fault_ = *fault;
  return true;
}

bool DocumentPrintout::ReadDocument(bool forPreview) {
  fault_.clear();
  if (Met([&] { ReadPages(); })) {
    ReportNotRead(GetTitle(), fault_, forPreview);
    return false;
  }
  read_ = true;
  return true;
}

void DocumentPrintout::ReportFault(bool nothingPrinted) const {
  if (!Faulted()) return;
  if (nothingPrinted) {
    ReportNotRead(GetTitle(), fault_, false);
    return;
  }
  ReportDatabaseFault(
      FormatString2(LoadResString(IDS_PRINT_NOT_WHOLE), GetTitle().utf8_string(), fault_));
}

template <class Work>
bool DocumentPrintout::Quietly(Work&& work) {
  QuietFaultReports quiet;
  const bool met = Met([&] {
    try {
      work();
    } catch (const CDaoException& e) {
      ReportDatabaseFault(e);
    }
  });
  return !met;
}

void DocumentPrintout::OnPreparePrinting() {
  Quietly([&] {
    if (!read_) {
      ReadPages();
      read_ = true;
    }
  });
  // Pages are cut from what was read, whole or not: the toolkit asks how many there are next.
  Quietly([&] { PreparePages(); });
  chosen_ = choice_ ? PagesToPrint(PageCount(), *choice_) : std::vector<int>();
}

int DocumentPrintout::PagesGiven() const {
  return choice_ ? static_cast<int>(chosen_.size()) : PageCount();
}

void DocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
  // A printout without a page gives none (0 to 0).
  const int pages = PagesGiven();
  *minPage = pages > 0 ? 1 : 0;
  *maxPage = pages;
  *selPageFrom = *minPage;
  *selPageTo = pages;
}

bool DocumentPrintout::HasPage(int page) { return page >= 1 && page <= PagesGiven(); }

bool DocumentPrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  const int printed = choice_ ? chosen_[static_cast<std::size_t>(page - 1)] : page;
  bool drawn = false;
  // A page a fault cut is still a page: the job goes on, and keeps no file of it.
  if (!Quietly([&] { drawn = PrintPage(printed); })) return true;
  return drawn;
}

}  // namespace galv
