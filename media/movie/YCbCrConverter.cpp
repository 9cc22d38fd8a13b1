#include "media/movie/YCbCrConverter.h"

#include <array>
#include <cmath>

namespace {

constexpr int kFractionBits = 6;

struct Tables {
    std::array<std::int16_t, 256> luma;
    std::array<std::int16_t, 256> crToRed;
    std::array<std::int16_t, 256> cbToGreen;
    std::array<std::int16_t, 256> crToGreen;
    std::array<std::int16_t, 256> cbToBlue;

    Tables() {
        const auto term = [](double factor, int value) {
            return static_cast<std::int16_t>(std::lround(factor * value * (1 << kFractionBits)));
        };
        for (int v = 0; v < 256; ++v) {
            luma[v] = term(1.164, v - 16);
            crToRed[v] = term(1.596, v - 128);
            cbToGreen[v] = term(-0.391, v - 128);
            crToGreen[v] = term(-0.813, v - 128);
            cbToBlue[v] = term(2.018, v - 128);
        }
    }
};

const Tables& ConversionTables() {
    static const Tables tables;
    return tables;
}

std::uint32_t Saturate(int sum) {
    const int value = (sum + (1 << (kFractionBits - 1))) >> kFractionBits;
    return static_cast<std::uint32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

inline std::uint32_t Pixel(const Tables& t, std::uint8_t y, std::uint8_t cb, std::uint8_t cr) {
    const int l = t.luma[y];
    const std::uint32_t red = Saturate(l + t.crToRed[cr]);
    const std::uint32_t green = Saturate(l + t.cbToGreen[cb] + t.crToGreen[cr]);
    const std::uint32_t blue = Saturate(l + t.cbToBlue[cb]);
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

}  // namespace

void ConvertYCbCrRow(const std::uint8_t* lumaRow, const std::uint8_t* cbRow, const std::uint8_t* crRow,
                     int firstColumn, int width, int chromaShiftX, std::uint32_t* out) {
    const Tables& tables = ConversionTables();
    for (int i = 0; i < width; ++i) {
        const int column = firstColumn + i;
        const int chroma = column >> chromaShiftX;
        out[i] = Pixel(tables, lumaRow[column], cbRow[chroma], crRow[chroma]);
    }
}

std::uint32_t ConvertYCbCr(std::uint8_t y, std::uint8_t cb, std::uint8_t cr) {
    return Pixel(ConversionTables(), y, cb, cr);
}
