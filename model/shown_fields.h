// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

#include "model/material.h"
#include "model/seccion.h"

// What the program shows of a section and of a material: for each number its
// record field, the kind of quantity, the factors between stored units
// (metres, tonnes-force) and shown units (cm, kp), and where the list and the
// report put it. The list, the section page, the report, the text and PRF
// files and zenquil-cli read these rows instead of typing the factors again.
//
// Both factors are kept, not one and its reciprocal computed: 0.01 is not
// exactly 1 / 100 in binary, and every stored value has always been the
// product typed x 0.01, every shown value the product stored x 100.
namespace zq {

// The kind of quantity a number measures; a set of units gives one unit to
// each kind.
enum class Quantity {
  kPlain,           // shown as stored: Poisson's ratio, expansion (1/degC)
  kLength,          // m, shown cm
  kArea,            // m2, shown cm2
  kInertia,         // m4, shown cm4
  kModulus,         // m3, shown cm3
  kWeight,          // t/m, shown kp/m
  kStress,          // t/m2, shown kp/cm2
  kSpecificWeight,  // t/m3, shown kp/m3
};

// The three lines of a section in the report: "x" (A, It, Wt, p), "y" (Avy,
// Iy, Wy) and "z" (Avz, Iz, Wz).
enum class ReportLine { kNone, kX, kY, kZ };

// One shown number of a section.
struct ShownField {
  std::string_view name;  // the record field's name: "a", "Avy", "p"
  double TSeccion::*field;
  Quantity quantity;
  int headerId;           // the list's column header, with its unit: "a (cm)"
  double shownPerStored;  // shown = stored x shownPerStored (100 cm per m)
  double storedPerShown;  // stored = shown x storedPerShown (0.01 m per cm)
  int listDecimals;       // fixed decimals of a list cell
  ReportLine reportLine;
  int reportColumn;  // the value's place on its report line, from 0
};

inline constexpr int kShownFieldCount = 18;

// The eight dimensions and ten terms in the order of the list's columns 1..18
// (the terms grouped by axis), which is also the order of a text file's
// section line. Shown in cm and kp; the text and PRF files keep these units
// whatever the screen shows.
inline constexpr std::array<ShownField, kShownFieldCount> kShownFields = {{
    {"a", &TSeccion::a, Quantity::kLength, 15061, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"b", &TSeccion::b, Quantity::kLength, 15062, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"c", &TSeccion::c, Quantity::kLength, 15063, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"d", &TSeccion::d, Quantity::kLength, 15064, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"e", &TSeccion::e, Quantity::kLength, 15065, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"f", &TSeccion::f, Quantity::kLength, 15066, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"g", &TSeccion::g, Quantity::kLength, 15067, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"h", &TSeccion::h, Quantity::kLength, 15068, 100, kFactorLength, 2, ReportLine::kNone, 0},
    {"A", &TSeccion::A, Quantity::kArea, 15069, 10000, kFactorArea, 3, ReportLine::kX, 0},
    {"Avy", &TSeccion::Avy, Quantity::kArea, 15070, 10000, kFactorArea, 3, ReportLine::kY, 0},
    {"Iy", &TSeccion::Iy, Quantity::kInertia, 15071, 100000000, kFactorInertia, 3, ReportLine::kY, 1},
    {"Wy", &TSeccion::Wy, Quantity::kModulus, 15072, 1000000, kFactorModulus, 3, ReportLine::kY, 2},
    {"Avz", &TSeccion::Avz, Quantity::kArea, 15073, 10000, kFactorArea, 3, ReportLine::kZ, 0},
    {"Iz", &TSeccion::Iz, Quantity::kInertia, 15074, 100000000, kFactorInertia, 3, ReportLine::kZ, 1},
    {"Wz", &TSeccion::Wz, Quantity::kModulus, 15075, 1000000, kFactorModulus, 3, ReportLine::kZ, 2},
    {"It", &TSeccion::It, Quantity::kInertia, 15076, 100000000, kFactorInertia, 3, ReportLine::kX, 1},
    {"Wt", &TSeccion::Wt, Quantity::kModulus, 15077, 1000000, kFactorModulus, 3, ReportLine::kX, 2},
    {"p", &TSeccion::p, Quantity::kWeight, 15078, 1000, kFactorWeight, 3, ReportLine::kX, 3},
}};

// The row of a section field; nullptr for one that is not shown (yG, zG).
constexpr const ShownField* FindShownField(double TSeccion::*field) {
  for (const ShownField& f : kShownFields)
    if (f.field == field) return &f;
  return nullptr;
}

// One shown number of a material. The library dialog shows it with fixed
// decimals; the material page's edits with "%lg".
struct ShownMaterialField {
  std::string_view name;  // the record field's name: "E", "Pe"
  double TMaterial::*field;
  Quantity quantity;
  double shownPerStored;
  double storedPerShown;
  int libraryDecimals;
};

inline constexpr int kShownMaterialFieldCount = 9;

// The nine constants in record order, which is also the order of a text
// file's material line.
inline constexpr std::array<ShownMaterialField, kShownMaterialFieldCount> kShownMaterialFields = {{
    {"E", &TMaterial::E, Quantity::kStress, kShowStress, 10, 1},
    {"G", &TMaterial::G, Quantity::kStress, kShowStress, 10, 1},
    {"Poisson", &TMaterial::Poisson, Quantity::kPlain, 1, 1, 2},
    {"Pe", &TMaterial::Pe, Quantity::kSpecificWeight, kShowWeight, 0.001, 1},
    {"at", &TMaterial::at, Quantity::kPlain, 1, 1, 6},
    {"fk", &TMaterial::fk, Quantity::kStress, kShowStress, 10, 1},
    {"ft", &TMaterial::ft, Quantity::kStress, kShowStress, 10, 1},
    {"ff", &TMaterial::ff, Quantity::kStress, kShowStress, 10, 1},
    {"fv", &TMaterial::fv, Quantity::kStress, kShowStress, 10, 1},
}};

// The row of a material field; nullptr for one that is not shown.
constexpr const ShownMaterialField* FindShownMaterialField(double TMaterial::*field) {
  for (const ShownMaterialField& f : kShownMaterialFields)
    if (f.field == field) return &f;
  return nullptr;
}

// The shown value of a stored one, and the stored value of a shown one: the
// products the pages, the files and the report have always used.
template <class Row>
constexpr double ToShown(const Row& row, double stored) {
  return stored * row.shownPerStored;
}
template <class Row>
constexpr double ToStored(const Row& row, double shown) {
  return shown * row.storedPerShown;
}

}  // namespace zq
