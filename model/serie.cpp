// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/serie.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collation.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"

namespace zq {

void TSerie::StampSeriesName(std::string_view nombreSerie) {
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

namespace {

// Eight bytes of a sort key from a position, most significant first,
// zero-padded: comparing these heads orders most names without reading the
// keys themselves.
uint64_t KeyHead(std::string_view key, size_t from) {
  uint64_t head = 0;
  for (size_t i = from; i < from + 8; ++i)
    head = (head << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return head;
}

struct SortEntry {
  uint64_t head[3];  // bytes 0..23 of the key
  uint32_t index;    // position before sorting
};

}  // namespace

// Hand-tuned: collating each name once instead of in every comparison keeps
// sorting a million sections within its benchmark goal (bench/serie_bench.cpp).
bool TSerie::Sort(std::vector<uint32_t>* changedOrder) {
  // One natural key per name; the positions are sorted by key (equal names
  // keep their order) and the records moved into place.
  const size_t n = Secciones.Count();
  if (n < 2) return false;
  std::vector<std::string_view> names(n);
  for (size_t i = 0; i < n; ++i) names[i] = Secciones[i].NombreText();
  const NaturalKeys keys(names);

  std::vector<SortEntry> order(n);
  for (size_t i = 0; i < n; ++i) {
    const auto k = keys.Key(i);
    order[i] = {{KeyHead(k, 0), KeyHead(k, 8), KeyHead(k, 16)}, static_cast<uint32_t>(i)};
  }
  std::sort(order.begin(), order.end(), [&](const SortEntry& x, const SortEntry& y) {
    for (int h = 0; h < 3; ++h)
      if (x.head[h] != y.head[h]) return x.head[h] < y.head[h];
    const int c = keys.Key(x.index).compare(keys.Key(y.index));
    return c != 0 ? c < 0 : x.index < y.index;
  });

  // Names equal in every run ("A 7", "A 007", or the same name twice) are
  // ordered by the collation of the whole names, keeping their order where
  // that ties too. Only these names need a collation key of their own.
  std::string tieKeys;
  std::vector<size_t> tieOffsets;
  for (size_t first = 0; first < n;) {
    size_t last = first + 1;
    auto sameKey = [&](const SortEntry& x, const SortEntry& y) {
      return x.head[0] == y.head[0] && x.head[1] == y.head[1] && x.head[2] == y.head[2] &&
             keys.Key(x.index) == keys.Key(y.index);
    };
    while (last < n && sameKey(order[last], order[first])) ++last;
    if (last - first > 1) {
      tieKeys.clear();
      tieOffsets.assign(1, 0);
      for (size_t i = first; i < last; ++i) {
        AppendCollationKey(names[order[i].index], tieKeys);
        tieOffsets.push_back(tieKeys.size());
      }
      std::vector<uint32_t> group(last - first);
      for (uint32_t i = 0; i < group.size(); ++i) group[i] = i;
      const std::string_view all(tieKeys);
      auto tieKey = [&](uint32_t i) { return all.substr(tieOffsets[i], tieOffsets[i + 1] - tieOffsets[i]); };
      std::stable_sort(group.begin(), group.end(),
                       [&](uint32_t x, uint32_t y) { return tieKey(x) < tieKey(y); });
      std::vector<uint32_t> indexes(group.size());
      for (size_t i = 0; i < group.size(); ++i) indexes[i] = order[first + group[i]].index;
      for (size_t i = 0; i < group.size(); ++i) order[first + i].index = indexes[i];
    }
    first = last;
  }

  // Equal names keep their order, so an order left as it was is no change.
  bool moved = false;
  for (size_t j = 0; j < n && !moved; ++j) moved = order[j].index != j;
  if (!moved) return false;
  Modificada = true;
  if (changedOrder) {
    changedOrder->resize(n);
    for (size_t j = 0; j < n; ++j) (*changedOrder)[j] = order[j].index;
  }

  // Apply the permutation cycle by cycle: position j receives the record at
  // order[j].index. Each record is read once, with no second list.
  TSeccion* records = Secciones.begin();
  constexpr uint32_t kPlaced = UINT32_MAX;
  for (size_t start = 0; start < n; ++start) {
    if (order[start].index == kPlaced || order[start].index == start) continue;
    const TSeccion first = records[start];
    size_t j = start;
    while (true) {
      const uint32_t from = order[j].index;
      order[j].index = kPlaced;
      if (from == start) {
        records[j] = first;
        break;
      }
      records[j] = records[from];
      j = from;
    }
  }
  return true;
}

bool TSerie::Recalculate(std::vector<ReplacedSection>* replaced) {
  // The centroid is brought up to date first: sections read from exchange
  // files, or edited with live recalculation off, hold a stale one.
  bool changed = false;
  for (size_t i = 0; i < Secciones.Count(); ++i) {
    TSeccion& s = Secciones[i];
    if (s.Tipo == kGenerica) continue;
    TSeccion computed = s;
    CalcularCentro(computed);
    CalcularTerminos(computed, Material.Pe);
    if (SameRecord(computed, s)) continue;
    if (replaced) replaced->push_back({i, s});
    s = computed;
    changed = true;
  }
  if (changed) Modificada = true;
  return changed;
}

void TSerie::ApplyProperties(int32_t tipo, bool calculoAutomatico, const TMaterial& material) {
  Tipo = tipo;
  CalculoAutomatico = calculoAutomatico;
  Material = material;
  Modificada = true;
}

bool SameRecord(const TSeccion& x, const TSeccion& y) {
  constexpr double TSeccion::*kDoubles[] = {&TSeccion::a,  &TSeccion::b,   &TSeccion::c,   &TSeccion::d,
                                            &TSeccion::e,  &TSeccion::f,   &TSeccion::g,   &TSeccion::h,
                                            &TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
                                            &TSeccion::Iy, &TSeccion::Iz,  &TSeccion::Wt,  &TSeccion::Wy,
                                            &TSeccion::Wz, &TSeccion::p,   &TSeccion::yG,  &TSeccion::zG};
  if (std::memcmp(x.Serie, y.Serie, sizeof x.Serie) != 0 ||
      std::memcmp(x.Nombre, y.Nombre, sizeof x.Nombre) != 0 || x.Tipo != y.Tipo)
    return false;
  for (const auto field : kDoubles)
    if (std::memcmp(&(x.*field), &(y.*field), sizeof(double)) != 0) return false;
  return true;
}

std::string SeriesNameOf(std::string_view fileName) {
  return Utf8ToCp1252(CutExtension(FileTitle(fileName)));
}

}  // namespace zq
