#include "pages/page_hooks.h"

#include "gui/series_hooks.h"
#include "pages/seccion_sheet.h"
#include "pages/serie_properties.h"

namespace zq {

void InstallPageHooks() {
  SeriesHooks& hooks = SeriesWindowHooks();
  hooks.EditSection = EditarSeccion;
  hooks.Properties = RunSerieProperties;
}

}  // namespace zq
