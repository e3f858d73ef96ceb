#include "gui/app_state.h"

namespace zq {

AppData& SharedAppData() {
  static AppData data;
  return data;
}

}  // namespace zq

#include "gui/series_hooks.h"

namespace zq {

SeriesHooks& SeriesWindowHooks() {
  static SeriesHooks hooks;
  return hooks;
}

}  // namespace zq
