// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/series_services.h"

namespace zq {

SeriesDocument::ReviewProperties PropertiesReview(SeriesServices* services, QWidget* parent,
                                                  const SeriesDocument& doc) {
  if (!services) return {};
  return [services, parent, &doc](TSerie& serie) { services->Properties(parent, serie, doc.SeriesName()); };
}

}  // namespace zq
