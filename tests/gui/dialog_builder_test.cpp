// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialog_builder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/template_dialog.h"
#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"

namespace zq {
namespace {

const DialogTemplate kSample = {"PRUEBA",
                                "Prueba \xE1",
                                120,
                                60,
                                {
                                    {-1, ControlKind::kStatic, "&Nombre:", 4, 8, 30, 8},
                                    {500, ControlKind::kEdit, "", 36, 6, 60, 12},
                                    {501, ControlKind::kEdit, "", 36, 22, 60, 12},
                                    {502, ControlKind::kCheckBox, "Est\xE1ndar", 4, 38, 60, 10},
                                    {1, ControlKind::kDefButton, "Aceptar", 66, 40, 50, 14},
                                    {2, ControlKind::kButton, "Cancelar", 4, 40, 50, 14, true},
                                }};

TEST(DialogBuilder, PlacesControlsInDialogUnitsAndNamesThemById) {
  QWidget host;
  const BuiltControls built = BuildControls(&host, kSample);
  ASSERT_EQ(built.controls.size(), 6);
  const DialogBaseUnits units = DialogUnits();
  EXPECT_GT(units.x, 3.0);
  EXPECT_GT(units.y, 8.0);

  auto* edit = test::ControlById<QLineEdit>(&host, 500);
  ASSERT_NE(edit, nullptr);
  // 36 units across are nine average characters; 6 down are 3/4 of a line.
  EXPECT_NEAR(edit->x(), 9 * units.x, 1.0);
  EXPECT_NEAR(edit->y(), 6 * units.y / 8, 1.0);
  EXPECT_NEAR(edit->width(), 15 * units.x, 1.0);
  EXPECT_NEAR(edit->height(), 12 * units.y / 8, 1.0);
  EXPECT_EQ(edit->font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(edit->font().pointSize(), 8);

  auto* check = test::ControlById<QCheckBox>(&host, 502);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), QStringLiteral("Est\u00e1ndar"));
  auto* cancel = test::ControlById<QPushButton>(&host, 2);
  ASSERT_NE(cancel, nullptr);
  EXPECT_FALSE(cancel->isEnabled());
  auto* ok = test::ControlById<QPushButton>(&host, 1);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());

  EXPECT_EQ(built.firstEdit, edit);
  // The label's mnemonic reaches the control after it; tab follows the table.
  EXPECT_EQ(qobject_cast<QLabel*>(built.controls[0])->buddy(), edit);
  EXPECT_EQ(edit->nextInFocusChain(), test::ControlById(&host, 501));
}

// A label without a mnemonic names the field right after it and nothing
// further on; a field's accessible name is its label's text without "&" and
// ":", and follows a label rewritten later.
TEST(DialogBuilder, LabelsNameTheFieldRightAfterThem) {
  const DialogTemplate t = {"NOMBRES",
                            "",
                            120,
                            60,
                            {
                                {-1, ControlKind::kStatic, "Tipo:", 4, 4, 30, 8},
                                {600, ControlKind::kStatic, "Secci\xF3n I", 36, 4, 60, 8},
                                {-1, ControlKind::kStatic, "a (cm):", 4, 16, 30, 8},
                                {601, ControlKind::kEdit, "", 36, 14, 60, 12},
                                {-1, ControlKind::kStatic, "&Material:", 4, 30, 30, 8},
                                {602, ControlKind::kComboBox, "", 36, 28, 60, 40},
                                {603, ControlKind::kEdit, "", 36, 42, 60, 12},
                            }};
  QWidget host;
  const BuiltControls built = BuildControls(&host, t);
  EXPECT_EQ(qobject_cast<QLabel*>(built.controls[0])->buddy(), nullptr);
  EXPECT_EQ(qobject_cast<QLabel*>(built.controls[2])->buddy(), built.controls[3]);
  EXPECT_EQ(built.controls[3]->accessibleName(), QStringLiteral("a (cm)"));
  EXPECT_EQ(built.controls[5]->accessibleName(), QStringLiteral("Material"));
  EXPECT_EQ(built.controls[6]->accessibleName(), QString());  // no label of its own
  qobject_cast<QLabel*>(built.controls[2])->setText(QStringLiteral("a (mm):"));
  NameControlsByLabels(&host);
  EXPECT_EQ(built.controls[3]->accessibleName(), QStringLiteral("a (mm)"));
}

// A dialog that fills its edit when set up and reads it back when it ends.
class SampleDialog : public TemplateDialog {
 public:
  explicit SampleDialog(QString& value) : TemplateDialog(nullptr, kSample), value_(value) {}

 protected:
  void SetupWindow() override { Control<QLineEdit>(500)->setText(value_); }
  void CleanupWindow() override { value_ = Control<QLineEdit>(500)->text(); }

 private:
  QString& value_;
};

TEST(TemplateDialog, OpensOnFirstEditAndEnterPressesTheDefaultButton) {
  QString value = QStringLiteral("IPE");
  SampleDialog dialog(value);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Prueba \u00e1"));
  QWidget* focused = nullptr;
  test::ModalCloser closer(kIdOk, [&](QWidget* w) {
    focused = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(focused);
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("HEB"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    (void)w;
  });
  EXPECT_TRUE(dialog.Run());
  EXPECT_EQ(focused, dialog.Control(500));
  EXPECT_EQ(value, QStringLiteral("HEB"));
}

TEST(TemplateDialog, CancelStillWritesBack) {
  QString value = QStringLiteral("IPE");
  SampleDialog dialog(value);
  test::ModalCloser closer(kIdCancel, [](QWidget* w) {
    w->findChild<QLineEdit*>(QStringLiteral("500"))->setText(QStringLiteral("UPN"));
  });
  EXPECT_FALSE(dialog.Run());
  EXPECT_EQ(value, QStringLiteral("UPN"));
}

}  // namespace
}  // namespace zq
