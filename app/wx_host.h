#pragma once
// The host of the running program: message boxes, the main frame's status text, the busy cursor.
#include "platform/host/host.h"

namespace galv::ui {

class WxHost : public IHost {
 public:
  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override;
  void SetStatusText(const std::string& text) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
};

}  // namespace galv::ui
