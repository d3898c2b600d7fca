/*
 * Loads the view's name from the string resources at each call.
 */
#include "windowkit/view_kind.h"

#include "platform/resources/resource_strings.h"

namespace galv {

std::string CViewKind::GetName() const { return LoadResString(nameId_); }

}  // namespace galv
