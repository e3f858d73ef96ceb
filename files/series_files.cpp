// Placeholder until the file formats land: every operation reports that the
// file cannot be opened.
#include "files/series_files.h"

#include "platform/messages.h"

namespace zq {

bool ReadSeriesFile(SeriesDocument&, const std::string& fileName) {
  MessageById(11030, fileName);
  return false;
}

bool ImportSeriesFile(SeriesDocument&, const std::string& fileName) {
  MessageById(11030, fileName);
  return false;
}

bool WriteSeriesFile(SeriesDocument&, const std::string& fileName) {
  MessageById(11031, fileName);
  return false;
}

}  // namespace zq
