// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "model/material.h"
#include "model/seccion.h"
#include "model/unit_system.h"

// What the program shows of a section and of a material: for each number its
// record field, its quantity (which gives its unit and factors in each unit
// system, model/unit_system.h), and where the list and the report put it.
// The list, the section page, the report, the text and PRF files and
// zenquil-cli read these rows instead of typing the factors again.
namespace zq {

// The three lines of a section in the report: "x" (A, It, Wt, p), "y" (Avy,
// Iy, Wy) and "z" (Avz, Iz, Wz).
enum class ReportLine { kNone, kX, kY, kZ };

// One shown number of a section.
struct ShownField {
  std::string_view name;  // the record field's name: "a", "Avy", "p"
  double TSeccion::*field;
  Quantity quantity;
  int headerId;      // the list's column header in the classic units: "a (cm)"
  int listDecimals;  // fixed decimals of a list cell
  ReportLine reportLine;
  int reportColumn;  // the value's place on its report line, from 0
};

inline constexpr int kShownFieldCount = 18;

// The eight dimensions and ten terms in the order of the list's columns 1..18
// (the terms grouped by axis), which is also the order of a text file's
// section line. Shown in cm and kp; the text and PRF files keep these units
// whatever the screen shows.
inline constexpr std::array<ShownField, kShownFieldCount> kShownFields = {{
    {"a", &TSeccion::a, Quantity::kLength, 15061, 2, ReportLine::kNone, 0},
    {"b", &TSeccion::b, Quantity::kLength, 15062, 2, ReportLine::kNone, 0},
    {"c", &TSeccion::c, Quantity::kLength, 15063, 2, ReportLine::kNone, 0},
    {"d", &TSeccion::d, Quantity::kLength, 15064, 2, ReportLine::kNone, 0},
    {"e", &TSeccion::e, Quantity::kLength, 15065, 2, ReportLine::kNone, 0},
    {"f", &TSeccion::f, Quantity::kLength, 15066, 2, ReportLine::kNone, 0},
    {"g", &TSeccion::g, Quantity::kLength, 15067, 2, ReportLine::kNone, 0},
    {"h", &TSeccion::h, Quantity::kLength, 15068, 2, ReportLine::kNone, 0},
    {"A", &TSeccion::A, Quantity::kArea, 15069, 3, ReportLine::kX, 0},
    {"Avy", &TSeccion::Avy, Quantity::kArea, 15070, 3, ReportLine::kY, 0},
    {"Iy", &TSeccion::Iy, Quantity::kInertia, 15071, 3, ReportLine::kY, 1},
    {"Wy", &TSeccion::Wy, Quantity::kModulus, 15072, 3, ReportLine::kY, 2},
    {"Avz", &TSeccion::Avz, Quantity::kArea, 15073, 3, ReportLine::kZ, 0},
    {"Iz", &TSeccion::Iz, Quantity::kInertia, 15074, 3, ReportLine::kZ, 1},
    {"Wz", &TSeccion::Wz, Quantity::kModulus, 15075, 3, ReportLine::kZ, 2},
    {"It", &TSeccion::It, Quantity::kInertia, 15076, 3, ReportLine::kX, 1},
    {"Wt", &TSeccion::Wt, Quantity::kModulus, 15077, 3, ReportLine::kX, 2},
    {"p", &TSeccion::p, Quantity::kWeight, 15078, 3, ReportLine::kX, 3},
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
  int libraryDecimals;
};

inline constexpr int kShownMaterialFieldCount = 9;

// The nine constants in record order, which is also the order of a text
// file's material line.
inline constexpr std::array<ShownMaterialField, kShownMaterialFieldCount> kShownMaterialFields = {{
    {"E", &TMaterial::E, Quantity::kStress, 1},
    {"G", &TMaterial::G, Quantity::kStress, 1},
    {"Poisson", &TMaterial::Poisson, Quantity::kPlain, 2},
    {"Pe", &TMaterial::Pe, Quantity::kSpecificWeight, 1},
    {"at", &TMaterial::at, Quantity::kPlain, 6},
    {"fk", &TMaterial::fk, Quantity::kStress, 1},
    {"ft", &TMaterial::ft, Quantity::kStress, 1},
    {"ff", &TMaterial::ff, Quantity::kStress, 1},
    {"fv", &TMaterial::fv, Quantity::kStress, 1},
}};

// The row of a material field; nullptr for one that is not shown.
constexpr const ShownMaterialField* FindShownMaterialField(double TMaterial::*field) {
  for (const ShownMaterialField& f : kShownMaterialFields)
    if (f.field == field) return &f;
  return nullptr;
}

// The classic shown value of a stored one, and the stored value of a shown
// one: the products the text and PRF files have always used.
template <class Row>
constexpr double ToShown(const Row& row, double stored) {
  return ToShown(row, stored, UnitSystem::kClassic);
}
template <class Row>
constexpr double ToStored(const Row& row, double shown) {
  return ToStored(row, shown, UnitSystem::kClassic);
}

// A field's label with its unit: "a (mm)".
inline std::string FieldLabel(const ShownField& f, UnitSystem system) {
  return QuantityLabel(f.name, f.quantity, system);
}
inline std::string FieldLabel(const ShownMaterialField& f, UnitSystem system) {
  return QuantityLabel(f.name, f.quantity, system);
}

// The fixed decimals of a list cell in a system: millimetres with one, the
// rest as the classic list.
inline int ListDecimals(const ShownField& field, UnitSystem system) {
  if (system == UnitSystem::kEurocode && field.quantity == Quantity::kLength) return 1;
  return field.listDecimals;
}
// The fixed decimals of a value of the library dialog: kN/m3 with two.
inline int LibraryDecimals(const ShownMaterialField& field, UnitSystem system) {
  if (system == UnitSystem::kEurocode && field.quantity == Quantity::kSpecificWeight) return 2;
  return field.libraryDecimals;
}

}  // namespace zq
