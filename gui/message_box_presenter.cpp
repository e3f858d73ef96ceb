// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/message_box_presenter.h"

#include <QApplication>
#include <QPushButton>

#include "gui/qt_text.h"
#include "platform/settings.h"

namespace zq {

QMessageBox* MakeMessageBox(const Message& message, QWidget* owner) {
  auto* box = new QMessageBox(owner);
  box->setWindowTitle(FromCp1252(AppInfo().ProgramName));
  // Messages carry file names, and a name may hold "<" or "&": shown as they
  // are, never read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(FromUtf8(message.text));
  switch (message.flags & 0xF0) {
    case kMbIconStop: box->setIcon(QMessageBox::Critical); break;
    case kMbIconQuestion: box->setIcon(QMessageBox::Question); break;
    case kMbIconExclamation: box->setIcon(QMessageBox::Warning); break;
    case 0x40: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
  }
  struct Button {
    QMessageBox::StandardButton button;
    const char* text;
  };
  // "&" marks the key of Yes and No: Alt+S and Alt+N press them, and so do S
  // and N alone (a message box takes a button's letter without Alt). Enter
  // and Escape stand for Aceptar and Cancelar.
  std::vector<Button> buttons;
  switch (message.flags & 0x0F) {
    case 0x01: buttons = {{QMessageBox::Ok, "Aceptar"}, {QMessageBox::Cancel, "Cancelar"}}; break;
    case kMbYesNoCancel:
      buttons = {
          {QMessageBox::Yes, "&S\xC3\xAD"}, {QMessageBox::No, "&No"}, {QMessageBox::Cancel, "Cancelar"}};
      break;
    case kMbYesNo: buttons = {{QMessageBox::Yes, "&S\xC3\xAD"}, {QMessageBox::No, "&No"}}; break;
    default: buttons = {{QMessageBox::Ok, "Aceptar"}}; break;
  }
  for (const Button& b : buttons) {
    box->addButton(b.button);
    box->button(b.button)->setText(QString::fromUtf8(b.text));
  }
  box->setDefaultButton(buttons.front().button);
  return box;
}

int AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    case QMessageBox::Cancel: return kIdCancel;
    default: return kIdOk;
  }
}

MessagePresenter InstallMessageBoxPresenter() {
  return SetMessagePresenter([](const Message& message) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    QMessageBox* box = MakeMessageBox(message, owner);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
    int answer = AnswerOf(pressed);
    if (box->clickedButton() == nullptr) {
      // Closed without a button: the way out a box of these buttons offers.
      const unsigned buttons = message.flags & 0x0F;
      answer = buttons == kMbYesNo ? kIdNo : buttons == kMbOk ? kIdOk : kIdCancel;
    }
    delete box;
    return answer;
  });
}

}  // namespace zq
