#pragma once

#include <vector>

namespace velloran::pdf {

// A page drawn into pixels: rows of 32-bit pixels, 0xffRRGGBB in the machine's byte order,
// `stride` bytes apart (Qt's QImage::Format_RGB32).
struct PageImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<unsigned char> pixels;
};

}  // namespace velloran::pdf
