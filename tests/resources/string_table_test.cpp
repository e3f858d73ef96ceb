// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "resources/string_table.h"

namespace zq {
namespace {

struct StringCase {
  int id;
  const char* text;  // Windows-1252 bytes
};

class StringTableCase : public ::testing::TestWithParam<StringCase> {};

TEST_P(StringTableCase, HoldsTheTextAsWindows1252Bytes) {
  const StringCase& c = GetParam();
  EXPECT_TRUE(HasString(c.id));
  EXPECT_EQ(StringById(c.id), std::string(c.text));
}

// One or two of each group; accents are single cp1252 bytes, never UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Groups, StringTableCase,
    ::testing::Values(
        StringCase{1000, "Crea, abre, guarda, imprime series de secciones o sale de Zenquil."},
        StringCase{1002, "Abre una serie de secciones existente."},
        StringCase{1202, "Muestra las p\xE1ginas tal como se imprimir\xE1n."},
        StringCase{9203, "Muestra el sitio de Dalvin & Orrest en el Web."},
        StringCase{10300, "Rango imposible."},
        StringCase{11007,
                   "Secciones Zenquil (*.zql)|*.zql|Perfiles PRF (*.prf)|*.prf|"
                   "Archivos de texto (*.txt)|*.txt|Hojas de c\xE1lculo (*.csv)|*.csv|"
                   "Todos los archivos (*.*)|*.*|"},
        StringCase{11020,
                   "Se ha cambiado la serie de secciones %s.\n\n\xBF"
                   "Desea guardar los cambios?"},
        StringCase{11021, "Archivo de un formato desconocido."},
        StringCase{11032,
                   "El archivo %s est\xE1 da\xF1"
                   "ado."},
        StringCase{11304, "Imprimir "}, StringCase{12000, "Est\xE1ndar"}, StringCase{15004, "Caj\xF3n"},
        StringCase{15013, "Doble L"}, StringCase{15053, "Secci\xF3n %d"}, StringCase{15069, "A (cm\xB2)"},
        StringCase{15071, "Iy (cm4)"}, StringCase{15108, "Gen\xE9rico"}, StringCase{15180, "Materiales %s"},
        StringCase{15387,
                   "2\xB7"
                   "d debe ser menor o igual que a."},
        StringCase{24361, "Organiza ventanas."}, StringCase{32530, "EXT|MAY\xDAS|N\xDAM|DESPL|SOB|GRB"},
        StringCase{61744, "Abre la Lista de tareas"}));

TEST(StringTable, AccentIsOneByte) {
  const std::string& name = StringById(15004);
  ASSERT_EQ(name.size(), 5u);
  EXPECT_EQ(static_cast<unsigned char>(name[3]), 0xF3);
}

TEST(StringTable, UnknownIdsAreEmpty) {
  // 2099 and 9100 are popups without a hint of their own.
  for (int id : {INT_MIN, -1, 0, 999, 2099, 9100, 15014, 15109, 61745, INT_MAX}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(HasString(id));
    EXPECT_TRUE(StringById(id).empty());
  }
}

// MessageById formats a message with one text argument: a message holds at
// most one conversion, and that one is "%s".
TEST(StringTable, MessagesTakeAtMostOneTextArgument) {
  for (int id : {10300, 11020, 11021, 11026, 11027, 11028, 11029, 11030, 11031, 11032, 15200, 15380}) {
    SCOPED_TRACE(id);
    const std::string& text = StringById(id);
    ASSERT_FALSE(text.empty());
    std::vector<std::string> conversions;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
      conversions.push_back(text.substr(at, 2));
    }
    EXPECT_LE(conversions.size(), 1u);
    for (const std::string& conversion : conversions) EXPECT_EQ(conversion, "%s");
  }
}

// Lays a report line out with every conversion at its full width, so the
// columns can be compared with the column header.
std::string WithFieldsFilled(std::string format) {
  const std::pair<const char*, std::size_t> fields[] = {{"%-37.37s", 37}, {"%9.1lf", 9}, {"%8.1lf", 8}};
  for (const auto& [conversion, width] : fields) {
    for (std::size_t at = format.find(conversion); at != std::string::npos; at = format.find(conversion)) {
      format.replace(at, std::string(conversion).size(), std::string(width, '9'));
    }
  }
  return format;
}

TEST(StringTable, ReportLinesLineUpWithTheColumnHeader) {
  const std::string& header = StringById(15079);
  ASSERT_EQ(header.size(), 79u);
  // Right end (0-based) of "A(cm²)", "I(cm4)", "W(cm³)" and "p(kp/m)".
  const std::size_t a_end = header.find("A(cm\xB2)") + 5;
  const std::size_t i_end = header.find("I(cm4)") + 5;
  const std::size_t w_end = header.find("W(cm\xB3)") + 5;
  const std::size_t p_end = header.find("p(kp/m)") + 6;
  EXPECT_EQ(header.find("Eje"), 39u);

  const std::string x = WithFieldsFilled(StringById(15080));
  const std::string y = WithFieldsFilled(StringById(15081));
  const std::string z = WithFieldsFilled(StringById(15082));
  ASSERT_EQ(x.size(), 80u);
  EXPECT_EQ(x.back(), '\xA0');
  EXPECT_EQ(x[41], 'x');
  EXPECT_EQ(y[41], 'y');
  EXPECT_EQ(z[41], 'z');
  EXPECT_EQ(y.find_first_not_of(' '), 41u);
  EXPECT_EQ(z.find_first_not_of(' '), 41u);
  for (std::size_t end : {a_end, i_end, w_end, p_end}) {
    EXPECT_EQ(x[end], '9');
    EXPECT_EQ(x[end + 1], end == p_end ? '\xA0' : ' ');
  }
  for (const std::string* line : {&y, &z}) {
    ASSERT_EQ(line->size(), 71u);
    for (std::size_t end : {a_end, i_end, w_end}) {
      EXPECT_EQ((*line)[end], '9');
      EXPECT_EQ((*line)[end + 1], end == w_end ? '\xA0' : ' ');
    }
  }
}

TEST(StringTable, ReportRuleIsEightyMacrons) { EXPECT_EQ(StringById(11302), std::string(80, '\xAF')); }

}  // namespace
}  // namespace zq
