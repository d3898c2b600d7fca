#pragma once
// A text model and its import summary flattened into "path" -> value text, so that a test can
// name the values it expects ("branches[1].Type", "display.JunctionColorCode") and compare two
// models whole. A field the file's version lacks has no entry.
#include <map>
#include <string>

#include "importers/text_import_summary.h"
#include "importers/text_model.h"
#include "importers/text_model_reader.h"

namespace galv::test {

using TextModelDump = std::map<std::string, std::string>;

TextModelDump DumpTextModel(const TextModel& model);
// Adds "note.<section>.<note>" = "<count>@<first line>" (or "@v<value>") for every note.
void DumpTextSummary(const TextImportSummary& summary, TextModelDump& dump);
// Both, and "refusal" when the file was refused.
TextModelDump DumpTextRead(const TextModelReadResult& result);

// The fixture file of that name (tests/fixtures/textmodels).
std::string TextModelFixture(const std::string& name);

}  // namespace galv::test
