// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/serie_properties.h"

#include "gui/property_sheet.h"
#include "gui/qt_text.h"
#include "pages/material_page.h"
#include "pages/seccion_page.h"
#include "pages/serie_estadisticas_page.h"

namespace zq {

bool RunSerieProperties(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units) {
  int32_t tipo = serie.Tipo;
  bool calculoAutomatico = serie.CalculoAutomatico;
  TMaterial material = serie.Material;

  PropertySheet sheet(parent, FromCp1252(serieName));
  sheet.AddPage(new SeriesSectionPage(serieName, tipo, calculoAutomatico));
  sheet.AddPage(new MaterialPage(material, units));
  sheet.AddPage(new SeriesStatisticsPage(serie.Secciones.Count()));
  if (!sheet.Run()) return false;
  serie.ApplyProperties(tipo, calculoAutomatico, material);
  return true;
}

}  // namespace zq
