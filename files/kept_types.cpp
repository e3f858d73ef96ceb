// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/kept_types.h"

#include "files/prf_file.h"
#include "platform/messages.h"

namespace zq {
namespace {

// The type every section of a PRF file reads back as: the series' shape
// code read as a type. A box or a tube is recognised again from its hollow
// records (a box whose walls fill it, or a tube whose wall is its radius, is
// no hollow section and comes back solid).
int32_t PrfReadBackType(int32_t seriesTipo) {
  if (ShapeTypeRow(seriesTipo).prfHollow) return seriesTipo;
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

bool ConfirmTypesLost(const TSerie& serie, const std::string& fileName) {
  const size_t lost = SectionsLosingType(serie, SeriesFormatOf(fileName));
  return lost == 0 || MessageById(MessageId::kTypesLost, std::to_string(lost), kFlagsYesNoQuestion) == kIdYes;
}

}  // namespace zq
