#pragma once
// A reader of the class library's archive format, in which the legacy fan-curve files were
// written: little-endian integers, IEEE 754 numbers, length-prefixed strings, counts, and
// serialized objects introduced by class tags. Every read is checked against the bytes that
// are left; a read that cannot be satisfied, or a value the file may not hold, throws
// ArchiveRefusal with the reason (a resource string id of fan_curve_strings.h) and the offset
// at which reading stopped. Nothing is ever read beyond the buffer.
// Tests: tests/fancurves/legacy_archive_test.cpp.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

struct ArchiveRefusal {
  unsigned reason = 0;     // IDS_ARCHIVE_...
  std::size_t offset = 0;  // the byte at which reading stopped
};

// Whether the bytes begin with the header of an SQLite database: a fan-curve file of the
// current kind, which shares the ".fdb" ending with the older fan database.
bool IsSqliteDatabase(std::span<const std::uint8_t> bytes);

class ArchiveReader {
 public:
  // Texts of legacy files fit the database's text columns.
  static constexpr std::size_t kMaxTextLength = 255;

  explicit ArchiveReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  [[noreturn]] void Refuse(unsigned reason, std::size_t offset) const;
  [[noreturn]] void Refuse(unsigned reason) const { Refuse(reason, offset_); }

  // Passes over bytes the caller does not use (their values are not looked at).
  void Skip(std::size_t count) { Take(count); }
  std::uint16_t Word();
  std::int32_t Int32();
  std::uint32_t UInt32();
  // A 32-bit or 64-bit number; a value that is not finite is refused.
  double Float();
  double Double();
  // A length byte; 0xFF: a WORD length follows; WORD 0xFFFF: a 32-bit length follows. The
  // bytes (Windows-1252) come back as UTF-8; more than kMaxTextLength of them are refused.
  std::string String();
  // A WORD; 0xFFFF: a 32-bit count follows. A count of more items than the bytes left could
  // hold, at minItemBytes each, is refused.
  std::uint32_t Count(std::size_t minItemBytes);

  // The object that follows, as the class library serializes a pointer.
  struct Object {
    // The index of its class in the list ReadObject was given.
    std::size_t classIndex = 0;
    // A new object, whose data follows now; otherwise a reference to an object read before
    // (its data does not follow), whose payload is that object's.
    bool isNew = false;
    std::size_t payload = 0;
    // The object's load index, to which SetPayload attaches the caller's record of it.
    std::uint32_t loadIndex = 0;
  };
  // Reads an object tag: a new class (WORD 0xFFFF, WORD schema, WORD name length, the name)
  // then a new object of it; a class read before (0x8000 | its load index) then a new object;
  // or a reference to an object read before (below 0x7FFF; 0x7FFF: a 32-bit tag of the same
  // meaning follows). Load indexes count from 1, in order of appearance, over new classes and
  // new objects alike. Refused: a class whose name is not in `classes` or whose schema is not
  // 1, a null reference, a reference to a class, to an index not given out yet, or to an
  // object of a class other than `expected`.
  Object ReadObject(std::span<const std::string_view> classes, std::size_t expected);
  // Attaches the caller's record of an object (for instance its place in the caller's list),
  // which a later reference to it hands back.
  void SetPayload(std::uint32_t loadIndex, std::size_t payload);

 private:
  std::span<const std::uint8_t> Take(std::size_t count);

  struct LoadEntry {
    bool isClass = false;
    std::size_t classIndex = 0;
    std::size_t payload = 0;
  };

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  // Entry 0 is the null object.
  std::vector<LoadEntry> loaded_{LoadEntry{}};
};

}  // namespace galv
