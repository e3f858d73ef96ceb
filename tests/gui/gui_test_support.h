// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "gui/command_ids.h"

namespace zq {

// A command shows as its number in a failed check.
inline std::ostream& operator<<(std::ostream& os, CommandId id) { return os << Number(id); }

}  // namespace zq

// Helpers for GUI tests.
namespace zq::test {

// The ids (numeric object names) of root's descendants, in creation order.
QStringList ControlIds(const QWidget* root);

// The control with the id under root; on a miss the test fails listing the
// ids that do exist, and the result is null.
template <typename T = QWidget>
T* ControlById(const QWidget* root, int id) {
  T* found = root ? root->findChild<T*>(QString::number(id)) : nullptr;
  if (!found)
    ADD_FAILURE() << "no control " << id
                  << " of the wanted kind; ids present: " << ControlIds(root).join(' ').toStdString();
  return found;
}

// Closes the next modal dialog or message box that opens, from a zero-delay
// timer, with a button given as the system's answer (kIdOk, kIdCancel,
// kIdYes, kIdNo). An optional action runs on the window first (type into it,
// read it). The destructor checks that a window was closed. Several closers
// act on successive windows in the order they were made.
class ModalCloser {
 public:
  using Action = std::function<void(QWidget*)>;
  explicit ModalCloser(int answer, Action before = {});
  ~ModalCloser();
  ModalCloser(const ModalCloser&) = delete;
  ModalCloser& operator=(const ModalCloser&) = delete;

  bool Done() const { return *done_; }
  // The window it closed, its title and text (a message box's), for checks.
  QString Title() const { return *title_; }
  QString Text() const { return *text_; }

 private:
  std::shared_ptr<bool> done_;
  std::shared_ptr<QString> title_, text_;
  std::shared_ptr<bool> alive_;
};

// Types a name into an open file dialog's name edit (as a user would; the
// dialog's own selectFile ignores an edit that has the focus).
void TypeFileName(QWidget* fileDialog, const QString& name);

// Presses the button of the answer in a dialog or message box.
void PressAnswer(QWidget* window, int answer);

}  // namespace zq::test
