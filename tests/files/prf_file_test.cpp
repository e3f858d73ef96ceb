// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/prf_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>

#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::MessageRecorder;

// Little-endian pieces of a fixture.
std::string U8(unsigned v) { return std::string(1, static_cast<char>(v)); }
std::string U16(unsigned v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string F32(float f) {
  const auto bits = std::bit_cast<uint32_t>(f);
  return U16(bits & 0xFFFF) + U16(bits >> 16);
}

// Header: modulus, Poisson, expansion (single precision), kind, shape.
std::string PrfHeader(float modulus, float poisson, float expansion, unsigned kind, unsigned shape) {
  return F32(modulus) + F32(poisson) + F32(expansion) + U8(kind) + U8(shape);
}

// Record: 8-byte name, D8, D10, D12, D14, then A, Avz, Avy, It, Iz, Iy, Wt, Wz, Wy, p.
std::string PrfRecord(std::string name, unsigned d8, unsigned d10, unsigned d12, unsigned d14,
                      std::initializer_list<float> terms = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) {
  name.resize(8, '\0');
  std::string out = name + U16(d8) + U16(d10) + U16(d12) + U16(d14);
  for (float t : terms) out += F32(t);
  return out;
}

SeriesDocument Read(const std::string& bytes, ReadPurpose purpose = ReadPurpose::kOpen) {
  SeriesDocument doc;
  EXPECT_EQ(ParsePrfFile(bytes, doc, purpose, "p.prf", test::Shown()), ReadOutcome::kOk);
  return doc;
}

TEST(PrfFile, WriterProducesTheLayoutByteForByte) {
  TSerie serie;
  serie.Tipo = kSeccionI;
  serie.Material = TMaterial("A42", 1, 21000000, 8100000, 0.3, 7.85, 0.000012);
  TSeccion ipe("Serie", "IPE 100 largo", kSeccionI, 0.1, 0.055, 0.0041, 0.0057);
  ipe.A = 10.3e-4;
  ipe.Avz = 5e-4;
  ipe.Avy = 4e-4;
  ipe.It = 1.2e-8;
  ipe.Iz = 15.9e-8;
  ipe.Iy = 171e-8;
  ipe.Wt = 0.6e-6;
  ipe.Wz = 5.79e-6;
  ipe.Wy = 34.2e-6;
  ipe.p = 8.1e-3;
  serie.Secciones.Append(ipe);
  serie.Secciones.Append(TSeccion("Serie", "HEB", kSeccionI, 0.2, 0.2, 0.009, 0.015));
  const std::string expected =
      PrfHeader(2100000, 0.3f, 0.000012f, 1, 5) +
      PrfRecord("IPE 100 ", 55, 100, 4, 5,
                {float(10.3e-4 * 10000), float(5e-4 * 10000), float(4e-4 * 10000), float(1.2e-8 * 100000000),
                 float(15.9e-8 * 100000000), float(171e-8 * 100000000), float(0.6e-6 * 1000000),
                 float(5.79e-6 * 1000000), float(34.2e-6 * 1000000), float(8.1e-3 * 1000)}) +
      PrfRecord("HEB", 200, 200, 9, 15);
  EXPECT_EQ(FormatPrfFile(serie), expected);
}

// One series type written and read back: the shape code and dimensions it is
// written with, and the type and dimensions it comes back as.
struct ShapeCase {
  int32_t tipo;
  double a, b, c, d, e;
  unsigned shape;
  unsigned d8, d10, d12, d14;
  int32_t readTipo;
  double ra, rb, rc, rd;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << "tipo " << c.tipo; }
};

class PrfShapeMapping : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrfShapeMapping, WritesAndReadsBack) {
  const ShapeCase& c = GetParam();
  TSerie serie;
  serie.Tipo = c.tipo;
  serie.Secciones.Append(TSeccion("", "s", c.tipo, c.a, c.b, c.c, c.d, c.e, 0.3, 0.4, 0.5));
  const std::string bytes = FormatPrfFile(serie);
  ASSERT_EQ(bytes.size(), kPrfHeaderSize + kPrfRecordSize);
  EXPECT_EQ(static_cast<unsigned char>(bytes[13]), c.shape);
  EXPECT_EQ(bytes.substr(14 + 8, 8), U16(c.d8) + U16(c.d10) + U16(c.d12) + U16(c.d14));

  const SeriesDocument doc = Read(bytes);
  EXPECT_EQ(doc.Serie.Tipo, c.readTipo);
  EXPECT_FALSE(doc.Serie.CalculoAutomatico);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  const TSeccion& s = doc.Serie.Secciones[0];
  EXPECT_EQ(s.Tipo, c.readTipo);
  EXPECT_DOUBLE_EQ(s.a, c.ra);
  EXPECT_DOUBLE_EQ(s.b, c.rb);
  EXPECT_DOUBLE_EQ(s.c, c.rc);
  EXPECT_DOUBLE_EQ(s.d, c.rd);
  EXPECT_EQ(s.e, 0);
  EXPECT_EQ(s.f, 0);
  EXPECT_EQ(s.h, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrfShapeMapping,
    ::testing::Values(
        //        tipo  a      b      c      d      e     shape d8  d10  d12  d14  read  a      b      c d
        ShapeCase{0, 0.2, 0.1, 0.02, 0.03, 0, 0, 100, 200, 20, 30, 4, 0.2, 0.1, 0.02, 0.03},
        ShapeCase{1, 0.2, 0.3, 0, 0, 0, 0, 300, 200, 300, 200, 1, 0.2, 0.3, 0, 0},
        ShapeCase{2, 0.2, 0.3, 0.01, 0.02, 0, 1, 300, 200, 10, 20, 2, 0.2, 0.3, 0.01, 0.02},
        ShapeCase{3, 0.1, 0.1, 0.01, 0.01, 0, 3, 100, 100, 10, 10, 3, 0.1, 0.1, 0.01, 0.01},
        ShapeCase{4, 0.2, 0.1, 0.08, 0.01, 0, 0, 100, 200, 80, 10, 4, 0.2, 0.1, 0.08, 0.01},
        ShapeCase{4, 0.2, 0.1, 0.08, 0.2, 0, 0, 100, 200, 80, 200, 1, 0.2, 0.1, 0, 0},
        ShapeCase{5, 0.2, 0.1, 0.005, 0.008, 0, 5, 100, 200, 5, 8, 5, 0.2, 0.1, 0.005, 0.008},
        ShapeCase{6, 0.1, 0, 0, 0, 0, 2, 100, 100, 100, 100, 6, 0.1, 0, 0, 0},
        ShapeCase{7, 0.1, 0.005, 0, 0, 0, 2, 100, 100, 5, 5, 7, 0.1, 0.005, 0, 0},
        ShapeCase{8, 0.1, 0.05, 0.005, 0.007, 0, 4, 50, 100, 5, 7, 8, 0.1, 0.05, 0.005, 0.007},
        ShapeCase{9, 0.3, 0.2, 0, 0, 0, 2, 200, 300, 200, 300, 7, 0.2, 0.3, 0, 0},
        ShapeCase{10, 0.3, 0.2, 0.01, 0, 0, 2, 200, 300, 10, 10, 7, 0.2, 0.01, 0, 0},
        ShapeCase{11, 0.05, 0.1, 0.005, 0.008, 0.01, 5, 100, 110, 5, 8, 5, 0.11, 0.1, 0.005, 0.008},
        ShapeCase{12, 0.05, 0.1, 0.005, 0.008, 0.01, 0, 100, 110, 5, 8, 4, 0.11, 0.1, 0.005, 0.008},
        ShapeCase{13, 0.05, 0.1, 0.005, 0.008, 0.02, 1, 100, 120, 5, 8, 2, 0.12, 0.1, 0.005, 0.008},
        ShapeCase{99, 0.05, 0.1, 0.005, 0.008, 0, 0, 100, 50, 5, 8, 4, 0.05, 0.1, 0.005, 0.008}));

TEST(PrfFile, ShapeCodesReadAsTheirTypes) {
  const std::pair<unsigned, int32_t> table[] = {{0, 1}, {1, 2}, {2, 6}, {3, 3},
                                                {4, 8}, {5, 5}, {6, 0}, {255, 0}};
  for (auto [shape, tipo] : table) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(TipoOfPrfShape(shape), tipo);
    const SeriesDocument doc = Read(PrfHeader(0, 0, 0, 2, shape) + PrfRecord("x", 100, 100, 100, 100));
    EXPECT_EQ(doc.Serie.Tipo, tipo);
    // An unknown shape carries no dimensions.
    if (tipo == 0) {
      EXPECT_EQ(doc.Serie.Secciones[0].a, 0);
    }
  }
}

TEST(PrfFile, OneHollowProfileChangesTheTypeForTheWholeFile) {
  {
    const SeriesDocument doc = Read(PrfHeader(0, 0, 0, 2, 0) + PrfRecord("solid", 100, 200, 100, 200) +
                                    PrfRecord("box", 100, 200, 80, 10) + PrfRecord("solid2", 50, 60, 50, 60));
    EXPECT_EQ(doc.Serie.Tipo, kCajon);
    ASSERT_EQ(doc.Serie.Secciones.Count(), 3u);
    for (const TSeccion& s : doc.Serie.Secciones) EXPECT_EQ(s.Tipo, kCajon);
    EXPECT_EQ(doc.Serie.Secciones[0].c, 0);
    EXPECT_EQ(doc.Serie.Secciones[1].c, 0.08);
    EXPECT_EQ(doc.Serie.Secciones[1].d, 0.01);
    EXPECT_EQ(doc.Serie.Secciones[2].d, 0);
  }
  {
    // Only one of the two differences: still solid.
    const SeriesDocument doc = Read(PrfHeader(0, 0, 0, 2, 0) + PrfRecord("half", 100, 200, 100, 10));
    EXPECT_EQ(doc.Serie.Tipo, kRectangular);
    EXPECT_EQ(doc.Serie.Secciones[0].d, 0);
  }
  {
    const SeriesDocument doc =
        Read(PrfHeader(0, 0, 0, 2, 2) + PrfRecord("tube", 100, 0, 0, 5) + PrfRecord("bar", 100, 0, 0, 100));
    EXPECT_EQ(doc.Serie.Tipo, kTubular);
    EXPECT_EQ(doc.Serie.Secciones[0].b, 0.005);
    EXPECT_EQ(doc.Serie.Secciones[1].b, 0);
  }
}

TEST(PrfFile, TermsAndMaterialFromTheFile) {
  const SeriesDocument doc = Read(PrfHeader(2100000, 0.3f, 0.000012f, 1, 5) +
                                  PrfRecord("t", 0, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const TMaterial& m = doc.Serie.Material;
  EXPECT_EQ(m.NombreText(), "");
  EXPECT_EQ(m.Tipo, 1);
  EXPECT_EQ(m.E, 21000000);
  EXPECT_EQ(m.G, 21000000 / ((1 + double(0.3f)) * 2));  // about E / 2.6
  EXPECT_EQ(m.Poisson, double(0.3f));
  EXPECT_EQ(m.at, double(0.000012f));
  EXPECT_EQ(m.Pe, 7.85);
  EXPECT_EQ(m.fk + m.ft + m.ff + m.fv, 0);
  const TSeccion& s = doc.Serie.Secciones[0];
  EXPECT_EQ(s.A, 1 * 0.0001);
  EXPECT_EQ(s.Avz, 2 * 0.0001);
  EXPECT_EQ(s.Avy, 3 * 0.0001);
  EXPECT_EQ(s.It, 4 * 0.00000001);
  EXPECT_EQ(s.Iz, 5 * 0.00000001);
  EXPECT_EQ(s.Iy, 6 * 0.00000001);
  EXPECT_EQ(s.Wt, 7 * 0.000001);
  EXPECT_EQ(s.Wz, 8 * 0.000001);
  EXPECT_EQ(s.Wy, 9 * 0.000001);
  EXPECT_EQ(s.p, 10 * 0.001);
  EXPECT_EQ(s.SerieText(), "");

  EXPECT_EQ(Read(PrfHeader(300000, 0.2f, 0, 0, 0)).Serie.Material.Tipo, 2);
  EXPECT_EQ(Read(PrfHeader(300000, 0.2f, 0, 0, 0)).Serie.Material.Pe, 2.5);
  EXPECT_EQ(Read(PrfHeader(300000, 0.2f, 0, 7, 0)).Serie.Material.Tipo, 0);
  EXPECT_EQ(Read(PrfHeader(300000, 0.2f, 0, 7, 0)).Serie.Material.Pe, 0);
}

TEST(PrfFile, MaterialKindsWritten) {
  const std::pair<int32_t, unsigned> table[] = {{1, 1}, {2, 0}, {0, 2}, {3, 2}, {8, 2}};
  for (auto [tipo, kind] : table) {
    TSerie serie;
    serie.Material.Tipo = tipo;
    EXPECT_EQ(static_cast<unsigned char>(FormatPrfFile(serie)[12]), kind) << tipo;
  }
}

TEST(PrfFile, NamesAreCutToEightCharacters) {
  TSerie serie;
  serie.Tipo = kRectangular;
  for (const char* n : {"Doce_letras_", "ABCDEFGH", "Corto", ""}) serie.Secciones.Append(TSeccion("", n));
  const std::string bytes = FormatPrfFile(serie);
  EXPECT_EQ(bytes.substr(14, 8), "Doce_let");
  EXPECT_EQ(bytes.substr(14 + 2 * 56, 8), std::string("Corto\0\0\0", 8));
  const SeriesDocument doc = Read(bytes);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 4u);
  EXPECT_EQ(doc.Serie.Secciones[0].NombreText(), "Doce_let");
  EXPECT_EQ(doc.Serie.Secciones[1].NombreText(), "ABCDEFGH");
  EXPECT_EQ(doc.Serie.Secciones[2].NombreText(), "Corto");
  EXPECT_EQ(doc.Serie.Secciones[3].NombreText(), "");
  // Bytes after a name's NUL are not part of it.
  EXPECT_EQ(Read(PrfHeader(0, 0, 0, 1, 1) + PrfRecord(std::string("ab\0xyz", 6), 0, 0, 0, 0))
                .Serie.Secciones[0]
                .NombreText(),
            "ab");
}

TEST(PrfFile, DimensionsBeyondSixteenBitsAreClamped) {
  TSerie serie;
  serie.Tipo = kSeccionT;
  serie.Secciones.Append(TSeccion("", "x", 2, -0.5, 70, std::numeric_limits<double>::quiet_NaN(), 65.5359));
  TSeccion big("", "y", 2);
  big.A = 1e300;
  big.p = -1e300;
  serie.Secciones.Append(big);
  const std::string bytes = FormatPrfFile(serie);
  EXPECT_EQ(bytes.substr(14 + 8, 8), U16(65535) + U16(0) + U16(0) + U16(65535));
  const SeriesDocument doc = Read(bytes);
  EXPECT_EQ(doc.Serie.Secciones[1].A, std::numeric_limits<double>::infinity());
  EXPECT_EQ(doc.Serie.Secciones[1].p, -std::numeric_limits<double>::infinity());
}

TEST(PrfFile, EveryWholeMillimetreSurvivesReadAndWrite) {
  // Read as metres (D x 0.001) and written back (x 1000), some millimetres
  // land a hair below the whole number in binary; they must not lose 1 mm.
  std::string bytes = PrfHeader(0, 0, 0, 1, 3);
  for (unsigned d = 0; d < 65536; d += 4) bytes += PrfRecord("d", d, d + 1, d + 2, d + 3);
  const SeriesDocument doc = Read(bytes);
  EXPECT_EQ(FormatPrfFile(doc.Serie), bytes);
  // A true fraction of a millimetre is still cut toward zero.
  TSerie serie;
  serie.Tipo = kSeccionL;
  serie.Secciones.Append(TSeccion("", "f", kSeccionL, 0.0057, 0.0999999, 4.007, 0.0010000001));
  EXPECT_EQ(FormatPrfFile(serie).substr(14 + 8, 8), U16(99) + U16(5) + U16(4007) + U16(1));
}

TEST(PrfFile, ReadingIntoASeriesWithSectionsKeepsItsHeader) {
  const std::string bytes = PrfHeader(2100000, 0.3f, 0, 1, 2) + PrfRecord("tube", 100, 0, 0, 5);
  for (ReadPurpose purpose : {ReadPurpose::kOpen, ReadPurpose::kImport}) {
    SeriesDocument doc;
    doc.Serie.Tipo = kSeccionU;
    doc.Serie.CalculoAutomatico = true;
    doc.Serie.Material = TMaterial("Propio", 4);
    doc.Serie.Secciones.Append(TSeccion("", "old", 1));
    ASSERT_EQ(ParsePrfFile(bytes, doc, purpose, "p.prf", test::Shown()), ReadOutcome::kOk);
    EXPECT_EQ(doc.Serie.Tipo, kSeccionU);
    EXPECT_TRUE(doc.Serie.CalculoAutomatico);
    EXPECT_EQ(doc.Serie.Material.NombreText(), "Propio");
    ASSERT_EQ(doc.Serie.Secciones.Count(), 2u);
    EXPECT_EQ(doc.Serie.Secciones[0].Tipo, kSeccionU);
    EXPECT_EQ(doc.Serie.Secciones[1].Tipo, kSeccionU);
    EXPECT_EQ(doc.Serie.Secciones[1].b, 0.005);
  }
}

TEST(PrfFile, CutAtEveryOffsetEndsCleanly) {
  const std::string bytes = PrfHeader(2100000, 0.3f, 0, 1, 0) + PrfRecord("uno", 100, 200, 80, 10) +
                            PrfRecord("dos", 100, 200, 100, 200) + PrfRecord("tres", 1, 2, 3, 4);
  for (size_t n = 0; n <= bytes.size(); ++n) {
    SCOPED_TRACE(n);
    MessageRecorder messages;
    SeriesDocument doc;
    const ReadOutcome outcome =
        ParsePrfFile(bytes.substr(0, n), doc, ReadPurpose::kOpen, "c.prf", test::Shown());
    if (n < kPrfHeaderSize) {
      // Too short to be a PRF file at all.
      EXPECT_EQ(outcome, ReadOutcome::kFailed);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].id, MessageId::kUnknownFormat);
      EXPECT_EQ(doc.Serie.Tipo, TSerie().Tipo);
      continue;
    }
    // A partial last record is the normal end of the file.
    EXPECT_EQ(outcome, ReadOutcome::kOk);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(doc.Serie.Secciones.Count(), (n - kPrfHeaderSize) / kPrfRecordSize);
  }
}

TEST(PrfFile, WriteAndReadThroughTheFileSystem) {
  test::TempDir dir;
  MessageRecorder messages;
  SeriesDocument doc;
  doc.Serie.Tipo = kTubular;
  doc.Serie.Secciones.Append(TSeccion("", "tubo", kTubular, 0.1, 0.005));
  const std::string path = dir.File("perfiles.prf");
  ASSERT_TRUE(WritePrfFile(doc, path, test::Shown()));
  EXPECT_EQ(test::ReadAll(path), FormatPrfFile(doc.Serie));
  SeriesDocument back;
  EXPECT_EQ(ReadPrfFile(back, path, ReadPurpose::kOpen, test::Shown()), ReadOutcome::kOk);
  EXPECT_EQ(back.Serie.Tipo, kTubular);
  EXPECT_TRUE(messages.Messages().empty());

  EXPECT_EQ(ReadPrfFile(back, dir.File("missing.prf"), ReadPurpose::kOpen, test::Shown()),
            ReadOutcome::kFailed);
  EXPECT_FALSE(WritePrfFile(doc, dir.File("no/such.prf"), test::Shown()));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(messages.Messages()[0].flags, 48u);
  EXPECT_EQ(messages.Messages()[1].id, MessageId::kCannotWrite);
  EXPECT_EQ(messages.Messages()[1].argument, dir.File("no/such.prf"));
  EXPECT_EQ(messages.Messages()[1].flags, 48u);
}

}  // namespace
}  // namespace zq
