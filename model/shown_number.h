// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Numbers written for other programs (the CSV file, the copied table): in
// shown units, as short as they can be, and chosen so that reading the text
// back and converting it to stored units gives the stored value again.
namespace zq {

// The value in shown units whose conversion back (shown x storedPerShown)
// gives stored bit for bit, the one with the shortest text among those a
// few steps around stored x shownPerStored; that product itself where no
// value gives stored back (a product is not always invertible) or where the
// values are not finite. A value typed as 7 cm and stored as 7 x 0.01 comes
// out as 7, never as 7.000000000000001.
double ShownForReadBack(double stored, double shownPerStored, double storedPerShown);

// The shortest text that reads back to value (std::to_chars), "." as the
// decimal point; "nan", "-nan", "inf", "-inf" for values that are not finite.
std::string ShortestText(double value);

}  // namespace zq
