// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/seccion.h"

// The catalogue of standard rolled and hollow profiles (profiles.csv in the
// program's data directory): one record per row, how each family maps onto a
// shape type and its dimensions, and the search the catalogue dialog and the
// command-line tool offer.
namespace zq {

// One catalogue row. The numbers keep the catalogue's units (named in the
// field); a cell left empty in the catalogue is absent, never 0.
struct CatalogueProfile {
  std::string Family;  // "IPE", "CHS"...
  std::string Name;    // "IPE 200", "CHS 168.3x5"; Windows-1252, at most 20
  std::optional<double> h_mm, b_mm, tw_mm, tf_mm, r_mm;
  std::optional<double> A_cm2, Iy_cm4, Iz_cm4, Wely_cm3, Welz_cm3, It_cm4, mass_kg_m;
  std::optional<double> Wply_cm3, Wplz_cm3, iy_cm, iz_cm, Iw_cm6;
};

// A numeric column: its name in the catalogue's header and its field.
struct ProfileColumn {
  std::string_view name;
  std::optional<double> CatalogueProfile::*field;
};

// The numeric columns in the catalogue's order (after "family" and "name").
std::span<const ProfileColumn> ProfileNumberColumns();

// The shape type a family's profiles take (I: IPE, IPN, HEA, HEB, HEM; U:
// UPN; L: L; tube: CHS; box: RHS, SHS); nothing for any other family.
std::optional<int32_t> FamilyShapeType(std::string_view family);

// The families a series of the given shape type offers, in catalogue order;
// none for a type without a catalogue.
std::vector<std::string_view> FamiliesOfShapeType(int32_t tipo);

// The section a profile makes: its name, its family's shape type and its
// dimensions in metres (I, U, L and box: a = b_mm, b = h_mm, c = tf_mm,
// d = tw_mm; tube: a = h_mm, b = tw_mm) with its radii (profile_radii.h;
// sharp corners where they do not fit); centroid and terms still 0. Nothing
// for a family without a shape type, a row that lacks a dimension it needs,
// and dimensions no section may have: failing a condition of the shape or
// its drawing (a web thicker than the flange is wide), or terms too large
// for a number.
std::optional<TSeccion> SeccionOfProfile(const CatalogueProfile& profile);

// The same section computed as the section page computes a new one: the
// centroid from (0, 0), then the terms with the specific weight pe (t/m3).
std::optional<TSeccion> ComputedSeccionOfProfile(const CatalogueProfile& profile, double pe);

// The name a profile's section takes in a series: its size alone in a series
// named by its family ("100" in series "IPE", which the list shows as
// "IPE 100"), its full name in any other series ("IPE 100" in "Vigas").
// serieName is Windows-1252, as the record holds it.
std::string SectionNameInSeries(const CatalogueProfile& profile, std::string_view serieName);

// The search of the catalogue: every whitespace-separated term of search must
// begin one of the name's words, ignoring case ("hea 2" finds "HEA 200" but
// not "HEA 120"). An empty search finds every name. Windows-1252 text.
bool NameMatchesSearch(std::string_view name, std::string_view search);

// The profiles of a family (any family when empty; ignoring case) that match
// the search, in catalogue order.
std::vector<const CatalogueProfile*> FilterProfiles(const std::vector<CatalogueProfile>& profiles,
                                                    std::string_view family, std::string_view search);

// The profile of a catalogue name, ignoring case ("heb 300"); null when none.
const CatalogueProfile* FindProfile(const std::vector<CatalogueProfile>& profiles, std::string_view name);

// The profile a section still stands for: the same name (its own, or the
// series name, a space and its own: "IPE" and "100"), its family's shape
// type and the same dimensions (to a relative 1e-9, the rounding of a trip
// through an edit). Null when the section was renamed or changed since.
const CatalogueProfile* ProfileOfSeccion(const std::vector<CatalogueProfile>& profiles, const TSeccion& s);

}  // namespace zq
