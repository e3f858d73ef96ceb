// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/serie_properties.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cstring>
#include <string>
#include <vector>

#include "files/series_files.h"

#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;

QTabWidget* Tabs(QWidget* sheet) { return sheet->findChild<QTabWidget*>(); }

TEST(SerieProperties, ShowsTheSeriesAndChangesTheTypeWithItsPicture) {
  TSerie serie;
  serie.Modificada = false;
  ModalCloser closer(kIdOk, [](QWidget* w) {
    EXPECT_EQ(Tabs(w)->count(), 3);
    EXPECT_EQ(Tabs(w)->tabText(0), "Seccion");
    EXPECT_EQ(Tabs(w)->tabText(1), "Material");
    EXPECT_EQ(Tabs(w)->tabText(2), QStringLiteral("Estad\u00edsticas"));
    EXPECT_EQ(ControlById<QLabel>(w, 5001)->text(), "IPE");
    auto* combo = ControlById<QComboBox>(w, 5004);
    EXPECT_EQ(combo->count(), 14);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Secci\u00f3n I"));
    EXPECT_TRUE(ControlById<QLabel>(w, 35)->isVisible());
    combo->setCurrentIndex(kCircular);
    EXPECT_FALSE(ControlById<QLabel>(w, 35)->isVisible());
    EXPECT_TRUE(ControlById<QLabel>(w, 36)->isVisible());
    EXPECT_TRUE(ControlById<QCheckBox>(w, 5050)->isChecked());
    ControlById<QCheckBox>(w, 5050)->click();
  });
  EXPECT_TRUE(RunSerieProperties(nullptr, serie, "IPE", UnitSystem::kClassic));
  EXPECT_EQ(closer.Title(), "IPE");
  EXPECT_EQ(serie.Tipo, kCircular);
  EXPECT_FALSE(serie.CalculoAutomatico);
  EXPECT_TRUE(serie.Modificada);
  // The material page was never shown: the material is as it was, G included.
  EXPECT_TRUE(SameMaterial(serie.Material, DefaultMaterial()));
}

TEST(SerieProperties, CancelChangesNothing) {
  TSerie serie;
  serie.Modificada = false;
  serie.Secciones.Append(TSeccion("IPE", "100", kSeccionI));
  ModalCloser closer(kIdCancel, [](QWidget* w) {
    ControlById<QComboBox>(w, 5004)->setCurrentIndex(kCircular);
    Tabs(w)->setCurrentIndex(1);
    test::TypeInto(ControlById<QLineEdit>(w, 5107), "2500");
  });
  EXPECT_FALSE(RunSerieProperties(nullptr, serie, "IPE", UnitSystem::kClassic));
  EXPECT_EQ(serie.Tipo, kSeccionI);
  EXPECT_TRUE(SameMaterial(serie.Material, DefaultMaterial()));
  EXPECT_FALSE(serie.Modificada);
}

TEST(SerieProperties, PagesAreCreatedOnlyWhenTheirTabIsShown) {
  TSerie serie;
  for (int i = 0; i < 12; ++i) serie.Secciones.Append(TSeccion("IPE", "x", kSeccionI));
  ModalCloser closer(kIdOk, [](QWidget* w) {
    EXPECT_EQ(w->findChild<QWidget*>("5104"), nullptr);  // material page not built yet
    EXPECT_EQ(w->findChild<QWidget*>("1210"), nullptr);
    Tabs(w)->setCurrentIndex(2);
    EXPECT_EQ(ControlById<QLabel>(w, 1210)->text(), "12");
    Tabs(w)->setCurrentIndex(1);
    EXPECT_EQ(ControlById<QLineEdit>(w, 5104)->text(), "2.1e+06");
  });
  EXPECT_TRUE(RunSerieProperties(nullptr, serie, "IPE", UnitSystem::kClassic));
  // The material page was shown and wrote back what nobody changed: the
  // material is as it was, G included.
  EXPECT_TRUE(SameMaterial(serie.Material, DefaultMaterial()));
  // The sections keep their own type and terms.
  EXPECT_EQ(serie.Secciones.Count(), 12u);
}

TEST(SerieProperties, AnEmptySeriesCountsNoSections) {
  TSerie serie;
  ModalCloser closer(kIdCancel, [](QWidget* w) {
    Tabs(w)->setCurrentIndex(2);
    EXPECT_EQ(ControlById<QLabel>(w, 1210)->text(), "0");
  });
  RunSerieProperties(nullptr, serie, "Sec1", UnitSystem::kClassic);
}

TEST(SerieProperties, AnUnknownTypeCodeSelectsNothingAndStays) {
  TSerie serie;
  serie.Tipo = 42;
  ModalCloser closer(kIdOk,
                     [](QWidget* w) { EXPECT_EQ(ControlById<QComboBox>(w, 5004)->currentIndex(), -1); });
  EXPECT_TRUE(RunSerieProperties(nullptr, serie, "Raro", UnitSystem::kClassic));
  EXPECT_EQ(serie.Tipo, 42);
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

void PutLE(std::string& bytes, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutFloat(std::string& bytes, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutLE(bytes, v);
}

// A legacy series file: header, material index, type code plus one, count,
// 90-byte records in centimetres.
std::string LegacyFile(int32_t materialIndex, int32_t typePlusOne) {
  std::string bytes(
      "Zenquil\0"
      "2.50\0",
      13);
  PutLE(bytes, static_cast<uint32_t>(materialIndex));
  PutLE(bytes, static_cast<uint32_t>(typePlusOne));
  PutLE(bytes, 1);
  std::string record(34, '\0');
  std::memcpy(&record[0], "VIEJA", 5);
  std::memcpy(&record[10], "V1", 2);
  bytes += record;
  for (float f : {10.0f, 20.0f, 0.f, 0.f}) PutFloat(bytes, f);  // measures
  for (int i = 0; i < 10; ++i) PutFloat(bytes, 1.0f);           // terms
  return bytes;
}

std::string MaterialsLibrary(const std::vector<TMaterial>& materials) {
  std::string bytes(
      "Morvex\0"
      "2.10\0",
      12);
  PutLE(bytes, static_cast<uint32_t>(materials.size()));
  for (const TMaterial& m : materials) {
    unsigned char image[kMaterialImageSize];
    EncodeMaterial(m, image);
    bytes.append(reinterpret_cast<const char*>(image), sizeof image);
  }
  return bytes;
}

TEST(SerieProperties, ReviewsALegacyFileBetweenTheMaterialAndTheSections) {
  test::TempDir dir;
  test::WriteAll(dir.File("Quidol106.mvx"),
                 MaterialsLibrary({DefaultMaterial(), TMaterial("HA-25", 2, 2.7e6, 1.1e6, 0.2, 2.5)}));
  test::WriteAll(dir.File("Zenquil.ini"), "[Archivos]\r\nMateriales=" + dir.Path() + "/\r\n");
  test::WriteAll(dir.File("vieja.zql"), LegacyFile(1, 2));  // rectangular

  SeriesDocument doc;
  doc.SetFileName(dir.File("vieja.zql"));
  // As the desktop program answers the open.
  FileQuestions questions;
  questions.reviewProperties = [&doc](TSerie& serie) {
    RunSerieProperties(nullptr, serie, doc.SeriesName(), UnitSystem::kClassic);
  };
  ModalCloser closer(kIdOk, [](QWidget* w) {
    EXPECT_EQ(ControlById<QComboBox>(w, 5004)->currentIndex(), kRectangular);
    EXPECT_FALSE(ControlById<QCheckBox>(w, 5050)->isChecked());
    Tabs(w)->setCurrentIndex(1);
    EXPECT_EQ(ControlById<QLineEdit>(w, 5102)->text(), "HA-25");
    Tabs(w)->setCurrentIndex(2);
    EXPECT_EQ(ControlById<QLabel>(w, 1210)->text(), "0");  // no section read yet
    Tabs(w)->setCurrentIndex(0);
    ControlById<QComboBox>(w, 5004)->setCurrentIndex(kEliptica);
  });
  ASSERT_EQ(OpenSeries(doc, doc.FileName, questions), ReadOutcome::kOk);
  EXPECT_EQ(closer.Title(), "vieja");
  EXPECT_EQ(doc.Serie.Tipo, kEliptica);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "HA-25");
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  EXPECT_EQ(doc.Serie.Secciones[0].Tipo, kEliptica);
  EXPECT_FALSE(doc.Serie.Modificada);
}

}  // namespace
}  // namespace zq
