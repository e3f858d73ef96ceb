// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq {

// The numbered texts the code asks for by name, grouped by the feature that
// shows them. A name's number is the text's id in the string table, so the
// values never change. Messages are in message_ids.h; texts that belong to
// one table of the model (shape and material names, property labels, plate
// names, accuracy notes) are reached through that table instead.
enum class StringId : int {
  // Files: the file dialogs and new series.
  kSeriesFileFilter = 11007,       // the series formats of the open/save dialogs
  kSeriesFileExtension = 11008,    // "zql"
  kMaterialsFileFilter = 11009,    // the materials library format
  kMaterialsFileExtension = 11010, // "mvx"
  kUntitledSeriesName = 11011,     // "Sec%d.zql"

  // Printing and reports.
  kReportDate = 11300,             // "%02d/%02d/%04d"
  kReportPageNumber = 11301,       // "Página %d"
  kReportRule = 11302,             // the line under the page heading
  kPrintCaption = 11304,           // "Imprimir "
  kSeriesSectionsHeading = 15051,  // "Secciones de la serie"
  kRangeFrom = 15057,              // "De la sección número"
  kRangeTo = 15058,                // "A la sección número"
  kReportLineX = 15080,            // a section's name and its x-axis values
  kReportLineY = 15081,            // its y-axis values
  kReportLineZ = 15082,            // its z-axis values
  kReportColumnsHeader = 15400,    // the column heads, with the units as %s
  kSheetsHeading = 15330,          // "Fichas de secciones"
  kSheetType = 15331,              // "Tipo: %s"
  kSheetMaterial = 15332,          // "Material: %s"
  kSheetDimensions = 15333,        // "Dimensiones"
  kSheetTerms = 15334,             // "Términos"

  // Sections: names and list columns.
  kProposedSectionName = 15053,    // "Sección %d"
  kSlopeLabelPercent = 15436,      // "f (%):", the flange slope in cm/m
  kSlopeLabelPerMille = 15437,     // "f (‰):", the flange slope in mm/m
  kNewSectionCaption = 15052,      // "Nueva Sección", also for a copy
  kNotACatalogueProfile = 15342,   // why there is no catalogue comparison
  kGenericHasNoFormulas = 15381,   // why a generic section's terms are typed
  kColumnName = 15060,             // "Nombre"
  kColumnType = 15083,             // "Tipo"

  // The profile catalogue and the section's properties page.
  kCatalogueCaption = 15320,       // "Catálogo de perfiles"
  kCatalogueButton = 15321,        // "Catá&logo..."
  kCatalogueFamily = 15322,        // "&Familia:"
  kCatalogueSearch = 15323,        // "&Buscar:"
  kCatalogueComparison = 15329,    // "Valores del catálogo y de Zenquil"
  kDrawingToScale = 15335,         // "Dibujo a escala"
  kPropertyValues = 15337,         // "Valores"
  kLegendCentroid = 15581,         // "G: centro de gravedad"
  kLegendShearCentre = 15582,      // "S: centro de esfuerzos cortantes"

  // The cross-section check (EN 1993-1-1).
  kSolidNoLocalBuckling = 15464,   // a solid section is not classified
  kHollowEllipseNotClassified = 15465,
  kGenericNotClassified = 15466,
  kNoStrengthFk = 15468,           // the material has no fk: not checked
  kThicknessOver80 = 15469,        // Table 3.1 gives no fy above 80 mm
  kShapeInvalidNotChecked = 15470, // the dimensions describe no shape
  kFactorsInvalid = 15471,         // gamma M0 or eta not valid
  kCheckClass = 15472,             // "clase"
  kCheckHeading = 15473,           // "Comprobación (EN 1993-1-1)"
  kShearBuckling = 15474,          // "Abolladura por cortante (6.2.6(6)):"
  kCheckMaterialLine = 15475,      // material, fy, epsilon, gamma M0, eta
  kCheckColumnAction = 15480,      // "Acción"
  kCheckColumnPart = 15481,        // "Parte"
  kCheckColumnLimit1 = 15482,      // "Límite 1"
  kCheckColumnLimit2 = 15483,      // "Límite 2"
  kCheckColumnLimit3 = 15484,      // "Límite 3"
  kCheckThickSteel = 15485,        // " (Tabla 3.1: t > 40 mm)"
  kCheckClassesGroup = 15486,      // the class table's frame
  kCheckResistancesGroup = 15487,  // the resistances' frame

  // The options sheet.
  kOptionsCaption = 12004,         // "Opciones"
  kOptionsPartialFactors = 15490,  // "&Coeficientes parciales"
  kOptionsGammaM0 = 15491,         // "gamma M0:"
  kOptionsEta = 15492,             // "eta (EN 1993-1-5 5.1):"
  kOptionsStandard = 15493,        // "&Norma"
  kOptionsEurocode = 15494,        // Eurocode, gamma M0 as typed
  kOptionsCteDbSeA = 15495,        // CTE DB SE-A, gamma M0 = 1,05
  kOptionsMaterialCaption = 15577, // "Material"
  kOptionsMaterialGroup = 15578,   // "&Material por defecto"
  kOptionsMaterialNote = 15579,    // "Material de las series nuevas:"
  kOptionsNoMaterial = 15580,      // "(Sin elegir: A42)"
  kOptionsNumbersGroup = 15583,    // "&Números"
  kOptionsDecimalComma = 15584,    // "Mostrar los números con coma decimal"
  kOptionsDecimalCommaNote = 15585, // where the comma shows and where not

  // CSV tables and what a format cannot keep.
  kCsvLineReason = 15530,          // "línea %s: %s"
  kCsvNotANumber = 15531,          // "«%s» no es un número"
  kCsvMissingDimension = 15532,    // a dimension the section's type needs
  kCsvNotAType = 15533,            // "«%s» no es un tipo de sección"
  kCsvTooManyCells = 15534,        // a row with more cells than the header
  kCsvEndsInRow = 15535,           // the file ends inside a row
  kCsvOpenQuote = 15536,           // an unclosed quote, or text after it
  kCsvTypeNotKept = 15537,         // a section of a type a table cannot keep
  kLostRadii = 15431,              // "los radios de %s secciones"
  kLostSlopes = 15435,             // "las pendientes de ala de %s secciones"
  kLostNamedMaterial = 15550,      // "el material %s"
  kLostMaterial = 15551,           // "el material"
  kLostSeriesType = 15552,         // "el tipo de la serie"
  kLostAutomaticCalculation = 15553, // "el cálculo automático"
  kLostSectionTypes = 15554,       // "el tipo propio de %s secciones"
  kListAnd = 15555,                // " y ", before a list's last item
};

constexpr int Number(StringId id) { return static_cast<int>(id); }

}  // namespace zq
