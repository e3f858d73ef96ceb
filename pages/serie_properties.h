#pragma once
#include <string>

#include "model/serie.h"
#include "model/series_document.h"

class QWidget;

// The series properties sheet: "Seccion", "Material" and "Estadísticas" on
// working copies of the series type, flag and material.
namespace zq {

// Runs the sheet captioned with the series name (Windows-1252). On OK the
// working values replace the series' and Modificada is set; true then.
// Cancel changes nothing. Also the review of a series read from a legacy
// file.
bool RunSerieProperties(QWidget* parent, TSerie& serie, const std::string& serieName);

// The review a reader of a legacy file asks for (SeriesDocument::Review):
// this sheet on the series being read, captioned with the document's series
// name, between taking the material from the library and reading the
// sections. The document must outlive the callback; parent may go away.
SeriesDocument::ReviewProperties PropertiesReview(QWidget* parent, const SeriesDocument& document);

}  // namespace zq
