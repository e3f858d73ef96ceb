#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/seccion.h"

// Rows of the profile catalogue (data/profiles.csv) for the tools that read it.
namespace zq::tools {

// The comma-separated cells of one line, a trailing CR dropped; an empty
// last cell is kept.
std::vector<std::string> SplitCsvLine(std::string line);

// The section of shape type tipo named after the row, its dimensions taken
// from the catalogue's millimetres (cells 2..5: h, b, tw, tf) as the example
// series map them: a tube gets a = h, b = tw; every other type a = b, b = h,
// c = tf, d = tw. Centroid and terms are not computed.
TSeccion CatalogueSection(const std::vector<std::string>& cells, int32_t tipo);

}  // namespace zq::tools
