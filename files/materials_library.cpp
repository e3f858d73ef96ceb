#include "files/materials_library.h"

#include <string_view>

#include "files/byte_cursor.h"
#include "files/file_bytes.h"
#include "platform/messages.h"
#include "platform/wait_cursor.h"

namespace zq {
namespace {

constexpr std::string_view kSignature = "Morvex";
constexpr std::string_view kOldest = "2.00";
constexpr std::string_view kNewest = "2.10";

}  // namespace

ReadOutcome ParseMaterialsLibrary(std::string_view bytes, RecordList<TMaterial>& list,
                                  const std::string& fileName) {
  ByteCursor c(bytes);
  std::string_view signature, version;
  // The seventh byte of the signature and the fifth of the version are taken
  // as NUL whatever they hold.
  if (!c.ReadView(7, signature) || FieldText(signature) != kSignature || !c.ReadView(5, version)) {
    MessageById(11021, "");
    return ReadOutcome::kFailed;
  }
  const std::string_view v = FieldText(version);
  if (v > kNewest) {
    MessageById(11029, kNewest);
    return ReadOutcome::kFailed;
  }
  if (v < kOldest) {
    MessageById(11028, kOldest);
    return ReadOutcome::kFailed;
  }
  uint32_t count = 0;
  if (!c.ReadU32(count) || c.Remaining() / kMaterialImageSize < count) {
    MessageById(11032, fileName);
    return ReadOutcome::kDamaged;
  }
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

bool ReadMaterialsLibrary(const std::string& fileName, RecordList<TMaterial>& list) {
  std::string bytes;
  if (!ReadFileBytes(fileName, bytes)) {
    MessageById(11030, fileName);
    return false;
  }
  WaitCursor wait;
  return ParseMaterialsLibrary(bytes, list, fileName) == ReadOutcome::kOk;
}

}  // namespace zq
