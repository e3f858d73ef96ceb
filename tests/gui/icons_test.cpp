// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/icons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPixmap>

namespace zq {
namespace {

using enum CommandId;

// The darkest grey of the visible pixels of a picture (255 when none shows).
int DarkestInk(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 40) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

// A greyed toolbar button must look greyed: no dark ink left, whatever the
// colours of its picture (the Remove cross is pure black).
TEST(Icons, GreyedButtonsShowNoDarkInk) {
  EXPECT_LT(DarkestInk(CommandIcon(kRemoveSection).pixmap(QSize(20, 20))), 60);
  for (CommandId id : {kNew, kOpen, kSave, kPrint, kProperties, kAddSection, kRemoveSection, kEditSection,
                       kCopySection, kSortSections}) {
    SCOPED_TRACE(Number(id));
    const QIcon icon = CommandIcon(id);
    ASSERT_FALSE(icon.isNull());
    for (int size : {20, 40}) {
      const int greyed = DarkestInk(icon.pixmap(QSize(size, size), QIcon::Disabled));
      EXPECT_GE(greyed, 140);
      EXPECT_LT(DarkestInk(icon.pixmap(QSize(size, size), QIcon::Normal)), greyed);
    }
  }
}

}  // namespace
}  // namespace zq
