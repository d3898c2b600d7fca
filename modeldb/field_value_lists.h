#pragma once
// A record, or the changed part of one, as text: parallel lists of column names, old value texts
// and new value texts. Field lists (a record travelling between tables, the undo system, the
// template road and the text importer) use the names and one value list; an undo element logs
// every change as one entry in each of the three lists. A column whose value before the change
// (in a snapshot: in the record) was NULL is named in nullColumns as well, its value text being
// the empty text or 0 that NULL reads as: an undo or a re-creation gives it NULL again.
#include <string>
#include <vector>

namespace galv {

struct FieldValueLists {
  std::vector<std::string> names;
  std::vector<std::string> oldValues;
  std::vector<std::string> newValues;
  std::vector<std::string> nullColumns;

  // Logs one change: appends to each of the three lists, in that order.
  void Append(std::string name, std::string oldValue, std::string newValue) {
    names.push_back(std::move(name));
    oldValues.push_back(std::move(oldValue));
    newValues.push_back(std::move(newValue));
  }
  // Appends one pair of a field list (a snapshot of a record): the name and its value, which
  // goes to the old values; the new values are left alone.
  void AppendOld(std::string name, std::string value) {
    names.push_back(std::move(name));
    oldValues.push_back(std::move(value));
  }
  // Moves every entry of another log to the end of this one.
  void AppendAll(FieldValueLists&& other) {
    for (size_t i = 0; i < other.names.size(); ++i) {
      names.push_back(std::move(other.names[i]));
      oldValues.push_back(i < other.oldValues.size() ? std::move(other.oldValues[i])
                                                     : std::string());
      newValues.push_back(i < other.newValues.size() ? std::move(other.newValues[i])
                                                     : std::string());
    }
    for (std::string& column : other.nullColumns) NoteNull(std::move(column));
    other.Clear();
  }
  // Names a column whose value before the change was NULL (once).
  void NoteNull(std::string column) {
    for (const std::string& named : nullColumns)
      if (named == column) return;
    nullColumns.push_back(std::move(column));
  }
  void Clear() {
    names.clear();
    oldValues.clear();
    newValues.clear();
    nullColumns.clear();
  }
  bool IsEmpty() const { return names.empty(); }
};

}  // namespace galv
