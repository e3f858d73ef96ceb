// SPDX-License-Identifier: GPL-3.0-or-later
// The profile catalogue reader: a refused file leaves the list as it was;
// every row kept has a name a section holds and, for a known family, makes
// a section.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/profile_catalogue_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<zq::CatalogueProfile> profiles(1);
  profiles[0].Name = "kept";
  std::vector<size_t> skipped;
  if (!zq::ParseProfileCatalogue(bytes, profiles, skipped)) {
    if (profiles.size() != 1 || profiles[0].Name != "kept") std::abort();
    return 0;
  }
  for (const zq::CatalogueProfile& p : profiles) {
    if (p.Name.empty() || p.Name.size() > 20) std::abort();
    if (zq::FamilyShapeType(p.Family) && !zq::SeccionOfProfile(p)) std::abort();
    if (zq::FamilyShapeType(p.Family)) (void)zq::ComputedSeccionOfProfile(p, 7.85);
    (void)zq::NameMatchesSearch(p.Name, "hea 2");
  }
  return 0;
}
