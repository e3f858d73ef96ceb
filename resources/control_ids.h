// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ids of the dialog controls the code reaches, grouped by dialog. The
// numbers are those of the dialog resources, so they never change. Controls
// that belong to one dialog's own header (the catalogue, the check page) are
// named there.
namespace zq {

// Every dialog: the buttons that end it.
inline constexpr int kControlOk = 1;
inline constexpr int kControlCancel = 2;

// The section page ("SECCIONGENERAL") and the series' section page ("SECCION").
inline constexpr int kControlSeriesName = 5001;
inline constexpr int kControlSectionName = 5002;
inline constexpr int kControlShapeType = 5004;  // a label on the section page, a list on the series page
inline constexpr int kControlAutomaticCalculation = 5050;

// The series material ("MATERIAL") and the library pick ("SERIEMATERIALES").
inline constexpr int kControlLibraryMaterials = 5100;
inline constexpr int kControlMaterialName = 5102;
inline constexpr int kControlMaterialType = 5103;
inline constexpr int kControlMaterialFromLibrary = 108;

// The series statistics ("SERIEESTADISTICAS").
inline constexpr int kControlSectionCount = 1210;

// The about box ("ACERCADE").
inline constexpr int kControlAboutLogo = 24;
inline constexpr int kControlAboutVersion = 9100;

// The options sheet.
inline constexpr int kControlStandardToolbar = 2520;  // "OPCIBARRASHERRAMIENTAS"
inline constexpr int kControlClassicUnits = 2530;     // "OPCIUNIDADES"
inline constexpr int kControlEurocodeUnits = 2531;
inline constexpr int kControlDecimalComma = 2532;
inline constexpr int kControlDefaultMaterial = 2540;  // "OPCIMATERIAL"
inline constexpr int kControlGammaM0 = 2550;          // "OPCICOMPROBACION"
inline constexpr int kControlEta = 2551;
inline constexpr int kControlEurocode = 2552;
inline constexpr int kControlCteDbSeA = 2553;

}  // namespace zq
