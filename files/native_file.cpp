// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/native_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "files/byte_cursor.h"
#include "files/file_bytes.h"
#include "files/file_io.h"
#include "files/legacy_file.h"
#include "platform/settings.h"

namespace zq {
namespace {

constexpr std::string_view kOldestOpen = "2.40";
constexpr std::string_view kFirstCurrent = "3.00";

// The fields TSeccion's == compares, in one place so the hash agrees with it.
constexpr double TSeccion::*kCompared[18] = {
    &TSeccion::a,  &TSeccion::b,  &TSeccion::c,  &TSeccion::d,   &TSeccion::e,   &TSeccion::f,
    &TSeccion::g,  &TSeccion::h,  &TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
    &TSeccion::Iy, &TSeccion::Iz, &TSeccion::Wt, &TSeccion::Wy,  &TSeccion::Wz,  &TSeccion::p};

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// A hash consistent with ==: -0 and 0 hash alike. Sections holding a NaN
// equal nothing, so they get no hash and are never looked up.
bool HashOf(const TSeccion& s, uint64_t& hash) {
  uint64_t h = static_cast<uint32_t>(s.Tipo);
  for (auto field : kCompared) {
    const double v = s.*field;
    if (std::isnan(v)) return false;
    h = Mix(h, std::bit_cast<uint64_t>(v == 0 ? 0.0 : v));
  }
  // Finalise so that the low bits, which pick the slot, depend on all bits.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  hash = h;
  return true;
}

// The positions of the hashable sections of a list, found by hash: open
// addressing over a power-of-two table, so a merge costs no allocation per
// section and stays near-linear.
// Hand-tuned: merging n sections into n keeps growing about linearly with n
// (bench/files_bench.cpp) where comparing each with all would grow with n².
class SectionIndex {
 public:
  SectionIndex(const RecordList<TSeccion>& list, size_t expected) : list_(list) {
    size_t size = 16;
    while (size < 2 * expected) size *= 2;
    slots_.assign(size, Slot{});
  }
  // Whether a section equal to s is indexed.
  bool Contains(const TSeccion& s, uint64_t hash) const {
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.position == kEmpty) return false;
      if (slot.hash == hash && list_[slot.position] == s) return true;
    }
  }
  void Add(size_t position, uint64_t hash) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Place(Slot{hash, position});
    ++used_;
  }

 private:
  static constexpr size_t kEmpty = static_cast<size_t>(-1);
  struct Slot {
    uint64_t hash = 0;
    size_t position = kEmpty;
  };
  void Place(const Slot& slot) {
    size_t i = slot.hash & (slots_.size() - 1);
    while (slots_[i].position != kEmpty) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = slot;
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.position != kEmpty) Place(slot);
  }

  const RecordList<TSeccion>& list_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

// Appends the sections not equal to one already in the list (those appended
// by this merge included). The images arrive in pieces; until Finish gives
// every section the series' type, Undo takes the appended ones back out.
class SectionMerge {
 public:
  SectionMerge(TSerie& serie, size_t incoming)
      : serie_(serie), list_(serie.Secciones), index_(list_, list_.Count() + incoming),
        before_(list_.Count()) {
    for (size_t i = 0; i < list_.Count(); ++i) {
      uint64_t h;
      if (HashOf(list_[i], h)) index_.Add(i, h);
    }
    list_.Reserve(list_.Count() + incoming);
  }
  void Add(const unsigned char* image) {
    const TSeccion s = DecodeSeccion(image);
    uint64_t h;
    if (!HashOf(s, h)) {
      list_.Append(s);  // a NaN equals nothing
      return;
    }
    if (index_.Contains(s, h)) return;
    index_.Add(list_.Count(), h);
    list_.Append(s);
  }
  void Undo() {
    while (list_.Count() > before_) list_.RemoveAt(list_.Count() - 1);
  }
  void Finish() {
    for (auto& s : list_) s.Tipo = serie_.Tipo;
  }

 private:
  TSerie& serie_;
  RecordList<TSeccion>& list_;
  SectionIndex index_;
  size_t before_;
};

// Sections are decoded a bounded piece at a time: a long series never has
// its file image in memory beside its records.
constexpr size_t kSectionsPerPiece = 4096;

// The current body read straight into the series; a cut keeps what was read.
ReadOutcome OpenCurrentBody(ByteSource& source, TSerie& serie, const std::string& fileName,
                            FileReport& report) {
  ByteCursor c(source.Next(4 + 1 + kMaterialImageSize + 4));
  int32_t tipo;
  uint8_t flag;
  unsigned char material[kMaterialImageSize];
  if (!c.ReadI32(tipo)) return report.Damaged(fileName);
  serie.Tipo = tipo;
  if (!c.ReadU8(flag)) return report.Damaged(fileName);
  serie.CalculoAutomatico = flag != 0;
  if (!c.ReadBytes(sizeof material, material)) return report.Damaged(fileName);
  serie.Material = DecodeMaterial(material);
  serie.Secciones.Clear();
  uint32_t count;
  if (!c.ReadU32(count)) return report.Damaged(fileName);
  // Never reserve more than the remaining bytes can hold.
  serie.Secciones.Reserve(std::min<uint64_t>(count, source.Bound() / kSeccionImageSize));
  for (uint32_t k = 0; k < count;) {
    const size_t n = std::min<size_t>(count - k, kSectionsPerPiece);
    ByteCursor piece(source.Next(n * kSeccionImageSize));
    std::string_view image;
    for (size_t i = 0; i < n; ++i) {
      if (!piece.ReadView(kSeccionImageSize, image)) return report.Damaged(fileName);
      serie.Secciones.Append(DecodeSeccion(reinterpret_cast<const unsigned char*>(image.data())));
    }
    k += static_cast<uint32_t>(n);
  }
  return ReadOutcome::kOk;
}

// The import checks the count against the bytes there are before it touches
// the series, and takes back what it appended if the bytes still run out.
ReadOutcome ImportCurrentBody(ByteSource& source, TSerie& serie, const std::string& fileName,
                              FileReport& report) {
  ByteCursor c(source.Next(4 + 1 + kMaterialImageSize + 4));
  uint32_t count;
  if (!c.Skip(4 + 1 + kMaterialImageSize) || !c.ReadU32(count) || source.Bound() / kSeccionImageSize < count)
    return report.Damaged(fileName);
  SectionMerge merge(serie, count);
  for (uint32_t k = 0; k < count;) {
    const size_t n = std::min<size_t>(count - k, kSectionsPerPiece);
    const std::string_view piece = source.Next(n * kSeccionImageSize);
    if (piece.size() != n * kSeccionImageSize) {
      merge.Undo();
      return report.Damaged(fileName);
    }
    for (size_t i = 0; i < n; ++i)
      merge.Add(reinterpret_cast<const unsigned char*>(piece.data()) + i * kSeccionImageSize);
    k += static_cast<uint32_t>(n);
  }
  merge.Finish();
  return ReadOutcome::kOk;
}

}  // namespace

ReadOutcome ParseNativeSource(ByteSource& source, SeriesDocument& doc, ReadPurpose purpose,
                              const std::string& fileName, FileReport& report,
                              const ReviewProperties& review) {
  // The signature and version come first: nothing more is read (nor
  // reserved) for a file that is not a series file.
  ByteCursor c(source.Next(kNativeHeaderSize));
  std::string_view signature, versionField;
  // The eighth byte of the signature and the fifth of the version are taken
  // as NUL whatever they hold.
  if (!c.ReadView(8, signature) || FieldText(signature) != AppInfo().ProgramName ||
      !c.ReadView(5, versionField)) {
    return report.Fail(MessageId::kUnknownFormat);
  }
  const std::string_view version = FieldText(versionField);
  const std::string_view current = AppInfo().Version;
  const bool import = purpose == ReadPurpose::kImport;
  if (version < (import ? kFirstCurrent : kOldestOpen)) {
    return report.Fail(MessageId::kOlderSeriesVersion, import ? current : kOldestOpen);
  }
  if (version > current) {
    return report.Fail(MessageId::kNewerSeriesVersion, current);
  }
  if (import) return ImportCurrentBody(source, doc.Serie, fileName, report);
  if (version < kFirstCurrent) {
    // Legacy files are small and old: their body is read whole.
    std::string body;
    source.ReadRest(body);
    ByteCursor legacy(body);
    return ReadLegacyBody(legacy, doc, fileName, report, review);
  }
  return OpenCurrentBody(source, doc.Serie, fileName, report);
}

ReadOutcome ParseNativeFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                            const std::string& fileName, FileReport& report, const ReviewProperties& review) {
  MemorySource source(bytes);
  return ParseNativeSource(source, doc, purpose, fileName, report, review);
}

ReadOutcome ReadNativeFile(SeriesDocument& doc, const std::string& fileName, FileReport& report,
                           const ReviewProperties& review) {
  return ReadFromFile(fileName, report, [&](ByteSource& source) {
    return ParseNativeSource(source, doc, ReadPurpose::kOpen, fileName, report, review);
  });
}

ReadOutcome ImportNativeFile(SeriesDocument& doc, const std::string& fileName, FileReport& report) {
  return ReadFromFile(fileName, report, [&](ByteSource& source) {
    return ParseNativeSource(source, doc, ReadPurpose::kImport, fileName, report);
  });
}

bool WriteNativeImage(const TSerie& serie, std::FILE* out) {
  unsigned char header[kNativeBodyHeaderSize] = {};
  const auto& info = AppInfo();
  std::memcpy(header, info.ProgramName, 8);
  std::memcpy(header + 8, info.Version, 5);
  const auto tipo = static_cast<uint32_t>(serie.Tipo);
  for (int i = 0; i < 4; ++i) header[13 + i] = static_cast<unsigned char>(tipo >> (8 * i));
  header[17] = serie.CalculoAutomatico ? 1 : 0;
  EncodeMaterial(serie.Material, header + 18);
  const auto count = static_cast<uint32_t>(serie.Secciones.Count());
  for (int i = 0; i < 4; ++i) header[120 + i] = static_cast<unsigned char>(count >> (8 * i));
  if (std::fwrite(header, 1, sizeof header, out) != sizeof header) return false;

  // Sections go out in blocks so that a long series needs no image of the
  // whole file in memory.
  constexpr size_t kBlock = 512;
  std::vector<unsigned char> block(kBlock * kSeccionImageSize);
  size_t filled = 0;
  for (const TSeccion& s : serie.Secciones) {
    EncodeSeccion(s, block.data() + filled * kSeccionImageSize);
    if (++filled == kBlock) {
      if (std::fwrite(block.data(), kSeccionImageSize, kBlock, out) != kBlock) return false;
      filled = 0;
    }
  }
  return filled == 0 || std::fwrite(block.data(), kSeccionImageSize, filled, out) == filled;
}

bool WriteNativeFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report) {
  return WriteToFile(fileName, report, [&](std::FILE* f) { return WriteNativeImage(doc.Serie, f); });
}

}  // namespace zq
