// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the example series shipped with Zenquil from the profile catalogue
// (CSV): one native series file per family, each section made and computed
// as the catalogue makes it for the section page (centroid, then terms with
// the specific weight of the default material) and stored unrounded. A
// section is named by its size ("100"): the list shows the series name (the
// file's, "IPE") before it, and reads "IPE 100".
//
// Usage: zenquil-make-examples profiles.csv OUTDIR
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "files/profile_catalogue_file.h"
#include "files/series_files.h"
#include "model/profile_catalogue.h"
#include "model/series_document.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc != 3) {
    std::fprintf(stderr, "usage: zenquil-make-examples profiles.csv OUTDIR\n");
    return 2;
  }
  std::vector<zq::CatalogueProfile> profiles;
  zq::FileReport report;
  const bool read = zq::ReadProfileCatalogue(argv[1], profiles, report);
  zq::PresentFileReport(report);
  if (!read) return 1;
  // One series per family, in the order the catalogue lists them.
  std::map<std::string, zq::SeriesDocument> series;
  std::vector<std::string> order;
  for (const zq::CatalogueProfile& p : profiles) {
    const auto tipo = zq::FamilyShapeType(p.Family);
    if (!tipo) continue;
    auto [it, added] = series.try_emplace(p.Family);
    zq::SeriesDocument& doc = it->second;
    if (added) {
      order.push_back(p.Family);
      doc.Serie.Tipo = *tipo;
    }
    zq::TSeccion s = *zq::ComputedSeccionOfProfile(p, doc.Serie.Material.Pe);
    s.SetNombre(zq::SectionNameInSeries(p, p.Family));
    doc.Serie.Secciones.Append(s);
  }
  int status = 0;
  for (const auto& name : order) {
    zq::SeriesDocument& doc = series[name];
    const std::string file = std::string(argv[2]) + "/" + name + ".zql";
    doc.SetFileName(file);
    doc.Serie.StampSeriesName(doc.SeriesName());
    doc.Serie.Seleccion = 0;
    if (zq::SaveSeries(doc) != zq::WriteOutcome::kOk) status = 1;
  }
  return status;
}
