// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/materials_library.h"

#include <cstdint>
#include <new>
#include <string_view>

#include "files/byte_cursor.h"
#include "files/file_bytes.h"
#include "files/file_io.h"

namespace zq {
namespace {

constexpr std::string_view kSignature = "Morvex";
constexpr std::string_view kOldest = "2.00";
constexpr std::string_view kNewest = "2.10";
constexpr size_t kHeaderSize = 7 + 5 + 4;  // signature, version, count

}  // namespace

ReadOutcome ParseMaterialsLibrary(std::string_view bytes, RecordList<TMaterial>& list,
                                  const std::string& fileName, FileReport& report) {
  ByteCursor c(bytes);
  std::string_view signature, version;
  // The seventh byte of the signature and the fifth of the version are taken
  // as NUL whatever they hold.
  if (!c.ReadView(7, signature) || FieldText(signature) != kSignature || !c.ReadView(5, version)) {
    return report.Fail(MessageId::kUnknownFormat);
  }
  const std::string_view v = FieldText(version);
  if (v > kNewest) {
    return report.Fail(MessageId::kNewerMaterialsVersion, kNewest);
  }
  if (v < kOldest) {
    return report.Fail(MessageId::kOlderMaterialsVersion, kOldest);
  }
  uint32_t count = 0;
  if (!c.ReadU32(count) || c.Remaining() / kMaterialImageSize < count) return report.Damaged(fileName);
  RecordList<TMaterial> read;
  read.Reserve(count);
  unsigned char image[kMaterialImageSize];
  for (uint32_t i = 0; i < count; ++i) {
    c.ReadBytes(kMaterialImageSize, image);  // fits: checked against the count above
    read.Append(DecodeMaterial(image));
  }
  list = std::move(read);
  return ReadOutcome::kOk;
}

bool ReadMaterialsLibrary(const std::string& fileName, RecordList<TMaterial>& list, FileReport& report) {
  try {
    return ReadFromFile(fileName, report, [&](ByteSource& source) {
             std::string bytes(source.Next(kHeaderSize));
             // Only the images the header counts are read, and only when the file
             // can hold them; otherwise the header alone gives the parser's answer.
             ByteCursor c(bytes);
             std::string_view signature, version;
             uint32_t count = 0;
             if (c.ReadView(7, signature) && FieldText(signature) == kSignature && c.ReadView(5, version) &&
                 FieldText(version) >= kOldest && FieldText(version) <= kNewest && c.ReadU32(count) &&
                 count <= source.Bound() / kMaterialImageSize)
               bytes += source.Next(size_t{count} * kMaterialImageSize);
             return ParseMaterialsLibrary(bytes, list, fileName, report);
           }) == ReadOutcome::kOk;
  } catch (const std::bad_alloc&) {
    report.Fail(MessageId::kOutOfMemory, fileName);
    return false;
  }
}

}  // namespace zq
