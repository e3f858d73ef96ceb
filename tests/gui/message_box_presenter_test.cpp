// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/message_box_presenter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "tests/gui/gui_test_support.h"

namespace zq {
namespace {

struct BoxCase {
  unsigned flags;
  int press;
  QMessageBox::Icon icon;
  int buttons;
};

class MessageBoxPresenterTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxPresenterTest, TitleIconButtonsAndAnswerFollowTheFlags) {
  const BoxCase c = GetParam();
  const MessagePresenter previous = InstallMessageBoxPresenter();
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  int answer = 0;
  {
    test::ModalCloser closer(c.press, [&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
    });
    answer = MessageById(MessageId::kSaveChanges, "Sec1.zql", c.flags);
    EXPECT_EQ(closer.Title(), QStringLiteral("Zenquil"));
    EXPECT_EQ(closer.Text(), QStringLiteral("Se ha cambiado la serie de secciones Sec1.zql.\n\n"
                                            "\u00bfDesea guardar los cambios?"));
  }
  SetMessagePresenter(previous);
  EXPECT_EQ(answer, c.press);
  EXPECT_EQ(icon, c.icon);
  EXPECT_EQ(buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(Flags, MessageBoxPresenterTest,
                         ::testing::Values(BoxCase{kFlagsSaveQuestion, kIdYes, QMessageBox::Question, 3},
                                           BoxCase{kFlagsSaveQuestion, kIdNo, QMessageBox::Question, 3},
                                           BoxCase{kFlagsSaveQuestion, kIdCancel, QMessageBox::Question, 3},
                                           BoxCase{kFlagsYesNoQuestion, kIdNo, QMessageBox::Question, 2},
                                           BoxCase{kFlagsFileError, kIdOk, QMessageBox::Warning, 1},
                                           BoxCase{kFlagsStop, kIdOk, QMessageBox::Critical, 1}),
                         [](const auto& info) {
                           return "Flags" + std::to_string(info.param.flags) + "Answer" +
                                  std::to_string(info.param.press);
                         });

// A file name that looks like markup is shown letter for letter.
TEST(MessageBoxPresenter, FileNamesAreShownAsPlainText) {
  const QString name = QStringLiteral("/tmp/<b>vigas</b> & <i>pilares.zql");
  const Message message{MessageId::kCannotOpen, name.toStdString(),
                        "No se puede abrir el archivo " + name.toStdString() + ".", 48};
  QMessageBox* box = MakeMessageBox(message, nullptr);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), QStringLiteral("No se puede abrir el archivo ") + name + ".");
  delete box;
}

struct KeyCase {
  const char* name;
  unsigned flags;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int answer;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The buttons answer to their letters, with Alt and without, as the
// keyboard user of a Spanish program expects.
TEST_P(MessageBoxKeyTest, KeysPressTheirButtons) {
  const KeyCase c = GetParam();
  const MessagePresenter previous = InstallMessageBoxPresenter();
  QStringList texts;
  std::function<void()> press = [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible()) {
      QTimer::singleShot(5, press);
      return;
    }
    for (QAbstractButton* b : qobject_cast<QMessageBox*>(box)->buttons()) texts << b->text();
    // Alt and a letter is a shortcut of the active window.
    QApplication::setActiveWindow(box);
    QTest::keyClick(box, c.key, c.modifiers);
    // A key that pressed nothing fails the test instead of hanging it.
    QTimer::singleShot(2000, box, [box] { box->close(); });
  };
  QTimer::singleShot(0, press);
  const int answer = MessageById(MessageId::kSaveChanges, "Sec1.zql", c.flags);
  SetMessagePresenter(previous);
  EXPECT_EQ(answer, c.answer);
  if (c.flags == kFlagsSaveQuestion) {
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"&No", QString::fromUtf8("&S\xC3\xAD"), "Cancelar"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeyTest,
    ::testing::Values(KeyCase{"S", kFlagsSaveQuestion, Qt::Key_S, Qt::NoModifier, kIdYes},
                      KeyCase{"AltN", kFlagsSaveQuestion, Qt::Key_N, Qt::AltModifier, kIdNo},
                      KeyCase{"N", kFlagsYesNoQuestion, Qt::Key_N, Qt::NoModifier, kIdNo},
                      KeyCase{"AltS", kFlagsYesNoQuestion, Qt::Key_S, Qt::AltModifier, kIdYes},
                      KeyCase{"Escape", kFlagsSaveQuestion, Qt::Key_Escape, Qt::NoModifier, kIdCancel},
                      KeyCase{"Enter", kFlagsFileError, Qt::Key_Return, Qt::NoModifier, kIdOk}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq
