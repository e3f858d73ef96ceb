#include "model/serie.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/collation.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"

namespace zq {

void TSerie::EstamparSerie(std::string_view nombreSerie) {
  for (auto& s : Secciones) s.SetSerie(nombreSerie);
}

void TSerie::Append(const TSeccion& s) {
  Secciones.Append(s);
  Seleccion = static_cast<int32_t>(Secciones.Count()) - 1;
  Modificada = true;
}

void TSerie::Replace(size_t position, const TSeccion& s) {
  if (position >= Secciones.Count()) return;
  Secciones.Replace(position, s);
  Modificada = true;
}

void TSerie::RemoveSelected() {
  if (!HasSelection()) return;
  Secciones.RemoveAt(static_cast<size_t>(Seleccion));
  Modificada = true;
  const auto last = static_cast<int32_t>(Secciones.Count()) - 1;
  if (Seleccion > last) Seleccion = last;
}

void TSerie::Sort() {
  // One collation key per name, then the records permuted in place.
  const size_t n = Secciones.Count();
  std::vector<std::string> keys(n);
  for (size_t i = 0; i < n; ++i) keys[i] = CollationKey(Secciones[i].NombreText());
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return keys[x] < keys[y]; });
  std::vector<TSeccion> sorted;
  sorted.reserve(n);
  for (size_t i : order) sorted.push_back(Secciones[i]);
  std::copy(sorted.begin(), sorted.end(), Secciones.begin());
}

void TSerie::Recalculate() {
  // The centroid is brought up to date first: sections read from exchange
  // files, or edited with live recalculation off, hold a stale one.
  for (auto& s : Secciones) {
    if (s.Tipo == kGenerica) continue;
    CalcularCentro(s);
    CalcularTerminos(s, Material.Pe);
  }
}

void TSerie::ApplyProperties(int32_t tipo, bool calculoAutomatico, const TMaterial& material) {
  Tipo = tipo;
  CalculoAutomatico = calculoAutomatico;
  Material = material;
  Modificada = true;
}

std::string SeriesNameOf(std::string_view fileName) {
  return Utf8ToCp1252(CutExtension(FileTitle(fileName)));
}

}  // namespace zq
