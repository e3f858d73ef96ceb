#include "files/native_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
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
  hash = h;
  return true;
}

// Appends the sections not equal to one already in the list, then gives
// every section the series' type.
void MergeSections(TSerie& serie, std::string_view images, uint32_t count) {
  auto& list = serie.Secciones;
  std::unordered_multimap<uint64_t, size_t> index;
  index.reserve(list.Count() + count);
  for (size_t i = 0; i < list.Count(); ++i) {
    uint64_t h;
    if (HashOf(list[i], h)) index.emplace(h, i);
  }
  list.Reserve(list.Count() + count);
  for (uint32_t k = 0; k < count; ++k) {
    const TSeccion s = DecodeSeccion(
        reinterpret_cast<const unsigned char*>(images.data()) + size_t{k} * kSeccionImageSize);
    uint64_t h;
    if (!HashOf(s, h)) {
      list.Append(s);
      continue;
    }
    const auto [first, last] = index.equal_range(h);
    if (std::any_of(first, last, [&](const auto& entry) { return list[entry.second] == s; }))
      continue;
    index.emplace(h, list.Count());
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
