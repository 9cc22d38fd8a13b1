// The status panel's pass on a 60 x 40 floor that is one lit room with thirty enemies: the danger
// scan and the drawing into a sprite drawer that only counts (BM_HudPass), beside the same number
// of quads handed to that drawer by a bare loop (BM_SinkQuads).
#include <benchmark/benchmark.h>

#include <string>

#include "support/BareQuads.h"
#include "support/CountingSink.h"
#include "support/MapFakes.h"
#include "support/MenuFixtures.h"
#include "ui/hud/HeadupDisplay.h"

namespace {

struct LitFloor {
    LitFloor() {
        std::string text = std::string(60, '%') + "\n";
        for (int y = 1; y < 39; ++y) {
            text += "%" + std::string(58, '.') + "%\n";
        }
        text += std::string(60, '%') + "\n";
        parts.Layout(text, {MakeRoom(eRoomType::Normal, 1, 1, 58, 38)});
        player = parts.Actor({30, 20}, 0);
        for (int i = 0; i < 30; ++i) {
            parts.Actor({1 + (i * 7) % 58, 1 + (i * 11) % 38}, 3);
        }
        view.player = {18, 12, 300, 40, 55, 80, 100, 8, 8, 7, 20, 12, 1, {10, 30, 20, 40}, 1};
        view.money = 123456;
        view.floorNumber = 4;
        view.partySize = 3;
        view.partyStanding = 2;
        view.timeLimitMinutes = 30;
        view.elapsedSeconds = 600;
    }
    MapParts parts;
    TestObj* player = nullptr;
    HudView view;
};

void BM_HudPass(benchmark::State& state) {
    LitFloor floor;
    FakeMenuScreen screen;
    FakeTexture skin("skin", 1024, 512), status("status", 1024, 512), arrows("arrows", 64, 32);
    CountingSink sink;
    HeadupDisplay hud;
    for (auto _ : state) {
        hud.ClearFlags(~0u);
        hud.ScanSurroundings(floor.parts.map, *floor.player, false);
        hud.Draw(sink, {&skin, &status, &arrows, screen.fonts.fonts}, floor.view);
    }
    benchmark::DoNotOptimize(sink.sum);
    state.counters["quads"] = static_cast<double>(sink.quads) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HudPass);

void BM_SinkQuads(benchmark::State& state) {
    bench::DrawBareQuads(state, 115);
}
BENCHMARK(BM_SinkQuads);

}  // namespace
