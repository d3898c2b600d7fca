#pragma once
// Indexes that keep the model's look-ups by columns other than a table's key from scanning the
// whole table (the branches at a junction, the branch between two junctions ...). They belong to
// the working copy alone: they change no data, and a saved model file holds none (its tables are
// written without indexes, save_close.cpp).
namespace galv {

class CDaoDatabase;

// Creates every missing index of the tables the file has (new and opened models alike). False
// after the engine's failure was shown.
bool CreateModelIndexes(CDaoDatabase& db);

}  // namespace galv
