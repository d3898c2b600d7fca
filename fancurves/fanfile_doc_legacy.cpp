// The fan-curve file document: legacy archives.
#include "fancurves/fanfile_doc.h"

namespace galv {

bool CFanfileDoc::ImportFanFile(const std::filesystem::path&) { return false; }
bool CFanfileDoc::ImportFanDatabase(const std::filesystem::path&) { return false; }

}  // namespace galv
