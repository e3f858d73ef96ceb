// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "platform/messages.h"

namespace zq::test {

QStringList ControlIds(const QWidget* root) {
  QStringList ids;
  if (!root) return ids;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    bool numeric = false;
    w->objectName().toInt(&numeric);
    if (numeric) ids << w->objectName();
  }
  return ids;
}

void TypeFileName(QWidget* fileDialog, const QString& name) {
  auto* edit = fileDialog ? fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
  ASSERT_NE(edit, nullptr) << "no file dialog with a name edit";
  edit->setText(name);
}

void PressAnswer(QWidget* window, int answer) {
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    const QMessageBox::StandardButton which = answer == kIdYes      ? QMessageBox::Yes
                                              : answer == kIdNo     ? QMessageBox::No
                                              : answer == kIdCancel ? QMessageBox::Cancel
                                                                    : QMessageBox::Ok;
    if (QAbstractButton* button = box->button(which)) {
      button->click();
      return;
    }
    ADD_FAILURE() << "the message box has no button for answer " << answer;
    box->reject();
    return;
  }
  auto* dialog = qobject_cast<QDialog*>(window);
  if (!dialog) {
    ADD_FAILURE() << "the modal window is no dialog";
    window->close();
    return;
  }
  const bool accept = answer == kIdOk || answer == kIdYes;
  // Dialogs built from templates name OK 1 and Cancel 2.
  if (auto* button = dialog->findChild<QAbstractButton*>(QString::number(accept ? 1 : 2));
      button && button->isVisible() && button->isEnabled()) {
    button->click();
    return;
  }
  if (accept)
    dialog->accept();
  else
    dialog->reject();
}

namespace {

constexpr int kMaxTries = 2000;
const char* const kClaimed = "zqModalCloserClaimed";

void TryClose(std::shared_ptr<bool> alive, std::shared_ptr<bool> done, std::shared_ptr<QString> title,
              std::shared_ptr<QString> text, int answer, ModalCloser::Action before, int tries) {
  if (!*alive || *done) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal->property(kClaimed).toBool()) {
    if (tries < kMaxTries)
      QTimer::singleShot(tries < 50 ? 0 : 5,
                         [=] { TryClose(alive, done, title, text, answer, before, tries + 1); });
    return;
  }
  // Let the window become active first, as it would be for a user typing.
  if (!modal->isActiveWindow() && tries < 200) {
    QTimer::singleShot(tries < 50 ? 0 : 5,
                       [=] { TryClose(alive, done, title, text, answer, before, tries + 1); });
    return;
  }
  modal->setProperty(kClaimed, true);
  *done = true;
  *title = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) *text = box->text();
  QPointer<QWidget> guard(modal);
  if (before) before(modal);
  if (guard && guard->isVisible()) PressAnswer(guard, answer);
}

}  // namespace

ModalCloser::ModalCloser(int answer, Action before)
    : done_(std::make_shared<bool>(false)), title_(std::make_shared<QString>()),
      text_(std::make_shared<QString>()), alive_(std::make_shared<bool>(true)) {
  auto alive = alive_;
  auto done = done_;
  auto title = title_;
  auto text = text_;
  QTimer::singleShot(0, [=] { TryClose(alive, done, title, text, answer, before, 0); });
}

ModalCloser::~ModalCloser() {
  *alive_ = false;
  EXPECT_TRUE(*done_) << "no modal window opened for the closer";
}

}  // namespace zq::test
