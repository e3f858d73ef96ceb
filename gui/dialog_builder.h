// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include "resources/dialog_templates.h"

// Turns a dialog template into Qt widgets. Positions and sizes are in dialog
// units of the dialog font ("MS Sans Serif" 8, Liberation Sans 8 pt here):
// a unit is a quarter of the font's average character width across and an
// eighth of its height down. Each control is named by its id in decimal.
namespace zq {

// The dialog font and its base units in pixels.
QFont DialogFont();
struct DialogBaseUnits {
  double x;  // average character width
  double y;  // character height
};
DialogBaseUnits DialogUnits();

// Dialog units to pixels.
int DialogToPixelsX(int du);
int DialogToPixelsY(int du);
QRect DialogToPixels(int x, int y, int cx, int cy);
QSize DialogSize(const DialogTemplate& t);

// The objectName of a control id.
inline QString ControlName(int id) { return QString::number(id); }

// The widgets made from one template, in template (tab) order.
struct BuiltControls {
  QList<QWidget*> controls;
  QWidget* firstEdit = nullptr;   // focus target when the dialog opens
  QWidget* firstFocus = nullptr;  // first control taking the keyboard focus
};

// Creates the template's controls as children of parent (whose font becomes
// the dialog font), names them by id, chains the tab order in template order,
// ties labels with a mnemonic to the control that follows them and a label
// without one to the edit, combo or list right after it, and gives each such
// field its label as accessible name.
BuiltControls BuildControls(QWidget* parent, const DialogTemplate& t);

// A label's text as a name: without the mnemonic "&" and the closing ":"
// ("&Material:" is "Material").
QString AccessibleLabelText(const QString& labelText);
// Gives every field under root that a label is tied to the label's text as
// accessible name, again after labels were rewritten (units).
void NameControlsByLabels(QWidget* root);

// The control with the id among parent's descendants, or null.
template <typename T = QWidget>
T* FindControl(const QWidget* parent, int id) {
  return parent->findChild<T*>(ControlName(id));
}

}  // namespace zq
