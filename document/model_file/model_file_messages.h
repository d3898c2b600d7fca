#pragma once
// The messages the working-copy road shows for model files.
#include "document/document_strings.h"
#include "document/model_file/working_copy.h"

namespace galv {

inline constexpr WorkingCopyMessages kModelFileMessages{IDS_WORKING_COPY_FAILED, IDS_SAVE_FAILED,
                                                        IDS_SAVE_CHANGES_QUESTION};

}  // namespace galv
