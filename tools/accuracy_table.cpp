// Prints the README's accuracy tables: Zenquil's sharp-corner values for a
// few catalogue profiles against the catalogue columns of profiles.csv, as
// Markdown rows "Zenquil / catalogue (difference)".
//
// Usage: zenquil-accuracy-table profiles.csv
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/section_properties.h"
#include "platform/c_numbers.h"
#include "tools/catalogue_row.h"

namespace {

using zq::TSeccion;

// The profiles shown and the shape type each is computed as.
const std::vector<std::pair<std::string, int32_t>> kProfiles = {
    {"IPE 200", zq::kSeccionI},  {"HEB 200", zq::kSeccionI},      {"UPN 200", zq::kSeccionU},
    {"L 100x10", zq::kSeccionL}, {"CHS 168.3x5", zq::kTubular},   {"RHS 200x100x8", zq::kCajon}};

// "1846 / 1943 (-5 %)"; a dash for a value either side lacks.
std::string Cell(std::optional<double> ours, const std::string& catalogue) {
  const auto theirs = zq::ParseNumber(catalogue);
  if (!ours) return "– / " + (theirs ? catalogue : std::string("–"));
  // Four significant digits, whole numbers from 1000 up (no exponent).
  std::string text = (std::fabs(*ours) >= 1000 ? zq::FormatFixed(*ours, 0) : zq::FormatG(*ours, 4)) + " / ";
  if (!theirs || *theirs == 0) return text + "–";
  const long percent = std::lround(100 * (*ours - *theirs) / *theirs);
  const bool below = *ours < *theirs;
  text += catalogue + " (" + (below ? "\u2212" : "+") + std::to_string(std::labs(percent)) + " %)";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zenquil-accuracy-table profiles.csv\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::map<std::string, std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    auto cells = zq::tools::SplitCsvLine(line);
    if (cells.size() >= 19) rows[cells[1]] = cells;
  }

  std::string terms =
      "| Profile | A (cm²) | Iy (cm⁴) | Iz (cm⁴) | Wy (cm³) | Wz (cm³) | It (cm⁴) |\n"
      "|---|---|---|---|---|---|---|\n";
  std::string properties =
      "| Profile | Wpl,y (cm³) | Wpl,z (cm³) | iy (cm) | iz (cm) | Iw (cm⁶) |\n"
      "|---|---|---|---|---|---|\n";
  for (const auto& [name, tipo] : kProfiles) {
    const auto row = rows.find(name);
    if (row == rows.end()) {
      std::fprintf(stderr, "%s is not in the catalogue\n", name.c_str());
      return 1;
    }
    const auto& c = row->second;
    TSeccion s = zq::tools::CatalogueSection(c, tipo);
    zq::CalcularCentro(s);
    zq::CalcularTerminos(s, 0);
    const auto p = zq::ComputeSectionProperties(s);
    if (!p) {
      std::fprintf(stderr, "%s has no properties\n", name.c_str());
      return 1;
    }
    terms += "| " + name + " | " + Cell(s.A / zq::kFactorArea, c[7]) + " | " +
             Cell(s.Iy / zq::kFactorInertia, c[8]) + " | " + Cell(s.Iz / zq::kFactorInertia, c[9]) +
             " | " + Cell(s.Wy / zq::kFactorModulus, c[10]) + " | " +
             Cell(s.Wz / zq::kFactorModulus, c[11]) + " | " + Cell(s.It / zq::kFactorInertia, c[12]) +
             " |\n";
    std::optional<double> iw;
    if (p->Iw) iw = zq::ShownPropertyValue(*p->Iw, zq::PropertyUnit::kWarping);
    properties += "| " + name + " | " + Cell(p->Wply / zq::kFactorModulus, c[14]) + " | " +
                  Cell(p->Wplz / zq::kFactorModulus, c[15]) + " | " +
                  Cell(p->iy / zq::kFactorLength, c[16]) + " | " +
                  Cell(p->iz / zq::kFactorLength, c[17]) + " | " + Cell(iw, c[18]) + " |\n";
  }
  std::fputs(terms.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(properties.c_str(), stdout);
  return 0;
}
