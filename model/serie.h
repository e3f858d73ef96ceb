// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/material.h"
#include "model/record_list.h"
#include "model/seccion.h"

// The data of one open series: its shape type, automatic-calculation flag,
// material and sections, the selected position and the two document flags.
namespace zq {

// A record as it was before an operation replaced it, and where.
struct ReplacedSection {
  size_t position;
  TSeccion before;
};

struct TSerie {
  int32_t Seleccion = 0;  // -1 once removal emptied the list
  int32_t Tipo = kSeccionI;
  bool CalculoAutomatico = true;
  TMaterial Material = DefaultMaterial();
  RecordList<TSeccion> Secciones;
  bool SinTitulo = true;   // never saved nor read from a file
  bool Modificada = true;  // changes not saved

  // Writes the series name (Windows-1252, cut to 20) into every section.
  void StampSeriesName(std::string_view nombreSerie);
  // Appends a copy, selects it and marks the series modified.
  void Append(const TSeccion& s);
  // Overwrites the section at a position and marks the series modified.
  void Replace(size_t position, const TSeccion& s);
  // Removes the selected section (nothing when Seleccion designates none),
  // marks the series modified and keeps Seleccion within the list.
  void RemoveSelected();
  // Sorts by name in natural order (CompareNamesNaturally); Seleccion keeps its number. True when the order
  // changed, which marks the series modified; order then receives, for each new position, the position its
  // record came from.
  bool Sort(std::vector<uint32_t>* order = nullptr);
  // Centroid then terms of every section of types 1..13 with the material's
  // Pe. True when any stored value changed, which marks the series modified;
  // replaced then receives each changed record as it was.
  bool Recalculate(std::vector<ReplacedSection>* replaced = nullptr);
  // The values confirmed in the properties sheet.
  void ApplyProperties(int32_t tipo, bool calculoAutomatico, const TMaterial& material);

  // Whether Seleccion designates a section.
  bool HasSelection() const { return Seleccion >= 0 && static_cast<size_t>(Seleccion) < Secciones.Count(); }
};

// Whether two records hold the same bits in every field: the names over
// their whole 21 bytes, the type and each double (so -0 differs from 0 and a
// NaN equals the same NaN). Padding does not count.
bool SameRecord(const TSeccion& x, const TSeccion& y);

// The series name of a full file name: its title cut at the last "." and
// converted to Windows-1252 ("?" for what the code page lacks).
std::string SeriesNameOf(std::string_view fileName);

}  // namespace zq
