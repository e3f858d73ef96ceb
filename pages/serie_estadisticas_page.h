// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

#include "gui/property_sheet.h"

// The "Estadísticas" page of the series properties sheet: the number of
// sections of the series.
namespace zq {

class SeriesStatisticsPage : public PropertyPage {
  Q_OBJECT
 public:
  explicit SeriesStatisticsPage(size_t sectionCount, QWidget* parent = nullptr);

 protected:
  void SetupWindow() override;

 private:
  size_t sectionCount_;
};

}  // namespace zq
