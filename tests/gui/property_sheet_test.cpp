// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/property_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"

namespace zq {
namespace {

const DialogTemplate kFirst = {
    "UNO",
    "Uno",
    100,
    50,
    {{-1, ControlKind::kStatic, "Texto:", 4, 6, 30, 8}, {600, ControlKind::kEdit, "", 36, 4, 60, 12}}};
const DialogTemplate kSecond = {"DOS", "Dos", 160, 80, {{700, ControlKind::kEdit, "", 4, 4, 60, 12}}};

// A page that counts its set-up and clean-up runs and edits one text.
class CountingPage : public PropertyPage {
 public:
  CountingPage(const DialogTemplate& t, int id, QString& text) : PropertyPage(t), id_(id), text_(text) {}
  int setups = 0, cleanups = 0;

 protected:
  void SetupWindow() override {
    ++setups;
    Control<QLineEdit>(id_)->setText(text_);
  }
  void CleanupWindow() override {
    ++cleanups;
    text_ = Control<QLineEdit>(id_)->text();
  }

 private:
  int id_;
  QString& text_;
};

struct SheetCase {
  int answer;
  bool visitSecond;
};

class PropertySheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(PropertySheetTest, OnlyShownPagesAreCreatedAndCleanedUpWhicheverButtonCloses) {
  const SheetCase c = GetParam();
  QString one = QStringLiteral("a"), two = QStringLiteral("b");
  PropertySheet sheet(nullptr, QStringLiteral("Hoja"));
  auto* first = new CountingPage(kFirst, 600, one);
  auto* second = new CountingPage(kSecond, 700, two);
  sheet.AddPage(first);
  sheet.AddPage(second);
  EXPECT_FALSE(first->Created());
  QWidget* focused = nullptr;
  test::ModalCloser closer(c.answer, [&](QWidget* w) {
    focused = QApplication::focusWidget();
    test::ControlById<QLineEdit>(w, 600)->setText(QStringLiteral("uno"));
    if (c.visitSecond) {
      sheet.Tabs()->setCurrentIndex(1);
      test::ControlById<QLineEdit>(w, 700)->setText(QStringLiteral("dos"));
    }
  });
  EXPECT_EQ(sheet.Run(), c.answer == kIdOk);
  EXPECT_EQ(focused, first->Control(600));
  EXPECT_EQ(first->setups, 1);
  EXPECT_EQ(first->cleanups, 1);
  EXPECT_EQ(one, QStringLiteral("uno"));
  EXPECT_EQ(second->setups, c.visitSecond ? 1 : 0);
  EXPECT_EQ(second->cleanups, c.visitSecond ? 1 : 0);
  EXPECT_EQ(two, c.visitSecond ? QStringLiteral("dos") : QStringLiteral("b"));
  // The sheet is as large as its largest page even before it was shown.
  EXPECT_GE(sheet.Tabs()->currentWidget()->minimumWidth(), DialogSize(kFirst).width());
  EXPECT_GE(second->minimumSize().width(), DialogSize(kSecond).width());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PropertySheetTest,
                         ::testing::Values(SheetCase{kIdOk, false}, SheetCase{kIdOk, true},
                                           SheetCase{kIdCancel, false}, SheetCase{kIdCancel, true}),
                         [](const auto& info) {
                           return std::string(info.param.answer == kIdOk ? "Aceptar" : "Cancelar") +
                                  (info.param.visitSecond ? "BothPages" : "FirstPage");
                         });

TEST(PropertySheet, EnterInAnEditPressesAceptar) {
  QString one, two;
  PropertySheet sheet(nullptr, QStringLiteral("Hoja"));
  sheet.AddPage(new CountingPage(kFirst, 600, one));
  test::ModalCloser closer(kIdCancel, [](QWidget*) {
    QWidget* edit = QApplication::focusWidget();
    ASSERT_NE(edit, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
  });
  EXPECT_TRUE(sheet.Run());
}

}  // namespace
}  // namespace zq
