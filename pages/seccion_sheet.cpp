// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_sheet.h"

#include "gui/property_sheet.h"
#include "gui/qt_text.h"
#include "pages/program_catalogue.h"
#include "design/check_settings.h"
#include "pages/seccion_comprobacion_page.h"
#include "pages/seccion_general_page.h"
#include "pages/seccion_propiedades_page.h"

namespace zq {

bool RunSectionSheet(QWidget* parent, TSerie& serie, const std::string& serieName, bool fromExisting,
                   bool replace, size_t position, UnitSystem units) {
  if ((fromExisting || replace) && position >= serie.Secciones.Count()) return false;
  TSeccion working = fromExisting ? serie.Secciones[position] : TSeccion();

  QString caption;
  if (replace)
    caption = FromCp1252(std::string(working.SerieText()) + " " + std::string(working.NombreText()));
  else
    caption = StringText(15052);  // "Nueva Sección", also for a copy

  // Live recalculation only while a new, empty section is added to a series
  // that calculates automatically; copied and edited terms are plain inputs.
  const bool recalculationOff = !(serie.CalculoAutomatico && !fromExisting);

  // A new section (Add, Copy) takes the series' type; an edited one keeps its
  // own, as a catalogue box added to an I series stays a box.
  const bool ownType = replace && working.Tipo >= 0 && working.Tipo < kShapeTypeCount;
  const int32_t tipo = ownType ? working.Tipo : serie.Tipo;

  PropertySheet sheet(parent, caption);
  sheet.AddPage(new SectionGeneralPage(serieName, tipo, serie.Material.Pe, serie.Secciones.Count(),
                                        recalculationOff, working, units, nullptr, ProgramCatalogue));
  // Reads the same working section, as the General page leaves it.
  sheet.AddPage(new SectionPropertiesPage(working, units, nullptr, ProgramCatalogue));
  // The EN 1993-1-1 check with the series material and the options' values.
  sheet.AddPage(new SectionCheckPage(working, serie.Material, design::LoadCheckOptions(), units));
  if (!sheet.Run()) return false;

  if (replace)
    serie.Replace(position, working);
  else
    serie.Append(working);
  return true;
}

bool AddSection(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units) {
  return RunSectionSheet(parent, serie, serieName, false, false, 0, units);
}

bool CopySection(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units) {
  if (!serie.HasSelection()) return false;
  return RunSectionSheet(parent, serie, serieName, true, false, static_cast<size_t>(serie.Seleccion), units);
}

bool EditSection(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units) {
  if (!serie.HasSelection()) return false;
  return RunSectionSheet(parent, serie, serieName, true, true, static_cast<size_t>(serie.Seleccion), units);
}

}  // namespace zq
