#include "cli/document_io.h"

#include "files/series_files.h"

namespace zq::cli {

bool OpenDocument(SeriesDocument& doc, const std::string& fileName) {
  doc.SetFileName(fileName);
  if (!ReadSeriesFile(doc, fileName)) return false;
  doc.Serie.EstamparSerie(doc.SeriesName());
  return true;
}

bool SaveDocumentAs(SeriesDocument& doc, const std::string& fileName) {
  doc.SetFileName(fileName);
  doc.Serie.EstamparSerie(doc.SeriesName());
  return WriteSeriesFile(doc, fileName);
}

}  // namespace zq::cli
