/*
 * Keeps one importer per kind for the whole run, empty until one is registered.
 */
#include "document/model_file/model_importers.h"

#include <utility>

namespace galv {

namespace {

ModelImporter& Slot(ModelImportKind kind) {
  // Local statics are built on first use, so registration works however early it comes.
  static ModelImporter text;
  static ModelImporter dxf;
  return kind == ModelImportKind::kTextModel ? text : dxf;
}

}  // namespace

ModelImporter RegisterModelImporter(ModelImportKind kind, ModelImporter importer) {
  return std::exchange(Slot(kind), std::move(importer));
}

const ModelImporter& FindModelImporter(ModelImportKind kind) { return Slot(kind); }

}  // namespace galv
