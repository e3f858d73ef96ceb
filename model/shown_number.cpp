// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shown_number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zq {
namespace {

bool SameBits(double x, double y) { return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y); }

size_t TextLength(double value) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return static_cast<size_t>(r.ptr - buffer);
}

// How far around the product the search goes, in steps of one double.
constexpr int kSearchSteps = 8;
// A text this short is taken at once: nothing nearby can be shorter by much.
constexpr size_t kShortEnough = 8;

}  // namespace

double ShownForReadBack(double stored, double shownPerStored, double storedPerShown) {
  const double product = stored * shownPerStored;
  if (!std::isfinite(product) || !std::isfinite(stored)) return product;
  double best = product;
  size_t bestLength = std::numeric_limits<size_t>::max();
  if (SameBits(product * storedPerShown, stored)) {
    bestLength = TextLength(product);
    if (bestLength <= kShortEnough) return product;
  }
  double below = product, above = product;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (int step = 1; step <= kSearchSteps; ++step) {
    below = std::nextafter(below, -kInf);
    above = std::nextafter(above, kInf);
    for (double candidate : {below, above}) {
      if (!std::isfinite(candidate) || !SameBits(candidate * storedPerShown, stored)) continue;
      const size_t length = TextLength(candidate);
      if (length < bestLength) {
        best = candidate;
        bestLength = length;
      }
    }
  }
  return best;
}

std::string ShortestText(double value) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

}  // namespace zq
