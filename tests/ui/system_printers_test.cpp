// The printers offered by the table page setup and the printer tables print on.
#include "app/system_printers.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "document/main_frame_services.h"
#include "windowkit/print_job.h"
#include "tests/ui/shell_fixture.h"

namespace galv {
namespace {

TEST(SystemPrintersTest, WithoutThePrintSystemsLibraryThereAreNoPrinters) {
  const SystemPrinters printers = ListSystemPrinters("libgalv-no-such-print-client.so");
  EXPECT_TRUE(printers.names.empty());
  EXPECT_TRUE(printers.defaultName.empty());
}

TEST(SystemPrintersTest, AnUnreachablePrintServerGivesNoPrintersAndNoDefault) {
  // A server that cannot be there: the list answers at once and empty, it does not wait.
  const char* old = std::getenv("CUPS_SERVER");
  const std::string kept = old != nullptr ? old : "";
  setenv("CUPS_SERVER", "/nonexistent/galv-test-print-server.sock", 1);
  const SystemPrinters printers = ListSystemPrinters();
  if (old != nullptr) {
    setenv("CUPS_SERVER", kept.c_str(), 1);
  } else {
    unsetenv("CUPS_SERVER");
  }
  EXPECT_TRUE(printers.names.empty());
  EXPECT_TRUE(printers.defaultName.empty());
}

class TablePrinterTest : public test::ShellTest {};

TEST_F(TablePrinterTest, ThePrinterChosenForTablesIsTheOneTablesPrintOn) {
  Start();
  const wxString before = ApplicationPrintData().GetPrinterName();
  ASSERT_TRUE(MainFrame().SetDefaultPrinter("Office Laser"));
  EXPECT_EQ(ApplicationPrintData().GetPrinterName(), "Office Laser");
  EXPECT_FALSE(MainFrame().SetDefaultPrinter("")) << "no name chooses no printer";
  EXPECT_EQ(ApplicationPrintData().GetPrinterName(), "Office Laser");
  ApplicationPrintData().SetPrinterName(before);
}

}  // namespace
}  // namespace galv
