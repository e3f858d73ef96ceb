#include "tools/catalogue_row.h"

#include <sstream>

#include "platform/c_numbers.h"

namespace zq::tools {

std::vector<std::string> SplitCsvLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

TSeccion CatalogueSection(const std::vector<std::string>& cells, int32_t tipo) {
  auto mm = [&](size_t i) {
    return i < cells.size() ? ParseNumber(cells[i]).value_or(0.0) * 0.001 : 0.0;
  };
  const double h = mm(2), b = mm(3), tw = mm(4), tf = mm(5);
  TSeccion s("", cells.size() > 1 ? cells[1] : std::string(), tipo);
  if (tipo == kTubular) {
    s.a = h;
    s.b = tw;
  } else {
    s.a = b;
    s.b = h;
    s.c = tf;
    s.d = tw;
  }
  return s;
}

}  // namespace zq::tools
