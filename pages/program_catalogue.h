// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <vector>

#include "model/profile_catalogue.h"
#include "model/unit_system.h"

// The profile catalogue of the program's data directory (ProgramDir +
// "profiles.csv"), read once per run, the first time it is needed.
namespace zq {

// The catalogue; empty when it could not be read (the reader has said why,
// once).
const std::vector<CatalogueProfile>& ProgramCatalogue();

// Forgets what was read, so the next call reads the file again (tests).
void ForgetProgramCatalogue();

// How the pages reach the catalogue: called only when a page needs it, so
// that a missing file is reported when the catalogue is used, not before.
using CatalogueSource = std::function<const std::vector<CatalogueProfile>&()>;

}  // namespace zq
