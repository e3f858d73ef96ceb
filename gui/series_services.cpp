// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/series_services.h"

#include "design/check_settings.h"
#include "files/kept_types.h"
#include "platform/messages.h"

namespace zq {

ExtraColumnChoice SeriesServices::ListColumns() { return {LoadChosenColumns(), design::LoadCheckOptions()}; }

FileQuestions DesktopFileQuestions(SeriesServices* services, QWidget* parent, const SeriesDocument& doc) {
  FileQuestions questions;
  if (services)
    questions.reviewProperties = [services, parent, &doc](TSerie& serie) {
      services->Properties(parent, serie, doc.SeriesName());
    };
  questions.writeLosing = [](const SeriesLoss& loss) {
    const FileNote question = LossQuestion(loss);
    return MessageById(question.id, question.argument, question.flags) == kIdYes;
  };
  return questions;
}

}  // namespace zq
