#include "model/cell_format.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace zq
