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
#include <sstream>
#include <string>
#include <vector>

#include "files/series_files.h"
#include "model/series_document.h"
#include "platform/c_numbers.h"

namespace {

using zq::TSeccion;

std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// Shape type and the dimensions a..d from a catalogue row (millimetres).
struct Mapping {
  int32_t tipo;
  bool tube;
};

const std::map<std::string, Mapping> kFamilies = {
    {"IPE", {zq::kSeccionI, false}}, {"HEA", {zq::kSeccionI, false}},
    {"HEB", {zq::kSeccionI, false}}, {"UPN", {zq::kSeccionU, false}},
    {"L", {zq::kSeccionL, false}},   {"CHS", {zq::kTubular, true}}};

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
  const double mm = 0.001;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto cells = SplitCsv(line);
    if (cells.size() < 6) continue;
    const auto family = kFamilies.find(cells[0]);
    if (family == kFamilies.end()) continue;
    auto number = [&](size_t i) { return zq::ParseNumber(cells[i]).value_or(0.0) * mm; };
    const double h = number(2), b = number(3), tw = number(4), tf = number(5);
    TSeccion s("", cells[1], family->second.tipo);
    if (family->second.tube) {
      s.a = h;
      s.b = tw;
    } else {
      s.a = b;
      s.b = h;
      s.c = tf;
      s.d = tw;
    }
    auto [it, added] = series.try_emplace(cells[0]);
    zq::SeriesDocument& doc = it->second;
    if (added) {
      order.push_back(cells[0]);
      doc.Serie.Tipo = family->second.tipo;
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
