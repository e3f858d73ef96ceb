// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/kept_types.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "files/prf_file.h"
#include "files/text_file.h"
#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::MessageRecorder;

// A series of the given type holding one section of every type, with
// dimensions that make a real section of each (walls thinner than the shape).
TSerie EveryType(int32_t seriesTipo) {
  TSerie serie;
  serie.Tipo = seriesTipo;
  for (int32_t tipo = 0; tipo < kShapeTypeCount; ++tipo)
    serie.Secciones.Append(
        TSeccion("S", "T" + std::to_string(tipo), tipo, 0.3, 0.1, 0.02, 0.01, 0.02, 0, 0, 0, 0.005));
  return serie;
}

// The number of sections whose type differs after the bytes are read back.
size_t ChangedAfterReading(const TSerie& saved, const std::string& bytes, bool prf) {
  MessageRecorder quiet;
  SeriesDocument back;
  back.Serie.Secciones.Clear();
  const ReadOutcome outcome = prf ? ParsePrfFile(bytes, back, ReadPurpose::kOpen, "x.prf", test::Shown())
                                  : ParseTextFile(bytes, back, ReadPurpose::kOpen, "x.txt", test::Shown());
  EXPECT_EQ(outcome, ReadOutcome::kOk);
  EXPECT_EQ(back.Serie.Secciones.Count(), saved.Secciones.Count());
  size_t changed = 0;
  for (size_t i = 0; i < saved.Secciones.Count(); ++i)
    changed += back.Serie.Secciones.At(i).Tipo != saved.Secciones[i].Tipo;
  return changed;
}

// The count is what the real writer and reader do to each type, for a
// series of every type holding sections of every type.
TEST(KeptTypes, CountMatchesWhatTheTextAndPrfFilesGiveBack) {
  for (int32_t seriesTipo = 0; seriesTipo < kShapeTypeCount; ++seriesTipo) {
    const TSerie serie = EveryType(seriesTipo);
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kText),
              ChangedAfterReading(serie, FormatTextFile(serie), false))
        << "text, series type " << seriesTipo;
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kPrf),
              ChangedAfterReading(serie, FormatPrfFile(serie), true))
        << "PRF, series type " << seriesTipo;
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kNative), 0u);
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kMtp), 0u);
    // A CSV row carries its own type (the round trip of the CSV tests shows it).
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kCsv), 0u);
  }
}

// The types the PRF shapes cannot hold lose it even in a series of one type.
TEST(KeptTypes, PrfLosesTheTypesItsShapesLack) {
  for (int32_t tipo = 0; tipo < kShapeTypeCount; ++tipo) {
    TSerie serie;
    serie.Tipo = tipo;
    serie.Secciones.Append(TSeccion("S", "x", tipo, 0.3, 0.1, 0.02, 0.01, 0.02));
    const bool lost = tipo == kGenerica || tipo == kEliptica || tipo == kElipticaHueca ||
                      tipo == kDobleUTipoI || tipo == kDobleUTipoII || tipo == kDobleL;
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kPrf), lost ? 1u : 0u) << tipo;
    EXPECT_EQ(SectionsLosingType(serie, SeriesFormat::kText), 0u) << tipo;
  }
}

// What each format gives back of a series of I sections with the default
// material and flag, and the same with a changed material, a flag off and
// a section of another type.
TEST(SeriesLoss, EachFormatNamesWhatItCannotGiveBack) {
  TSerie plain;
  plain.Tipo = kSeccionI;
  plain.Secciones.Append(TSeccion("S", "a", kSeccionI));
  TSerie changed = plain;
  changed.Material.Pe = 8.0;
  changed.CalculoAutomatico = false;
  changed.Secciones.Append(TSeccion("S", "b", kCircular));
  TSerie unnamedPrf = plain;  // all a PRF file holds of a material
  unnamedPrf.Material = TMaterial("", 1, 2.1e7, 2.1e7 / 2.6, 0.3, 7.85);  // steel
  unnamedPrf.CalculoAutomatico = false;
  struct Case {
    const TSerie* serie;
    SeriesFormat format;
    const char* text;
  };
  const Case cases[] = {
      {&plain, SeriesFormat::kNative, ""},
      {&plain, SeriesFormat::kMtp, ""},
      {&plain, SeriesFormat::kText, ""},
      {&plain, SeriesFormat::kCsv, ""},
      {&plain, SeriesFormat::kPrf, "el material A42 y el c\u00E1lculo autom\u00E1tico"},
      {&unnamedPrf, SeriesFormat::kPrf, ""},
      {&changed, SeriesFormat::kNative, ""},
      {&changed, SeriesFormat::kText, "el tipo propio de 1 secciones"},
      {&changed, SeriesFormat::kCsv, "el material A42 y el c\u00E1lculo autom\u00E1tico"},
      {&changed, SeriesFormat::kPrf, "el material A42 y el tipo propio de 1 secciones"},
  };
  for (const Case& c : cases) {
    const SeriesLoss loss = WhatSavingLoses(*c.serie, c.format);
    EXPECT_EQ(LossText(loss), c.text) << static_cast<int>(c.format);
  }
  // A table's series takes its first row's type.
  TSerie firstRow = plain;
  firstRow.Tipo = kCircular;
  EXPECT_EQ(LossText(WhatSavingLoses(firstRow, SeriesFormat::kCsv)), "el tipo de la serie");
  firstRow.Secciones.Clear();
  EXPECT_EQ(LossText(WhatSavingLoses(firstRow, SeriesFormat::kCsv)), "el tipo de la serie");
  firstRow.Tipo = TSerie().Tipo;
  EXPECT_EQ(LossText(WhatSavingLoses(firstRow, SeriesFormat::kCsv)), "");
  // A PRF record has no room for a radius; the other formats keep it.
  TSerie filleted = unnamedPrf;
  filleted.Secciones[0] = TSeccion("S", "IPE 200", kSeccionI, 0.1, 0.2, 0.0085, 0.0056, 0.012);
  EXPECT_EQ(LossText(WhatSavingLoses(filleted, SeriesFormat::kPrf)), "los radios de 1 secciones");
  for (SeriesFormat f : {SeriesFormat::kNative, SeriesFormat::kText})
    EXPECT_EQ(LossText(WhatSavingLoses(filleted, f)), "") << static_cast<int>(f);
  // Nor for the slope of tapered flanges, named on its own.
  TSerie tapered = filleted;
  tapered.Secciones[0] = TSeccion("S", "IPN 200", kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, 0.14);
  EXPECT_EQ(LossText(WhatSavingLoses(tapered, SeriesFormat::kPrf)),
            "los radios de 1 secciones y las pendientes de ala de 1 secciones");
  EXPECT_EQ(LossText(WhatSavingLoses(tapered, SeriesFormat::kText)), "");
}

// Section types alone keep their question of always; anything more is one
// question naming every item.
TEST(SeriesLoss, OneQuestionNamesEveryItem) {
  const SeriesLoss types{LostItem{LostKind::kSectionTypes, 3, {}}};
  const FileNote typesOnly = LossQuestion(types);
  EXPECT_EQ(typesOnly.id, MessageId::kTypesLost);
  EXPECT_EQ(typesOnly.argument, "3");
  EXPECT_EQ(typesOnly.flags, 36u);
  const SeriesLoss all{LostItem{LostKind::kMaterial, 0, "Acero espa\xF1ol"},
                       LostItem{LostKind::kSeriesType, 0, {}}, LostItem{LostKind::kSeriesFlag, 0, {}},
                       LostItem{LostKind::kSectionTypes, 3, {}}};
  const FileNote question = LossQuestion(all);
  EXPECT_EQ(question.id, MessageId::kFormatLoses);
  EXPECT_EQ(question.flags, 36u);
  EXPECT_EQ(question.argument,
            "el material Acero espa\u00F1ol, el tipo de la serie, el c\u00E1lculo autom\u00E1tico y el tipo "
            "propio de 3 secciones");
  EXPECT_EQ(LossText({LostItem{LostKind::kMaterial, 0, {}}}), "el material");
}

struct QuestionCase {
  const char* name;
  const char* fileName;
  int answer;
  bool asked;
  bool goOn;
};

class TypeLossQuestion : public ::testing::TestWithParam<QuestionCase> {};

// Save As asks through the caller's question, which shows LossQuestion as
// the desktop program does; No writes nothing and leaves the name.
TEST_P(TypeLossQuestion, AsksWithTheCountOnlyWhenTypesWouldBeLost) {
  const QuestionCase c = GetParam();
  test::TempDir dir;
  mkdir(dir.File("a.txt").c_str(), 0700);
  SeriesDocument doc;
  doc.SetFileName(dir.File("Vigas.zql"));
  TSerie& serie = doc.Serie;
  serie.Tipo = kSeccionI;
  // A material and flag a PRF file holds: only the types are at stake.
  serie.Material = TMaterial("", 1, 2.1e7, 2.1e7 / 2.6, 0.3, 7.85);
  serie.CalculoAutomatico = false;
  serie.Secciones.Append(TSeccion("S", "a", kSeccionI));
  serie.Secciones.Append(TSeccion("S", "b", kSeccionU));
  serie.Secciones.Append(TSeccion("S", "c", kCircular));
  FileQuestions questions;
  questions.writeLosing = [](const SeriesLoss& loss) {
    const FileNote question = LossQuestion(loss);
    return MessageById(question.id, question.argument, question.flags) == kIdYes;
  };
  MessageRecorder messages;
  messages.QueueAnswer(c.answer);
  const std::string fileName = dir.File(c.fileName);
  const WriteOutcome outcome = SaveSeriesAs(doc, fileName, UnitSystem::kClassic, questions);
  EXPECT_EQ(outcome, c.goOn ? WriteOutcome::kOk : WriteOutcome::kCancelled);
  struct stat st;
  EXPECT_EQ(stat(fileName.c_str(), &st) == 0, c.goOn);
  EXPECT_EQ(doc.FileName, c.goOn ? fileName : dir.File("Vigas.zql"));
  if (!c.asked) {
    EXPECT_TRUE(messages.Messages().empty());
    return;
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  const Message& m = messages.Messages()[0];
  EXPECT_EQ(m.id, MessageId::kTypesLost);
  EXPECT_EQ(m.argument, "2");
  EXPECT_EQ(m.flags, 36u);
  EXPECT_EQ(m.text,
            "2 secciones perder\u00E1n su tipo propio al guardar en este formato.\n\n"
            "\u00BFDesea continuar?");
}

INSTANTIATE_TEST_SUITE_P(Saves, TypeLossQuestion,
                         ::testing::Values(QuestionCase{"TextYes", "Vigas.txt", kIdYes, true, true},
                                           QuestionCase{"TextNo", "Vigas.TXT", kIdNo, true, false},
                                           QuestionCase{"PrfNo", "Vigas.prf", kIdNo, true, false},
                                           QuestionCase{"Native", "Vigas.zql", kIdNo, false, true},
                                           QuestionCase{"MtpSavedNative", "Vigas.mtp", kIdNo, false, true},
                                           QuestionCase{"TxtDirectory", "a.txt/Vigas", kIdNo, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq
