// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "design/classification.h"
#include "design/plates.h"
#include "model/section_properties.h"

// Effective widths of class 4 plates to EN 1993-1-5 4.4 and the effective
// area and section modulus that follow from them.
namespace zq::design {

// EN 1993-1-5 4.4(2): the reduction factor rho of an internal part and of an
// outstand for the plate slenderness lambdaP and stress ratio psi.
double RhoInternal(double lambdaP, double psi);
double RhoOutstand(double lambdaP);
// lambdaP = (c/t) / (28.4 epsilon sqrt(k-sigma)).
double PlateSlenderness(double ratio, double epsilon, double ksigma);

// Aeff under uniform compression: every class 4 plate of the compression
// classification reduced by its rho (k-sigma 4 or 0.43). Also writes each
// row's rho. Nothing when the section type has no effective section here.
std::optional<double> EffectiveArea(int tipo, const SectionProperties& props, const PlateSet& set,
                                    Classification& compression, double epsilon);

// Weff,y,min under bending about y: for each sense of the moment, the class 4
// compression flange first, then the class 4 web with the stress ratio of
// the section with that effective flange (EN 1993-1-5 4.4(3)); the smaller
// of Ieff over the distance to the farther fibre.
std::optional<double> EffectiveModulusY(int tipo, const SectionProperties& props, const PlateSet& set,
                                        Classification& bendingY, double epsilon);

// The types whose effective section is computed: I, U, box and T.
bool HasEffectiveSection(int tipo);

}  // namespace zq::design
