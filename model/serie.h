#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/material.h"
#include "model/record_list.h"
#include "model/seccion.h"

// The data of one open series: its shape type, automatic-calculation flag,
// material and sections, the selected position and the two document flags.
namespace zq {

struct TSerie {
  int32_t Seleccion = 0;   // -1 once removal emptied the list
  int32_t Tipo = kSeccionI;
  bool CalculoAutomatico = true;
  TMaterial Material = DefaultMaterial();
  RecordList<TSeccion> Secciones;
  bool SinTitulo = true;   // never saved nor read from a file
  bool Modificada = true;  // changes not saved

  // Writes the series name (Windows-1252, cut to 20) into every section.
  void EstamparSerie(std::string_view nombreSerie);
  // Appends a copy, selects it and marks the series modified.
  void Append(const TSeccion& s);
  // Overwrites the section at a position and marks the series modified.
  void Replace(size_t position, const TSeccion& s);
  // Removes the selected section (nothing when Seleccion designates none),
  // marks the series modified and keeps Seleccion within the list.
  void RemoveSelected();
  // Sorts by name in natural order (CompareNamesNaturally), equal names
  // keeping their order; Seleccion keeps its number, Modificada its value.
  void Sort();
  // Centroid then terms of every section of types 1..13 with the material's Pe.
  void Recalculate();
  // The values confirmed in the properties sheet.
  void ApplyProperties(int32_t tipo, bool calculoAutomatico, const TMaterial& material);

  // Whether Seleccion designates a section.
  bool HasSelection() const {
    return Seleccion >= 0 && static_cast<size_t>(Seleccion) < Secciones.Count();
  }
};

// The series name of a full file name: its title cut at the last "." and
// converted to Windows-1252 ("?" for what the code page lacks).
std::string SeriesNameOf(std::string_view fileName);

}  // namespace zq
