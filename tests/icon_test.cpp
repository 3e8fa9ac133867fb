// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at,
                           std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes.at(at + i);
  return value;
}

// The .ico directory lists 16 and 32 pixels at 4, 8 and 32 bits per pixel,
// and each image's own header agrees with its directory entry.
TEST(ProgramIcon, HoldsSixImagesOfTwoSizesAndThreeDepths) {
  // By a path of UTF-8, which Windows would read in its ANSI code page as a
  // plain string: the clone's folder may be named in Cyrillic.
  std::ifstream file(std::filesystem::path(u8"" DRINKCALC_ICON_FILE), std::ios::binary);
  ASSERT_TRUE(file) << DRINKCALC_ICON_FILE;
  const std::vector<unsigned char> ico{std::istreambuf_iterator<char>(file), {}};

  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(LittleEndian(ico, 0, 2), 0u);  // reserved
  EXPECT_EQ(LittleEndian(ico, 2, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(LittleEndian(ico, 4, 2), 6u);

  std::set<std::pair<std::uint32_t, std::uint32_t>> images;
  for (std::size_t entry = 6; entry < 6 + 6 * 16; entry += 16) {
    const std::uint32_t width = ico.at(entry) == 0 ? 256 : ico.at(entry);
    const std::uint32_t height = ico.at(entry + 1) == 0 ? 256 : ico.at(entry + 1);
    const std::uint32_t depth = LittleEndian(ico, entry + 6, 2);
    const std::uint32_t offset = LittleEndian(ico, entry + 12, 4);
    EXPECT_EQ(width, height);
    // BITMAPINFOHEADER: width, twice the height (image and mask), bit count.
    EXPECT_EQ(LittleEndian(ico, offset + 4, 4), width);
    EXPECT_EQ(LittleEndian(ico, offset + 8, 4), 2 * height);
    EXPECT_EQ(LittleEndian(ico, offset + 14, 2), depth);
    images.insert({width, depth});
  }
  const std::set<std::pair<std::uint32_t, std::uint32_t>> expected{{16, 4}, {32, 4},  {16, 8},
                                                                   {32, 8}, {16, 32}, {32, 32}};
  EXPECT_EQ(images, expected);
}

}  // namespace
