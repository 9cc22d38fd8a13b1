// Two system screens drawn into the tests' recording sprite drawer: a frame of the character
// library's grid with a registered character's live figure over it (BM_CharacterGridWithPreview;
// the figure is updated, and draws nothing without installed actor pictures) and a frame of the
// result screen half-way through its reveal (BM_ResultMidReveal), each beside the same number of
// quads handed to that drawer by a bare loop (BM_RecordedQuads/<quads>).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actor/ActorParts.h"
#include "script/enums/DungeonEnums.h"
#include "support/FakeLibraryProgress.h"
#include "support/FakeResultRun.h"
#include "support/GameObjFakes.h"
#include "support/MenuFixtures.h"
#include "support/RatioReport.h"
#include "ui/config/ActorLibraryPreview.h"
#include "ui/config/LibraryCharacterPage.h"
#include "ui/flow/ResultSummary.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kDecide = 5;

// Every library character listed and met.
FakeLibraryProgress EveryoneMet() {
    FakeLibraryProgress progress;
    for (const std::int16_t type : kLibraryOrder) {
        progress.entries[type] = {50, 120, 4000};
    }
    progress.flags.insert(eGF::route_05_clear);
    return progress;
}

void BM_CharacterGridWithPreview(benchmark::State& state) {
    FakeMenuScreen screen;
    FakeTextures textures;
    CharacterLibrary library;
    library.GetList().Build(kLibraryOrder, EveryoneMet());
    LibraryCharacterPage page(screen, library, std::make_unique<ActorLibraryPreview>(textures),
                              [](int) { return std::string("character"); });
    screen.Press(kDecide);
    page.Tick(kFrame);
    page.Update(kFrame);
    screen.Idle();
    for (auto _ : state) {
        screen.Quads().clear();
        page.Tick(kFrame);
        page.Update(kFrame);
        page.Draw(1.0f);
    }
    state.counters["quads"] = static_cast<double>(screen.Quads().size());
    FreeRetiredActorParts();
}
BENCHMARK(BM_CharacterGridWithPreview);

ResultSummary MakeRecord() {
    ResultSummary record;
    record.outcome = 0;
    record.message = "はじまりの迷宮 3Fで力尽きた";
    record.player.actorType = 40;
    record.constant = 0x20000;
    for (int i = 0; i < 3; ++i) {
        MemberSummary partner;
        partner.actorType = 19;
        partner.hitPoints = static_cast<std::uint16_t>(i * 10);
        record.partners.push_back(partner);
    }
    return record;
}

void BM_ResultMidReveal(benchmark::State& state) {
    FakeMenuScreen screen;
    FakeResultRun run;
    run.covered = false;
    MenuManager manager(screen);
    CResultSummaryMenu menu(screen, run, manager);
    const ResultSummary record = MakeRecord();
    menu.SetResult(&record, false);
    menu.Open(0);
    while (menu.GetRevealTime() < CResultSummaryMenu::kRevealSeconds / 2) {
        menu.UpdateTransition(kFrame);
        menu.Update(kFrame);
    }
    for (auto _ : state) {
        screen.Quads().clear();
        menu.Draw();
    }
    state.counters["quads"] = static_cast<double>(screen.Quads().size());
}
BENCHMARK(BM_ResultMidReveal);

void BM_RecordedQuads(benchmark::State& state) {
    FakeMenuScreen screen;
    const FakeTexture texture("t", 64, 64);
    for (auto _ : state) {
        screen.Quads().clear();
        for (long i = 0; i < state.range(0); ++i) {
            screen.GetSprites().DrawTexture(texture, {static_cast<float>(i), 0, 10, 10}, {0, 0, 10, 10});
        }
    }
}
// The quad counts the screens' frames draw (their "quads" counters).
BENCHMARK(BM_RecordedQuads)->Arg(294)->Arg(45);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_CharacterGridWithPreview / BM_RecordedQuads/294",
          {"BM_CharacterGridWithPreview"},
          {"BM_RecordedQuads/294"}},
         {"BM_ResultMidReveal / BM_RecordedQuads/45", {"BM_ResultMidReveal"}, {"BM_RecordedQuads/45"}}});
}
