// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "model/serie.h"
#include "report/report_printout.h"

// Series and jobs the report tests lay out.
namespace zq::test {

// n sections named "S1".."Sn" of series "Vigas", with terms that tell them
// apart: A = i cm2, Iy = 10 i cm4 and so on.
inline TSerie NumberedSeries(int n) {
  TSerie serie;
  for (int i = 1; i <= n; ++i) {
    TSeccion s("Vigas", "S" + std::to_string(i), kSeccionI);
    s.A = i * 0.0001;
    s.Avy = i * 0.00005;
    s.Avz = i * 0.00002;
    s.It = i * 0.00000001;
    s.Iy = 10 * i * 0.00000001;
    s.Iz = 5 * i * 0.00000001;
    s.Wt = i * 0.000001;
    s.Wy = 2 * i * 0.000001;
    s.Wz = 3 * i * 0.000001;
    s.p = i * 0.001;
    serie.Secciones.Append(s);
  }
  return serie;
}

// The job the Print command starts for sections first..last (from 0).
inline ReportJob JobFor(int first, int last, int32_t kind = kReportSecciones) {
  ReportJob job;
  job.ReportKind = kind;
  job.RangeFirst = first;
  job.RangeLast = last;
  job.ReportCursor = first;
  return job;
}

inline ReportDate FixedDate() { return {5, 3, 2024}; }

}  // namespace zq::test
