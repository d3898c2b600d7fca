#pragma once
// The two roads by which a model document gets its model: a new, empty model (File New) and a
// model file (File Open, the recent files, the command line, a file dropped on the window).
// They are the only places where the shell starts a model; model_document_kind.cpp calls them.
#include <filesystem>

namespace galv {

class CGalvwinDoc;

// True when the document holds a new model in its working copy.
bool ModelNewRoad(CGalvwinDoc& doc);
// True when the document holds the model of the file at path (its path set).
bool ModelOpenRoad(CGalvwinDoc& doc, const std::filesystem::path& path);

}  // namespace galv
