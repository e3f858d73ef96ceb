// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/rango_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "gui/qt_text.h"
#include "print/rango_template.h"
#include "resources/string_table.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/message_recorder.h"

namespace zq {
namespace {

void Type(QWidget* dialog, int id, const QString& text) {
  auto* edit = test::ControlById<QLineEdit>(dialog, id);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

struct RangeCase {
  const char* first;
  const char* last;
  bool accepted;
  uint32_t firstIndex, lastIndex;  // written to the caller's variables either way
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << '"' << c.first << "\" to \"" << c.last << '"'; }

class RangoDlgOk : public ::testing::TestWithParam<RangeCase> {};

// Five sections: indexes 0 to 4. What is typed is read as atol reads it and
// compared as unsigned numbers, so 0 (index -1) is refused.
TEST_P(RangoDlgOk, AcceptsPossibleRangesAndRefusesTheRestStayingOpen) {
  const RangeCase& c = GetParam();
  test::MessageRecorder messages;
  uint32_t first = 0, last = 4, maximum = 4;
  RangeDialog dialog(nullptr, first, last, maximum, "Imprimir", "Del", "Al", false);
  dialog.show();
  Type(&dialog, kRangoEditFirst, QString::fromUtf8(c.first));
  Type(&dialog, kRangoEditLast, QString::fromUtf8(c.last));
  test::ControlById<QAbstractButton>(&dialog, 1)->click();

  EXPECT_EQ(first, c.firstIndex);
  EXPECT_EQ(last, c.lastIndex);
  if (c.accepted) {
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.Messages().empty());
  } else {
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kImpossibleRange);
    EXPECT_EQ(messages.Messages()[0].text, "Rango imposible.");
    EXPECT_EQ(messages.Messages()[0].flags, 16u);
    dialog.reject();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RangoDlgOk,
                         ::testing::Values(RangeCase{"2", "4", true, 1, 3}, RangeCase{"1", "5", true, 0, 4},
                                           RangeCase{"3", "3", true, 2, 2},
                                           RangeCase{" +2x", "4 5", true, 1, 3},
                                           RangeCase{"0", "3", false, 0xFFFFFFFFu, 2},
                                           RangeCase{"4", "2", false, 3, 1}, RangeCase{"1", "6", false, 0, 5},
                                           RangeCase{"abc", "3", false, 0xFFFFFFFFu, 2},
                                           RangeCase{"-1", "3", false, 0xFFFFFFFEu, 2},
                                           RangeCase{"4294967297", "5", false, 0x7FFFFFFEu, 4},
                                           RangeCase{"", "", false, 0xFFFFFFFFu, 0xFFFFFFFFu}));

TEST(RangoDlg, TwelveFollowedByLettersCountsAsTwelve) {
  uint32_t first = 0, last = 19, maximum = 19;
  RangeDialog dialog(nullptr, first, last, maximum, "Imprimir", "Del", "Al", false);
  dialog.show();
  Type(&dialog, kRangoEditFirst, "12abc");
  test::ControlById<QAbstractButton>(&dialog, 1)->click();
  EXPECT_EQ(first, 11u);
  EXPECT_EQ(last, 19u);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(RangoDlg, CancelWritesNothing) {
  uint32_t first = 1, last = 2, maximum = 4;
  RangeDialog dialog(nullptr, first, last, maximum, "Imprimir", "Del", "Al", false);
  dialog.show();
  Type(&dialog, kRangoEditFirst, "4");
  test::ControlById<QAbstractButton>(&dialog, 2)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(last, 2u);
}

TEST(RangoDlg, TheLockedLastFieldIsDisabled) {
  uint32_t first = 0, last = 0, maximum = 0;
  RangeDialog dialog(nullptr, first, last, maximum, "Imprimir", "Del", "Al", true);
  dialog.show();
  EXPECT_FALSE(test::ControlById(&dialog, kRangoLabelLast)->isEnabled());
  EXPECT_FALSE(test::ControlById(&dialog, kRangoEditLast)->isEnabled());
  EXPECT_TRUE(test::ControlById(&dialog, kRangoEditFirst)->isEnabled());
}

TEST(AskPrintRange, OpensWithTheWholeSeriesAndSetsTheJob) {
  ReportJob job{kReportSecciones, 7, 7, 7};
  QString caption, firstText, lastText, label1, label2;
  bool lastEnabled = false;
  test::ModalCloser closer(kIdOk, [&](QWidget* w) {
    caption = w->windowTitle();
    firstText = test::ControlById<QLineEdit>(w, kRangoEditFirst)->text();
    lastText = test::ControlById<QLineEdit>(w, kRangoEditLast)->text();
    label1 = test::ControlById<QLabel>(w, kRangoLabelFirst)->text();
    label2 = test::ControlById<QLabel>(w, kRangoLabelLast)->text();
    lastEnabled = test::ControlById(w, kRangoEditLast)->isEnabled();
    Type(w, kRangoEditFirst, "2");
    Type(w, kRangoEditLast, "4");
  });
  ASSERT_TRUE(AskPrintRange(nullptr, 5, kReportSecciones, job));
  EXPECT_EQ(caption, "Imprimir Secciones de la serie");
  EXPECT_EQ(firstText, "1");
  EXPECT_EQ(lastText, "5");
  EXPECT_EQ(label1, FromCp1252(StringById(15057)));
  EXPECT_EQ(label2, FromCp1252(StringById(15058)));
  EXPECT_TRUE(lastEnabled);
  EXPECT_EQ(job.RangeFirst, 1);
  EXPECT_EQ(job.RangeLast, 3);
  EXPECT_EQ(job.ReportCursor, 1);
}

TEST(AskPrintRange, CancelLeavesTheJobAsItWas) {
  ReportJob job{kReportSecciones, 7, 8, 9};
  test::ModalCloser closer(kIdCancel);
  EXPECT_FALSE(AskPrintRange(nullptr, 5, kReportSecciones, job));
  EXPECT_EQ(job.RangeFirst, 7);
  EXPECT_EQ(job.RangeLast, 8);
  EXPECT_EQ(job.ReportCursor, 9);
}

}  // namespace
}  // namespace zq
