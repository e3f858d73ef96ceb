#include "files/native_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "files/byte_cursor.h"
#include "files/file_bytes.h"
#include "files/legacy_file.h"
#include "platform/messages.h"
#include "platform/safe_write.h"
#include "platform/settings.h"
#include "platform/wait_cursor.h"

namespace zq {
namespace {

constexpr std::string_view kOldestOpen = "2.40";
constexpr std::string_view kFirstCurrent = "3.00";

// The fields TSeccion's == compares, in one place so the hash agrees with it.
constexpr double TSeccion::*kCompared[18] = {
    &TSeccion::a,  &TSeccion::b,  &TSeccion::c,  &TSeccion::d,  &TSeccion::e,  &TSeccion::f,
    &TSeccion::g,  &TSeccion::h,  &TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
    &TSeccion::Iy, &TSeccion::Iz, &TSeccion::Wt, &TSeccion::Wy, &TSeccion::Wz, &TSeccion::p};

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
// by this merge included), then gives every section the series' type.
void MergeSections(TSerie& serie, std::string_view images, uint32_t count) {
  auto& list = serie.Secciones;
  SectionIndex index(list, list.Count() + count);
  for (size_t i = 0; i < list.Count(); ++i) {
    uint64_t h;
    if (HashOf(list[i], h)) index.Add(i, h);
  }
  list.Reserve(list.Count() + count);
  for (uint32_t k = 0; k < count; ++k) {
    const TSeccion s = DecodeSeccion(
        reinterpret_cast<const unsigned char*>(images.data()) + size_t{k} * kSeccionImageSize);
    uint64_t h;
    if (!HashOf(s, h)) {
      list.Append(s);  // a NaN equals nothing
      continue;
    }
    if (index.Contains(s, h)) continue;
    index.Add(list.Count(), h);
    list.Append(s);
  }
  for (auto& s : list) s.Tipo = serie.Tipo;
}

ReadOutcome Damaged(const std::string& fileName) {
  MessageById(11032, fileName);
  return ReadOutcome::kDamaged;
}

// The current body read straight into the series; a cut keeps what was read.
ReadOutcome OpenCurrentBody(ByteCursor& c, TSerie& serie, const std::string& fileName) {
  int32_t tipo;
  uint8_t flag;
  unsigned char material[kMaterialImageSize];
  if (!c.ReadI32(tipo)) return Damaged(fileName);
  serie.Tipo = tipo;
  if (!c.ReadU8(flag)) return Damaged(fileName);
  serie.CalculoAutomatico = flag != 0;
  if (!c.ReadBytes(sizeof material, material)) return Damaged(fileName);
  serie.Material = DecodeMaterial(material);
  serie.Secciones.Clear();
  uint32_t count;
  if (!c.ReadU32(count)) return Damaged(fileName);
  // Never reserve more than the remaining bytes can hold.
  serie.Secciones.Reserve(std::min<size_t>(count, c.Remaining() / kSeccionImageSize));
  std::string_view image;
  for (uint32_t k = 0; k < count; ++k) {
    if (!c.ReadView(kSeccionImageSize, image)) return Damaged(fileName);
    serie.Secciones.Append(DecodeSeccion(reinterpret_cast<const unsigned char*>(image.data())));
  }
  return ReadOutcome::kOk;
}

// The import checks the whole body before it touches the series.
ReadOutcome ImportCurrentBody(ByteCursor& c, TSerie& serie, const std::string& fileName) {
  uint32_t count;
  std::string_view images;
  if (!c.Skip(4 + 1 + kMaterialImageSize) || !c.ReadU32(count) ||
      c.Remaining() / kSeccionImageSize < count ||
      !c.ReadView(size_t{count} * kSeccionImageSize, images))
    return Damaged(fileName);
  MergeSections(serie, images, count);
  return ReadOutcome::kOk;
}

}  // namespace

ReadOutcome ParseNativeFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                            const std::string& fileName) {
  ByteCursor c(bytes);
  std::string_view signature, versionField;
  // The eighth byte of the signature and the fifth of the version are taken
  // as NUL whatever they hold.
  if (!c.ReadView(8, signature) || FieldText(signature) != AppInfo().ProgramName ||
      !c.ReadView(5, versionField)) {
    MessageById(11021, "");
    return ReadOutcome::kFailed;
  }
  const std::string_view version = FieldText(versionField);
  const std::string_view current = AppInfo().Version;
  const bool import = purpose == ReadPurpose::kImport;
  if (version < (import ? kFirstCurrent : kOldestOpen)) {
    MessageById(11026, import ? current : kOldestOpen);
    return ReadOutcome::kFailed;
  }
  if (version > current) {
    MessageById(11027, current);
    return ReadOutcome::kFailed;
  }
  if (import) return ImportCurrentBody(c, doc.Serie, fileName);
  if (version < kFirstCurrent) return ReadLegacyBody(c, doc, fileName);
  return OpenCurrentBody(c, doc.Serie, fileName);
}

namespace {

ReadOutcome ReadNative(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose) {
  std::string bytes;
  if (!ReadFileBytes(fileName, bytes)) {
    MessageById(11030, fileName);
    return ReadOutcome::kFailed;
  }
  WaitCursor wait;
  return ParseNativeFile(bytes, doc, purpose, fileName);
}

}  // namespace

ReadOutcome ReadNativeFile(SeriesDocument& doc, const std::string& fileName) {
  return ReadNative(doc, fileName, ReadPurpose::kOpen);
}

ReadOutcome ImportNativeFile(SeriesDocument& doc, const std::string& fileName) {
  return ReadNative(doc, fileName, ReadPurpose::kImport);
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

bool WriteNativeFile(const SeriesDocument& doc, const std::string& fileName) {
  WaitCursor wait;
  if (!WriteFileSafely(fileName, [&](std::FILE* f) { return WriteNativeImage(doc.Serie, f); })) {
    MessageById(11031, fileName);
    return false;
  }
  return true;
}

}  // namespace zq
