#include "importers/text_model_reader.h"

#include "importers/text_display_block.h"
#include "importers/text_model_sections.h"
#include "platform/fs/regular_file.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// 1. Header word and version; 2. the model information; 3. the sections in file order, each
// read only from the version that has it; 4. the display block. Reading stops at the first
// section that could be read no further.
void ReadSections(std::string_view bytes, bool siteVariant, TextModelReadResult& result) {
  TextModel& model = result.model;
  TextModelSections sections(bytes, model, result.summary);
  TextModelLines& lines = sections.Lines();

  std::string_view line;
  const std::string_view word = siteVariant ? kTextModelSiteHeaderWord : kTextModelHeaderWord;
  if (!lines.ReadLine(line) || line != word) {
    result.refusal = TextModelRefusal::kHeaderWord;
    return;
  }
  const int version = lines.ReadLine(line) ? Atol(line) : 0;
  if (version < kTextModelFirstVersion || version > kTextModelLastVersion) {
    result.refusal = TextModelRefusal::kVersion;
    return;
  }
  // The site's files of version 1003 have the layout of 1002.
  model.version = siteVariant && version == 1003 ? 1002 : version;
  model.siteVariant = siteVariant;

  // A file that ends within its model information ends there, as at any other early end: the
  // lines read are taken, the rest keep the new model's values.
  if (!sections.ReadHeader()) return;
  const bool complete =
      sections.ReadJunctions() && sections.ReadBranches() && sections.ReadFans() &&
      (model.version < 1004 || (sections.ReadGroups() && sections.ReadLabels())) &&
      (model.version < 1007 || sections.ReadLabelDefault()) &&
      (model.version < 1010 || sections.ReadDxfSettings()) &&
      (model.version < 1012 || sections.ReadGridSettings());
  sections.ResolveJunctionGroups();
  if (complete) ReadTextDisplayBlock(lines, model.version, model.display, result.summary);
}

}  // namespace

TextModelReadResult ReadTextModel(std::string_view bytes, bool siteVariant) {
  TextModelReadResult result;
  ReadSections(bytes, siteVariant, result);
  if (result.IsRefused()) {
    result.model = TextModel();
    result.summary = TextImportSummary();
  }
  return result;
}

TextModelReadResult ReadTextModelFile(const std::filesystem::path& path, bool siteVariant) {
  RegularFile file(path, kMaxTextModelBytes);
  std::string bytes;
  if (!file.IsOpen() || !file.ReadAll(bytes)) {
    TextModelReadResult result;
    result.refusal = TextModelRefusal::kCannotOpen;
    result.systemError = file.ReasonText();
    return result;
  }
  return ReadTextModel(bytes, siteVariant);
}

}  // namespace galv
