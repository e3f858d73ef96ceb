// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include "gui/dialog_builder.h"
#include "resources/dialog_templates.h"

// A modal dialog built from its template: caption, size and controls. The
// buttons with ids 1 (OK) and 2 (Cancel) end it with accept and reject.
// SetupWindow runs once before it first shows, CleanupWindow when it ends,
// whichever way it ended.
namespace zq {

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  TemplateDialog(QWidget* parent, const DialogTemplate& t);

  const DialogTemplate& Template() const { return template_; }
  template <typename T = QWidget>
  T* Control(int id) const {
    return FindControl<T>(this, id);
  }

  // Runs the dialog modally; true when it ended with accept.
  bool Run() { return exec() == QDialog::Accepted; }

  void done(int result) override;

 protected:
  virtual void SetupWindow() {}
  virtual void CleanupWindow() {}
  void showEvent(QShowEvent* event) override;

 private:
  const DialogTemplate& template_;
  BuiltControls built_;
  bool setUp_ = false;
  bool cleaned_ = false;
};

}  // namespace zq
