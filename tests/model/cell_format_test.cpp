// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cell_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "resources/string_table.h"

namespace zq {
namespace {

// The list holds at most 255 characters of a cell; the whole text is there
// for those that show more (zenquil-cli show).
TEST(CellFormat, AHugeValueIsCutTo255CharactersInTheListOnly) {
  TSeccion s("S", "N");
  s.Iy = 1e300;  // 1e308 cm4: 309 digits and three decimals
  const std::string whole = CellText(s, 11);
  EXPECT_EQ(whole.size(), 309u + 4u);
  EXPECT_EQ(whole.substr(0, 4), "1000");
  EXPECT_EQ(whole.substr(whole.size() - 4), ".000");
  EXPECT_EQ(FormatCell(s, 11), whole.substr(0, 255));
  EXPECT_EQ(FormatCell(s, 1), "0.00");
}

// A column the list does not have reads nothing beyond the column table.
TEST(CellFormat, ColumnsOutsideTheListAreEmpty) {
  const TSeccion s("IPE", "200");
  EXPECT_EQ(FormatCell(s, -1), "");
  EXPECT_EQ(FormatCell(s, kListColumns), "");
  EXPECT_EQ(ColumnHeaderId(kListColumns), 0);
  EXPECT_EQ(ColumnWidth(-1), 0);
}

// The last column names the section's own type, which may differ from the
// series' one.
TEST(CellFormat, TypeColumnShowsTheShapeName) {
  EXPECT_EQ(ColumnHeaderId(19), 15083);
  EXPECT_EQ(StringById(15083), "Tipo");
  EXPECT_EQ(CellText(TSeccion("S", "N", kCajon), 19), "Caj\xF3n");
  EXPECT_EQ(CellText(TSeccion("S", "N", kDobleUTipoII), 19), "Doble U tipo II");
  EXPECT_EQ(CellText(TSeccion("S", "N", 14), 19), "");
  EXPECT_EQ(CellText(TSeccion("S", "N", -1), 19), "");
}

// The few cells measured for the widths are those with the longest texts.
TEST(CellFormat, WidestCellsAreTheLongestLabelTheExtremeValuesAndOneOfEachType) {
  std::vector<TSeccion> rows = {
      TSeccion("HEB", "100", kSeccionI, 0.1, 0.1),
      TSeccion("HEB", "Perfil soldado 1000", kSeccionI, 1.0, 0.3),
      TSeccion("HEB", "Tubo", kTubular, 0.5, -2.5),
      TSeccion("HEB", "Otro", 99, 0.2, 0.1),
      TSeccion("HEB", "Raro", -7, 0.2, 0.1),
  };
  rows[0].Iy = 1.04255e-3;  // 104255.000 cm4
  rows[2].Iy = std::numeric_limits<double>::infinity();
  rows[3].Iy = std::nan("");
  rows[4].Iy = -1e-3;
  const ColumnCandidates all = WidestCells(rows.data(), 0, rows.size());
  EXPECT_EQ(all[0], (std::vector<size_t>{1}));
  EXPECT_EQ(all[1], (std::vector<size_t>{1, 0}));      // a: 100 cm, then 10 cm
  EXPECT_EQ(all[2], (std::vector<size_t>{1, 2}));      // b: 30 cm and -250 cm
  EXPECT_EQ(all[11], (std::vector<size_t>{0, 4}));     // Iy: neither inf nor NaN
  EXPECT_EQ(all[3], (std::vector<size_t>{0}));         // c: all 0
  EXPECT_EQ(all[19], (std::vector<size_t>{0, 2, 3}));  // I, tube, and the nameless codes once

  // A range: only its rows; an empty range measures nothing.
  const ColumnCandidates tail = WidestCells(rows.data(), 3, 5);
  EXPECT_EQ(tail[0], (std::vector<size_t>{3}));
  EXPECT_EQ(tail[11], (std::vector<size_t>{4}));
  for (const auto& column : WidestCells(rows.data(), 2, 2)) EXPECT_TRUE(column.empty());
}

}  // namespace
}  // namespace zq
