/*
 * Images are encoded to PNG and decoded again, damaged bytes are fed to the decoder, and sprites
 * are cut from an image. A failed decode must give an empty result and a log line, a successful
 * one the exact pixels and no log line.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/image_codec.h"

namespace {

using platform::Image;

// Green holds the pixel index, cut to 8 bits, so in images of up to 256 pixels every pixel differs
// and a misplaced one shows.
Image checker(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  for (int i = 0; i < w * h; ++i) {
    std::uint8_t v = (i % 2) ? 255 : 0;
    image.rgba.insert(image.rgba.end(), {v, static_cast<std::uint8_t>(i), 7, 255});
  }
  return image;
}

TEST(ImageDecode, APngRoundTrips) {
  // Unequal sides, so swapped width and height would be noticed.
  Image original = checker(5, 3);
  std::vector<std::uint8_t> png = platform::encode_png(original);
  ASSERT_FALSE(png.empty());
  platform::Log log;
  auto decoded = platform::decode_image(png, log);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 5);
  EXPECT_EQ(decoded->height, 3);
  EXPECT_EQ(decoded->rgba, original.rgba);
  EXPECT_TRUE(log.lines().empty());
}

TEST(ImageDecode, BadBytesGiveNoneAndALogLine) {
  std::vector<std::uint8_t> png = platform::encode_png(checker(8, 8));
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  // The first 8 bytes are the PNG signature alone.
  std::vector<std::uint8_t> header_only(png.begin(), png.begin() + 8);
  std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  // A PNG header claiming 60000 × 60000 pixels.
  std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
  // Width and height are big-endian at bytes 16 and 20: 0xEA60 is 60000. As RGBA that would be
  // 14.4 billion bytes.
  huge[16] = 0, huge[17] = 0, huge[18] = 0xEA, huge[19] = 0x60;
  huge[20] = 0, huge[21] = 0, huge[22] = 0xEA, huge[23] = 0x60;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c :
       {Case{"empty", {}}, Case{"truncated", truncated}, Case{"header only", header_only},
        Case{"garbage", garbage}, Case{"huge", huge}}) {
    SCOPED_TRACE(c.what);
    // A new log for each case, so an earlier failure cannot satisfy the check.
    platform::Log log;
    EXPECT_FALSE(platform::decode_image(c.bytes, log));
    EXPECT_TRUE(log.contains("image decode failed"));
  }
}

TEST(ImageDecode, SpriteRectIsClampedToTheImage) {
  auto image = std::make_shared<const Image>(checker(10, 6));
  // From x 4 only 10 - 4 = 6 of the 20 columns remain. A height of 0 stands for the rest of the
  // image, 6 - 2 = 4.
  auto s = platform::sprite_from_image(image, "pic", 4, 2, 20, 0, {0, 1}, 60);
  EXPECT_EQ(s.name, "pic");
  EXPECT_FLOAT_EQ(s.x, 4);
  EXPECT_FLOAT_EQ(s.y, 2);
  EXPECT_FLOAT_EQ(s.width, 6);
  EXPECT_FLOAT_EQ(s.height, 4);
  EXPECT_EQ(s.pivot, (platform::Vec2{0, 1}));
  EXPECT_FLOAT_EQ(s.pixels_per_unit, 60);
  auto whole = platform::sprite_from_image(image, "all");
  EXPECT_FLOAT_EQ(whole.width, 10);
  EXPECT_FLOAT_EQ(whole.height, 6);
  EXPECT_FLOAT_EQ(whole.pixels_per_unit, 100);
}

}  // namespace
