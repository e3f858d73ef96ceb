// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialog_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "gui/accessible_combo_box.h"
#include "gui/qt_text.h"

namespace zq {

QFont DialogFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

DialogBaseUnits DialogUnits() {
  // The dialog tables were laid out in units of the average width of the 52
  // letters of both cases; measuring the same way keeps their controls'
  // sizes and spacing.
  static const DialogBaseUnits units = [] {
    const QFontMetricsF metrics(DialogFont());
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double width = std::round(metrics.horizontalAdvance(letters) / 52.0);
    return DialogBaseUnits{width, std::ceil(metrics.height())};
  }();
  return units;
}

int DialogToPixelsX(int du) { return static_cast<int>(std::lround(du * DialogUnits().x / 4.0)); }
int DialogToPixelsY(int du) { return static_cast<int>(std::lround(du * DialogUnits().y / 8.0)); }

QRect DialogToPixels(int x, int y, int cx, int cy) {
  const int left = DialogToPixelsX(x), top = DialogToPixelsY(y);
  return QRect(left, top, DialogToPixelsX(x + cx) - left, DialogToPixelsY(y + cy) - top);
}

QSize DialogSize(const DialogTemplate& t) { return {DialogToPixelsX(t.cx), DialogToPixelsY(t.cy)}; }

namespace {

QWidget* MakeControl(QWidget* parent, const ControlTemplate& c, QButtonGroup*& radioGroup) {
  const QString text = FromCp1252(c.text ? c.text : "");
  if (c.kind != ControlKind::kRadioButton) radioGroup = nullptr;
  switch (c.kind) {
    case ControlKind::kStatic:
    case ControlKind::kStaticRight:
    case ControlKind::kStaticCenter: {
      auto* label = new QLabel(text, parent);
      Qt::Alignment h = c.kind == ControlKind::kStaticRight    ? Qt::AlignRight
                        : c.kind == ControlKind::kStaticCenter ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
      label->setAlignment(h | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::kEdit: return new QLineEdit(text, parent);
    case ControlKind::kButton:
    case ControlKind::kDefButton: {
      auto* button = new QPushButton(text, parent);
      if (c.kind == ControlKind::kDefButton) button->setDefault(true);
      return button;
    }
    case ControlKind::kCheckBox: return new QCheckBox(text, parent);
    case ControlKind::kRadioButton: {
      auto* radio = new QRadioButton(text, parent);
      // Consecutive radio buttons form one exclusive group.
      if (!radioGroup) radioGroup = new QButtonGroup(parent);
      radioGroup->addButton(radio);
      return radio;
    }
    case ControlKind::kComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setMaxVisibleItems(12);
      return combo;
    }
    case ControlKind::kListBox: return new QListWidget(parent);
    case ControlKind::kGroupBox: return new QGroupBox(text, parent);
    case ControlKind::kPicture: {
      auto* picture = new QLabel(parent);
      picture->setAlignment(Qt::AlignCenter);
      return picture;
    }
    case ControlKind::kFrame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShadow(QFrame::Sunken);
      frame->setFrameShape(c.cx <= 2 ? QFrame::VLine : c.cy <= 2 ? QFrame::HLine : QFrame::Box);
      return frame;
    }
  }
  return new QWidget(parent);
}

bool TakesFocus(const QWidget* w) { return w->focusPolicy() & Qt::TabFocus; }

// A control a field label names: an edit, a combo or a list.
bool IsField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QListWidget*>(w);
}

}  // namespace

QString AccessibleLabelText(const QString& labelText) {
  QString text = labelText;
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), QChar('&'));
  text = text.trimmed();
  while (text.endsWith(':')) text = text.chopped(1).trimmed();
  return text;
}

void NameControlsByLabels(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>())
    if (QWidget* buddy = label->buddy(); buddy && IsField(buddy))
      buddy->setAccessibleName(AccessibleLabelText(label->text()));
}

BuiltControls BuildControls(QWidget* parent, const DialogTemplate& t) {
  InstallAccessibleComboBox();  // its drop-down lists named by their labels
  parent->setFont(DialogFont());
  BuiltControls built;
  QButtonGroup* radioGroup = nullptr;
  for (const ControlTemplate& c : t.controls) {
    QWidget* w = MakeControl(parent, c, radioGroup);
    if (c.id != -1) w->setObjectName(ControlName(c.id));
    QRect r = DialogToPixels(c.x, c.y, c.cx, c.cy);
    if (c.kind == ControlKind::kComboBox) {
      // The template's height includes the dropped-down list.
      r.setHeight(std::min(r.height(), w->sizeHint().height()));
    } else if (c.kind == ControlKind::kFrame) {
      if (c.cy <= 2) r.setHeight(std::max(r.height(), 2));
      if (c.cx <= 2) r.setWidth(std::max(r.width(), 2));
    }
    w->setGeometry(r);
    if (c.disabled) w->setEnabled(false);
    if (c.kind == ControlKind::kGroupBox) w->lower();
    built.controls.push_back(w);
  }
  // Tab order and mnemonics follow the template order.
  QWidget* previous = nullptr;
  for (qsizetype i = 0; i < built.controls.size(); ++i) {
    QWidget* w = built.controls[i];
    // A field label without a mnemonic still names the field right after it,
    // for the screen reader.
    if (auto* label = qobject_cast<QLabel*>(w);
        label && !label->text().contains('&') && i + 1 < built.controls.size()) {
      if (QWidget* next = built.controls[i + 1]; IsField(next)) label->setBuddy(next);
    }
    if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains('&')) {
      for (qsizetype j = i + 1; j < built.controls.size(); ++j)
        if (TakesFocus(built.controls[j])) {
          label->setBuddy(built.controls[j]);
          break;
        }
      // Without a control to reach, the text shows its "&&" as one "&".
      if (!label->buddy()) {
        QString text = label->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove('&');
        text.replace(QChar(1), QChar('&'));
        label->setText(text);
      }
    }
    if (!TakesFocus(w)) continue;
    if (!built.firstFocus) built.firstFocus = w;
    if (!built.firstEdit && qobject_cast<QLineEdit*>(w) && w->isEnabled()) built.firstEdit = w;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  NameControlsByLabels(parent);
  return built;
}

}  // namespace zq
