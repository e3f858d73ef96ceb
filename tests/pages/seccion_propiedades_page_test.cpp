// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_propiedades_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "model/section_properties.h"
#include "pages/seccion_sheet.h"
#include "pages/section_drawing_view.h"
#include "platform/messages.h"
#include "report/c_printf.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

constexpr int kIwIndex = kPropertyCount - 1;

TSerie SeriesOfI() {
  TSerie serie;
  serie.Tipo = kSeccionI;
  serie.Secciones.Append(TSeccion("IPE", "200", kSeccionI, 0.1, 0.2, 0.0085, 0.0056));
  serie.Modificada = false;
  return serie;
}

// What the page shows after the tab is switched to it.
struct Shown {
  QString yG, Iw;
  bool drawn = false;
};

Shown ShowProperties(QWidget* sheet) {
  auto* tabs = sheet->findChild<QTabWidget*>();
  tabs->setCurrentIndex(1);
  Shown shown;
  shown.yG = ControlById<QLabel>(sheet, kFirstPropertyValueId)->text();
  shown.Iw = ControlById<QLabel>(sheet, kFirstPropertyValueId + kIwIndex)->text();
  auto* view = sheet->findChild<SectionDrawingView*>();
  view->grab();  // paints it
  shown.drawn = view->Drawn();
  tabs->setCurrentIndex(0);
  return shown;
}

QString Expected(const TSeccion& s, int index) {
  const auto p = ComputeSectionProperties(s);
  const auto v = p ? PropertyValue(*p, index) : std::nullopt;
  if (!v) return {};
  return QString::fromStdString(
      FormatInCLocale("%lg", ShownPropertyValue(*v, PropertyFields()[index].quantity)));
}

// Typing on the General page, then looking at Propiedades: the values and
// the drawing follow the dimensions typed, every time the page comes back.
TEST(SeccionPropiedadesPage, FollowsTheDimensionsTyped) {
  TSerie serie = SeriesOfI();
  Shown first, second;
  ModalCloser closer(kIdCancel, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5005), "10");
    TypeInto(ControlById<QLineEdit>(w, 5006), "20");
    TypeInto(ControlById<QLineEdit>(w, 5007), "0.85");
    TypeInto(ControlById<QLineEdit>(w, 5008), "0.56");
    first = ShowProperties(w);
    TypeInto(ControlById<QLineEdit>(w, 5005), "12");
    second = ShowProperties(w);
  });
  EXPECT_FALSE(AddSection(nullptr, serie, "IPE", test::ChosenUnits()));
  const TSeccion typed("IPE", "", kSeccionI, 0.1, 0.2, 0.0085, 0.0056);
  EXPECT_EQ(first.yG.toStdString(), "5");
  EXPECT_EQ(first.Iw, Expected(typed, kIwIndex));
  EXPECT_FALSE(first.Iw.isEmpty());
  EXPECT_TRUE(first.drawn);
  const TSeccion wider("IPE", "", kSeccionI, 0.12, 0.2, 0.0085, 0.0056);
  EXPECT_EQ(second.yG.toStdString(), "6");
  EXPECT_EQ(second.Iw, Expected(wider, kIwIndex));
}

// Dimensions that describe no shape leave the values empty and the drawing
// white; the page neither fails nor shows a made-up number.
TEST(SeccionPropiedadesPage, DegenerateDimensionsShowNothing) {
  const char* const cases[][4] = {
      {"0", "0", "0", "0"},          {"10", "20", "10", "0.56"},  // flanges meet: no web
      {"-10", "20", "0.85", "0.56"}, {"1e308", "1e308", "1", "1"}, {"1e-300", "1e-300", "1e-301", "1e-301"},
  };
  for (const auto& dims : cases) {
    TSerie serie = SeriesOfI();
    Shown shown{"x", "x", true};
    ModalCloser closer(kIdCancel, [&](QWidget* w) {
      for (int i = 0; i < 4; ++i) TypeInto(ControlById<QLineEdit>(w, 5005 + i), dims[i]);
      shown = ShowProperties(w);
    });
    EXPECT_FALSE(AddSection(nullptr, serie, "IPE", test::ChosenUnits()));
    EXPECT_TRUE(shown.yG.isEmpty()) << dims[0] << " " << shown.yG.toStdString();
    EXPECT_TRUE(shown.Iw.isEmpty()) << dims[0];
    EXPECT_FALSE(shown.drawn) << dims[0];
  }
}

// In the Eurocode units the section is typed in mm and the lengths come out
// in mm; the warping constant stays in cm6.
TEST(SeccionPropiedadesPage, EurocodeLengthsAreMillimetres) {
  test::EurocodeUnits eurocode;
  TSerie serie = SeriesOfI();
  Shown shown;
  bool labelled = false;
  ModalCloser closer(kIdCancel, [&](QWidget* w) {
    const char* dims[] = {"100", "200", "8.5", "5.6"};
    for (int i = 0; i < 4; ++i) TypeInto(ControlById<QLineEdit>(w, 5005 + i), dims[i]);
    shown = ShowProperties(w);
    labelled =
        test::HasLabel(w, QStringLiteral("yG (mm):")) && test::HasLabel(w, QStringLiteral("Iw (cm6):"));
  });
  EXPECT_FALSE(AddSection(nullptr, serie, "IPE", test::ChosenUnits()));
  EXPECT_TRUE(labelled);
  EXPECT_EQ(shown.yG.toStdString(), "50");
  EXPECT_EQ(shown.Iw, Expected(TSeccion("IPE", "", kSeccionI, 0.1, 0.2, 0.0085, 0.0056), kIwIndex));
}

}  // namespace
}  // namespace zq
