// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/steel_grade.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/string_ids.h"

namespace zq::design {
namespace {

// EN 1993-1-1 Table 3.1, EN 10025-2 (and EN 10210-1 for the H grades): fy
// for t <= 40 mm and for 40 < t <= 80 mm. S460 is not an EN 10025-2 grade;
// EN 10025-3 and -4 give 460 and 430 as the same table lists them.
struct GradeRow {
  int fy40, fy80;
};
constexpr GradeRow kGrades[] = {{235, 215}, {275, 255}, {355, 335}, {460, 430}};

constexpr double kMm = 0.001;

}  // namespace

int GradeOf(const TMaterial& m) {
  // "S", three digits, then anything but a digit; spaces do not count.
  char name[8];
  int n = 0;
  for (char ch : m.NombreText()) {
    if (ch == ' ') continue;
    // ASCII only: the name is a grade or not one, whatever the locale.
    name[n++] = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    if (n == 5) break;
  }
  if (n < 4 || name[0] != 'S') return 0;
  if (n == 5 && std::isdigit(static_cast<unsigned char>(name[4]))) return 0;
  for (int i = 1; i < 4; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  const int digits = (name[1] - '0') * 100 + (name[2] - '0') * 10 + (name[3] - '0');
  for (const GradeRow& g : kGrades)
    if (digits == g.fy40) return g.fy40;
  return 0;
}

double ThickestPart(const TSeccion& s) {
  switch (s.Tipo) {
    case kRectangular:
    case kEliptica:
      return std::min(s.a, s.b);
    case kCircular:
      return s.a;
    case kTubular:
      return s.b;
    case kElipticaHueca:
      return s.c;
    case kSeccionT:
    case kSeccionL:
    case kCajon:
    case kSeccionI:
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL:
      return std::max(s.c, s.d);
    default:
      return 0;
  }
}

YieldStrength YieldStrengthFor(const TSeccion& s, const TMaterial& m) {
  YieldStrength y;
  y.tmax = ThickestPart(s);
  const double fk = m.fk * kNmm2PerTm2;
  if (!(fk > 0) || !std::isfinite(fk)) {
    y.reasonId = Number(StringId::kNoStrengthFk);
    return y;
  }
  // The name is read only where Table 3.1 could reduce fy.
  const int grade = y.tmax <= 40 * kMm ? 0 : GradeOf(m);
  if (grade == 0) {
    y.fy = fk;
    return y;
  }
  if (y.tmax > 80 * kMm) {
    // Table 3.1 stops at 80 mm; the product standard's lower values apply.
    y.reasonId = Number(StringId::kThicknessOver80);
    return y;
  }
  for (const GradeRow& g : kGrades)
    if (g.fy40 == grade) y.fy = std::min(fk, static_cast<double>(g.fy80));
  y.reduced = true;
  return y;
}

}  // namespace zq::design
