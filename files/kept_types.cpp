// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/kept_types.h"

#include "files/prf_file.h"

namespace zq {
namespace {

// The type every section of a PRF file reads back as: the series' shape
// code read as a type. A box or a tube is recognised again from its hollow
// records (a box whose walls fill it, or a tube whose wall is its radius, is
// no hollow section and comes back solid).
int32_t PrfReadBackType(int32_t seriesTipo) {
  if (seriesTipo == kCajon || seriesTipo == kTubular) return seriesTipo;
  return TipoOfPrfShape(PrfShapeOf(seriesTipo));
}

size_t CountOtherThan(const TSerie& serie, int32_t tipo) {
  size_t count = 0;
  for (const TSeccion& s : serie.Secciones) count += s.Tipo != tipo;
  return count;
}

}  // namespace

size_t SectionsLosingType(const TSerie& serie, SeriesFormat format) {
  switch (format) {
    case SeriesFormat::kText: return CountOtherThan(serie, serie.Tipo);
    case SeriesFormat::kPrf: return CountOtherThan(serie, PrfReadBackType(serie.Tipo));
    case SeriesFormat::kNative:
    case SeriesFormat::kCsv:         // a row per section, each with its own type
    case SeriesFormat::kMtp: break;  // an MTP name is saved in the native format
  }
  return 0;
}

SeriesLoss WhatSavingLoses(const TSerie& serie, SeriesFormat format) {
  SeriesLoss loss;
  if (const size_t sections = SectionsLosingType(serie, format))
    loss.push_back(LostItem{LostKind::kSectionTypes, sections, {}});
  return loss;
}

FileNote LossQuestion(const SeriesLoss& loss) {
  size_t sections = 0;
  for (const LostItem& item : loss)
    if (item.kind == LostKind::kSectionTypes) sections = item.count;
  return FileNote{MessageId::kTypesLost, std::to_string(sections), kFlagsYesNoQuestion};
}

}  // namespace zq
