#pragma once
// Everything a DXF import will write into a model, worked out from the chosen layer's drawing
// and what the model holds before anything is written: the settings it reads, the frame, the
// junctions with their numbers, the branches, the labels, and whether it stays within the
// model's limits (10,000 branches, 7,000 junctions numbered 1 to 10000). A layer without
// segments still gives its group and its labels. A plan that is refused names the message that
// says why; the model is then left as it was.
// Cases: tests/importers/dxf_import_test.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "importers/dxf_drawing.h"
#include "importers/dxf_frame.h"
#include "importers/dxf_network_plan.h"

namespace galv {

class ModelDocument;

// How drawing coordinates are converted into the model's units: 0 not at all, 1 feet into a
// metric model, 2 metres into an imperial model.
int DxfConversionCode(int modelUnits, int drawingUnits);
double DxfConvert(double value, int conversion);

// The model's settings the import reads, each with the default it has when missing.
struct DxfImportSettings {
  DxfFrame frame;
  int imported = 0;             // "DXFImported"
  int useLeastNumber = 1;       // "UseLeastJunctionNumber"
  std::int32_t nextNumber = 1;  // "NextJunctionNumber"
  int autoLength = 0;           // "EnableAutoLength"
  int areaEntry = 0;            // "EnableAreaEntry"

  // Reads them, adding none.
  static DxfImportSettings Read(ModelDocument& doc);
  // Adds each item the import reads that the model lacks, with its default (also the nearness
  // item of the model's unit system, which the import does not use otherwise).
  void AddMissing(ModelDocument& doc) const;
  // Stores the frame after the import when it differs from the one read, and "DXFImported" = 1.
  void StoreAfterImport(ModelDocument& doc, const DxfFrame& after) const;
};

struct DxfLabelPlan {
  int x = 0;
  int y = 0;
  int orientation = 0;  // tenths of a degree
  std::string text;
};

struct DxfImportPlan {
  std::string groupName;
  int branchType = 0;
  DxfImportSettings settings;
  DxfFrame frame;              // the frame after the import
  bool moveJunctions = false;  // the frame was widened: the model's junctions move into it
  std::optional<double> groupZ;
  DxfNetworkPlan network;
  std::vector<std::int32_t> numbers;  // of network.points, in order
  std::vector<DxfLabelPlan> labels;
  std::size_t textsOutside = 0;  // texts beyond the coordinate range: left out

  // Why it cannot be written: a message and its inserts; 0 when it can.
  unsigned refusalId = 0;
  std::string refusalInsert2;
  std::string refusalInsert3;

  bool FrameChanged() const { return !(frame == settings.frame); }
};

// layerName: the group's name (UTF-8); conversion as DxfConversionCode.
DxfImportPlan PlanDxfImport(ModelDocument& doc, const DxfLayerDrawing& drawing,
                            const std::string& layerName, int branchType, int conversion);

}  // namespace galv
