// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "design/cross_section_check.h"
#include "model/material.h"
#include "model/record_list.h"
#include "model/seccion.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"
#include "report/report_surface.h"

// The series report: a fixed-pitch text report with a seven-line heading on
// every page and three lines per section (area, second moment, section
// modulus and weight about the three axes).
namespace zq {

// The report kind with section lines (the Print command's own number).
inline constexpr int32_t kReportSecciones = 1300;

// The printing fields of a series window. Indexes count from 0 and are
// compared as unsigned numbers.
struct ReportJob {
  int32_t ReportKind = kReportSecciones;
  int32_t RangeFirst = 0;    // first section to print
  int32_t RangeLast = 0;     // last section to print
  int32_t ReportCursor = 0;  // next section to print; carried from page to page
};

// Page margins in hundredths of a millimetre, as the page set-up keeps them.
struct PageMargins {
  int32_t Left = 2500, Top = 2500, Right = 2500, Bottom = 2500;
};

// The page the report is laid out on: the whole sheet, in logical units (96
// per inch) and in millimetres.
struct ReportPageArea {
  int Width = 0, Height = 0;
  double WidthMm = 0, HeightMm = 0;
};

// An A4 sheet: 794 x 1123 logical units, 210 x 297 mm.
ReportPageArea A4PageArea();

// The document's pages and the pages requested for drawing.
struct ReportPageRange {
  int FirstPage = 1, LastPage = 1;  // of the document
  int FromPage = -1, ToPage = -1;   // requested; -1 counts as 1
};

struct ReportDate {
  int Day = 1, Month = 1, Year = 1970;
};

// What the report shows.
struct ReportContent {
  const RecordList<TSeccion>* Secciones = nullptr;
  std::string FileTitle;  // Windows-1252, without directory and extension
  PageMargins Margins;
  std::string Material;  // the series material's name (Windows-1252), for the section sheets
  // The series material's specific weight (t/m3), against which the terms are
  // checked; negative: unknown, and no terms are marked.
  double Pe = -1;
  UnitSystem Units = UnitSystem::kClassic;  // the units of the values and headers, given by the caller
  DecimalMark Mark = DecimalMark::kPoint;   // the decimal separator of the values, given by the caller
  // The series material and the options of the cross-section check, for the
  // check block of the section sheets (no material: no block).
  const TMaterial* MaterialRecord = nullptr;
  design::CheckOptions Check{};
  // Whether each page of the series report keeps a line under its sections
  // for the footnote on marked terms. ReportPrintout sets it when a section of
  // the range is marked, so that every page has the same number of sections.
  bool NoteLine = false;
};

// Where PaintReport put things: margins and line height in logical units,
// the character width of the report font, the text lines of a page and the
// lines under the heading that hold sections.
struct ReportFrame {
  int Left = 0, Top = 0, LineHeight = 0;
  double CharWidth = 0;
  int Lines = 0, Body = 0;
};

// Lays out and draws the requested pages, advancing job.ReportCursor, and
// updates the document's page range (the last page once the range is done).
// A section whose terms do not follow its dimensions has "*" before its
// name, and its page the footnote (15593) on the line under the sections,
// where the page has one.
ReportFrame PaintReport(ReportSurface& surface, const ReportPageArea& area, const ReportContent& content,
                        const ReportDate& date, ReportJob& job, ReportPageRange& pages);

// Whether a section of the job's range has terms to mark (content.Pe known):
// the series report then keeps its footnote line.
bool RangeHasMarkedTerms(const ReportContent& content, const ReportJob& job);

// The header over the sections' columns, with the units of a system
// (Windows-1252).
std::string ReportColumnsHeader(UnitSystem units);

// The three lines of a section (Windows-1252).
std::string SectionLineX(const TSeccion& s, UnitSystem units = UnitSystem::kClassic,
                         DecimalMark mark = DecimalMark::kPoint);
std::string SectionLineY(const TSeccion& s, UnitSystem units = UnitSystem::kClassic,
                         DecimalMark mark = DecimalMark::kPoint);
std::string SectionLineZ(const TSeccion& s, UnitSystem units = UnitSystem::kClassic,
                         DecimalMark mark = DecimalMark::kPoint);

}  // namespace zq
