// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/serie_estadisticas_page.h"

#include <QLabel>

#include "pages/templates.h"

namespace zq {

SeriesStatisticsPage::SeriesStatisticsPage(size_t sectionCount, QWidget* parent)
    : PropertyPage(SerieEstadisticasTemplate(), parent), sectionCount_(sectionCount) {}

void SeriesStatisticsPage::SetupWindow() {
  Control<QLabel>(1210)->setText(QString::number(static_cast<qulonglong>(sectionCount_)));
}

}  // namespace zq
