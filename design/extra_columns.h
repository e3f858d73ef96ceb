// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/cross_section_check.h"
#include "model/material.h"
#include "model/seccion.h"
#include "model/unit_system.h"

// The columns the series list can show after its own: every property of the
// section's shape (the Propiedades page), the three classes and the
// resistances of the cross-section check. They are worked out from the
// dimensions and the series material, never stored; the copied table and a
// spreadsheet saved from the desktop program carry them too.
namespace zq {

enum class ExtraColumnKind {
  kProperty,    // a value of SectionProperties (PropertyFields order)
  kClass,       // the class for an action (design::Action order)
  kResistance,  // a figure of the check (ResultLines order)
};

struct ExtraColumn {
  const char* key;  // its name in the settings: the property's key, "Clase_compresion", "Mc_Rd_y"
  ExtraColumnKind kind;
  int index;  // into PropertyFields, the actions or the resistances
  Quantity quantity;
};

inline constexpr int kExtraColumnCount = 29;
// The 19 properties, the classes in compression, bending y and bending z,
// then Npl,Rd (Nc,Rd for class 4), Mc,Rd,y, Mc,Rd,z, Vpl,Rd,z, Vpl,Rd,y,
// Av,z and Av,y: the order of the chooser and of the columns shown.
const std::array<ExtraColumn, kExtraColumnCount>& ExtraColumns();

// The chosen columns (indices into ExtraColumns, ascending, no repeats) and
// the check options the resistances follow.
struct ExtraColumnChoice {
  std::vector<int> columns;
  design::CheckOptions check;
};

// A column's name without unit (Windows-1252): "Wely sup", "Clase compresión",
// "Npl,Rd/Nc,Rd"; and with its unit in a system: "Wply (cm³)", "Mc,Rd,y (kN·m)".
std::string ExtraColumnName(int column);
std::string ExtraColumnHeader(int column, UnitSystem units);

// One cell: the value in stored units (m, m2, m3, m4, m6, rad, t, t·m; a
// class as 1 to 4), or nothing and the string id of why, where known.
struct ExtraValue {
  std::optional<double> value;
  int reasonId = 0;
};

// The cells of the chosen columns for one section, in the order of choice:
// the properties from the dimensions, the check with the material and the
// options. The check runs only when a class or resistance is chosen.
std::vector<ExtraValue> ExtraValues(const TSeccion& s, const TMaterial& material,
                                    const ExtraColumnChoice& choice);

// A cell as the list shows it (plain ASCII): the shown value with fixed
// decimals like the list's own numbers (lengths 2 in cm, 1 in mm; forces
// and moments 3 in t, 2 in kN; angles 2; the others 3; a class none), "-"
// where absent.
std::string ExtraCellText(int column, const ExtraValue& v, UnitSystem units);

// The chosen columns written as their keys joined by "," and read back:
// unknown keys and repeats are left out, the result in the offered order.
std::string ChosenColumnsText(const std::vector<int>& columns);
std::vector<int> ChosenColumnsFromText(std::string_view text);

// The choice in the settings file: section "Columnas", key "Elegidas"
// (missing: none chosen, the list as it has always been).
inline constexpr const char* kSectionColumns = "Columnas";
inline constexpr const char* kKeyChosenColumns = "Elegidas";
std::vector<int> LoadChosenColumns();
void SaveChosenColumns(const std::vector<int>& columns);

// String ids of the chooser and the class headers.
inline constexpr int kColumnsCaptionId = 15500;
inline constexpr int kColumnsLabelId = 15501;
inline constexpr int kClassHeaderIds[design::kActionCount] = {15502, 15503, 15504};

}  // namespace zq
