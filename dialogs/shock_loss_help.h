#pragma once
// The table of shock-loss factors the shock-loss dialog offers: a document installed in the
// program's folder, opened with the desktop's application for it. When the document is missing
// or the desktop cannot open it, the program beeps; nothing else is said.
//
// Cases: tests/dialogs/small_forms_test.cpp, tests/ui/record_dialogs_test.cpp.
#include <filesystem>
#include <functional>
#include <string>

namespace galv {

inline constexpr const char* kShockLossTableName = "Tolvane A5 shock loss.pdf";

std::filesystem::path ShockLossTablePath(const std::filesystem::path& programFolder);

// Opens the table through launch (the desktop's "open with the default application"); beep
// sounds the alarm. False, after the beep, when the table is missing or cannot be opened.
bool OpenShockLossTable(const std::filesystem::path& programFolder,
                        const std::function<bool(const std::filesystem::path&)>& launch,
                        const std::function<void()>& beep);

}  // namespace galv
