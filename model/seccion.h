// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One structural cross-section: series and section names, shape type, the
// eight dimensions a..h, the ten section terms and the centroid. Lengths are
// stored in metres and forces in tonnes-force.
//
// In memory the record is naturally aligned; its 206-byte file image is
// produced and read field by field by EncodeSeccion/DecodeSeccion.
namespace zq {

struct TSeccion {
  char Serie[21] = {};   // Windows-1252, NUL-terminated, at most 20 used
  char Nombre[21] = {};  // Windows-1252, NUL-terminated, at most 20 used
  int32_t Tipo = 0;
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  double A = 0, Avy = 0, Avz = 0;
  double It = 0, Iy = 0, Iz = 0;
  double Wt = 0, Wy = 0, Wz = 0;
  double p = 0;
  double yG = 0, zG = 0;

  TSeccion() = default;
  // Names are cut to 20 characters; the centroid starts at (0, 0).
  TSeccion(std::string_view serie, std::string_view nombre = {}, int32_t tipo = 0, double a = 0, double b = 0,
           double c = 0, double d = 0, double e = 0, double f = 0, double g = 0, double h = 0, double A = 0,
           double Avy = 0, double Avz = 0, double It = 0, double Iy = 0, double Iz = 0, double Wt = 0,
           double Wy = 0, double Wz = 0, double p = 0);

  void SetSerie(std::string_view name);
  void SetNombre(std::string_view name);
  std::string_view SerieText() const;
  std::string_view NombreText() const;

  // Type, dimensions, terms A..Wz and p compared with ==: names and centroid
  // do not count, -0 equals 0 and NaN equals nothing.
  friend bool operator==(const TSeccion& x, const TSeccion& y);
};

inline constexpr size_t kSeccionImageSize = 206;
inline constexpr int kShapeTypeCount = 14;

// The 206-byte little-endian image: names, type, the twenty doubles.
void EncodeSeccion(const TSeccion& s, unsigned char* image);
// Reads an image; a name without NUL in its field keeps its first 20 bytes.
TSeccion DecodeSeccion(const unsigned char* image);

// Shape type codes; model/shape_types.h has what the program knows of each.
enum ShapeTypeCode : int32_t {
  kGenerica = 0,
  kRectangular = 1,
  kSeccionT = 2,
  kSeccionL = 3,
  kCajon = 4,
  kSeccionI = 5,
  kCircular = 6,
  kTubular = 7,
  kSeccionU = 8,
  kEliptica = 9,
  kElipticaHueca = 10,
  kDobleUTipoI = 11,
  kDobleUTipoII = 12,
  kDobleL = 13
};

// The name of a shape type (string 15000 + code, Windows-1252); empty for a
// code outside 0..13.
std::string ShapeTypeName(int32_t tipo);
// How many dimensions (a, b, ...) a type uses; 8 for Generica and unknown codes.
int UsedDimensions(int32_t tipo);

// Name order: -1, 0 or +1 by the locale's collation of Nombre alone.
int CompareByName(const TSeccion& x, const TSeccion& y);

// Unit factors: shown value = stored value / factor.
inline constexpr double kFactorLength = 0.01;         // m -> cm
inline constexpr double kFactorArea = 0.0001;         // m2 -> cm2
inline constexpr double kFactorInertia = 0.00000001;  // m4 -> cm4
inline constexpr double kFactorModulus = 0.000001;    // m3 -> cm3
inline constexpr double kFactorWeight = 0.001;        // t/m -> kp/m

// Checks the shape and writes its centroid (yG, zG), or leaves it as it was.
void CalcularCentro(TSeccion& s);
// Computes and stores the ten terms from the dimensions, with the specific
// weight pe (t/m3) of the material.
void CalcularTerminos(TSeccion& s, double pe);

// The shape conditions a section's dimensions must meet for its type to have
// terms; the first one a section fails.
enum class CondicionForma {
  kCumple,             // none fails (also: Genérica, whose terms are typed)
  kAPositiva,          // a > 0
  kBPositiva,          // b > 0
  kCPositiva,          // c > 0
  kDPositiva,          // d > 0
  kENoNegativa,        // e >= 0: the gap of a double shape
  kDosDNoMayorQueA,    // 2 d <= a: the side walls of a box fit its width
  kDosCNoMayorQueB,    // 2 c <= b: the top and bottom walls fit its height
  kDosBMenorQueA,      // 2 b < a: a tube's wall leaves a hole
  kBMayorQueC,         // b > c: a T or an L has a web or leg
  kBMayorQueDosC,      // b > 2 c: an I or a channel has a web; a hollow ellipse a hole
  kAMayorQueDosC,      // a > 2 c: a hollow ellipse has a hole across
  kTerminosNoFinitos,  // the formulas give no finite number (overflow)
  kTipoDesconocido,    // a type code outside 0..13
  kDNoMayorQueA,       // d <= a: the web or leg fits the flange (for drawing only)
  kRadioNoNegativo,    // every radius a number >= 0
  kRadioCabe,          // a fillet fits between the plates, a corner within the walls
  kEsquinaInterior,    // the inner corner of a box stays inside the outer one
  kPendienteAla,       // a flange slope from 0 to 25 % that leaves the tip a thickness
};
// Why CalcularTerminos(s, pe) gives a section zero terms: the condition it
// fails, or kCumple when its terms are computed (or typed, or, for a type
// code outside 0..13, kept). Changes nothing.
CondicionForma CondicionDeTerminos(const TSeccion& s, double pe);
// The string id of the text that states a failed condition; 0 for kCumple,
// kTipoDesconocido and kDNoMayorQueA.
int CondicionFormaStringId(CondicionForma c);

}  // namespace zq
