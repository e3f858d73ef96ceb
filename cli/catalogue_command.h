// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "cli/command.h"
#include "model/profile_catalogue.h"

namespace zq::cli {

extern const CliCommand kCatalogueCommand;  // catalogue [FAMILY] [--search TEXT] [--json]

// The program's catalogue: ProgramDir (from the settings file, else the
// default) + "profiles.csv". False when it could not be read (the message has
// been shown).
bool ReadProgramCatalogue(std::vector<CatalogueProfile>& profiles);

}  // namespace zq::cli
