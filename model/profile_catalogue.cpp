// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_catalogue.h"

#include <cmath>

#include "model/profile_radii.h"
#include "model/section_properties.h"

namespace zq {
namespace {

using P = CatalogueProfile;

constexpr ProfileColumn kNumberColumns[] = {
    {"h_mm", &P::h_mm},         {"b_mm", &P::b_mm},         {"tw_mm", &P::tw_mm},
    {"tf_mm", &P::tf_mm},       {"r_mm", &P::r_mm},         {"A_cm2", &P::A_cm2},
    {"Iy_cm4", &P::Iy_cm4},     {"Iz_cm4", &P::Iz_cm4},     {"Wely_cm3", &P::Wely_cm3},
    {"Welz_cm3", &P::Welz_cm3}, {"It_cm4", &P::It_cm4},     {"mass_kg_m", &P::mass_kg_m},
    {"Wply_cm3", &P::Wply_cm3}, {"Wplz_cm3", &P::Wplz_cm3}, {"iy_cm", &P::iy_cm},
    {"iz_cm", &P::iz_cm},       {"Iw_cm6", &P::Iw_cm6}};

struct FamilyShape {
  std::string_view family;
  int32_t tipo;
};

// In catalogue order: the order the dialog lists a type's families.
constexpr FamilyShape kFamilies[] = {
    {"IPE", kSeccionI}, {"IPN", kSeccionI}, {"HEA", kSeccionI}, {"HEB", kSeccionI}, {"HEM", kSeccionI},
    {"UPN", kSeccionU}, {"L", kSeccionL},   {"CHS", kTubular},  {"RHS", kCajon},    {"SHS", kCajon}};

constexpr double kMillimetre = 0.001;  // mm -> m
constexpr double kSteelPe = 7.85;      // t/m3: what the catalogue's profiles are made of

// Windows-1252 letters folded to lower case: ASCII, the accented capitals
// (but not the multiplication sign) and the four capitals above 0x80.
unsigned char Fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

bool SameIgnoringCase(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (Fold(static_cast<unsigned char>(x[i])) != Fold(static_cast<unsigned char>(y[i]))) return false;
  return true;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The whitespace-separated words of a text.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

bool Positive(const std::optional<double>& v) { return v && *v > 0; }

bool Close(double x, double y) { return std::fabs(x - y) <= 1e-9 * std::fmax(std::fabs(x), std::fabs(y)); }

// A section made from a row, when it passes the checks any section must:
// the conditions of its shape, a drawable outline (a web no thicker than
// the flange is wide) and terms that are finite numbers (1e300 mm is not a
// profile). A row that fails is never offered as a section of zero terms.
std::optional<TSeccion> Sound(const TSeccion& s) {
  if (!IsDrawableShape(s) || CondicionDeTerminos(s, kSteelPe) != CondicionForma::kCumple) return std::nullopt;
  return s;
}

}  // namespace

std::span<const ProfileColumn> ProfileNumberColumns() { return kNumberColumns; }

std::optional<int32_t> FamilyShapeType(std::string_view family) {
  for (const FamilyShape& f : kFamilies)
    if (f.family == family) return f.tipo;
  return std::nullopt;
}

std::vector<std::string_view> FamiliesOfShapeType(int32_t tipo) {
  std::vector<std::string_view> families;
  for (const FamilyShape& f : kFamilies)
    if (f.tipo == tipo) families.push_back(f.family);
  return families;
}

std::optional<TSeccion> SeccionOfProfile(const CatalogueProfile& p) {
  const auto tipo = FamilyShapeType(p.Family);
  if (!tipo) return std::nullopt;
  TSeccion s("", p.Name, *tipo);
  if (*tipo == kTubular) {
    // Outside diameter and wall.
    if (!Positive(p.h_mm) || !Positive(p.tw_mm)) return std::nullopt;
    s.a = *p.h_mm * kMillimetre;
    s.b = *p.tw_mm * kMillimetre;
    return Sound(s);
  }
  // Width, depth, flange (or wall) and web (or wall) thickness. The catalogue
  // gives IPN and UPN their mean flange thickness, the angles and hollow
  // sections their wall in both.
  if (!Positive(p.b_mm) || !Positive(p.h_mm) || !Positive(p.tf_mm) || !Positive(p.tw_mm)) return std::nullopt;
  s.a = *p.b_mm * kMillimetre;
  s.b = *p.h_mm * kMillimetre;
  s.c = *p.tf_mm * kMillimetre;
  s.d = *p.tw_mm * kMillimetre;
  // With the row's radii; a radius that does not fit leaves sharp corners.
  TSeccion sharp = s;
  SetProfileRadii(p, s);
  if (auto filleted = Sound(s)) return filleted;
  return Sound(sharp);
}

std::string SectionNameInSeries(const CatalogueProfile& profile, std::string_view serieName) {
  const std::string prefix = profile.Family + " ";
  if (!profile.Family.empty() && serieName == profile.Family && profile.Name.size() > prefix.size() &&
      profile.Name.compare(0, prefix.size(), prefix) == 0)
    return profile.Name.substr(prefix.size());
  return profile.Name;
}

std::optional<TSeccion> ComputedSeccionOfProfile(const CatalogueProfile& profile, double pe) {
  auto s = SeccionOfProfile(profile);
  if (!s) return std::nullopt;
  CalcularCentro(*s);
  CalcularTerminos(*s, pe);
  return s;
}

bool NameMatchesSearch(std::string_view name, std::string_view search) {
  const auto words = Words(name);
  for (std::string_view term : Words(search)) {
    bool found = false;
    for (std::string_view word : words) found = found || StartsIgnoringCase(word, term);
    if (!found) return false;
  }
  return true;
}

std::vector<const CatalogueProfile*> FilterProfiles(const std::vector<CatalogueProfile>& profiles,
                                                    std::string_view family, std::string_view search) {
  std::vector<const CatalogueProfile*> found;
  for (const CatalogueProfile& p : profiles)
    if ((family.empty() || SameIgnoringCase(p.Family, family)) && NameMatchesSearch(p.Name, search))
      found.push_back(&p);
  return found;
}

const CatalogueProfile* FindProfile(const std::vector<CatalogueProfile>& profiles, std::string_view name) {
  for (const CatalogueProfile& p : profiles)
    if (SameIgnoringCase(p.Name, name)) return &p;
  return nullptr;
}

const CatalogueProfile* ProfileOfSeccion(const std::vector<CatalogueProfile>& profiles, const TSeccion& s) {
  for (const CatalogueProfile& p : profiles) {
    // Its own name, or the series name before it as the list shows it
    // ("IPE" and "100").
    if (p.Name != s.NombreText() &&
        p.Name != std::string(s.SerieText()) + " " + std::string(s.NombreText()))
      continue;
    const auto made = SeccionOfProfile(p);
    if (!made || made->Tipo != s.Tipo) return nullptr;
    const double TSeccion::*dims[] = {&TSeccion::a, &TSeccion::b, &TSeccion::c, &TSeccion::d,
                                      &TSeccion::e, &TSeccion::f, &TSeccion::g, &TSeccion::h};
    for (auto dim : dims)
      if (!Close((*made).*dim, s.*dim)) return nullptr;
    return &p;
  }
  return nullptr;
}

}  // namespace zq
