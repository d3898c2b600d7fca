// Keyboard shortcuts of the frames, one table per menu.
#include "resources/menu_builder.h"

namespace galvres {
namespace {

// Part of each table below, so a change here reaches all the frames.
KeyPart FileKeys() {
  return {{ID_FILE_NEW, "Ctrl+N"}, {ID_FILE_OPEN, "Ctrl+O"}, {ID_APP_EXIT, "Ctrl+Q"}};
}
// Given to all the tables except the main frame's.
KeyPart DocumentKeys() {
  return {{ID_FILE_SAVE, "Ctrl+S"},
          {ID_FILE_PRINT, "Ctrl+P"},
          {ID_EDIT_UNDO, "Ctrl+Z"},
          {ID_EDIT_REDO, "Ctrl+Y"}};
}
KeyPart ModelKeys() { return {{ID_EXECUTE_SIMULATION, "F5"}}; }
// Kept apart from TableKeys because the schematic and visual frames take copy without paste, find
// or replace.
KeyPart CopyKeys() { return {{ID_EDIT_COPY, "Ctrl+C"}}; }
KeyPart TableKeys() {
  return {{ID_EDIT_PASTE, "Ctrl+V"}, {ID_EDIT_FIND, "Ctrl+F"}, {ID_EDIT_REPLACE, "Ctrl+H"}};
}

const AcceleratorTable kMainFrame(IDR_MAINFRAME, {FileKeys()});
const AcceleratorTable kFanFile(IDR_FANFILETYPE, {FileKeys(), DocumentKeys()});
const AcceleratorTable kModel(IDR_MODELTYPE, {FileKeys(), DocumentKeys(), ModelKeys()});
const AcceleratorTable kSchematic(IDR_SCHEMATIC,
                                  {FileKeys(), DocumentKeys(), ModelKeys(), CopyKeys()});
const AcceleratorTable kVisual(IDR_VISUAL, {FileKeys(), DocumentKeys(), ModelKeys(), CopyKeys()});

// The table views share one set of keys.
struct TableKeyTables {
  // The nine tables built here are temporaries, so what lasts is what their constructor does with
  // the id and the keys. A further table view needs its id in this list to get these keys.
  TableKeyTables() {
    for (unsigned id :
         {IDR_BRANCHINPUT, IDR_JUNCTIONS, IDR_FANINPUT, IDR_FIXEDQ, IDR_BRANCHRESULTS,
          IDR_FANRESULTS, IDR_CONTAMINANTS, IDR_BRANCHTEMPLATE, IDR_SORVACONTAMINANTS})
      AcceleratorTable(id, {FileKeys(), DocumentKeys(), ModelKeys(), CopyKeys(), TableKeys()});
  }
};
// Constructing this object while the module loads is what runs the loop; without it the table
// views would have no shortcuts.
const TableKeyTables kTableKeys;

}  // namespace
}  // namespace galvres
