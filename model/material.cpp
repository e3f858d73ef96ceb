// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/material.h"

#include <bit>
#include <cstring>

#include "resources/string_table.h"

namespace zq {
namespace {

constexpr double TMaterial::*kConstants[9] = {&TMaterial::E,  &TMaterial::G,  &TMaterial::Poisson,
                                              &TMaterial::Pe, &TMaterial::at, &TMaterial::fk,
                                              &TMaterial::ft, &TMaterial::ff, &TMaterial::fv};

}  // namespace

TMaterial::TMaterial(std::string_view nombre, int32_t tipo, double E_, double G_, double Poisson_, double Pe_,
                     double at_, double fk_, double ft_, double ff_, double fv_)
    : Tipo(tipo), E(E_), G(G_), Poisson(Poisson_), Pe(Pe_), at(at_), fk(fk_), ft(ft_), ff(ff_), fv(fv_) {
  SetNombre(nombre);
}

void TMaterial::SetNombre(std::string_view name) {
  std::memset(Nombre, 0, sizeof Nombre);
  std::memcpy(Nombre, name.data(), name.size() < 25 ? name.size() : 25);
}

std::string_view TMaterial::NombreText() const { return std::string_view(Nombre, strnlen(Nombre, 25)); }

TMaterial DefaultMaterial() {
  return TMaterial("A42", 1, 21000000.0, 8076920.0, 0.3, 7.85, 0.000012, 26000.0, 42000.0, 0.0, 0.0);
}

void EncodeMaterial(const TMaterial& m, unsigned char* image) {
  std::memcpy(image, m.Nombre, 26);
  const auto tipo = static_cast<uint32_t>(m.Tipo);
  for (int i = 0; i < 4; ++i) image[26 + i] = static_cast<unsigned char>(tipo >> (8 * i));
  for (int k = 0; k < 9; ++k) {
    const auto bits = std::bit_cast<uint64_t>(m.*kConstants[k]);
    for (int i = 0; i < 8; ++i) image[30 + 8 * k + i] = static_cast<unsigned char>(bits >> (8 * i));
  }
}

TMaterial DecodeMaterial(const unsigned char* image) {
  TMaterial m;
  std::memcpy(m.Nombre, image, 26);
  m.Nombre[25] = '\0';
  uint32_t tipo = 0;
  for (int i = 0; i < 4; ++i) tipo |= static_cast<uint32_t>(image[26 + i]) << (8 * i);
  m.Tipo = static_cast<int32_t>(tipo);
  for (int k = 0; k < 9; ++k) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(image[30 + 8 * k + i]) << (8 * i);
    m.*kConstants[k] = std::bit_cast<double>(bits);
  }
  return m;
}

std::string MaterialTypeName(int32_t tipo) {
  if (tipo < 0 || tipo >= kMaterialTypeCount) return {};
  return StringById(15100 + tipo);
}

bool SameMaterial(const TMaterial& x, const TMaterial& y) {
  if (x.NombreText() != y.NombreText() || x.Tipo != y.Tipo) return false;
  for (auto field : kConstants)
    if (std::bit_cast<uint64_t>(x.*field) != std::bit_cast<uint64_t>(y.*field)) return false;
  return true;
}

}  // namespace zq
