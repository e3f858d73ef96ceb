// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/recording_surface.h"

namespace zq {

ReportFont ReportNormalFont() { return {"Courier New", 12, 400}; }
ReportFont ReportBoldFont() { return {"Courier New", 12, 700}; }

void RecordingSurface::StartPage(int number) { pages_.push_back({number, {}, {}}); }

void RecordingSurface::DrawText(int x, int y, const ReportFont& font, std::string_view text) {
  if (pages_.empty()) StartPage(0);
  pages_.back().Texts.push_back({x, y, font, std::string(text)});
}

void RecordingSurface::DrawShape(const ReportShape& shape) {
  if (pages_.empty()) StartPage(0);
  pages_.back().Shapes.push_back(shape);
}

}  // namespace zq
