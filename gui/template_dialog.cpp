// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/template_dialog.h"

#include <QAbstractButton>
#include <QPushButton>

#include "gui/qt_text.h"
#include "resources/control_ids.h"

namespace zq {

TemplateDialog::TemplateDialog(QWidget* parent, const DialogTemplate& t) : QDialog(parent), template_(t) {
  setWindowTitle(FromCp1252(t.caption ? t.caption : ""));
  built_ = BuildControls(this, t);
  setFixedSize(DialogSize(t));
  if (auto* ok = Control<QAbstractButton>(kControlOk)) connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
  if (auto* cancel = Control<QAbstractButton>(kControlCancel))
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TemplateDialog::showEvent(QShowEvent* event) {
  if (!setUp_) {
    setUp_ = true;
    SetupWindow();
    NameControlsByLabels(this);  // the labels as set-up left them
    if (QWidget* first = built_.firstEdit ? built_.firstEdit : built_.firstFocus)
      first->setFocus(Qt::TabFocusReason);
  }
  QDialog::showEvent(event);
}

void TemplateDialog::done(int result) {
  if (setUp_ && !cleaned_) {
    cleaned_ = true;
    CleanupWindow();
  }
  QDialog::done(result);
}

}  // namespace zq
