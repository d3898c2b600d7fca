#pragma once
// The problems the last simulation run reported ([ExecutionErrors]): a code and the finished
// message text per problem, in the order they were added. The simulation empties and rewrites
// the table; the error list and the model report read the texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/model_recordset.h"

namespace galv {

class CErrorSet : public CModelRecordset {
 public:
  // The longest text a row keeps; longer texts are cut at a character boundary.
  static constexpr size_t kMaxTextLength = 255;

  explicit CErrorSet(CDaoDatabase* pDatabase);

  bool DeleteAll();
  // Appends a row; true.
  bool AddError(std::int32_t code, std::string_view text);
  // Appends every row's text, first to last, to texts (not emptied first; an empty table
  // empties it). True.
  bool GetAllErrors(std::vector<std::string>& texts);

  // Bound members, in table order.
  std::int32_t m_nErrorCode = -1;
  std::string m_strError;
};

}  // namespace galv
