// The minimap of a fully seen 127 x 127 floor with a few dozen markers, drawn into a canvas that
// only counts (BM_MiniMapDraw), beside the same number of pieces handed to that canvas by a bare
// loop (BM_CanvasPieces): the difference is the minimap's own work.
#include <benchmark/benchmark.h>

#include <string>

#include "map/MiniMap.h"
#include "support/MapFakes.h"

namespace {

constexpr int kSide = 127;

class CountingCanvas final : public IScreenCanvas {
public:
    void Fill(const CanvasColor&, const ObjRect&) override { ++count; }
    void DrawPiece(const ObjRect& destination, const ObjRect&) override {
        ++count;
        sum += destination.left;
    }
    long count = 0;
    float sum = 0;
};

struct SeenFloor {
    SeenFloor() {
        std::string text;
        for (int y = 0; y < kSide; ++y) {
            text += std::string(kSide, (y % 8 == 0) ? '#' : '.') + "\n";
        }
        parts.Layout(text);
        parts.map.SetPlayer(parts.Actor({kSide / 2, kSide / 2}, 0));
        for (int i = 0; i < 30; ++i) {
            parts.Actor({(i * 37) % kSide, (i * 53) % kSide}, 3);
            parts.Item({(i * 41) % kSide, (i * 29) % kSide}, parts.world.MakeContent(3, 0));
        }
        parts.map.SetAllSeen(true);
        parts.map.GetMiniMap()->Refresh(false);
    }
    MapParts parts;
};

void BM_MiniMapDraw(benchmark::State& state) {
    SeenFloor floor;
    CountingCanvas canvas;
    for (auto _ : state) {
        floor.parts.map.GetMiniMap()->Draw(canvas);
    }
    benchmark::DoNotOptimize(canvas.sum);
    state.counters["pieces"] = static_cast<double>(canvas.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MiniMapDraw);

void BM_CanvasPieces(benchmark::State& state) {
    CountingCanvas canvas;
    for (auto _ : state) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float left = static_cast<float>(10 * x);
                const float top = static_cast<float>(10 * y);
                canvas.DrawPiece({left, top, left + 10, top + 10}, {0, 0, 10, 10});
            }
        }
    }
    benchmark::DoNotOptimize(canvas.sum);
}
BENCHMARK(BM_CanvasPieces);

}  // namespace
