// The DXF reader from its pairs up: what a drawing's chosen layer gives, as one table of small
// drawings; the layer list; what is refused, and where.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "importers/dxf_drawing.h"
#include "importers/dxf_entity_reader.h"
#include "importers/dxf_pair_reader.h"
#include "tests/importers/dxf_drawing_builder.h"

namespace galv::test {
namespace {

using Builder = DxfDrawingBuilder;

// Points are compared as text so that a failed expectation prints readable coordinates and the
// tables below can state their results as plain strings.
std::string Describe(const DxfPoint& p) {
  return "(" + Builder::Num(p.x) + " " + Builder::Num(p.y) + " " + Builder::Num(p.z) + ")";
}

// Each segment as "(x y z)-(x y z)".
std::vector<std::string> Segments(const DxfLayerDrawing& drawing) {
  // The texts keep the order of drawing.segments, so the comparisons below also check the order in
  // which segments are read, and the direction of each one from its first end to its second.
  std::vector<std::string> texts;
  for (const DxfLineSegment& s : drawing.segments)
    texts.push_back(Describe(s.from) + "-" + Describe(s.to));
  return texts;
}

// A complete drawing as bytes and the segments that reading layer "Mine" from it must give, in
// reading order. An empty list means the drawing is accepted but has nothing on that layer, which
// is not the same as a refusal.
struct LayerCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> segments;
};

// Four corners at height 0. Left open they give three segments, and closed they give a fourth from
// (0,10) back to (0,0). As the heights here are 0, a Z of 5 in an LWPOLYLINE case can come only
// from the elevation passed to the builder.
const std::vector<DxfXy3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

// The kinds of entity decide differently whether they are on the layer. A LINE that names "Other"
// before "Mine" is left out. An LWPOLYLINE is in as soon as one layer group ahead of its first
// vertex names "Mine", even if a later one names "Other". A POLYLINE goes by its vertices: those
// naming "Mine" bring it in although its own header says "Other", and a vertex naming a different
// layer ends it, which also stops the closing segment.
std::vector<LayerCase> LayerCases() {
  // Closing depends on bit value 1 of the flags, so 129 (128 + 1) closes and 128 does not. The
  // vertex count sets how many LWPOLYLINE vertices are read: with 3 counted and four listed, two
  // segments result. A closed one that counts 4 but lists two gives two segments, there and back.
  // A count of 1 gives nothing even when closed, while a closed one with no count at all joins its
  // first vertex to itself.
  return {
      {"a LINE of the layer",
       Builder().Line("Mine", {1, 2, 3}, {4, 5, 6}).Bytes(),
       {"(1 2 3)-(4 5 6)"}},
      {"a LINE of another layer, and one whose layer differs only in case",
       Builder().Line("Other", {1, 2, 3}, {4, 5, 6}).Line("mine", {0, 0, 0}, {1, 1, 1}).Bytes(),
       {}},
      {"a LINE without a layer group",
       Builder().Group(0, "LINE").Group(10, 1.0).Group(11, 2.0).Bytes(),
       {}},
      {"a LINE naming another layer before the chosen one",
       Builder().Group(0, "LINE").Group(8, "Other").Group(8, "Mine").Group(11, 2.0).Bytes(),
       {}},
      {"an entity type written with blanks names no entity",
       Builder().Group(0, " LINE").Group(8, "Mine").Group(11, 2.0).Bytes(),
       {}},
      {"coordinates the entity does not give are 0",
       Builder().Group(0, "LINE").Group(8, "Mine").Group(10, 7.0).Group(21, 9.0).Bytes(),
       {"(7 0 0)-(0 9 0)"}},
      {"a POLYLINE with four vertices gives three segments",
       Builder().Polyline("Mine", kSquare).Bytes(),
       {"(0 0 0)-(10 0 0)", "(10 0 0)-(10 10 0)", "(10 10 0)-(0 10 0)"}},
      {"its third vertex on another layer ends it after the first segment",
       Builder().Polyline("Mine", kSquare, 0, {"Mine", "Mine", "Other", "Mine"}).Bytes(),
       {"(0 0 0)-(10 0 0)"}},
      // A closed polyline used to come in open: its last airway was missing.
      {"a closed POLYLINE also joins its last vertex to its first",
       Builder().Polyline("Mine", kSquare, 1).Bytes(),
       {"(0 0 0)-(10 0 0)", "(10 0 0)-(10 10 0)", "(10 10 0)-(0 10 0)", "(0 10 0)-(0 0 0)"}},
      {"a POLYLINE of another layer whose vertices name the chosen one",
       Builder().Polyline("Other", kSquare, 0, {"Mine", "Mine", "Mine", "Mine"}).Bytes(),
       {"(0 0 0)-(10 0 0)", "(10 0 0)-(10 10 0)", "(10 10 0)-(0 10 0)"}},
      {"vertices naming no layer are joined once a vertex has named the chosen one",
       Builder()
           .Group(0, "POLYLINE")
           .Group(8, "Mine")
           .Group(0, "VERTEX")
           .Group(10, 1.0)
           .Group(0, "VERTEX")
           .Group(10, 2.0)
           .Group(0, "VERTEX")
           .Group(8, "Mine")
           .Group(10, 3.0)
           .Group(0, "VERTEX")
           .Group(10, 4.0)
           .Group(0, "SEQEND")
           .Bytes(),
       {"(2 0 0)-(3 0 0)", "(3 0 0)-(4 0 0)"}},
      {"a closed POLYLINE ended by a vertex of another layer does not close",
       Builder().Polyline("Mine", kSquare, 1, {"Mine", "Mine", "Other", "Mine"}).Bytes(),
       {"(0 0 0)-(10 0 0)"}},
      {"a POLYLINE of another layer whose vertices name none",
       Builder()
           .Group(0, "POLYLINE")
           .Group(8, "Other")
           .Group(66, "     1")
           .Group(0, "VERTEX")
           .Group(10, 1.0)
           .Group(0, "VERTEX")
           .Group(10, 2.0)
           .Group(0, "SEQEND")
           .Bytes(),
       {}},
      // Padded values that read "0" (flags "     0") used to end a polyline early.
      {"padded zero values inside a POLYLINE end nothing",
       Builder()
           .Group(0, "POLYLINE")
           .Group(8, "Mine")
           .Group(70, "     0")
           .Group(0, "VERTEX")
           .Group(8, "Mine")
           .Group(10, 1.0)
           .Group(70, "     0")
           .Group(0, "VERTEX")
           .Group(8, "Mine")
           .Group(10, 2.0)
           .Group(70, "     0")
           .Group(0, "VERTEX")
           .Group(8, "Mine")
           .Group(10, 3.0)
           .Group(0, "SEQEND")
           .Bytes(),
       {"(1 0 0)-(2 0 0)", "(2 0 0)-(3 0 0)"}},
      {"LWPOLYLINE flags 0: open",
       Builder().LwPolyline("Mine", kSquare, 0, 5).Bytes(),
       {"(0 0 5)-(10 0 5)", "(10 0 5)-(10 10 5)", "(10 10 5)-(0 10 5)"}},
      {"LWPOLYLINE flags 1: closed",
       Builder().LwPolyline("Mine", kSquare, 1, 5).Bytes(),
       {"(0 0 5)-(10 0 5)", "(10 0 5)-(10 10 5)", "(10 10 5)-(0 10 5)", "(0 10 5)-(0 0 5)"}},
      {"LWPOLYLINE flags 128: open",
       Builder().LwPolyline("Mine", kSquare, 128).Bytes(),
       {"(0 0 0)-(10 0 0)", "(10 0 0)-(10 10 0)", "(10 10 0)-(0 10 0)"}},
      {"LWPOLYLINE flags 129: closed",
       Builder().LwPolyline("Mine", kSquare, 129).Bytes(),
       {"(0 0 0)-(10 0 0)", "(10 0 0)-(10 10 0)", "(10 10 0)-(0 10 0)", "(0 10 0)-(0 0 0)"}},
      {"an LWPOLYLINE with a vertex count of 1 gives nothing",
       Builder().LwPolyline("Mine", kSquare, 1, 0, 1).Bytes(),
       {}},
      {"an LWPOLYLINE takes no more vertices than it counts",
       Builder().LwPolyline("Mine", kSquare, 0, 0, 3).Bytes(),
       {"(0 0 0)-(10 0 0)", "(10 0 0)-(10 10 0)"}},
      {"an LWPOLYLINE of another layer", Builder().LwPolyline("Other", kSquare).Bytes(), {}},
      {"an LWPOLYLINE is on the layer once a layer group before its vertices names it",
       Builder()
           .Group(0, "LWPOLYLINE")
           .Group(8, "Mine")
           .Group(8, "Other")
           .Group(90, "     2")
           .Group(10, 1.0)
           .Group(20, 2.0)
           .Group(10, 3.0)
           .Group(20, 4.0)
           .Bytes(),
       {"(1 2 0)-(3 4 0)"}},
      {"a layer, flags and elevation after an LWPOLYLINE's first vertex are no header",
       Builder()
           .Group(0, "LWPOLYLINE")
           .Group(8, "Mine")
           .Group(90, "     3")
           .Group(10, 0.0)
           .Group(20, 0.0)
           .Group(70, "     1")
           .Group(38, 5.0)
           .Group(8, "Other")
           .Group(10, 1.0)
           .Group(20, 0.0)
           .Group(10, 1.0)
           .Group(20, 1.0)
           .Group(0, "LWPOLYLINE")
           .Group(8, "Other")
           .Group(90, "     2")
           .Group(10, 7.0)
           .Group(8, "Mine")
           .Group(10, 8.0)
           .Bytes(),
       {"(0 0 0)-(1 0 0)", "(1 0 0)-(1 1 0)"}},
      {"flags without bit value 1 after closing ones do not open an LWPOLYLINE again",
       Builder()
           .Group(0, "LWPOLYLINE")
           .Group(8, "Mine")
           .Group(90, "     2")
           .Group(70, "     1")
           .Group(70, "     0")
           .Group(10, 0.0)
           .Group(10, 1.0)
           .Bytes(),
       {"(0 0 0)-(1 0 0)", "(1 0 0)-(0 0 0)"}},
      {"a vertex count of 0 gives nothing",
       Builder().LwPolyline("Mine", kSquare, 1, 0, 0).Bytes(),
       {}},
      {"without a vertex count only the first vertex is read: closed, it joins itself",
       Builder()
           .Group(0, "LWPOLYLINE")
           .Group(8, "Mine")
           .Group(70, "     1")
           .Group(10, 1.0)
           .Group(20, 2.0)
           .Group(10, 3.0)
           .Group(20, 4.0)
           .Group(0, "LWPOLYLINE")
           .Group(8, "Mine")
           .Group(10, 5.0)
           .Group(20, 6.0)
           .Group(10, 7.0)
           .Group(20, 8.0)
           .Bytes(),
       {"(1 2 0)-(1 2 0)"}},
      {"a closed LWPOLYLINE holding fewer vertices than it counts closes over those it has",
       Builder()
           .LwPolyline("Mine", {{0, 0, 0}, {4, 0, 0}}, 1, 2, 4)
           .LwPolyline("Mine", {{9, 9, 0}}, 1, 0, 4)
           .Bytes(),
       {"(0 0 2)-(4 0 2)", "(4 0 2)-(0 0 2)", "(9 9 0)-(9 9 0)"}},
      {"an LWPOLYLINE vertex's Y is the first 20 after its 10, 0 without one",
       Builder()
           .Group(0, "LWPOLYLINE")
           .Group(8, "Mine")
           .Group(90, "     3")
           .Group(10, 0.0)
           .Group(20, 5.0)
           .Group(20, 9.0)
           .Group(10, 1.0)
           .Group(10, 2.0)
           .Group(42, 0.5)
           .Group(20, 6.0)
           .Bytes(),
       {"(0 5 0)-(1 0 0)", "(1 0 0)-(2 6 0)"}},
      {"lines inside a block definition are not the drawing",
       Builder()
           .Block("PUMP")
           .Line("Mine", {0, 0, 0}, {1, 0, 0})
           .EndBlock()
           .Line("Mine", {5, 5, 0}, {6, 6, 0})
           .Bytes(),
       {"(5 5 0)-(6 6 0)"}},
      {"a text and a layer named LINE start nothing",
       Builder()
           .Text("LINE", 0, 0, 0, "LINE")
           .Group(0, "CIRCLE")
           .Group(8, "LINE")
           .Group(10, 3.0)
           .Line("Mine", {1, 1, 0}, {2, 2, 0})
           .Bytes(),
       {"(1 1 0)-(2 2 0)"}},
      {"group codes written without padding",
       Builder().PaddedCodes(false).Line("Mine", {1, 2, 3}, {4, 5, 6}).Bytes(),
       {"(1 2 3)-(4 5 6)"}},
      {"CR LF line ends",
       Builder().CrLf(true).Line("Mine", {1, 2, 3}, {4, 5, 6}).Bytes(),
       {"(1 2 3)-(4 5 6)"}},
      {"numbers with blanks, a plus sign and an exponent",
       Builder()
           .Group(0, "LINE")
           .Group(8, "Mine")
           .Group(10, "  1.5E+003 ")
           .Group(20, "+2")
           .Group(11, "-0.25")
           .Bytes(),
       {"(1500 2 0)-(-0.25 0 0)"}},
  };
}

TEST(DxfReaderTest, TheChosenLayerGivesItsSegments) {
  // The table is built by the call and lives until the loop ends, so each case can be held by
  // reference.
  for (const LayerCase& c : LayerCases()) {
    SCOPED_TRACE(c.name);
    // The name is compared exactly, so the case with layer "mine" must come back empty.
    const DxfLayerDrawing drawing = ReadDxfLayer(c.bytes, "Mine");
    // The message reads the refusal only when the assertion fails, which is the one time there is
    // a refusal to read. ASSERT leaves the whole test, so the cases after a refused drawing are
    // not run; a mere difference in segments below lets the loop go on.
    ASSERT_FALSE(drawing.refusal) << int(drawing.refusal->problem) << " at "
                                  << drawing.refusal->line;
    EXPECT_EQ(Segments(drawing), c.segments);
  }
}

TEST(DxfReaderTest, TextsOfTheLayerKeepPositionRotationAndText) {
  // Three TEXT entities, two of them on the chosen layer. The last one is written group by group
  // so that it can lack a Y, a rotation and a text.
  const std::string bytes = Builder()
                                .Text("Mine", 10, 20, 45, "Main shaft")
                                .Text("Other", 1, 2, 0, "not this")
                                .Group(0, "TEXT")
                                .Group(8, "Mine")
                                .Group(10, 5.0)
                                .Bytes();
  const DxfLayerDrawing drawing = ReadDxfLayer(bytes, "Mine");
  ASSERT_FALSE(drawing.refusal);
  // The size is asserted before the elements are read, because indexing past the end of a vector
  // is undefined. Two texts remain, as the one on "Other" is left out.
  ASSERT_EQ(drawing.texts.size(), 2u);
  EXPECT_EQ(drawing.texts[0].x, 10);
  EXPECT_EQ(drawing.texts[0].y, 20);
  // The angle comes back as the number that was written, with no conversion. Exact comparison
  // works here because 10, 20 and 45 have exact double values.
  EXPECT_EQ(drawing.texts[0].rotation, 45);
  EXPECT_EQ(drawing.texts[0].text, "Main shaft");
  // A TEXT without its text group is an empty text.
  EXPECT_EQ(drawing.texts[1].x, 5);
  // The missing text group does not drop the entity: it still counts as a text of the layer and
  // keeps its position.
  EXPECT_EQ(drawing.texts[1].text, "");
}

TEST(DxfReaderTest, TextsAreUtf8FromVersionAC1021AndWindows1252Before) {
  // The literal is split before the final e because a hex escape takes in every hex digit that
  // follows. Written in one piece, \x9Fe would be a single escape too large for a char.
  const std::string utf8 =
      "Stra\xC3\x9F"
      "e";  // "Straße" in UTF-8
  // Split for the same reason. This form is one byte shorter, as Windows-1252 writes the sharp s
  // as the single byte DF where UTF-8 needs C3 9F.
  const std::string ansi =
      "Stra\xDF"
      "e";  // the same in Windows-1252
  // From AC1021 on the bytes pass through unchanged. Using at(0) makes a drawing that gave no text
  // fail with an exception instead of reading outside the vector.
  EXPECT_EQ(ReadDxfLayer(Builder().Version("AC1021").Text("Mine", 0, 0, 0, utf8).Bytes(), "Mine")
                .texts.at(0)
                .text,
            utf8);
  // AC1015 comes before AC1021, so the byte DF is converted and the result equals the UTF-8 form.
  // The AC1027 drawing after it holds the same byte, which is not valid UTF-8 before an e, and
  // must fall back to the same conversion.
  EXPECT_EQ(ReadDxfLayer(Builder().Version("AC1015").Text("Mine", 0, 0, 0, ansi).Bytes(), "Mine")
                .texts.at(0)
                .text,
            utf8);
  // A newer drawing whose text is not UTF-8 after all.
  EXPECT_EQ(ReadDxfLayer(Builder().Version("AC1027").Text("Mine", 0, 0, 0, ansi).Bytes(), "Mine")
                .texts.at(0)
                .text,
            utf8);
}

// A drawing that began with the UTF-8 byte-order mark used to be refused at its first line (a
// group code that read as no number).
TEST(DxfReaderTest, AByteOrderMarkIsPassedOverAndMarksTheTextsAsUtf8) {
  // The three bytes of the mark stand directly before the first group code, so without being
  // skipped they would become part of that code line.
  const std::string mark = "\xEF\xBB\xBF";
  const std::string utf8 =
      "Stra\xC3\x9F"
      "e";
  // Both line ends are tried, as the mark and the end of the first line are handled on the same
  // line of input.
  for (const bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    // The version is deliberately an old one. AC1015 alone would have the texts converted from
    // Windows-1252, turning C3 9F into two characters, so getting utf8 back shows that the mark
    // outranks the version.
    const std::string bytes = mark + Builder()
                                         .CrLf(crlf)
                                         .Version("AC1015")
                                         .Line(utf8, {0, 0, 0}, {1, 0, 0})
                                         .Text(utf8, 1, 2, 0, utf8)
                                         .Bytes();
    const DxfLayerScan scan = ScanDxfLayers(bytes);
    ASSERT_FALSE(scan.refusal) << scan.refusal->line;
    ASSERT_EQ(scan.layers.size(), 1u);
    EXPECT_EQ(scan.layers[0].shown, utf8);
    // The layer is asked for by the name the scan returned, the same way round as in the layer
    // name test below. Its non-ASCII bytes must match in both passes for the one segment and one
    // text to be found.
    const DxfLayerDrawing drawing = ReadDxfLayer(bytes, scan.layers[0].name);
    ASSERT_FALSE(drawing.refusal);
    EXPECT_EQ(drawing.segments.size(), 1u);
    ASSERT_EQ(drawing.texts.size(), 1u);
    EXPECT_EQ(drawing.texts[0].text, utf8);
  }
  // The mark counts for nothing else: lines are counted from it, and a mark that is not at the
  // start is no group code.
  const DxfLayerDrawing damaged = ReadDxfLayer(mark + "  0\nSECTION\nzero\n", "Mine");
  ASSERT_TRUE(damaged.refusal);
  EXPECT_EQ(damaged.refusal->line, 3u);
  const DxfLayerDrawing inside = ReadDxfLayer("  0\nSECTION\n" + mark + "  2\n", "Mine");
  ASSERT_TRUE(inside.refusal);
  EXPECT_EQ(inside.refusal->problem, DxfProblem::kBadGroupCode);
}

// A NUL in a text used to end up inside the label: the text ends there.
TEST(DxfReaderTest, ATextEndsAtANulAndItsEscapesAreDecoded) {
  // The length 10 is given because a string made from a bare literal would stop at the NUL and the
  // test would never contain one: 4 letters, the NUL and 5 more letters. AC1009 makes the byte E9
  // an e with acute accent, and the doubled backslash puts the escape into the drawing as plain
  // characters for the reader to decode.
  const std::string bytes = Builder()
                                .Version("AC1009")
                                .Line("Mine", {0, 0, 0}, {1, 0, 0})
                                .Text("Mine", 0, 0, 0, std::string("Main\0shaft", 10))
                                .Text("Mine", 0, 0, 0, "caf\xE9 \\U+2603")
                                .Bytes();
  const DxfLayerDrawing drawing = ReadDxfLayer(bytes, "Mine");
  ASSERT_EQ(drawing.texts.size(), 2u);
  // The rest of the value after the NUL is dropped, but the entity after it is still read, since
  // the line itself ends at its line end and not at the NUL.
  EXPECT_EQ(drawing.texts[0].text, "Main");
  // Both ways of writing a character end up as UTF-8 in the same text: the single byte is
  // converted by code page and the escape by its hexadecimal number.
  EXPECT_EQ(drawing.texts[1].text, "caf\u00e9 \u2603");
}

TEST(DxfReaderTest, TheLayersAreThoseOfTheLinesInTheOrderTheyFirstAppear) {
  // Several entities here must not add a layer: the line inside the block, the text on "Labels",
  // the vertex layer "Ventilation" and the LINE whose layer name is empty. "Level 2" is met twice
  // but listed once, at the place of its LWPOLYLINE, which is why it comes before "Level 1".
  const std::string bytes = Builder()
                                .Block("B")
                                .Line("InBlock", {0, 0, 0}, {1, 1, 1})
                                .EndBlock()
                                .Text("Labels", 0, 0, 0, "x")
                                .LwPolyline("Level 2", kSquare)
                                .Line("Level 1", {0, 0, 0}, {1, 0, 0})
                                .Polyline("Shafts", kSquare, 0, {"Ventilation"})
                                .Line("Level 2", {0, 0, 0}, {2, 0, 0})
                                .Group(0, "LINE")
                                .Group(8, "")
                                .Group(10, 1.0)
                                .Bytes();
  const DxfLayerScan scan = ScanDxfLayers(bytes);
  ASSERT_FALSE(scan.refusal);
  std::vector<std::string> names;
  for (const DxfLayer& layer : scan.layers) names.push_back(layer.shown);
  // The order is that of first appearance and not alphabetical, so the comparison must not sort
  // the names.
  EXPECT_EQ(names, (std::vector<std::string>{"Level 2", "Level 1", "Shafts"}));
}

TEST(DxfReaderTest, ALayerNameIsShownAsUtf8AndMatchedAsWritten) {
  // One byte, C4, stands for the last letter. The file is not valid UTF-8, so showing the name and
  // finding the layer need different forms of it.
  const std::string ansi = "Sohle \xC4";  // "Sohle Ä" in Windows-1252
  const std::string bytes = Builder().Line(ansi, {0, 0, 0}, {1, 0, 0}).Bytes();
  const DxfLayerScan scan = ScanDxfLayers(bytes);
  ASSERT_EQ(scan.layers.size(), 1u);
  // C4 in Windows-1252 becomes the two bytes C3 84 in UTF-8.
  EXPECT_EQ(scan.layers[0].shown, "Sohle \xC3\x84");
  // ReadDxfLayer gets name and not shown. The layer is matched against the bytes in the file, so
  // the converted form would find nothing.
  EXPECT_EQ(ReadDxfLayer(bytes, scan.layers[0].name).segments.size(), 1u);
}

// A damaged drawing and the refusal it must give. Lines count from 1. The detail is the offending
// text for a bad code or number, the limit for a line too long or too many vertices, and empty for
// the other problems in the table.
struct RefusalCase {
  const char* name;
  std::string bytes;
  DxfProblem problem;
  std::size_t line;
  std::string detail;
};

std::vector<RefusalCase> RefusalCases() {
  // The default limits are used so that the overlong line can be made exactly one character longer
  // than allowed, whatever the limit is. The expected detail still spells out 4096 and has to
  // change along with the default.
  DxfLimits limits;
  const std::string good = Builder().Line("Mine", {0, 0, 0}, {1, 1, 1}).Bytes();
  return {
      {"a binary DXF file", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x00\x01",
       DxfProblem::kBinary, 1, ""},
      {"a code line that is not a number", "  0\nSECTION\nzero\nLINE\n", DxfProblem::kBadGroupCode,
       3, "zero"},
      {"a code line with a plus sign", "+0\nSECTION\n", DxfProblem::kBadGroupCode, 1, "+0"},
      {"the file ends after a code line", good.substr(0, good.size() - 4),
       DxfProblem::kEndsWithinGroup, 43, ""},
      {"the ENTITIES section has no end",
       good.substr(0, good.find("  0\nENDSEC", good.find("ENTITIES"))),
       DxfProblem::kEntitiesNotClosed, 23, ""},
      {"a line far too long", "  0\nSECTION\n  2\n" + std::string(limits.maxLineLength + 1, 'A'),
       DxfProblem::kLineTooLong, 4, "4096"},
      {"a coordinate that is not a number",
       Builder().Group(0, "LINE").Group(8, "Mine").Group(10, "1,5").Bytes(), DxfProblem::kBadNumber,
       30, "1,5"},
      {"a coordinate beyond any double",
       Builder().Group(0, "LINE").Group(8, "Mine").Group(20, "1e999").Bytes(),
       DxfProblem::kBadNumber, 30, "1e999"},
      {"a coordinate that is not finite",
       Builder().Group(0, "LINE").Group(8, "Mine").Group(20, "nan").Bytes(), DxfProblem::kBadNumber,
       30, "nan"},
      {"an LWPOLYLINE counting more vertices than a polyline may have",
       Builder().LwPolyline("Mine", kSquare, 0, 0, 4000000000LL).Bytes(),
       DxfProblem::kTooManyVertices, 33, "100000"},
  };
}

TEST(DxfReaderTest, ADamagedFileIsRefusedWithTheLineWhereReadingStopped) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.name);
    const DxfLayerDrawing drawing = ReadDxfLayer(c.bytes, "Mine");
    // This must stop the test when there is no refusal, because the lines below read through it.
    ASSERT_TRUE(drawing.refusal);
    EXPECT_EQ(drawing.refusal->problem, c.problem);
    EXPECT_EQ(drawing.refusal->line, c.line);
    EXPECT_EQ(drawing.refusal->detail, c.detail);
    // A refused drawing hands out no partial result. The file that ends after a code line already
    // holds a whole LINE on "Mine" before the damage, and even that segment must not be returned.
    EXPECT_TRUE(drawing.segments.empty());
  }
}

TEST(DxfReaderTest, EachLimitRefusesTheDrawingThatPassesIt) {
  // Returns the default limits with a single one changed, so that no other limit can cause the
  // refusal. The limits differ in type, which is why the field is a generic member pointer and the
  // callers spell out size_t or int64_t for the value.
  const auto limit = [](auto field, auto value) {
    DxfLimits limits;
    limits.*field = value;
    return limits;
  };
  // Each drawing passes its limit by exactly one: 4 entities against 3, 4 vertices against 3, 3
  // segments against 2 (two sides of a triangle plus the closing one), 2 texts against 1 and 3
  // layers against 2. The entities lie on "A" while "Mine" is read, so entities of other layers
  // count as well.
  const struct {
    const char* name;
    DxfLimits limits;
    std::string bytes;
    DxfProblem problem;
    // Chooses the call under test. The layer limit is checked through the scan, which builds the
    // list of layers; the other cases read one layer.
    bool scan;
  } cases[] = {
      {"entities", limit(&DxfLimits::maxEntities, std::size_t{3}),
       Builder()
           .Text("A", 0, 0, 0, "1")
           .Text("A", 0, 0, 0, "2")
           .Text("A", 0, 0, 0, "3")
           .Text("A", 0, 0, 0, "4")
           .Bytes(),
       DxfProblem::kTooManyEntities, false},
      {"vertices of a POLYLINE", limit(&DxfLimits::maxPolylineVertices, std::int64_t{3}),
       Builder().Polyline("Mine", kSquare).Bytes(), DxfProblem::kTooManyVertices, false},
      {"vertices an LWPOLYLINE counts", limit(&DxfLimits::maxPolylineVertices, std::int64_t{3}),
       Builder().LwPolyline("Mine", kSquare).Bytes(), DxfProblem::kTooManyVertices, false},
      {"segments of the layer", limit(&DxfLimits::maxLayerSegments, std::size_t{2}),
       Builder().LwPolyline("Mine", {kSquare[0], kSquare[1], kSquare[2]}, 1).Bytes(),
       DxfProblem::kTooManySegments, false},
      {"texts of the layer", limit(&DxfLimits::maxLayerTexts, std::size_t{1}),
       Builder().Text("Mine", 0, 0, 0, "1").Text("Mine", 0, 0, 0, "2").Bytes(),
       DxfProblem::kTooManyTexts, false},
      {"layers", limit(&DxfLimits::maxLayers, std::size_t{2}),
       Builder().Line("A", {}, {1, 0, 0}).Line("B", {}, {1, 0, 0}).Line("C", {}, {1, 0, 0}).Bytes(),
       DxfProblem::kTooManyLayers, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by value, because the scan or drawing it comes from is a temporary that is gone at the
    // end of this statement.
    const std::optional<DxfRefusal> refusal = c.scan
                                                  ? ScanDxfLayers(c.bytes, c.limits).refusal
                                                  : ReadDxfLayer(c.bytes, "Mine", c.limits).refusal;
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem, c.problem);
  }
}

// The vertices an LWPOLYLINE lists beyond its count used to be read, and refused past the
// limit: they are not read, and pass no limit.
TEST(DxfReaderTest, VerticesAnLwPolylineListsBeyondItsCountPassNoLimit) {
  DxfLimits limits;
  // The square lists 4 vertices, one more than this allows, but the polyline counts only 2. The
  // count is within the limit, and reading stops after the second vertex, before the limit could
  // be passed.
  limits.maxPolylineVertices = 3;
  const DxfLayerDrawing drawing =
      ReadDxfLayer(Builder().LwPolyline("Mine", kSquare, 0, 0, 2).Bytes(), "Mine", limits);
  ASSERT_FALSE(drawing.refusal);
  // Two vertices that are not closed give this one segment, so the other two corners have left no
  // trace.
  EXPECT_EQ(Segments(drawing), std::vector<std::string>{"(0 0 0)-(10 0 0)"});
}

// A drawing without lines used to be refused: its layer list is empty, and the dialog offers
// nothing to choose.
TEST(DxfReaderTest, ADrawingWithoutLinesOffersNoLayer) {
  // The first two items are spelled as std::string because the list needs a single element type
  // and Bytes() gives strings. The drawings are an empty file, a bare end mark, one with only a
  // text, one whose line lies inside a block, and one whose entity type has a trailing blank and
  // so does not name a LINE.
  for (const std::string& bytes :
       {std::string(), std::string("  0\nEOF\n"), Builder().Text("Mine", 0, 0, 0, "x").Bytes(),
        Builder().Block("B").Line("Mine", {}, {1, 0, 0}).EndBlock().Bytes(),
        Builder().Group(0, "LINE ").Group(8, "Mine").Bytes()}) {
    const DxfLayerScan scan = ScanDxfLayers(bytes);
    // Even the file of no bytes is accepted: having nothing to read is not damage.
    EXPECT_FALSE(scan.refusal);
    EXPECT_TRUE(scan.layers.empty());
  }
}

// A polyline's segments made before a vertex named the chosen layer (the one ending at that
// vertex is taken) are not taken but kept for the drawing's extent.
TEST(DxfReaderTest, APolylinesSegmentsBeforeItsLayerAreKeptForTheExtentOnly) {
  // The vertices lie at X 6, 7, 8 and 9, and only the one at 8 names a layer. When it is reached,
  // the segment 6-7 is already made without a layer, while 7-8 ends at the naming vertex and 8-9
  // follows it. The POLYLINE header naming "Mine" is not enough to take 6-7.
  const std::string bytes = Builder()
                                .Group(0, "POLYLINE")
                                .Group(8, "Mine")
                                .Group(0, "VERTEX")
                                .Group(10, 6.0)
                                .Group(0, "VERTEX")
                                .Group(10, 7.0)
                                .Group(0, "VERTEX")
                                .Group(8, "Mine")
                                .Group(10, 8.0)
                                .Group(0, "VERTEX")
                                .Group(10, 9.0)
                                .Group(0, "SEQEND")
                                .Line("Mine", {}, {1, 0, 0})
                                .Bytes();
  const DxfLayerDrawing drawing = ReadDxfLayer(bytes, "Mine");
  ASSERT_FALSE(drawing.refusal);
  // The LINE after the polyline comes last, so the result keeps the order of the drawing.
  EXPECT_EQ(Segments(drawing),
            (std::vector<std::string>{"(7 0 0)-(8 0 0)", "(8 0 0)-(9 0 0)", "(0 0 0)-(1 0 0)"}));
  // Only 6-7 is set aside. A segment appears in one of the two lists, never in both, as 7-8 and
  // 8-9 show.
  ASSERT_EQ(drawing.extentOnly.size(), 1u);
  EXPECT_EQ(Describe(drawing.extentOnly[0].from) + "-" + Describe(drawing.extentOnly[0].to),
            "(6 0 0)-(7 0 0)");
}

TEST(DxfReaderTest, TheEndOfFileMarkCompletesAnOpenSection) {
  std::string bytes = Builder().Line("Mine", {0, 0, 0}, {1, 1, 1}).Bytes();
  // Takes out the code line and the ENDSEC line, 3 + 1 + 6 + 1 = 11 bytes. The search runs from
  // the end because it is the last section, the one holding the entities, that must stay open up
  // to the end-of-file mark.
  bytes.erase(bytes.rfind("  0\nENDSEC\n"), 11);
  // Were this line read, it would be refused as a group code that is no number. The drawing being
  // accepted shows that nothing after the end-of-file mark is looked at.
  bytes += "trailing text that is no group\n";
  const DxfLayerDrawing drawing = ReadDxfLayer(bytes, "Mine");
  ASSERT_FALSE(drawing.refusal);
  // The line read before the missing ENDSEC is kept. The same open section without an end-of-file
  // mark is refused as kEntitiesNotClosed in the table above.
  EXPECT_EQ(drawing.segments.size(), 1u);
}

TEST(DxfReaderTest, PairsCarryTheLineOfTheirCode) {
  // The two codes are padded to different widths, and both must read as plain numbers. The values
  // are compared below without a carriage return, so it has to be removed along with the line
  // feed.
  const std::string bytes = "  0\r\nSECTION\r\n 2\r\nENTITIES\r\n";
  DxfLimits limits;
  DxfPairReader reader(bytes, limits);
  DxfPair pair;
  // Next fills the same pair object again on each call, so its fields have to be checked before
  // the following call.
  ASSERT_TRUE(reader.Next(pair));
  EXPECT_EQ(pair.code, 0);
  EXPECT_EQ(pair.value, "SECTION");
  EXPECT_EQ(pair.line, 1u);
  ASSERT_TRUE(reader.Next(pair));
  EXPECT_EQ(pair.code, 2);
  EXPECT_EQ(pair.value, "ENTITIES");
  EXPECT_EQ(pair.line, 3u);
  // At the end of the bytes Next returns false without a refusal, so a caller has to ask Refusal()
  // to tell an ordinary end from damage.
  EXPECT_FALSE(reader.Next(pair));
  EXPECT_FALSE(reader.Refusal());
}

}  // namespace
}  // namespace galv::test
