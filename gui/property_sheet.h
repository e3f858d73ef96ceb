// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QList>
#include <QWidget>

#include "gui/dialog_builder.h"
#include "resources/dialog_templates.h"

class QTabWidget;
class QPushButton;

// A tabbed property sheet with "Aceptar" and "Cancelar", and its pages.
namespace zq {

// One page of a property sheet, built from its template. Its widgets are
// created the first time its tab is shown; SetupWindow then fills them from
// the caller's working copies, and CleanupWindow writes them back when the
// sheet closes, whichever button closed it. A page never shown runs neither.
class PropertyPage : public QWidget {
  Q_OBJECT
 public:
  explicit PropertyPage(const DialogTemplate& t, QWidget* parent = nullptr);

  const DialogTemplate& Template() const { return template_; }
  bool Created() const { return created_; }
  // Builds the widgets and runs SetupWindow, once.
  void EnsureCreated();
  // The first edit (or focusable control) of the page, once created.
  QWidget* FirstFocus() const;
  // Runs CleanupWindow when the page was created, once.
  void RunCleanup();
  // Whether "Aceptar" may close the sheet; a page may ask the user first.
  // Pages never shown are not asked.
  virtual bool CanAccept() { return true; }

  template <typename T = QWidget>
  T* Control(int id) const {
    return FindControl<T>(this, id);
  }

 protected:
  virtual void SetupWindow() {}
  virtual void CleanupWindow() {}
  void showEvent(QShowEvent* event) override;

 private:
  const DialogTemplate& template_;
  BuiltControls built_;
  bool created_ = false;
  bool cleaned_ = false;
};

// The sheet: pages as tabs, "Aceptar" (default, id 1) and "Cancelar" (id 2).
// It takes ownership of its pages.
class PropertySheet : public QDialog {
  Q_OBJECT
 public:
  PropertySheet(QWidget* parent, const QString& caption);

  void AddPage(PropertyPage* page);
  QList<PropertyPage*> Pages() const { return pages_; }
  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The tab shown when the sheet opens.
  void SetStartPage(int index);

  // Runs the sheet modally; true when it ended with "Aceptar".
  bool Run();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FocusFirstOf(int index);

  QTabWidget* tabs_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QList<PropertyPage*> pages_;
  bool closing_ = false;
};

}  // namespace zq
