#pragma once
// Conversion of decoded Y'CbCr pictures (ITU-R BT.601, studio range) into 32-bit BGRA pixels, by
// 256-entry tables of terms with 6 fractional bits, saturated to 0 ... 255, alpha 255. A pixel is
// written as the word 0xAARRGGBB, which lies in memory as the bytes B, G, R, A.

#include <cstdint>

// One picture row: pixel i takes luma lumaRow[firstColumn + i] and the chroma samples at
// (firstColumn + i) >> chromaShiftX of the chroma rows.
void ConvertYCbCrRow(const std::uint8_t* lumaRow, const std::uint8_t* cbRow, const std::uint8_t* crRow,
                     int firstColumn, int width, int chromaShiftX, std::uint32_t* out);

// The pixel of one sample.
std::uint32_t ConvertYCbCr(std::uint8_t y, std::uint8_t cb, std::uint8_t cr);
