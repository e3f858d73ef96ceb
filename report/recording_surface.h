// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "report/report_surface.h"

// The report as lists of text and shape primitives, one list each per page.
namespace zq {

// One piece of text drawn on a page.
struct TextPrimitive {
  int X = 0, Y = 0;  // logical units, top-left corner
  ReportFont Font;
  std::string Text;  // Windows-1252

  friend bool operator==(const TextPrimitive&, const TextPrimitive&) = default;
};

struct ReportPage {
  int Number = 0;  // page number as printed
  std::vector<TextPrimitive> Texts;
  std::vector<ReportShape> Shapes;
};

// A surface that records what is drawn instead of drawing it, with fixed
// metrics for every font (the report font is fixed-pitch, bold included).
class RecordingSurface : public ReportSurface {
 public:
  explicit RecordingSurface(FontMetrics metrics = kReportFontMetrics) : metrics_(metrics) {}

  // Starts a new page; text drawn before the first call opens page 0.
  void StartPage(int number);

  FontMetrics Metrics(const ReportFont&) override { return metrics_; }
  void DrawText(int x, int y, const ReportFont& font, std::string_view text) override;
  void DrawShape(const ReportShape& shape) override;

  const std::vector<ReportPage>& Pages() const { return pages_; }
  std::vector<ReportPage> TakePages() { return std::move(pages_); }

 private:
  FontMetrics metrics_;
  std::vector<ReportPage> pages_;
};

}  // namespace zq
