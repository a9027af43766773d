// The picture pipeline: manifest parsing and checks, parameter filling,
// rendering, shade reduction.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/art/art_manifest.h"
#include "tools/art/art_renderer.h"
#include "tools/art/svg_renderer.h"

namespace {

using art::ArtEntry;

TEST(ArtManifest, ReadsAnEntryWithItsParameters) {
  std::vector<ArtEntry> entries;
  std::vector<std::string> errors;
  art::parse_manifest("# comment\n\nbzl 308 alpha 40 40 8 townsfolk/walker.svg shirt=#4a7ac8 hat=none\n",
                      "t.manifest", entries, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(entries.size(), 1u);
  const ArtEntry& e = entries[0];
  EXPECT_EQ(e.archive, "bzl");
  EXPECT_EQ(e.index, 308u);
  EXPECT_EQ(e.klass, art::EntryClass::Alpha);
  EXPECT_EQ(e.width, 40u);
  EXPECT_EQ(e.height, 40u);
  EXPECT_EQ(e.frames, 8u);
  EXPECT_EQ(e.source, "townsfolk/walker.svg");
  // The parameters come back as name and value pairs in the order written, so shirt stands at
  // index 0 and hat at index 1.
  ASSERT_EQ(e.params.size(), 2u);
  EXPECT_EQ(e.params[0], (std::pair<std::string, std::string>{"shirt", "#4a7ac8"}));
  EXPECT_EQ(e.origin, "t.manifest:3");
}

TEST(ArtManifest, RejectsMalformedLinesNamingTheLine) {
  // Each line breaks one rule and is otherwise well formed, because the loop below asks for
  // exactly one error per line. A new row that broke two rules could fail there for the wrong
  // reason.
  const char* bad[] = {
      "bzl 1 alpha 40 40 1",                        // no source
      "xyz 1 alpha 40 40 1 a.svg",                  // unknown archive
      "bzl 393 alpha 40 40 1 a.svg",                // past the last entry
      "mvh 35 alpha 40 40 1 a.svg",                 // past the last entry
      "mvh 2 alpha 40 40 1 a.svg",                  // a font entry
      "bzl 1 sheet 40 40 1 a.svg",                  // unknown class
      "bzl 1 alpha 40 0 1 a.svg",                   // empty size
      "bzl 1 alpha 40 40 0 a.svg",                  // no frame
      "bzl 1 alpha 4x 40 1 a.svg",                  // not a number
      "bzl 19 shade 128 128 1 a.svg",               // shade pictures are 512 x 512
      "bzl 1 alpha 40 40 1 ../outside.svg",         // leaves the art folder
      "bzl 1 alpha 40 40 1 /etc/a.svg",             // absolute
      "bzl 1 alpha 40 40 1 a.png",                  // not an SVG
      "bzl 1 alpha 40 40 1 a.svg novalue",          // parameter without '='
      "bzl 1 alpha 40 40 1 a.svg k=1 k=2",          // parameter twice
  };
  for (const char* line : bad) {
    std::vector<ArtEntry> entries;
    std::vector<std::string> errors;
    art::parse_manifest(std::string("\n") + line + "\n", "m", entries, errors);
    EXPECT_TRUE(entries.empty()) << line;
    ASSERT_EQ(errors.size(), 1u) << line;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the manifest name and line number.
    EXPECT_EQ(errors[0].rfind("m:2: ", 0), 0u) << errors[0];
  }
}

TEST(ArtManifest, CoverageNamesMissingAndDoubledEntries) {
  std::vector<ArtEntry> entries;
  std::vector<std::string> errors;
  art::parse_manifest("bzl 0 alpha 1 1 1 a.svg\nbzl 2 alpha 1 1 1 a.svg\nbzl 2 alpha 1 1 1 b.svg\n", "m",
                      entries, errors);
  ASSERT_TRUE(errors.empty());
  // Entries 0, 2 and 2 are defined. Entry 1 is reported missing and entry 2 doubled, while entry 3
  // is not reported, so the last argument lies just past the range. The call appends to the same
  // error list, which is why that list must be empty beforehand.
  art::check_coverage(entries, "bzl", 0, 3, errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "bzl entry 1 is not defined");
  EXPECT_EQ(errors[1], "bzl entry 2 is defined more than once: m:2 m:3");
}

TEST(SvgRenderer, FillsPlaceholdersAndRefusesUnknownOnes) {
  std::string out, error;
  // With x=1 and y=22 the text becomes a, 1, b, 22, 1. A placeholder may occur more than once, and
  // its value may be longer or shorter than the placeholder.
  ASSERT_TRUE(art::substitute_params("a{{x}}b{{y}}{{x}}", {{"x", "1"}, {"y", "22"}}, out, error));
  EXPECT_EQ(out, "a1b221");
  // A name without a value is an error that names it, not an empty fill, so a misspelt parameter
  // cannot slip into a picture unnoticed. An unclosed placeholder, tried last, is refused too.
  EXPECT_FALSE(art::substitute_params("fill=\"{{colour}}\"", {{"x", "1"}}, out, error));
  EXPECT_NE(error.find("colour"), std::string::npos);
  EXPECT_FALSE(art::substitute_params("a{{x", {{"x", "1"}}, out, error));
}

// A 4 x 2 drawing: the two left columns are opaque red, the two right columns are half-transparent
// blue in the top row and empty in the bottom row. Counted row by row, pixels 0, 1, 4 and 5 are
// red, 2 and 3 blue, 6 and 7 empty.
const char* const TWO_FRAMES =
    "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2' viewBox='0 0 4 2'>"
    "<rect x='0' y='0' width='2' height='2' fill='#ff0000'/>"
    "<rect x='2' y='0' width='2' height='1' fill='#0000ff' fill-opacity='0.5'/></svg>";

TEST(SvgRenderer, RendersStraightAlphaAtTheExactSize) {
  art::Pixels px;
  std::string error;
  ASSERT_TRUE(art::render_svg(TWO_FRAMES, 4, 2, px, error)) << error;
  ASSERT_EQ(px.argb.size(), 8u);
  EXPECT_EQ(px.argb[0], 0xFFFF0000u);
  // Half-covered blue keeps its full colour with alpha near half.
  EXPECT_EQ(px.argb[2] & 0x00FFFFFFu, 0x0000FFu);
  // Half of 255 is 127.5, so the tolerance of 1 lets the rasteriser round either way.
  EXPECT_NEAR(double(px.argb[2] >> 24), 128.0, 1.0);
  // Nothing drawn is (0, 0, 0, 0).
  EXPECT_EQ(px.argb[6], 0u);
  EXPECT_FALSE(art::render_svg(TWO_FRAMES, 8, 2, px, error)) << "a source drawn for another size";
  EXPECT_FALSE(art::render_svg("<svg", 4, 2, px, error));
}

TEST(SvgRenderer, StripBecomesFrameAfterFrame) {
  // The strip's rows are 1 2 3 4 and 5 6 7 8. The first frame takes the two left columns of both
  // rows, giving 1 2 5 6, and the second takes the rest, giving 3 4 7 8.
  art::Pixels strip{4, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(art::strip_to_frames(strip, 2, 2), (std::vector<uint32_t>{1, 2, 5, 6, 3, 4, 7, 8}));
}

TEST(ShadeReduction, AlphaAndGreyPickTheLevel) {
  struct Case {
    uint32_t argb;
    uint8_t level;
  };
  // The rows sit on both sides of each threshold. Alpha 0x7F is still empty and 0x80 counts as
  // drawn; for opaque greys, 0xB0 and up is light, 0x70 to 0xAF is mid, and 0x6F and below is
  // dark.
  const Case cases[] = {
      {0x00000000, art::SHADE_EMPTY}, {0x7FD0D0D0, art::SHADE_EMPTY}, {0x80D0D0D0, art::SHADE_LIGHT},
      {0xFFD0D0D0, art::SHADE_LIGHT}, {0xFF909090, art::SHADE_MID},   {0xFF505050, art::SHADE_DARK},
      {0xFFB0B0B0, art::SHADE_LIGHT}, {0xFFAFAFAF, art::SHADE_MID},   {0xFF707070, art::SHADE_MID},
      {0xFF6F6F6F, art::SHADE_DARK},  {0xFF000000, art::SHADE_DARK},  {0xFFFFFFFF, art::SHADE_LIGHT},
  };
  for (const auto& c : cases) EXPECT_EQ(art::shade_level(c.argb), c.level) << std::hex << c.argb;
}

}  // namespace

namespace {

// A source that would depend on the building machine is refused.
TEST(ArtRenderer, RefusesTextAndOutsideImages) {
  const std::string dir = ::testing::TempDir() + "/art_refuse";
  std::filesystem::create_directories(dir);
  const char* bodies[] = {"<text x='0' y='10'>A</text>", "<image href='other.png' width='4' height='4'/>"};
  for (const char* body : bodies) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before render_entry reads it. The second round overwrites the first one's file.
    std::ofstream(dir + "/a.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4' viewBox='0 0 4 4'>"
                                  << body << "</svg>";
    art::ArtEntry e;
    e.archive = "bzl";
    e.klass = art::EntryClass::Alpha;
    // The size matches the SVG's own 4 x 4, so a size mismatch cannot be the reason for the
    // refusal.
    e.width = e.height = 4;
    e.frames = 1;
    e.source = "a.svg";
    art::RenderedEntry r;
    std::string error;
    EXPECT_FALSE(art::render_entry(e, dir, r, error)) << body;
    // The wording is checked because a false result alone could also come from a file that was not
    // found or not parsed.
    EXPECT_NE(error.find("not allowed"), std::string::npos) << error;
  }
}

}  // namespace
