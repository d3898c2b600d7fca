#include "importers/dxf_entity_reader.h"

#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::string_view kSection = "SECTION";
constexpr std::string_view kEndSection = "ENDSEC";
constexpr std::string_view kEndOfFile = "EOF";
constexpr std::string_view kHeader = "HEADER";
constexpr std::string_view kEntities = "ENTITIES";
constexpr std::string_view kVersionVariable = "$ACADVER";
// The first version whose texts are UTF-8.
constexpr std::string_view kFirstUtf8Version = "AC1021";

enum class Section { kNone, kHeader, kEntities, kOther };

}  // namespace

std::string_view DxfEntity::Last(int code) const {
  for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
    if (pair->code == code) return pair->value;
  return {};
}

bool DxfEntity::Has(int code) const {
  for (const DxfPair& pair : pairs)
    if (pair.code == code) return true;
  return false;
}

void DxfEntityReader::ReadHeaderPair(const DxfPair& pair) {
  if (pair.code == 9) {
    versionNext_ = TrimDxfBlanks(pair.value) == kVersionVariable;
  } else if (versionNext_ && pair.code == 1) {
    const std::string_view version = TrimDxfBlanks(pair.value);
    // Versions are "AC" and four digits: their order is the order of the texts.
    utf8_ = version.size() == kFirstUtf8Version.size() && version >= kFirstUtf8Version;
    versionNext_ = false;
  }
}

// The sections: a 0/SECTION pair opens one, named by the 2 pair after it; 0/ENDSEC closes it.
// Inside ENTITIES every code 0 ends the entity before it and begins the next one.
bool DxfEntityReader::ReadEntities(const std::function<void(const DxfEntity&)>& visit) {
  Section section = Section::kNone;
  bool expectName = false;
  std::size_t count = 0;
  std::size_t entitiesLine = 0;
  DxfEntity entity;
  bool inEntity = false;
  const auto finishEntity = [&] {
    if (inEntity) visit(entity);
    inEntity = false;
    return !Refusal();
  };

  DxfPair pair;
  while (pairs_.Next(pair)) {
    const std::string_view word = pair.code == 0 ? TrimDxfBlanks(pair.value) : std::string_view();
    if (expectName) {
      expectName = false;
      if (pair.code == 2) {
        const std::string_view name = TrimDxfBlanks(pair.value);
        section = name == kEntities ? Section::kEntities
                  : name == kHeader ? Section::kHeader
                                    : Section::kOther;
        if (section == Section::kEntities) entitiesLine = pair.line;
        continue;
      }
      section = Section::kOther;  // a section without its name: passed over
    }
    if (pair.code == 0 && (word == kEndSection || word == kEndOfFile || word == kSection)) {
      if (!finishEntity()) return false;
      // The end of the file's content: whatever section was open is complete.
      if (word == kEndOfFile) return true;
      section = Section::kNone;
      entitiesLine = 0;
      expectName = word == kSection;
      continue;
    }
    if (section == Section::kHeader) {
      ReadHeaderPair(pair);
    } else if (section == Section::kEntities) {
      if (pair.code == 0) {
        if (!finishEntity()) return false;
        if (++count > limits_.maxEntities) {
          Refuse(DxfProblem::kTooManyEntities, pair.line,
                 FormatInt(static_cast<long long>(limits_.maxEntities)));
          return false;
        }
        // The type as written: a padded type names no entity the import reads.
        entity.type = pair.value;
        entity.line = pair.line;
        entity.pairs.clear();
        inEntity = true;
      } else if (inEntity) {
        entity.pairs.push_back(pair);
      }
    }
  }
  if (Refusal()) return false;
  // The file ended inside ENTITIES: its last entity may be cut short.
  if (section == Section::kEntities) {
    Refuse(DxfProblem::kEntitiesNotClosed, entitiesLine);
    return false;
  }
  return true;
}

}  // namespace galv
