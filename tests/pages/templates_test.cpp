// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zq {
namespace {

const DialogTemplate* const kTemplates[] = {&SeccionGeneralTemplate(),  &SeccionTemplate(),
                                            &MaterialTemplate(),        &SerieEstadisticasTemplate(),
                                            &SerieMaterialesTemplate(), &SeccionPropiedadesTemplate(),
                                            &CatalogueTemplate(),       &SeccionComprobacionTemplate()};

// A typo in a position or an id shows as a control outside its dialog or two
// controls answering to one id.
TEST(PageTemplates, ControlsLieInsideTheirDialogWithDistinctIds) {
  for (const DialogTemplate* t : kTemplates) {
    std::set<int> ids;
    for (const ControlTemplate& c : t->controls) {
      EXPECT_GE(c.x, 0) << t->name << " " << c.id;
      EXPECT_GE(c.y, 0) << t->name << " " << c.id;
      EXPECT_LE(c.x + c.cx, t->cx) << t->name << " " << c.id;
      if (c.kind != ControlKind::kComboBox) {  // its height includes the list
        EXPECT_LE(c.y + c.cy, t->cy) << t->name << " " << c.id;
      }
      if (c.id != -1) {
        EXPECT_TRUE(ids.insert(c.id).second) << t->name << " " << c.id;
      }
    }
  }
}

// Tab follows the order on screen: the edits, combo boxes, check boxes and
// buttons come in rows from the top, left to right within a row.
TEST(PageTemplates, FocusableControlsComeInScreenOrder) {
  for (const DialogTemplate* t : kTemplates) {
    int lastY = -1, lastX = -1;
    for (const ControlTemplate& c : t->controls) {
      const bool focusable = c.kind == ControlKind::kEdit || c.kind == ControlKind::kComboBox ||
                             c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kButton ||
                             c.kind == ControlKind::kDefButton;
      if (!focusable) continue;
      // Two group boxes side by side are visited one after the other.
      const bool nextRow = c.y > lastY + 4;
      const bool sameRowRight = c.y >= lastY - 4 && c.y <= lastY + 4 && c.x > lastX;
      const bool nextGroupColumn = c.x > lastX + 60 && c.y < lastY;
      EXPECT_TRUE(lastY < 0 || nextRow || sameRowRight || nextGroupColumn) << t->name << " control " << c.id;
      lastY = c.y;
      lastX = c.x;
    }
  }
}

// The section sheet is as large as its largest page: each of its pages is
// that size and uses it down to its bottom edge, so none shows a band of
// blank space under its controls.
TEST(PageTemplates, SectionSheetPagesShareOneSizeWithoutBlankSpace) {
  for (const DialogTemplate* t :
       {&SeccionGeneralTemplate(), &SeccionPropiedadesTemplate(), &SeccionComprobacionTemplate()}) {
    EXPECT_EQ(t->cx, SeccionGeneralTemplate().cx) << t->name;
    EXPECT_EQ(t->cy, SeccionGeneralTemplate().cy) << t->name;
    int bottom = 0;
    for (const ControlTemplate& c : t->controls)
      if (c.kind != ControlKind::kComboBox) bottom = std::max(bottom, c.y + c.cy);
    EXPECT_GE(bottom, t->cy - 10) << t->name;
  }
}

}  // namespace
}  // namespace zq
