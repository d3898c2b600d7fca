#pragma once
// The export of a model's network as an ASCII DXF drawing (dxf_writer.h for the file's layout),
// with the model's true three-dimensional junction coordinates whatever plane a view shows:
// - every branch as a LINE on its group's layer ("default" when the group has no layer name),
//   with the value text of the chosen parameter, the flow arrow, and the fan, booster,
//   regulator or branch-code symbol (dxf_branch_symbols.h);
// - every junction as a CIRCLE on the layer "Schematic" whose radius is a quarter of the
//   letter height, with its number beside it when asked, 1.5 letter heights lower in Y and Z;
// - the labels of the active group and of group 0 as TEXT on the layer "text", at their group's
//   default height.
// The letter height is the model's "LetterHeightDxf" (6 when missing, and then stored). The
// LAYER table declares each named group's layer (its name reduced to letters, digits and
// "$-_"), each followed by an entry "text"; the layers "default" and "Schematic" stay
// undeclared, and the table's count is 12 whatever it holds (dxf_writer.h). The drawing's
// texts are written in its code page (dxf_writer.h), so that every reader gives back each label
// as the model holds it.
// The schematic's export command calls WriteDxfExport with its own settings and the choice of
// its parameter dialog.
// Cases: tests/importers/dxf_export_test.cpp (every file read back by an independent reader).
#include <filesystem>
#include <string>

namespace galv {

class ModelDocument;

struct DxfExportOptions {
  // The parameter dialog's choice: 0 "None", 1 "Quantity", 2 "Pressure Drop", 3 "Branch Power",
  // 4 "Operating Cost", 5 "Resistance", 6 "Branch Number", 7 "Contaminant Flow",
  // 8 "Contaminant Concentration"; and its junction-number check box.
  int parameterIndex = 0;
  bool junctionNumbers = false;
  // The schematic's display settings at the time of export.
  int currentParam = 0;        // "CurrentParam": with 5 (resistance) no arrows and no symbols
  bool showIRBranches = true;  // "ShowIRBranches": off leaves out branches with [Flag] bit 4
  bool showSymbols = true;     // "ShowSymbols": the branch-code symbols
  bool ignoreJRange = true;    // "IgnoreJRange"; when off, only junctions (and branches
  int jRangeMin = 1;           // between junctions) numbered from "JRangeMin"
  int jRangeMax = 10000;       // to "JRangeMax"
};

// The letter height of the export when the model has none.
inline constexpr int kDxfDefaultLetterHeight = 6;

// The whole drawing as the file's bytes.
std::string ComposeDxfExport(ModelDocument& doc, const DxfExportOptions& options);

// Writes the drawing as path: to a new file beside it that takes its place when complete. A
// failure shows message 875 with the system's reason, leaves path as it was and answers false.
bool WriteDxfExport(ModelDocument& doc, const DxfExportOptions& options,
                    const std::filesystem::path& path);

}  // namespace galv
