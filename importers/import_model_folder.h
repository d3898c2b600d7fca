#pragma once
// Where an import makes its new model: in the system's temporary folder, as every working copy.
// A fault met while the model is made or written (a full disk there) is told as the import's,
// led by the words that say the file was not imported and where its model could not be written.
//
// Tests: tests/importers/import_into_full_folder_test.cpp.
#include <string>

namespace galv {

// "the model it makes in the temporary folder <folder> could not be written."
std::string ImportModelNotWritten();

}  // namespace galv
