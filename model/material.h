// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The material of a series and the element of a materials library: a name, a
// material type and nine constants in tonnes-force and metres.
namespace zq {

struct TMaterial {
  char Nombre[26] = {};  // Windows-1252, NUL-terminated, at most 25 used
  int32_t Tipo = 0;
  double E = 0;                           // t/m2, shown kp/cm2 (x 0.1)
  double G = 0;                           // t/m2, shown kp/cm2 (x 0.1)
  double Poisson = 0;                     // shown as is
  double Pe = 0;                          // t/m3, shown kp/m3 (x 1000)
  double at = 0;                          // 1/degC, shown as is
  double fk = 0, ft = 0, ff = 0, fv = 0;  // t/m2, shown kp/cm2 (x 0.1)

  TMaterial() = default;
  // The name is cut to 25 characters.
  TMaterial(std::string_view nombre, int32_t tipo = 0, double E = 0, double G = 0, double Poisson = 0,
            double Pe = 0, double at = 0, double fk = 0, double ft = 0, double ff = 0, double fv = 0);

  void SetNombre(std::string_view name);
  std::string_view NombreText() const;
};

inline constexpr size_t kMaterialImageSize = 102;
inline constexpr int kMaterialTypeCount = 9;

// The default material of a new series, "A42" steel.
TMaterial DefaultMaterial();

// The 102-byte little-endian image.
void EncodeMaterial(const TMaterial& m, unsigned char* image);
// A name without NUL in its 26 bytes keeps its first 25.
TMaterial DecodeMaterial(const unsigned char* image);

// The name of a material type (string 15100 + code, Windows-1252); empty for
// a code outside 0..8.
std::string MaterialTypeName(int32_t tipo);

// Shown value = stored value x factor.
inline constexpr double kShowStress = 0.1;   // t/m2 -> kp/cm2
inline constexpr double kShowWeight = 1000;  // t/m3 -> kp/m3

// Bit-for-bit equality of every field (name up to its NUL).
bool SameMaterial(const TMaterial& x, const TMaterial& y);

}  // namespace zq
