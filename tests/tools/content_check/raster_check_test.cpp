/*
 * Checks that CheckRaster judges art by the pixels SDL2_image draws from it, and reports art that
 * stays blank or cannot be loaded.
 */
#include "tools/content_check/raster_check.h"

#include <gtest/gtest.h>

#include "tests/tools/content_check/finding_printer.h"

namespace content_check {
namespace {

// One opaque pixel out of sixteen is enough to pass.
TEST(RasterCheck, ArtThatDrawsSomethingPasses) {
    EXPECT_EQ(CheckRaster("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                          "<rect x=\"1\" y=\"1\" width=\"1\" height=\"1\" fill=\"#ffffff\"/></svg>",
                          {}),
              std::vector<Finding>{});
}

TEST(RasterCheck, ArtThatDrawsNothingIsReported) {
    EXPECT_EQ(CheckRaster("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                          "<rect width=\"4\" height=\"4\" fill-opacity=\"0\"/></svg>",
                          {}),
              (std::vector<Finding>{{0, "SDL2_image draws nothing: every pixel is transparent"}}));
}

TEST(RasterCheck, WhatSdlImageCannotLoadIsReported) {
    EXPECT_EQ(CheckRaster("hello", {}),
              (std::vector<Finding>{{0, "SDL2_image cannot draw it: Unsupported image format"}}));
}

}  // namespace
}  // namespace content_check
