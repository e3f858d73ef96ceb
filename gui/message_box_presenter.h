// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>

#include "platform/messages.h"

// Shows MessageById's messages as modal message boxes titled with the
// program name, owned by the active window.
namespace zq {

// The message box of one message (icon and buttons from its flags), not run.
QMessageBox* MakeMessageBox(const Message& message, QWidget* owner);
// The system's answer (kIdYes...) for the button that closed a box.
int AnswerOf(QMessageBox::StandardButton button);

// Installs the message-box presenter; returns the one it replaced.
MessagePresenter InstallMessageBoxPresenter();

}  // namespace zq
