// Work shared out by bands among the cores: every band is done once in every round, whatever the
// count of bands against the threads, round after round; each band's writes land as a single
// pass writes them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "schematic/pixel_bands.h"

namespace galv::test {
namespace {

TEST(PixelBandsTest, EveryBandIsDoneOnceInEveryRound) {
  const int threads = PixelBandThreads();
  ASSERT_GE(threads, 1);
  ASSERT_LE(threads, 8);
  for (int bands : {0, 1, 2, threads, threads + 1, 4 * threads, 97}) {
    SCOPED_TRACE(bands);
    std::vector<std::atomic<int>> done(static_cast<std::size_t>(bands));
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round)
      ForEachPixelBand(bands, [&](int band) { done[static_cast<std::size_t>(band)].fetch_add(1); });
    for (int band = 0; band < bands; ++band)
      EXPECT_EQ(done[static_cast<std::size_t>(band)].load(), kRounds);
  }
}

TEST(PixelBandsTest, BandsWritingTheirOwnRowsMakeThePictureOfOnePass) {
  constexpr int kWidth = 64, kHeight = 301, kBands = 37;
  const int rowsPerBand = (kHeight + kBands - 1) / kBands;
  // Each row's pixels written in order by a running sum: any band run twice, skipped, or two
  // bands interleaved within a row would differ.
  auto write = [](std::vector<std::uint32_t>& picture, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
      std::uint32_t sum = static_cast<std::uint32_t>(y) * 2654435761u;
      for (int x = 0; x < kWidth; ++x) {
        sum = sum * 31u + static_cast<std::uint32_t>(x) +
              picture[static_cast<std::size_t>(y) * kWidth + x];
        picture[static_cast<std::size_t>(y) * kWidth + x] = sum;
      }
    }
  };
  std::vector<std::uint32_t> once(kWidth * kHeight, 7u), shared = once;
  write(once, 0, kHeight);
  ForEachPixelBand(kBands, [&](int band) {
    write(shared, band * rowsPerBand, std::min((band + 1) * rowsPerBand, kHeight));
  });
  EXPECT_EQ(shared, once);
}

}  // namespace
}  // namespace galv::test
