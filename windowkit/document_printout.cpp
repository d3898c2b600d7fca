#include "windowkit/document_printout.h"

#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "windowkit/windowkit_strings.h"

namespace galv {

template <class Work>
bool DocumentPrintout::Met(Work&& work) {
  // A fault the work reported on its way (a cell or a recordset that could not be read) counts as
  // one it raised.
  const int reported = FaultReportsSoFar().reported;
  std::string raised;
  try {
    work();
  } catch (const CDaoException& e) {
    raised = e.GetErrorMessage();
  }
  if (raised.empty() && FaultReportsSoFar().reported == reported) return false;
  if (fault_.empty()) fault_ = raised.empty() ? FaultReportsSoFar().lastMessage : raised;
  return true;
}

bool DocumentPrintout::ReadDocument() {
  fault_.clear();
  if (Met([&] { ReadPages(); })) {
    ReportFault(true);
    return false;
  }
  read_ = true;
  return true;
}

void DocumentPrintout::ReportFault(bool nothingPrinted) const {
  if (!Faulted()) return;
  ReportDatabaseFault(
      FormatString2(LoadResString(nothingPrinted ? IDS_PRINT_NOT_READ : IDS_PRINT_NOT_WHOLE),
                    GetTitle().utf8_string(), fault_));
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
}

bool DocumentPrintout::OnPrintPage(int page) {
  bool printed = false;
  // A page a fault cut is still a page: the job goes on, and keeps no file of it.
  if (!Quietly([&] { printed = PrintPage(page); })) return true;
  return printed;
}

bool DocumentPrintPreview::Print(bool interactive) {
  // The preview's Print button, the user's action.
  FaultReportAction action;
  if (printed_ == nullptr || !printed_->ReadDocument()) return false;
  const bool printed = wxPrintPreview::Print(interactive);
  if (!printed_->Faulted()) return printed;
  printed_->ReportFault(false);
  return false;
}

}  // namespace galv
