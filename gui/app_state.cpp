// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app_state.h"

namespace zq {

AppData& SharedAppData() {
  static AppData data;
  return data;
}

}  // namespace zq
