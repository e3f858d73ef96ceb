// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/prf_file.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "files/byte_cursor.h"
#include "files/file_io.h"
#include "model/shown_fields.h"

namespace zq {
namespace {

constexpr size_t kNameSize = 8;

// Material kinds of the header.
constexpr unsigned char kKindConcrete = 0, kKindSteel = 1, kKindOther = 2;
// Material types of the system they correspond to.
constexpr int32_t kMaterialAcero = 1, kMaterialHormigon = 2;

void PutU16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// Single precision as the format stores it; a finite value beyond its range
// becomes an infinity of the same sign (the conversion would otherwise be
// undefined).
void PutF32(std::string& out, double v) {
  float f;
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
    f = v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  else
    f = static_cast<float>(v);
  const auto bits = std::bit_cast<uint32_t>(f);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// Metres to whole millimetres, cut toward zero. A value within a hair of a
// whole millimetre is that millimetre: 4.007 m times 1000 gives
// 4006.9999999999995 in binary, which is 4007 mm, not 4006. What 16 bits
// cannot hold is clamped: negative dimensions and NaN to 0, more than
// 65.535 m to 65535.
uint16_t Millimetres(double metres) {
  double mm = metres * 1000;
  if (!(mm > 0)) return 0;
  if (mm >= 65535) return 65535;
  const double nearest = std::nearbyint(mm);
  if (std::fabs(mm - nearest) < 1e-6) mm = nearest;
  return static_cast<uint16_t>(mm);
}

// The four dimensions of a record, as the series type maps them.
struct PrfDimensions {
  double d8, d10, d12, d14;
};

PrfDimensions DimensionsOf(const TSeccion& s, int32_t tipo) {
  const PrfFields& f = ShapeTypeRow(tipo).prfFields;
  return {s.*f.d8, f.pairWidth ? 2 * s.a + s.e : s.*f.d10, s.*f.d12, s.*f.d14};
}

// The ten terms in the order of a record of the format (z axis before y),
// which holds them in the units the program shows (cm, kp).
constexpr std::array<const ShownField*, 10> kTerms = {
    FindShownField(&TSeccion::A),  FindShownField(&TSeccion::Avz), FindShownField(&TSeccion::Avy),
    FindShownField(&TSeccion::It), FindShownField(&TSeccion::Iz),  FindShownField(&TSeccion::Iy),
    FindShownField(&TSeccion::Wt), FindShownField(&TSeccion::Wz),  FindShownField(&TSeccion::Wy),
    FindShownField(&TSeccion::p)};

// The header holds the modulus of elasticity in shown units (kp/cm2).
constexpr const ShownMaterialField& kModulus = *FindShownMaterialField(&TMaterial::E);

// What the header of a file gives a series.
struct PrfHeader {
  unsigned shape = 0;
  TMaterial material;
};

PrfHeader ReadHeader(ByteCursor& in) {
  float modulus = 0, poisson = 0, expansion = 0;
  uint8_t kind = 0, shape = 0;
  in.ReadF32(modulus);
  in.ReadF32(poisson);
  in.ReadF32(expansion);
  in.ReadU8(kind);
  in.ReadU8(shape);
  PrfHeader h;
  h.shape = shape;
  TMaterial& m = h.material;
  if (kind == kKindConcrete) {
    m.Tipo = kMaterialHormigon;
    m.Pe = 2.5;
  } else if (kind == kKindSteel) {
    m.Tipo = kMaterialAcero;
    m.Pe = 7.85;
  }
  m.E = ToStored(kModulus, static_cast<double>(modulus));
  m.Poisson = poisson;
  m.at = expansion;
  m.G = m.E / ((1 + m.Poisson) * 2);
  return h;
}

// One 56-byte record as a section, by the header's shape code. A hollow
// rectangle or circle changes the working type for the rest of the file.
TSeccion ReadRecord(ByteCursor& in, unsigned shape, int32_t& tipo) {
  char name[kNameSize];
  uint16_t d8 = 0, d10 = 0, d12 = 0, d14 = 0;
  in.ReadBytes(kNameSize, name);
  in.ReadU16(d8);
  in.ReadU16(d10);
  in.ReadU16(d12);
  in.ReadU16(d14);
  TSeccion s;
  s.SetNombre(std::string_view(name, strnlen(name, kNameSize)));
  switch (shape) {
    case kPrfRectangle:
      s.a = d10 * 0.001;
      s.b = d8 * 0.001;
      if (d10 != d14 && d8 != d12) {
        s.c = d12 * 0.001;
        s.d = d14 * 0.001;
        tipo = kCajon;
      }
      break;
    case kPrfT:
    case kPrfL:
    case kPrfU:
    case kPrfI:
      s.a = d10 * 0.001;
      s.b = d8 * 0.001;
      s.c = d12 * 0.001;
      s.d = d14 * 0.001;
      break;
    case kPrfCircle:
      s.a = d8 * 0.001;
      if (d8 != d14) {
        s.b = d14 * 0.001;
        tipo = kTubular;
      }
      break;
    default: break;
  }
  for (const ShownField* t : kTerms) {
    float v = 0;
    in.ReadF32(v);
    s.*t->field = ToStored(*t, static_cast<double>(v));
  }
  return s;
}

}  // namespace

unsigned char PrfShapeOf(int32_t tipo) { return ShapeTypeRow(tipo).prfShape; }

int32_t TipoOfPrfShape(unsigned shape) {
  for (int32_t tipo = 0; tipo < kShapeTypeCount; ++tipo) {
    const ShapeType& row = ShapeTypeRow(tipo);
    if (row.prfReadsAs && row.prfShape == shape) return tipo;
  }
  return kGenerica;
}

std::string FormatPrfFile(const TSerie& serie) {
  std::string out;
  out.reserve(kPrfHeaderSize + serie.Secciones.Count() * kPrfRecordSize);
  const TMaterial& m = serie.Material;
  PutF32(out, ToShown(kModulus, m.E));
  PutF32(out, m.Poisson);
  PutF32(out, m.at);
  out += static_cast<char>(m.Tipo == kMaterialAcero      ? kKindSteel
                           : m.Tipo == kMaterialHormigon ? kKindConcrete
                                                         : kKindOther);
  out += static_cast<char>(PrfShapeOf(serie.Tipo));
  for (const TSeccion& s : serie.Secciones) {
    char name[kNameSize] = {};
    const std::string_view nombre = s.NombreText();
    std::memcpy(name, nombre.data(), nombre.size() < kNameSize ? nombre.size() : kNameSize);
    out.append(name, kNameSize);
    const PrfDimensions d = DimensionsOf(s, serie.Tipo);
    PutU16(out, Millimetres(d.d8));
    PutU16(out, Millimetres(d.d10));
    PutU16(out, Millimetres(d.d12));
    PutU16(out, Millimetres(d.d14));
    for (const ShownField* t : kTerms) PutF32(out, ToShown(*t, s.*t->field));
  }
  return out;
}

ReadOutcome ParsePrfFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose, const std::string&,
                         FileReport& report) {
  // No signature: any file that holds a header is read as PRF.
  if (bytes.size() < kPrfHeaderSize) {
    return report.Fail(MessageId::kUnknownFormat);
  }
  ByteCursor in(bytes);
  const PrfHeader header = ReadHeader(in);
  int32_t tipo = TipoOfPrfShape(header.shape);
  // Records run to the end of the file; a partial last one is dropped.
  std::vector<TSeccion> read;
  read.reserve(in.Remaining() / kPrfRecordSize);
  while (in.Remaining() >= kPrfRecordSize) read.push_back(ReadRecord(in, header.shape, tipo));

  TSerie& serie = doc.Serie;
  if (serie.Secciones.Empty()) {
    serie.Tipo = tipo;
    serie.CalculoAutomatico = false;
    serie.Material = header.material;
  }
  serie.Secciones.Reserve(serie.Secciones.Count() + read.size());
  for (const TSeccion& s : read) serie.Secciones.Append(s);
  for (TSeccion& s : serie.Secciones) s.Tipo = serie.Tipo;
  return ReadOutcome::kOk;
}

ReadOutcome ReadPrfFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                        FileReport& report) {
  return ReadFromFile(fileName, report, [&](ByteSource& source) {
    std::string bytes;
    source.ReadRest(bytes);
    return ParsePrfFile(bytes, doc, purpose, fileName, report);
  });
}

bool WritePrfFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report) {
  return WriteBytesToFile(fileName, report, [&] { return FormatPrfFile(doc.Serie); });
}

}  // namespace zq
