// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/seccion.h"

#include <bit>
#include <cstring>

#include "platform/collation.h"

namespace zq {
namespace {

void CopyName(char (&field)[21], std::string_view name) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, name.data(), name.size() < 20 ? name.size() : 20);
}

// Little-endian images; on a little-endian host a plain copy (a million
// sections are decoded when a large series opens).
void PutDouble(unsigned char* at, double v) {
  auto bits = std::bit_cast<uint64_t>(v);
  if constexpr (std::endian::native == std::endian::big) bits = __builtin_bswap64(bits);
  std::memcpy(at, &bits, 8);
}

double GetDouble(const unsigned char* at) {
  uint64_t bits;
  std::memcpy(&bits, at, 8);
  if constexpr (std::endian::native == std::endian::big) bits = __builtin_bswap64(bits);
  return std::bit_cast<double>(bits);
}

// The twenty doubles in file order.
constexpr double TSeccion::*kNumbers[20] = {
    &TSeccion::a,  &TSeccion::b,  &TSeccion::c,   &TSeccion::d,   &TSeccion::e,  &TSeccion::f,  &TSeccion::g,
    &TSeccion::h,  &TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It, &TSeccion::Iy, &TSeccion::Iz,
    &TSeccion::Wt, &TSeccion::Wy, &TSeccion::Wz,  &TSeccion::p,   &TSeccion::yG, &TSeccion::zG};

}  // namespace

TSeccion::TSeccion(std::string_view serie, std::string_view nombre, int32_t tipo, double a_, double b_,
                   double c_, double d_, double e_, double f_, double g_, double h_, double A_, double Avy_,
                   double Avz_, double It_, double Iy_, double Iz_, double Wt_, double Wy_, double Wz_,
                   double p_)
    : Tipo(tipo), a(a_), b(b_), c(c_), d(d_), e(e_), f(f_), g(g_), h(h_), A(A_), Avy(Avy_), Avz(Avz_),
      It(It_), Iy(Iy_), Iz(Iz_), Wt(Wt_), Wy(Wy_), Wz(Wz_), p(p_) {
  CopyName(Serie, serie);
  CopyName(Nombre, nombre);
}

void TSeccion::SetSerie(std::string_view name) { CopyName(Serie, name); }
void TSeccion::SetNombre(std::string_view name) { CopyName(Nombre, name); }
std::string_view TSeccion::SerieText() const { return std::string_view(Serie, strnlen(Serie, 20)); }
std::string_view TSeccion::NombreText() const { return std::string_view(Nombre, strnlen(Nombre, 20)); }

bool operator==(const TSeccion& x, const TSeccion& y) {
  return x.Tipo == y.Tipo && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.e == y.e &&
         x.f == y.f && x.g == y.g && x.h == y.h && x.A == y.A && x.Avy == y.Avy && x.Avz == y.Avz &&
         x.It == y.It && x.Iy == y.Iy && x.Iz == y.Iz && x.Wt == y.Wt && x.Wy == y.Wy && x.Wz == y.Wz &&
         x.p == y.p;
}

void EncodeSeccion(const TSeccion& s, unsigned char* image) {
  std::memcpy(image, s.Serie, 21);
  std::memcpy(image + 21, s.Nombre, 21);
  const auto tipo = static_cast<uint32_t>(s.Tipo);
  for (int i = 0; i < 4; ++i) image[42 + i] = static_cast<unsigned char>(tipo >> (8 * i));
  for (int i = 0; i < 20; ++i) PutDouble(image + 46 + 8 * i, s.*kNumbers[i]);
}

TSeccion DecodeSeccion(const unsigned char* image) {
  TSeccion s;
  std::memcpy(s.Serie, image, 21);
  std::memcpy(s.Nombre, image + 21, 21);
  s.Serie[20] = s.Nombre[20] = '\0';
  uint32_t tipo = 0;
  for (int i = 0; i < 4; ++i) tipo |= static_cast<uint32_t>(image[42 + i]) << (8 * i);
  s.Tipo = static_cast<int32_t>(tipo);
  for (int i = 0; i < 20; ++i) s.*kNumbers[i] = GetDouble(image + 46 + 8 * i);
  return s;
}

int CompareByName(const TSeccion& x, const TSeccion& y) {
  return CompareNames(x.NombreText(), y.NombreText());
}

}  // namespace zq
