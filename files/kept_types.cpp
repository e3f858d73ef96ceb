// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/kept_types.h"

#include <cmath>

#include "files/prf_file.h"
#include "model/filleted_sections.h"
#include "platform/cp1252.h"
#include "resources/string_table.h"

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

// Whether a PRF file gives the material back: its header is written and read
// again as a file of no sections would be. The format stores the modulus,
// the Poisson ratio and the expansion coefficient in single precision (its
// own rounding, not counted) and a kind; reading makes the rest from them.
bool PrfKeepsMaterial(const TSerie& serie) {
  SeriesDocument header;
  header.Serie.Tipo = serie.Tipo;
  header.Serie.Material = serie.Material;
  SeriesDocument back;
  FileReport report;
  ParsePrfFile(FormatPrfFile(header.Serie), back, ReadPurpose::kOpen, {}, report);
  const TMaterial& m = serie.Material;
  const TMaterial& r = back.Serie.Material;
  const auto near = [](double x, double y) { return x == y || std::fabs(x - y) <= 1e-6 * std::fabs(x); };
  return m.NombreText() == r.NombreText() && m.Tipo == r.Tipo && near(m.E, r.E) && near(m.G, r.G) &&
         near(m.Poisson, r.Poisson) && near(m.Pe, r.Pe) && near(m.at, r.at) && m.fk == r.fk && m.ft == r.ft &&
         m.ff == r.ff && m.fv == r.fv;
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
  bool materialKept = true, typeKept = true, flagKept = true;
  size_t radiiLost = 0, slopesLost = 0;
  switch (format) {
    case SeriesFormat::kPrf:
      // A record holds four dimensions: the radii and flange slopes do not fit.
      for (const TSeccion& s : serie.Secciones) {
        const SectionRadii r = RadiiOf(s);
        radiiLost += r.root != 0 || r.toe != 0 || r.outer != 0 || r.inner != 0;
        slopesLost += r.slope != 0;
      }
      materialKept = PrfKeepsMaterial(serie);
      typeKept = PrfReadBackType(serie.Tipo) == serie.Tipo;
      flagKept = !serie.CalculoAutomatico;  // read as 0
      break;
    case SeriesFormat::kCsv: {
      // An open gives what a new series holds, and the first row's type.
      const TSerie fresh;
      materialKept = SameMaterial(serie.Material, fresh.Material);
      typeKept = serie.Tipo == (serie.Secciones.Empty() ? fresh.Tipo : serie.Secciones[0].Tipo);
      flagKept = serie.CalculoAutomatico == fresh.CalculoAutomatico;
      break;
    }
    case SeriesFormat::kText:
    case SeriesFormat::kNative:
    case SeriesFormat::kMtp: break;
  }
  SeriesLoss loss;
  if (!materialKept)
    loss.push_back(LostItem{LostKind::kMaterial, 0, std::string(serie.Material.NombreText())});
  if (!typeKept) loss.push_back(LostItem{LostKind::kSeriesType, 0, {}});
  if (!flagKept) loss.push_back(LostItem{LostKind::kSeriesFlag, 0, {}});
  if (const size_t sections = SectionsLosingType(serie, format))
    loss.push_back(LostItem{LostKind::kSectionTypes, sections, {}});
  if (radiiLost) loss.push_back(LostItem{LostKind::kRadii, radiiLost, {}});
  if (slopesLost) loss.push_back(LostItem{LostKind::kSlopes, slopesLost, {}});
  return loss;
}

std::string LossText(const SeriesLoss& loss) {
  std::string text;
  for (size_t i = 0; i < loss.size(); ++i) {
    if (i > 0) text += i + 1 < loss.size() ? ", " : Cp1252ToUtf8(StringById(StringId::kListAnd));
    const LostItem& item = loss[i];
    switch (item.kind) {
      case LostKind::kMaterial:
        text += item.name.empty() ? Cp1252ToUtf8(StringById(StringId::kLostMaterial))
                                  : FormatMessageText(Number(StringId::kLostNamedMaterial), Cp1252ToUtf8(item.name));
        break;
      case LostKind::kSeriesType: text += Cp1252ToUtf8(StringById(StringId::kLostSeriesType)); break;
      case LostKind::kSeriesFlag: text += Cp1252ToUtf8(StringById(StringId::kLostAutomaticCalculation)); break;
      case LostKind::kSectionTypes: text += FormatMessageText(Number(StringId::kLostSectionTypes), std::to_string(item.count)); break;
      case LostKind::kRadii: text += FormatMessageText(Number(StringId::kLostRadii), std::to_string(item.count)); break;
      case LostKind::kSlopes: text += FormatMessageText(Number(StringId::kLostSlopes), std::to_string(item.count)); break;
    }
  }
  return text;
}

FileNote LossQuestion(const SeriesLoss& loss) {
  if (loss.size() == 1 && loss[0].kind == LostKind::kSectionTypes)
    return FileNote{MessageId::kTypesLost, std::to_string(loss[0].count), kFlagsYesNoQuestion};
  return FileNote{MessageId::kFormatLoses, LossText(loss), kFlagsYesNoQuestion};
}

}  // namespace zq
