/*
 * Decodes archive bytes front to back for the legacy file parsers. Every read goes through Take,
 * which checks the bytes left and moves the shared offset; a failure leaves by throwing from
 * Refuse. ReadObject also keeps a table of the classes and objects met so far, so later tags can
 * refer to them by index. The caller must read fields in file order and attach its own record to a
 * new object with SetPayload.
 */
#include "fantables/legacy/archive_reader.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "fantables/fan_curve_strings.h"
#include "platform/text/windows1252.h"

namespace galv {

namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint8_t kWordLength = 0xFF;
constexpr std::uint16_t kLongLength = 0xFFFF;
constexpr std::uint16_t kLongCount = 0xFFFF;
constexpr std::uint16_t kSchema = 1;

// The explicit length keeps the closing zero byte, which is part of the header compared.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

template <class T>
T Little(std::span<const std::uint8_t> bytes) {
  T value = 0;
  // Runs from the last byte to the first, so the bytes 34 12 give 0x1234 on a host of either byte
  // order.
  for (std::size_t i = sizeof(T); i-- > 0;) value = static_cast<T>((value << 8) | bytes[i]);
  return value;
}

}  // namespace

bool IsSqliteDatabase(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSqliteHeader.size() &&
         std::memcmp(bytes.data(), kSqliteHeader.data(), kSqliteHeader.size()) == 0;
}

void ArchiveReader::Refuse(unsigned reason, std::size_t offset) const {
  throw ArchiveRefusal{reason, offset};
}

std::span<const std::uint8_t> ArchiveReader::Take(std::size_t count) {
  // Compared with what is left rather than by adding to the offset, so a huge count cannot wrap
  // around.
  if (count > Remaining()) Refuse(IDS_ARCHIVE_ENDS_EARLY, bytes_.size());
  std::span<const std::uint8_t> taken = bytes_.subspan(offset_, count);
  offset_ += count;
  return taken;
}

std::uint16_t ArchiveReader::Word() { return Little<std::uint16_t>(Take(2)); }

std::uint32_t ArchiveReader::UInt32() { return Little<std::uint32_t>(Take(4)); }

std::int32_t ArchiveReader::Int32() { return static_cast<std::int32_t>(UInt32()); }

double ArchiveReader::Float() {
  // Kept so that a refusal points at the number's first byte, not past it.
  const std::size_t start = offset_;
  const float value = std::bit_cast<float>(UInt32());
  if (!std::isfinite(value)) Refuse(IDS_ARCHIVE_NOT_A_NUMBER, start);
  return value;
}

double ArchiveReader::Double() {
  const std::size_t start = offset_;
  const double value = std::bit_cast<double>(Little<std::uint64_t>(Take(8)));
  if (!std::isfinite(value)) Refuse(IDS_ARCHIVE_NOT_A_NUMBER, start);
  return value;
}

std::string ArchiveReader::String() {
  const std::size_t start = offset_;
  std::uint32_t length = Take(1)[0];
  if (length == kWordLength) {
    length = Word();
    if (length == kLongLength) length = UInt32();
  }
  // Checked before the text is taken, on the length in file bytes; the UTF-8 result may be longer.
  // FF 2C 01 announces 300 bytes and is refused.
  if (length > kMaxTextLength) Refuse(IDS_ARCHIVE_TEXT_TOO_LONG, start);
  const std::span<const std::uint8_t> text = Take(length);
  return Windows1252ToUtf8(
      std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::uint32_t ArchiveReader::Count(std::size_t minItemBytes) {
  const std::size_t start = offset_;
  std::uint32_t count = Word();
  if (count == kLongCount) count = UInt32();
  // Dividing avoids the overflow a product could have; minItemBytes must not be 0. With 10 bytes
  // left and 2 per item, at most 5 items pass.
  if (count > Remaining() / minItemBytes) Refuse(IDS_ARCHIVE_COUNT_TOO_LARGE, start);
  return count;
}

ArchiveReader::Object ArchiveReader::ReadObject(std::span<const std::string_view> classes,
                                                std::size_t expected) {
  const std::size_t start = offset_;
  const std::uint16_t tag = Word();
  // Widens a short tag to the 32-bit form by moving its class bit to the top: 0x8003 becomes
  // 0x80000003, 0x0005 stays 5. The new class tag 0xFFFF also gets the top bit, so it passes the
  // reference branch below.
  const std::uint32_t objectTag =
      tag == kBigObjectTag
          ? UInt32()
          : (static_cast<std::uint32_t>(tag & kClassTag) << 16) | (tag & ~kClassTag & 0xFFFFu);
  Object object;
  if ((objectTag & kBigClassTag) == 0) {
    // A reference to an object read before; 0 is the null object, which no list may hold.
    if (objectTag == 0 || objectTag >= loaded_.size() || loaded_[objectTag].isClass ||
        loaded_[objectTag].classIndex != expected)
      Refuse(IDS_ARCHIVE_BAD_REFERENCE, start);
    object.classIndex = expected;
    object.payload = loaded_[objectTag].payload;
    object.loadIndex = objectTag;
    return object;
  }
  if (tag == kNewClassTag) {
    const std::uint16_t schema = Word();
    const std::span<const std::uint8_t> name = Take(Word());
    const std::string_view text(reinterpret_cast<const char*>(name.data()), name.size());
    std::size_t index = 0;
    while (index < classes.size() && classes[index] != text) ++index;
    if (index == classes.size()) Refuse(IDS_ARCHIVE_UNKNOWN_CLASS, start);
    if (schema != kSchema) Refuse(IDS_ARCHIVE_BAD_SCHEMA, start);
    // The class takes its load index before its first object does: in a fresh archive the class is
    // 1 and the object 2.
    loaded_.push_back(LoadEntry{true, index, 0});
    object.classIndex = index;
  } else {
    const std::uint32_t classTag = objectTag & ~kBigClassTag;
    if (classTag == 0 || classTag >= loaded_.size() || !loaded_[classTag].isClass)
      Refuse(IDS_ARCHIVE_BAD_REFERENCE, start);
    object.classIndex = loaded_[classTag].classIndex;
  }
  // A class from the list can still be the wrong one here, such as a point where a curve is due.
  if (object.classIndex != expected) Refuse(IDS_ARCHIVE_UNKNOWN_CLASS, start);
  object.isNew = true;
  // Registered before the caller reads the object's data, so anything nested in it gets a higher
  // index, in the order of the file.
  loaded_.push_back(LoadEntry{false, object.classIndex, 0});
  object.loadIndex = static_cast<std::uint32_t>(loaded_.size() - 1);
  return object;
}

void ArchiveReader::SetPayload(std::uint32_t loadIndex, std::size_t payload) {
  if (loadIndex < loaded_.size()) loaded_[loadIndex].payload = payload;
}

}  // namespace galv
