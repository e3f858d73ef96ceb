// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/app_printer.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace zq {
namespace {

QString g_default;
QString FakeDefault() { return g_default; }

class AppPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPrinter::Shared().Reset();
    g_default = QString();
    AppPrinter::Shared().SetDefaultPrinterSource(FakeDefault);
  }
  void TearDown() override { AppPrinter::Shared().Reset(); }

  static QMarginsF Margins() {
    return AppPrinter::Shared().Printer().pageLayout().margins(QPageLayout::Millimeter);
  }
};

TEST_F(AppPrinterTest, TheApplicationsPrinterHas25MillimetreMarginsAndUsesTheWholeSheet) {
  EXPECT_TRUE(AppPrinter::Shared().Available());  // Qt's PDF printer counts
  EXPECT_EQ(Margins(), QMarginsF(25, 25, 25, 25));
  EXPECT_TRUE(AppPrinter::Shared().Printer().fullPage());
}

TEST_F(AppPrinterTest, ADefaultPrinterChangeReplacesThePrinterWithDefaultMargins) {
  AppPrinter& p = AppPrinter::Shared();
  p.Printer().setPageMargins(QMarginsF(10, 30, 10, 30), QPageLayout::Millimeter);
  const QPrinter* before = &p.Printer();

  p.FollowDefaultPrinter();  // the default is the same: the printer stays
  EXPECT_EQ(&p.Printer(), before);
  EXPECT_EQ(Margins(), QMarginsF(10, 30, 10, 30));

  g_default = QStringLiteral("Oficina");  // another default device
  p.FollowDefaultPrinter();
  EXPECT_NE(Margins(), QMarginsF(10, 30, 10, 30));
  EXPECT_NE(Margins(), QMarginsF(25, 25, 25, 25));
  EXPECT_TRUE(p.Printer().fullPage());

  p.Printer().setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  p.FollowDefaultPrinter();  // no change since: kept
  EXPECT_EQ(Margins(), QMarginsF(20, 20, 20, 20));
}

}  // namespace
}  // namespace zq
