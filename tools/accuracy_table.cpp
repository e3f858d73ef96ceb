// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the README's accuracy tables: for every family of profiles.csv and
// every quantity, the largest difference between Zenquil's value (computed
// with the profile's radii) and the catalogue's; then a few profiles in
// full, as Markdown rows "Zenquil / catalogue (difference)".
//
// Usage: zenquil-accuracy-table profiles.csv
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "files/profile_catalogue_file.h"
#include "model/catalogue_accuracy.h"
#include "model/profile_catalogue.h"
#include "model/section_properties.h"
#include "platform/c_numbers.h"

namespace {

using zq::TSeccion;

// The profiles shown, each computed with its family's shape type.
const char* const kProfiles[] = {"IPE 200", "HEB 200", "UPN 200", "L 100x10", "CHS 168.3x5", "RHS 200x100x8"};

// A catalogue value as the catalogue writes it (shortest round trip).
std::string CatalogueText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// "1846 / 1943 (-5 %)"; a dash for a value either side lacks.
std::string Cell(std::optional<double> ours, std::optional<double> theirs) {
  const std::string catalogue = theirs ? CatalogueText(*theirs) : std::string();
  if (!ours) return "– / " + (theirs ? catalogue : std::string("–"));
  // Four significant digits, whole numbers from 1000 up (no exponent).
  std::string text = (std::fabs(*ours) >= 1000 ? zq::FormatFixed(*ours, 0) : zq::FormatG(*ours, 4)) + " / ";
  if (!theirs || *theirs == 0) return text + "–";
  const long percent = std::lround(100 * (*ours - *theirs) / *theirs);
  const bool below = *ours < *theirs;
  text += catalogue + " (" + (below ? "\u2212" : "+") + std::to_string(std::labs(percent)) + " %)";
  return text;
}

// "+0.03 %", with the sign; two decimals.
std::string Percent(double relative) {
  const double p = 100 * relative;
  std::string text = zq::FormatFixed(std::fabs(p), 2);
  return std::string(p < 0 ? "\u2212" : "+") + text + " %";
}

// Per family and quantity the largest difference, and where it occurs.
std::string FamilyTable(const std::vector<zq::CatalogueProfile>& profiles) {
  using Q = zq::CatalogueQuantity;
  const auto rows = zq::LargestDifferences(profiles);
  std::vector<std::string> families;
  for (const auto& r : rows)
    if (families.empty() || families.back() != r.family) families.push_back(r.family);
  std::string table = "| Family |";
  std::string rule = "|---|";
  for (int q = 0; q < static_cast<int>(Q::kCount); ++q) {
    table += std::string(" ") + zq::CatalogueQuantityName(static_cast<Q>(q)) + " |";
    rule += "---|";
  }
  table += "\n" + rule + "\n";
  std::string where;
  for (const std::string& family : families) {
    std::string worst;
    table += "| " + family + " |";
    for (int q = 0; q < static_cast<int>(Q::kCount); ++q) {
      const zq::LargestDifference* found = nullptr;
      for (const auto& r : rows)
        if (r.family == family && r.quantity == static_cast<Q>(q)) found = &r;
      table += " " + (found ? Percent(found->relative) : std::string("\u2013")) + " |";
      if (found && std::fabs(found->relative) >= 0.005) {
        worst += std::string(worst.empty() ? "" : "; ") + zq::CatalogueQuantityName(found->quantity) + " " +
                 found->profile;
      }
    }
    table += "\n";
    if (!worst.empty()) where += "- " + family + ": " + worst + "\n";
  }
  if (!where.empty()) table += "\nWhere the differences of 0.5 % or more occur:\n\n" + where;
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zenquil-accuracy-table profiles.csv\n");
    return 2;
  }
  std::vector<zq::CatalogueProfile> profiles;
  zq::FileReport report;
  const bool read = zq::ReadProfileCatalogue(argv[1], profiles, report);
  zq::PresentFileReport(report);
  if (!read) return 1;

  std::string terms =
      "| Profile | A (cm²) | Iy (cm⁴) | Iz (cm⁴) | Wy (cm³) | Wz (cm³) | It (cm⁴) |\n"
      "|---|---|---|---|---|---|---|\n";
  std::string properties =
      "| Profile | Wpl,y (cm³) | Wpl,z (cm³) | iy (cm) | iz (cm) | Iw (cm⁶) |\n"
      "|---|---|---|---|---|---|\n";
  for (const char* name : kProfiles) {
    const zq::CatalogueProfile* c = zq::FindProfile(profiles, name);
    const auto made = c ? zq::ComputedSeccionOfProfile(*c, 0) : std::nullopt;
    if (!made) {
      std::fprintf(stderr, "%s is not in the catalogue\n", name);
      return 1;
    }
    const TSeccion& s = *made;
    const auto p = zq::ComputeSectionProperties(s);
    if (!p) {
      std::fprintf(stderr, "%s has no properties\n", name);
      return 1;
    }
    terms += std::string("| ") + name + " | " + Cell(s.A / zq::kFactorArea, c->A_cm2) + " | " +
             Cell(s.Iy / zq::kFactorInertia, c->Iy_cm4) + " | " + Cell(s.Iz / zq::kFactorInertia, c->Iz_cm4) +
             " | " + Cell(s.Wy / zq::kFactorModulus, c->Wely_cm3) + " | " +
             Cell(s.Wz / zq::kFactorModulus, c->Welz_cm3) + " | " +
             Cell(s.It / zq::kFactorInertia, c->It_cm4) + " |\n";
    std::optional<double> iw;
    if (p->Iw) iw = zq::ShownPropertyValue(*p->Iw, zq::Quantity::kWarping);
    properties += std::string("| ") + name + " | " + Cell(p->Wply / zq::kFactorModulus, c->Wply_cm3) + " | " +
                  Cell(p->Wplz / zq::kFactorModulus, c->Wplz_cm3) + " | " +
                  Cell(p->iy / zq::kFactorLength, c->iy_cm) + " | " +
                  Cell(p->iz / zq::kFactorLength, c->iz_cm) + " | " + Cell(iw, c->Iw_cm6) + " |\n";
  }
  std::fputs(FamilyTable(profiles).c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(terms.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(properties.c_str(), stdout);
  return 0;
}
