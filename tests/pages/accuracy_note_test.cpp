// SPDX-License-Identifier: GPL-3.0-or-later
// The section page's note on accuracy follows the dimensions as they are typed.
#include "pages/accuracy_note.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "gui/property_sheet.h"
#include "gui/qt_text.h"
#include "model/accuracy_notes.h"
#include "pages/seccion_general_page.h"
#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

// Runs the section page on the working section, in a series of its own type.
void RunPage(TSeccion& working, const std::function<void(QWidget*)>& user) {
  PropertySheet sheet(nullptr, QStringLiteral("Nueva Secci\u00f3n"));
  sheet.AddPage(new SectionGeneralPage("S", working.Tipo, 7.85, 1, true, working, test::ChosenUnits()));
  ModalCloser closer(kIdCancel, user);
  sheet.Run();
}

QLabel* Note(QWidget* w) { return ControlById<QLabel>(w, kAccuracyNoteId); }

TEST(AccuracyNote, ATouchingPairIsWarnedUntilItsGapOpens) {
  // Two UPN 200 with their flange tips touching: a closed box in fact.
  TSeccion pair("S", "2 UPN 200", kDobleUTipoII, 0.075, 0.2, 0.0115, 0.0085, 0);
  RunPage(pair, [](QWidget* w) {
    ASSERT_TRUE(Note(w)->isVisible());
    EXPECT_TRUE(Note(w)->text().contains(StringText(kNoteTouchingPair)));
    EXPECT_TRUE(Note(w)->text().contains(StringText(kNoteThickWalls)));  // UPN flanges are thick
    TypeInto(ControlById<QLineEdit>(w, 5009), "1");                      // e = 1 cm
    EXPECT_FALSE(Note(w)->text().contains(StringText(kNoteTouchingPair)));
    TypeInto(ControlById<QLineEdit>(w, 5009), "0");
    EXPECT_TRUE(Note(w)->text().contains(StringText(kNoteTouchingPair)));
  });
}

TEST(AccuracyNote, TheHollowEllipseAlwaysAndAThinISectionNever) {
  TSeccion ellipse("S", "E", kElipticaHueca, 0.3, 0.2, 0.005);
  RunPage(ellipse, [](QWidget* w) {
    EXPECT_TRUE(Note(w)->isVisible());
    EXPECT_EQ(Note(w)->text(), StringText(kNoteHollowEllipse));
  });
  TSeccion ipe("S", "IPE 200", kSeccionI, 0.1, 0.2, 0.0085, 0.0056);
  RunPage(ipe, [](QWidget* w) {
    EXPECT_FALSE(Note(w)->isVisible());
    // Flanges 2 cm thick on 10 cm: more than a tenth.
    TypeInto(ControlById<QLineEdit>(w, 5007), "2");
    EXPECT_TRUE(Note(w)->isVisible());
    EXPECT_EQ(Note(w)->text(), StringText(kNoteThickWalls));
  });
}

TEST(AccuracyNote, TheNoteKeepsItsTextInEurocodeUnits) {
  test::EurocodeUnits units;
  TSeccion pair("S", "2 L", kDobleL, 0.1, 0.1, 0.008, 0.008, 0);
  RunPage(pair, [](QWidget* w) { EXPECT_EQ(Note(w)->text(), StringText(kNoteTouchingPair)); });
}

}  // namespace
}  // namespace zq
