// The exhibit's pages drawn as images for the window's preview: the PDF's own drawing on
// white paper, at the scale asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "page_geometry.hpp"
#include "page_images.hpp"

namespace velloran::pdf {
namespace {

// Sets program_lines, head_end and tail_start all to count, so no line falls between the head and
// the tail. Each text mixes ASCII with Chinese characters.
layout::ExhibitLines lines_of(std::size_t count) {
    layout::ExhibitLines lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines.lines.push_back({.text = "int 第" + std::to_string(i + 1) + "行 = 1;"});
    }
    lines.program_lines = lines.head_end = lines.tail_start = count;
    return lines;
}

std::uint32_t pixel(const PageImage& image, int x, int y) {
    std::uint32_t value = 0;
    // A row starts at y * stride, because rows may be padded beyond width * 4 bytes. Nothing
    // checks the bounds here, so x and y must lie inside the image.
    std::memcpy(&value, image.pixels.data() + static_cast<std::size_t>(y) * image.stride + x * 4, 4);
    // Keeps the low 24 bits, so white compares equal to 0xFFFFFF whatever the remaining byte
    // holds.
    return value & 0xFFFFFFu;
}

// Whether a band of rows, in points, holds anything but white paper.
bool has_ink(const PageImage& image, double scale, double top, double bottom) {
    // Both edges are cut down to whole rows and the bottom row is left out, so adjoining bands
    // share no row and an empty band has no ink.
    for (int y = static_cast<int>(top * scale); y < static_cast<int>(bottom * scale); ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (pixel(image, x, y) != 0xFFFFFFu) return true;
        }
    }
    return false;
}

TEST(PageImagesTest, CountsPagesOfFiftyLines) {
    // The 50th line still fits on the first page and the 51st starts a second; 3000 / 50 gives 60.
    const struct {
        std::size_t lines;
        std::size_t pages;
    } cases[] = {{.lines = 1, .pages = 1}, {.lines = 50, .pages = 1}, {.lines = 51, .pages = 2},
                 {.lines = 3000, .pages = 60}};
    for (const auto& c : cases) {
        EXPECT_EQ(PageImages(lines_of(c.lines), "示例软件", "V1.0").page_count(), c.pages)
            << c.lines << " lines";
    }
}

TEST(PageImagesTest, DrawsTheWholeA4PageAtTheScaleAsked) {
    PageImages pages(lines_of(3), "示例软件", "V1.0");
    for (const double scale : {0.5, 1.0, 2.0}) {
        const PageImage image = pages.draw(0, scale);
        // One pixel of tolerance allows for rounding the scaled page size to whole pixels.
        EXPECT_NEAR(image.width, PageGeometry::width * scale, 1) << scale;
        EXPECT_NEAR(image.height, PageGeometry::height * scale, 1) << scale;
        EXPECT_GE(image.stride, image.width * 4);
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.stride) * image.height);
    }
}

TEST(PageImagesTest, InkStandsWhereThePdfPutsTheHeaderAndTheLines) {
    constexpr double scale = 2.0;
    PageImages pages(lines_of(53), "示例软件", "V1.0");
    const PageImage second = pages.draw(1, scale);
    const double body = PageGeometry::top_margin;
    const double pitch = PageGeometry::line_pitch;
    // The header, the three lines of page 2, and nothing below them.
    EXPECT_TRUE(has_ink(second, scale, PageGeometry::header_top, body));
    for (int line = 0; line < 3; ++line) {
        EXPECT_TRUE(has_ink(second, scale, body + line * pitch, body + (line + 1) * pitch)) << line;
    }
    EXPECT_FALSE(has_ink(second, scale, body + 3 * pitch, PageGeometry::height));
    // The left margin is paper.
    for (int y = 0; y < second.height; ++y) {
        // Stops two pixels short of the text edge, one point at this scale, so ink that just
        // touches the edge does not count as ink in the margin.
        for (int x = 0; x < static_cast<int>(PageGeometry::left_margin * scale) - 2; ++x) {
            ASSERT_EQ(pixel(second, x, y), 0xFFFFFFu) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace velloran::pdf
