// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/program_catalogue.h"

#include <optional>

#include "files/profile_catalogue_file.h"
#include "gui/app_state.h"

namespace zq {
namespace {

std::optional<std::vector<CatalogueProfile>>& Cached() {
  static std::optional<std::vector<CatalogueProfile>> cached;
  return cached;
}

}  // namespace

const std::vector<CatalogueProfile>& ProgramCatalogue() {
  auto& cached = Cached();
  if (!cached) {
    std::vector<CatalogueProfile> profiles;
    // A catalogue that cannot be read stays empty for the run: its message
    // is shown once, not at every use.
    FileReport report;
    if (!ReadProfileCatalogue(ProfileCatalogueFileName(SharedAppData().settings.ProgramDir), profiles,
                              report))
      profiles.clear();
    PresentFileReport(report);
    cached = std::move(profiles);
  }
  return *cached;
}

void ForgetProgramCatalogue() { Cached().reset(); }

}  // namespace zq
