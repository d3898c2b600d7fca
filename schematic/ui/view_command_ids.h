#pragma once
// The command id a drawing view's window receives under a window id: ids from 32768 on reach
// the window without their top bit (app/wx_ids.h), lower ids as they are; the first candidate
// the view answers for is the command.
#include "windowkit/wx_ids.h"

namespace galv::ui {

template <class Answers>
unsigned ViewCommandOf(int windowId, Answers&& answers) {
  const unsigned candidates[] = {static_cast<unsigned>(windowId) | 0x8000u,
                                 static_cast<unsigned>(windowId)};
  for (unsigned id : candidates)
    if (WxId(id) == windowId && answers(id)) return id;
  return 0;
}

}  // namespace galv::ui
