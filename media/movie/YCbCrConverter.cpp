/*
 * Turns luma and chroma samples into pixels by adding table entries instead of multiplying. Each
 * colour is the luma term plus its chroma terms, shifted down by the fraction bits and looked up
 * in a saturation table. The row function computes the chroma terms once for two pixels that share
 * a sample, and the single-pixel function uses the same tables, so both give the same result.
 */
#include "media/movie/YCbCrConverter.h"

#include <array>
#include <cmath>

namespace {

constexpr int kFractionBits = 6;
// The saturation table covers every sum of terms, shifted down, from -kClampOffset on.
constexpr int kClampOffset = 1024;

// The largest term is about 17,800 and fits 16 bits, but sums can exceed them and are made in int.
// Shifted down, the sums lie between about -280 and 540, well inside the saturation table.
struct Tables {
    // The luma term carries the rounding of the final shift.
    std::array<std::int16_t, 256> luma;
    std::array<std::int16_t, 256> crToRed;
    std::array<std::int16_t, 256> cbToGreen;
    std::array<std::int16_t, 256> crToGreen;
    std::array<std::int16_t, 256> cbToBlue;
    std::array<std::uint8_t, 2 * kClampOffset> saturate;

    Tables() {
        const auto term = [](double factor, int value) {
            return static_cast<std::int16_t>(std::lround(factor * value * (1 << kFractionBits)));
        };
        for (int v = 0; v < 256; ++v) {
            // Adds 32, half of 64, once per pixel colour. Luma 16 gives 32 >> 6 = 0, and luma 235
            // gives 16347 >> 6 = 255.
            luma[v] = static_cast<std::int16_t>(term(1.164, v - 16) + (1 << (kFractionBits - 1)));
            crToRed[v] = term(1.596, v - 128);
            cbToGreen[v] = term(-0.391, v - 128);
            crToGreen[v] = term(-0.813, v - 128);
            cbToBlue[v] = term(2.018, v - 128);
        }
        for (int i = 0; i < 2 * kClampOffset; ++i) {
            const int value = i - kClampOffset;
            saturate[i] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
        }
    }
};

const Tables& ConversionTables() {
    // Built on the first call, and only once even when several threads make it.
    static const Tables tables;
    return tables;
}

// The chroma terms of one chroma sample, shared by the pixels it covers.
struct ChromaTerms {
    int red, green, blue;
};

inline ChromaTerms TermsOf(const Tables& t, std::uint8_t cb, std::uint8_t cr) {
    return {t.crToRed[cr], t.cbToGreen[cb] + t.crToGreen[cr], t.cbToBlue[cb]};
}

inline std::uint32_t Pixel(const Tables& t, std::uint8_t y, const ChromaTerms& c) {
    const int l = t.luma[y];
    // The offset keeps the index from going negative: a shifted sum of -277 reads entry 747, which
    // holds 0.
    const std::uint32_t red = t.saturate[((l + c.red) >> kFractionBits) + kClampOffset];
    const std::uint32_t green = t.saturate[((l + c.green) >> kFractionBits) + kClampOffset];
    const std::uint32_t blue = t.saturate[((l + c.blue) >> kFractionBits) + kClampOffset];
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

}  // namespace

void ConvertYCbCrRow(const std::uint8_t* lumaRow, const std::uint8_t* cbRow, const std::uint8_t* crRow,
                     int firstColumn, int width, int chromaShiftX, std::uint32_t* out) {
    const Tables& tables = ConversionTables();
    int i = 0;
    if (chromaShiftX == 1) {
        // Pairs of pixels share a chroma sample; a picture that starts on an odd column begins
        // with the second pixel of a pair.
        if ((firstColumn & 1) != 0 && width > 0) {
            // From column 5, pixel 0 takes chroma sample 2 alone, and the pairs then start at the
            // even column 6.
            const int chroma = firstColumn >> 1;
            out[0] = Pixel(tables, lumaRow[firstColumn], TermsOf(tables, cbRow[chroma], crRow[chroma]));
            i = 1;
        }
        for (; i + 1 < width; i += 2) {
            const int column = firstColumn + i;
            const ChromaTerms terms = TermsOf(tables, cbRow[column >> 1], crRow[column >> 1]);
            out[i] = Pixel(tables, lumaRow[column], terms);
            out[i + 1] = Pixel(tables, lumaRow[column + 1], terms);
        }
    }
    // Finishes the single pixel that pairs can leave over, or does the whole row when chroma is
    // not halved across.
    for (; i < width; ++i) {
        const int column = firstColumn + i;
        const int chroma = column >> chromaShiftX;
        out[i] = Pixel(tables, lumaRow[column], TermsOf(tables, cbRow[chroma], crRow[chroma]));
    }
}

std::uint32_t ConvertYCbCr(std::uint8_t y, std::uint8_t cb, std::uint8_t cr) {
    return Pixel(ConversionTables(), y, TermsOf(ConversionTables(), cb, cr));
}
