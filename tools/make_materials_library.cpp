// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the materials library shipped with Zenquil: common structural
// steels, concretes, timber and aluminium, in the library layout the
// material page reads ("Morvex" signature, version, count, 102-byte records).
//
// Usage: zenquil-make-materials OUT.mvx
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/material.h"
#include "platform/safe_write.h"

namespace {

using zq::TMaterial;

// Values of the codes in MPa and kg/m3; stored units are t/m2 and t/m3
// (a mass of 1 kg weighs 1 kp). data/materiales/README.md names the source
// of every value.
constexpr double kMPaToTonnesPerM2 = 1e6 / 9.80665 / 1000.0;

struct Entry {
  const char* name;
  int tipo;
  double E_MPa;
  double G_MPa;  // the code's own shear modulus; 0: E / (2 (1 + poisson))
  double poisson, density_kg_m3, at;
  double fk, ft, ff, fv;  // MPa
};

// fk: characteristic strength (yield, or 0.2 % proof strength, for metals;
// compression for concrete and timber); ft: tensile (ultimate for metals,
// mean for concrete); ff: bending; fv: shear.
const Entry kEntries[] = {
    // EN 1993-1-1, 3.2.6 and Table 3.1 (t <= 40 mm); fv = fy / sqrt(3).
    {"S235", 1, 210000.0, 0, 0.3, 7850, 1.2e-5, 235, 360, 235, 135.7},
    {"S275", 1, 210000.0, 0, 0.3, 7850, 1.2e-5, 275, 430, 275, 158.8},
    {"S355", 1, 210000.0, 0, 0.3, 7850, 1.2e-5, 355, 510, 355, 205.0},
    {"S460", 1, 210000.0, 0, 0.3, 7850, 1.2e-5, 460, 540, 460, 265.6},
    // EHE-08, 39.1 and 39.6: fct,m = 0.30 fck^(2/3), Ecm = 8500 (fck + 8)^(1/3).
    {"HA-25", 2, 27264.0, 0, 0.2, 2500, 1.0e-5, 25, 2.56, 0, 0},
    {"HA-30", 2, 28577.0, 0, 0.2, 2500, 1.0e-5, 30, 2.90, 0, 0},
    {"HA-35", 2, 29779.0, 0, 0.2, 2500, 1.0e-5, 35, 3.21, 0, 0},
    {"HA-40", 2, 30891.0, 0, 0.2, 2500, 1.0e-5, 40, 3.51, 0, 0},
    // EN 338:2016 Table 1 (mean density); EN 14080:2013 (GL24h).
    {"C24", 6, 11000.0, 690.0, 0.3, 420, 5.0e-6, 21, 14.5, 24, 4.0},
    {"C30", 6, 12000.0, 750.0, 0.3, 460, 5.0e-6, 24, 19, 30, 4.0},
    {"GL24h", 6, 11500.0, 650.0, 0.3, 420, 5.0e-6, 24, 19.2, 24, 3.5},
    // EN 1999-1-1, 3.2.5 and Table 3.2b (extrusions); fv = fo / sqrt(3).
    {"Aluminio 6061-T6", 7, 70000.0, 27000.0, 0.3, 2700, 2.3e-5, 240, 260, 240, 138.6},
    {"Aluminio 6082-T6", 7, 70000.0, 27000.0, 0.3, 2700, 2.3e-5, 260, 310, 260, 150.1},
};

TMaterial Make(const Entry& e) {
  const double E = e.E_MPa * kMPaToTonnesPerM2;
  // Without a value of its own, G follows E and Poisson the way the material
  // page derives it.
  const double G = e.G_MPa > 0 ? e.G_MPa * kMPaToTonnesPerM2 : E / ((1 + e.poisson) * 2);
  return TMaterial(e.name, e.tipo, E, G, e.poisson, e.density_kg_m3 / 1000.0, e.at, e.fk * kMPaToTonnesPerM2,
                   e.ft * kMPaToTonnesPerM2, e.ff * kMPaToTonnesPerM2, e.fv * kMPaToTonnesPerM2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zenquil-make-materials OUT.mvx\n");
    return 2;
  }
  std::string bytes(
      "Morvex\0"
      "2.10\0",
      12);
  // The classic Spanish steels first: A42 exactly as a new series holds it.
  std::vector<TMaterial> materials = {
      zq::DefaultMaterial(),
      TMaterial("A52", 1, 21000000.0, 8076920.0, 0.3, 7.85, 0.000012, 36000.0, 52000.0, 0, 0)};
  for (const auto& e : kEntries) materials.push_back(Make(e));
  const auto n = static_cast<uint32_t>(materials.size());
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(n >> (8 * i));
  for (const auto& m : materials) {
    unsigned char image[zq::kMaterialImageSize];
    zq::EncodeMaterial(m, image);
    bytes.append(reinterpret_cast<const char*>(image), sizeof image);
  }
  if (!zq::WriteFileSafely(argv[1], bytes)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
