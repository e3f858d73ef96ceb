// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_text.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/cp1252.h"

namespace zq {

std::string ReportText(const ReportLayout& layout) {
  const ReportFrame& f = layout.Frame;
  std::string out;
  bool first = true;
  for (const ReportPage& page : layout.Pages) {
    if (!first) out += '\f';
    first = false;
    std::map<int, std::string> lines;  // line number -> Windows-1252 text
    for (const TextPrimitive& t : page.Texts) {
      const int line = f.LineHeight > 0 ? std::max(0, (t.Y - f.Top) / f.LineHeight) : 0;
      // Positions were cut to whole units: the nearest column is the one meant.
      const long nearest = f.CharWidth > 0 ? std::lround((t.X - f.Left) / f.CharWidth) : 0;
      const int column = static_cast<int>(std::clamp(nearest, 0L, 100000L));
      std::string& text = lines[line];
      const size_t end = static_cast<size_t>(column) + t.Text.size();
      if (text.size() < end) text.resize(end, ' ');
      std::copy(t.Text.begin(), t.Text.end(), text.begin() + column);
    }
    const int last = lines.empty() ? -1 : lines.rbegin()->first;
    for (int k = 0; k <= last; ++k) {
      auto it = lines.find(k);
      if (it != lines.end()) out += Cp1252ToUtf8(it->second);
      out += '\n';
    }
  }
  return out;
}

}  // namespace zq
