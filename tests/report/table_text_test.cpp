// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/table_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

TSerie TwoSections() {
  TSerie serie;
  TSeccion ipe("IPE", "IPE 100", kSeccionI, 0.1, 0.055, 0.0041, 0.0057);
  ipe.A = 10.3 * kFactorArea;
  ipe.Iy = 171 * kFactorInertia;
  ipe.p = 8.1 * kFactorWeight;
  serie.Secciones.Append(ipe);
  // A tab and a line end in a name would split a row or a cell.
  serie.Secciones.Append(TSeccion("IPE", "<a>\tb\r\n&\xF1", kGenerica, 0.0125));
  return serie;
}

TEST(CopiedTable, TabSeparatedWithTheListHeadersAndTheUsersDecimalSeparator) {
  const CopiedTable t = FormatCopiedTable(TwoSections(), UnitSystem::kClassic, ",");
  EXPECT_EQ(t.text,
            "Nombre\ta (cm)\tb (cm)\tc (cm)\td (cm)\te (cm)\tf (cm)\tg (cm)\th (cm)\t"
            "A (cm\u00B2)\tAvy (cm\u00B2)\tIy (cm4)\tWy (cm\u00B3)\tAvz (cm\u00B2)\tIz (cm4)\t"
            "Wz (cm\u00B3)\tIt (cm4)\tWt (cm\u00B3)\tp (kp/m)\tTipo\n"
            "IPE 100\t10\t5,5\t0,41\t0,57\t0\t0\t0\t0\t10,3\t0\t171\t0\t0\t0\t0\t0\t0\t8,1\tSecci\u00F3n I\n"
            "<a>?b??&\u00F1\t1,25\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tGen\u00E9rica\n");
  EXPECT_NE(t.html.find("<tr><th>Nombre</th><th>a (cm)</th>"), std::string::npos);
  EXPECT_NE(t.html.find("<tr><td>&lt;a&gt;?b??&amp;\u00F1</td><td>1,25</td>"), std::string::npos);
  EXPECT_NE(t.html.find("<td>8,1</td><td>Secci\u00F3n I</td></tr>"), std::string::npos);
}

TEST(CopiedTable, EurocodeHeadersAndValuesInMillimetres) {
  const CopiedTable t = FormatCopiedTable(TwoSections(), UnitSystem::kEurocode, ".");
  EXPECT_EQ(t.text.substr(0, t.text.find('\n')),
            "Nombre\ta (mm)\tb (mm)\tc (mm)\td (mm)\te (mm)\tf (mm)\tg (mm)\th (mm)\t"
            "A (cm\u00B2)\tAvy (cm\u00B2)\tIy (cm4)\tWy (cm\u00B3)\tAvz (cm\u00B2)\tIz (cm4)\t"
            "Wz (cm\u00B3)\tIt (cm4)\tWt (cm\u00B3)\tp (kg/m)\tTipo");
  EXPECT_NE(t.text.find("\nIPE 100\t100\t55\t4.1\t"), std::string::npos);
  EXPECT_NE(t.text.find("\t8.1\tSecci\u00F3n I\n"), std::string::npos);
}

// A table of hostile names: in both flavours a formula start gets the
// apostrophe, markup stays text, a control character is "?"; a negative
// number stays a number.
TEST(CopiedTable, NamesNeitherRunAsFormulasNorBecomeMarkup) {
  const struct {
    const char* name;  // Windows-1252
    const char* text;  // the cell of the text flavour, UTF-8
    const char* html;  // the cell of the HTML flavour
  } cases[] = {
      {"=1+1", "'=1+1", "<td>'=1+1</td>"},
      {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")", "<td>'=HYPERLINK(&quot;x&quot;)</td>"},
      {"+1", "'+1", "<td>'+1</td>"},
      {"-1", "'-1", "<td>'-1</td>"},
      {"@A1", "'@A1", "<td>'@A1</td>"},
      {"\t=1", "?=1", "<td>?=1</td>"},
      {"HEB 300 S&P", "HEB 300 S&P", "<td>HEB 300 S&amp;P</td>"},
      {"<svg/onload=alert()>", "<svg/onload=alert()>", "<td>&lt;svg/onload=alert()&gt;</td>"},
      {"\xF1o\x01", "\u00F1o?", "<td>\u00F1o?</td>"},
  };
  for (const auto& c : cases) {
    TSerie serie;
    serie.Secciones.Append(TSeccion("", c.name, kGenerica, -0.005));
    const CopiedTable t = FormatCopiedTable(serie, UnitSystem::kClassic, ",");
    const std::string row = t.text.substr(t.text.find('\n') + 1);
    EXPECT_EQ(row.substr(0, row.find('\t')), c.text) << c.name;
    EXPECT_NE(t.html.find(std::string("<tr>") + c.html + "<td>-0,5</td>"), std::string::npos)
        << c.name << "\n"
        << t.html;
    EXPECT_EQ(row.substr(row.find('\t') + 1, 5), "-0,5\t");
  }
}

}  // namespace
}  // namespace zq
