// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/legacy_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "files/materials_library.h"
#include "model/shape_types.h"
#include "platform/settings.h"

namespace zq {
namespace {

// The text of a fixed field up to its NUL (the whole field when it has none).
std::string_view Text(const unsigned char* field, size_t size) {
  const auto* p = reinterpret_cast<const char*>(field);
  return std::string_view(p, strnlen(p, size));
}

float F32(const unsigned char* at) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
  return std::bit_cast<float>(bits);
}

TSeccion DecodeLegacy(const unsigned char* r, int32_t tipo) {
  TSeccion s;
  s.SetSerie(Text(r, 10));
  s.SetNombre(Text(r + 10, 24));
  s.Tipo = tipo;
  const float measures[4] = {F32(r + 34), F32(r + 38), F32(r + 42), F32(r + 46)};
  double dims[5];
  LegacyDimensions(tipo, measures, dims);
  s.a = dims[0];
  s.b = dims[1];
  s.c = dims[2];
  s.d = dims[3];
  s.e = dims[4];
  s.A = F32(r + 50) * kFactorArea;
  s.Avy = F32(r + 54) * kFactorArea;
  s.Avz = F32(r + 58) * kFactorArea;
  s.It = F32(r + 62) * kFactorInertia;
  s.Iy = F32(r + 66) * kFactorInertia;
  s.Iz = F32(r + 70) * kFactorInertia;
  s.Wt = F32(r + 74) * kFactorModulus;
  s.Wy = F32(r + 78) * kFactorModulus;
  s.Wz = F32(r + 82) * kFactorModulus;
  s.p = F32(r + 86) * kFactorWeight;
  return s;
}

}  // namespace

void LegacyDimensions(int32_t tipo, const float measures[4], double dims[5]) {
  const double m0 = measures[0], m1 = measures[1], m2 = measures[2], m3 = measures[3];
  double a = 0, b = 0, c = 0, d = 0;
  switch (ShapeTypeRow(tipo).legacy) {
    case LegacyMeasures::kAsStored: a = m0, b = m1, c = m2, d = m3; break;
    case LegacyMeasures::kRectangle: a = m0, b = m1; break;
    case LegacyMeasures::kFlangeAndWeb: a = m0, b = m1 + m2, c = m1, d = m3; break;
    case LegacyMeasures::kFlangesAndWeb: a = m0, b = 2 * m1 + m2, c = m1, d = m3; break;
    case LegacyMeasures::kRadius: a = 2 * m0; break;
    case LegacyMeasures::kRadiusAndInner: a = 2 * m0, b = m0 - m1; break;
    case LegacyMeasures::kSemiAxes: a = 2 * m0, b = 2 * m1; break;
    case LegacyMeasures::kNone: break;  // hollow ellipses had no stored measures; unknown codes likewise
  }
  dims[0] = a * kFactorLength;
  dims[1] = b * kFactorLength;
  dims[2] = c * kFactorLength;
  dims[3] = d * kFactorLength;
  dims[4] = 0;
}

ReadOutcome ReadLegacyBody(ByteCursor& c, SeriesDocument& doc, const std::string& fileName,
                           FileReport& report, const ReviewProperties& review) {
  int32_t materialIndex, legacyType;
  uint32_t count;
  if (!c.ReadI32(materialIndex) || !c.ReadI32(legacyType) || !c.ReadU32(count))
    return report.Damaged(fileName);
  TSerie& serie = doc.Serie;
  // The stored code is the type plus one; wrap instead of overflowing.
  serie.Tipo = static_cast<int32_t>(static_cast<uint32_t>(legacyType) - 1u);
  serie.CalculoAutomatico = false;

  Settings settings;
  LoadSettings(settings);
  RecordList<TMaterial> library;
  // A missing library has noted its message; the series keeps its material,
  // and so it does for an index outside the library.
  FileReport libraryReport;
  if (ReadMaterialsLibrary(settings.MaterialsDir + kLegacyLibrary, library, libraryReport) &&
      materialIndex >= 0 && static_cast<size_t>(materialIndex) < library.Count())
    serie.Material = library[static_cast<size_t>(materialIndex)];
  report.TakeNotes(libraryReport);

  if (review) review(serie);

  serie.Secciones.Reserve(serie.Secciones.Count() +
                          std::min<size_t>(count, c.Remaining() / kLegacyRecordSize));
  unsigned char record[kLegacyRecordSize];
  for (uint32_t k = 0; k < count; ++k) {
    if (!c.ReadBytes(sizeof record, record)) return report.Damaged(fileName);
    serie.Secciones.Append(DecodeLegacy(record, serie.Tipo));
  }
  return ReadOutcome::kOk;
}

}  // namespace zq
