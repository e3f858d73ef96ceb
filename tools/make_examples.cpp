// Builds the example series shipped with Zenquil from a catalogue of
// European rolled profiles (CSV): one native series file per family, each
// section computed as the section page computes it (centroid, then terms with
// the specific weight of the default material) and stored unrounded.
//
// Usage: zenquil-make-examples profiles.csv OUTDIR
#include <clocale>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "files/series_files.h"
#include "model/series_document.h"
#include "tools/catalogue_row.h"

namespace {

using zq::TSeccion;

// The shape type of each family made into an example series.
const std::map<std::string, int32_t> kFamilies = {
    {"IPE", zq::kSeccionI}, {"HEA", zq::kSeccionI}, {"HEB", zq::kSeccionI},
    {"UPN", zq::kSeccionU}, {"L", zq::kSeccionL},   {"CHS", zq::kTubular}};

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc != 3) {
    std::fprintf(stderr, "usage: zenquil-make-examples profiles.csv OUTDIR\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::map<std::string, zq::SeriesDocument> series;
  std::vector<std::string> order;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    const auto cells = zq::tools::SplitCsvLine(line);
    if (cells.size() < 6) continue;
    const auto family = kFamilies.find(cells[0]);
    if (family == kFamilies.end()) continue;
    TSeccion s = zq::tools::CatalogueSection(cells, family->second);
    auto [it, added] = series.try_emplace(cells[0]);
    zq::SeriesDocument& doc = it->second;
    if (added) {
      order.push_back(cells[0]);
      doc.Serie.Tipo = family->second;
    }
    zq::CalcularCentro(s);
    zq::CalcularTerminos(s, doc.Serie.Material.Pe);
    doc.Serie.Secciones.Append(s);
  }
  int status = 0;
  for (const auto& name : order) {
    zq::SeriesDocument& doc = series[name];
    const std::string file = std::string(argv[2]) + "/" + name + ".zql";
    doc.SetFileName(file);
    doc.Serie.EstamparSerie(doc.SeriesName());
    doc.Serie.Seleccion = 0;
    if (zq::SaveSeries(doc) != zq::WriteOutcome::kOk) status = 1;
  }
  return status;
}
