#pragma once
// Legacy fan-curve files assembled by hand, byte by byte, from the archive layout: two ".fan"
// archives and one older fan database. No file of any other program is used. Each line is one
// element of the layout; the comment gives its offset and meaning. Numbers are little-endian;
// 32-bit and 64-bit numbers are IEEE 754.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// clang-format off
namespace galv::test {

using Bytes = std::vector<std::uint8_t>;

// Joins the pieces of a fixture; text pieces are their characters.
class ByteFixture {
 public:
  ByteFixture& operator()(std::initializer_list<int> bytes) {
    for (int b : bytes) bytes_.push_back(static_cast<std::uint8_t>(b));
    return *this;
  }
  ByteFixture& operator()(std::string_view text) {
    for (char c : text) bytes_.push_back(static_cast<std::uint8_t>(c));
    return *this;
  }
  ByteFixture& Repeat(int byte, int count) {
    bytes_.insert(bytes_.end(), static_cast<std::size_t>(count), static_cast<std::uint8_t>(byte));
    return *this;
  }
  Bytes bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// A ".fan" archive of version 1001 in metric units: two curves; the first with two points (its
// second point names its class by load index), the second, without points, names the curve
// class by load index. Load indexes: 1 class CFanCurve, 2 curve "Fan1", 3 class
// CFanCurvePoint, 4 and 5 its points, 6 curve "Fan2". 96 bytes.
inline Bytes FanArchive1001() {
  return ByteFixture()
      ({0x02, 0x00})                          //  0: curve count WORD 2
      ({0xFF, 0xFF})                          //  2: tag: a new class follows (load index 1)
      ({0x01, 0x00})                          //  4:   schema WORD 1
      ({0x09, 0x00})                          //  6:   class name length WORD 9
      ("CFanCurve")                           //  8:   class name (curve: load index 2)
      ({0x04})("Fan1")                        // 17: name, length byte 4
      ({0x03})("30d")                         // 22: setting, length byte 3
      ({0x00})                                // 26: comments, length byte 0
      ({0x02, 0x00})                          // 27: point count WORD 2
      ({0xFF, 0xFF})                          // 29: tag: a new class follows (load index 3)
      ({0x01, 0x00})                          // 31:   schema WORD 1
      ({0x0E, 0x00})                          // 33:   class name length WORD 14
      ("CFanCurvePoint")                      // 35:   class name (point: load index 4)
      ({0x00, 0x00, 0x80, 0x3F})              // 49:   pressure, float 1.0
      ({0x00, 0x00, 0x00, 0x40})              // 53:   quantity, float 2.0
      ({0x02})("P1")                          // 57:   description, length byte 2
      ({0x03, 0x80})                          // 60: tag 0x8003: new object of class 3 (index 5)
      ({0x00, 0x00, 0x00, 0x3F})              // 62:   pressure, float 0.5
      ({0x00, 0x00, 0xA0, 0x40})              // 66:   quantity, float 5.0
      ({0x00})                                // 70:   description, length byte 0
      ({0x01, 0x80})                          // 71: tag 0x8001: new object of class 1 (index 6)
      ({0x04})("Fan2")                        // 73: name, length byte 4
      ({0x00})                                // 78: setting, empty
      ({0x00})                                // 79: comments, empty
      ({0x00, 0x00})                          // 80: point count WORD 0
      ({0xE9, 0x03})                          // 82: version WORD 1001
      ({0x00, 0x00, 0x00, 0x00})              // 84: int32, not used
      ({0x00, 0x00, 0x00, 0x00})              // 88: int32, not used
      ({0x01, 0x00, 0x00, 0x00})              // 92: unit system int32 1 (metric)
      .bytes();
}

// Offsets in FanArchive1001 that the tests change.
namespace fan1001 {
inline constexpr std::size_t kCurveCount = 0;
inline constexpr std::size_t kCurveClassTag = 2;
inline constexpr std::size_t kCurveSchema = 4;
inline constexpr std::size_t kCurveClassName = 8;
inline constexpr std::size_t kNameLength = 17;
inline constexpr std::size_t kPointClassTag = 29;
inline constexpr std::size_t kFirstPressure = 49;
inline constexpr std::size_t kSecondPointTag = 60;
inline constexpr std::size_t kSecondCurveTag = 71;
inline constexpr std::size_t kVersion = 82;
inline constexpr std::size_t kUnits = 92;
inline constexpr std::size_t kSize = 96;
}  // namespace fan1001

// A ".fan" archive of version 1000, which does not store its units: one curve whose name uses
// the WORD length escape and whose setting holds the Windows-1252 byte 0xB0 (degree sign); its
// three points are a new point (pressure 0.1 as a 32-bit number, which is not exact), a
// reference to that same point object, and a new point of the class by load index. 79 bytes.
inline Bytes FanArchive1000() {
  return ByteFixture()
      ({0x01, 0x00})                          //  0: curve count WORD 1
      ({0xFF, 0xFF})                          //  2: tag: a new class follows (load index 1)
      ({0x01, 0x00})                          //  4:   schema WORD 1
      ({0x09, 0x00})                          //  6:   class name length WORD 9
      ("CFanCurve")                           //  8:   class name (curve: load index 2)
      ({0xFF})                                // 17: name: length byte 0xFF, a WORD follows
      ({0x05, 0x00})                          // 18:   length WORD 5
      ("Fan 3")                               // 20:   the name
      ({0x03})("30")({0xB0})                  // 25: setting "30°", length byte 3
      ({0x00})                                // 29: comments, empty
      ({0x03, 0x00})                          // 30: point count WORD 3
      ({0xFF, 0xFF})                          // 32: tag: a new class follows (load index 3)
      ({0x01, 0x00})                          // 34:   schema WORD 1
      ({0x0E, 0x00})                          // 36:   class name length WORD 14
      ("CFanCurvePoint")                      // 38:   class name (point: load index 4)
      ({0xCD, 0xCC, 0xCC, 0x3D})              // 52:   pressure, float 0.1 (0.100000001490116)
      ({0x00, 0x00, 0xA0, 0x3F})              // 56:   quantity, float 1.25
      ({0x00})                                // 60:   description, empty
      ({0x04, 0x00})                          // 61: tag 0x0004: the object of load index 4 again
      ({0x03, 0x80})                          // 63: tag 0x8003: new object of class 3 (index 5)
      ({0x00, 0x00, 0xC0, 0x3F})              // 65:   pressure, float 1.5
      ({0x00, 0x00, 0x80, 0x40})              // 69:   quantity, float 4.0
      ({0x01})("x")                           // 73:   description, length byte 1
      ({0xE8, 0x03})                          // 75: version WORD 1000
      ({0x00, 0x00})                          // 77: WORD, not used
      .bytes();
}

namespace fan1000 {
inline constexpr std::size_t kPointReference = 61;
inline constexpr std::size_t kSize = 79;
}  // namespace fan1000

// An older fan database with one curve of 3 points: density 1.2 kg/m³, the texts "Fan A",
// "1200 rpm" and "30 deg", points (1000 Pa, 2.5 m³/s, 70 %), (500, 5, 80), (250, 7.5, 60),
// then the 12 unused triples filled with 0xFF bytes (not numbers: never looked at). 406 bytes.
inline Bytes OldFanDatabaseFile() {
  return ByteFixture()
      ({0x01, 0x00, 0x00, 0x00})                          //   0: N int32 1
      ({0x07, 0x00, 0x00, 0x00})                          //   4: int32, not used
      ({0x09, 0x00, 0x00, 0x00})                          //   8: int32, not used
      ({0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xF3, 0x3F})  //  12: density, double 1.2
      ({0x05})("Fan A")                                   //  20: first text, length byte 5
      ({0x08})("1200 rpm")                                //  26: second text, length byte 8
      ({0x06})("30 deg")                                  //  35: third text, length byte 6
      ({0x03, 0x00, 0x00, 0x00})                          //  42: n int32 3
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x8F, 0x40})  //  46: pressure, double 1000
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40})  //  54: quantity, double 2.5
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x51, 0x40})  //  62: efficiency, double 70
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x7F, 0x40})  //  70: pressure, double 500
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40})  //  78: quantity, double 5
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x54, 0x40})  //  86: efficiency, double 80
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x6F, 0x40})  //  94: pressure, double 250
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x40})  // 102: quantity, double 7.5
      ({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4E, 0x40})  // 110: efficiency, double 60
      .Repeat(0xFF, 12 * 24)                              // 118: 12 unused triples
      .bytes();
}

namespace olddb {
inline constexpr std::size_t kCount = 0;
inline constexpr std::size_t kDensity = 12;
inline constexpr std::size_t kFirstText = 20;
inline constexpr std::size_t kPointCount = 42;
inline constexpr std::size_t kThirdEfficiency = 110;
inline constexpr std::size_t kSize = 406;
}  // namespace olddb

// A ".fan" archive of version 1001 that lists one curve `count` times: the curve object once
// ("F", no points; load index 2), then `count` - 1 references to it, two bytes each.
inline Bytes RepeatedCurveArchive(std::uint32_t count) {
  ByteFixture fixture;
  fixture({0xFF, 0xFF})                                       // curve count: WORD escape,
      ({static_cast<int>(count & 0xFF), static_cast<int>((count >> 8) & 0xFF),
        static_cast<int>((count >> 16) & 0xFF), static_cast<int>(count >> 24)})  // then int32
      ({0xFF, 0xFF})({0x01, 0x00})({0x09, 0x00})("CFanCurve")  // a new class, load index 1
      ({0x01})("F")({0x00})({0x00})                           // name, setting, comments
      ({0x00, 0x00});                                         // point count WORD 0
  for (std::uint32_t i = 1; i < count; ++i) fixture({0x02, 0x00});  // the curve again
  return fixture({0xE9, 0x03})                                // version WORD 1001
      ({0x00, 0x00, 0x00, 0x00})({0x00, 0x00, 0x00, 0x00})    // two int32, not used
      ({0x01, 0x00, 0x00, 0x00})                              // unit system 1
      .bytes();
}

// The first 16 bytes of an SQLite database: a current fan-curve file.
inline Bytes SqliteHeader() {
  return ByteFixture()("SQLite format 3")({0x00}).Repeat(0x00, 84).bytes();
}

}  // namespace galv::test
// clang-format on
