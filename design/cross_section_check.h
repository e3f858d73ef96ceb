// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>

#include "design/classification.h"
#include "design/steel_grade.h"
#include "model/material.h"
#include "model/seccion.h"
#include "model/section_properties.h"

// The cross-section check of EN 1993-1-1: classification (5.5, Table 5.2)
// and the resistances of 6.2.3 to 6.2.6, with class 4 effective properties
// to EN 1993-1-5 4.4. Results in the stored units: forces in t, moments in
// t*m, areas in m2, moduli in m3.
namespace zq::design {

enum class DesignCode { kEurocode = 0, kCteDbSeA = 1 };

struct CheckOptions {
  double gammaM0 = 1.00;  // EN 1993-1-1 6.1(1), recommended value
  double eta = 1.2;       // EN 1993-1-5 5.1(2), steels up to S460
  DesignCode norma = DesignCode::kEurocode;
};

// The partial factor in use: the option's, or 1.05 of CTE DB SE-A 2.3.3.
double GammaM0(const CheckOptions& options);

struct CheckResult {
  // Absent when no figure can be given (see reasonId).
  std::optional<double> fy;  // N/mm2
  double fyStored = 0;       // t/m2
  double epsilon = 0;
  double gammaM0 = 1, eta = 1.2;
  YieldStrength strength;
  int reasonId = 0;  // why nothing is computed (no fy, no shape)

  std::array<Classification, kActionCount> clase{};

  // 6.2.4: Npl,Rd for classes 1 to 3, Nc,Rd = Aeff fy / gammaM0 for class 4.
  std::optional<double> N_Rd;
  bool nIsClass4 = false;
  std::optional<double> Aeff;
  // 6.2.5: Mc,Rd with Wpl (classes 1, 2), Wel,min (3) or Weff,min (4).
  std::optional<double> Mc_Rd_y, Mc_Rd_z;
  std::optional<double> Weff_y;
  // Class 4 where the effective section is not computed.
  bool class4NotComputed[kActionCount] = {false, false, false};
  // 6.2.6: shear areas and plastic shear resistances.
  std::optional<double> Av_z, Av_y;
  std::optional<double> Vpl_Rd_z, Vpl_Rd_y;
  // 6.2.6(6): hw/tw > 72 epsilon / eta, shear buckling to EN 1993-1-5 5.
  bool abolladuraCortante = false;
  std::optional<double> hw_tw;  // of the web, where the section has one
  double hw_tw_limit = 0;
};

// The check of a section with its properties (ComputeSectionProperties) and
// material. Never throws; what cannot be computed is left absent.
CheckResult CheckCrossSection(const TSeccion& s, const SectionProperties& props, const TMaterial& m,
                              const CheckOptions& options = {});
// The same, computing the properties; absent results when the section has
// none (Genérica, dimensions that fail the type's conditions).
CheckResult CheckCrossSection(const TSeccion& s, const TMaterial& m, const CheckOptions& options = {});

// SI helpers: t -> kN, t*m -> kN*m.
inline double ToKn(double t) { return t * kKnPerT; }
inline double ToKnm(double tm) { return tm * kKnPerT; }

// String ids of texts the check states.
inline constexpr int kCaptionComprobacion = 15450;
inline constexpr int kActionNameIds[kActionCount] = {15451, 15452, 15453};
inline constexpr int kClass4NotComputedId = 15467;

}  // namespace zq::design
