// The party organisation: one open frame (a fresh opening over all 46 rows of the character
// library, every secret listed, then an update with nothing pressed and the drawing) into a sprite
// drawer that only counts, beside the library grid of the same rows drawn alone. The frame counts
// the heap allocations it makes once the library's rows have reached their size.
#include <benchmark/benchmark.h>


#include "script/enums/DungeonEnums.h"
#include "support/ActorFixtures.h"
#include "support/CountedAllocations.h"
#include "support/CountingScreen.h"
#include "support/MenuFixtures.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/library/GameDataLibraryView.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuManager.h"
#include "ui/party/PartnerOrganizationMenu.h"

namespace {

// The progress of a player who has met everyone and cleared the fifth route.
class MetEveryone : public IPartyRun {
public:
    MetEveryone() {
        progress.head.player_type = 51;
        progress.SetGlobalFlag(eGF::route_05_clear, true);
        for (const std::int16_t type : kLibraryOrder) {
            progress.GetOrAddActorEntry(type);
        }
        progress.partyTypes = {30, 45, 87};
    }
    std::vector<CActor*> GetPartners() const override { return {}; }
    GameData& GetProgress() override { return progress; }
    void SetSharesTactics(bool) override {}
    void AddLogLine(std::string_view) override {}
    void StopVoices(const CActor&, int) override {}
    void PlayVoice(const CActor&, int, int) override {}
    bool FlipCoin() override { return false; }
    CActor* FindStandingActor(int) const override { return nullptr; }
    void MakePlayer(CActor&) override {}
    std::vector<CActor*> GetNonPlayers() const override { return {}; }
    void RemoveFromFloor(CActor&) override {}
    bool StandOnFloor(int) override { return false; }

    GameData progress;
};

void BM_OrganisationOpenFrame(benchmark::State& state) {
    CountingScreen screen;
    MetEveryone party;
    LibraryList& list = CharacterLibrary::GetInstance().GetList();
    MenuManager manager(screen);
    CPartnerOrganizationMenu menu(screen, party, manager, list);
    const int argument = CPartnerOrganizationMenu::Argument(30, 0);
    menu.Open(argument);  // the rows reach their size
    menu.Draw();
    const long before = bench::allocations.load();
    for (auto _ : state) {
        menu.Open(argument);
        menu.UpdateTransition(1.0f / 60);
        menu.Update(1.0f / 60);
        menu.Draw();
    }
    state.counters["allocations"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["rows"] = list.GetRowCount();
    benchmark::DoNotOptimize(screen.sink.sum);
}
BENCHMARK(BM_OrganisationOpenFrame);

void BM_LibraryGridAlone(benchmark::State& state) {
    CountingScreen screen;
    MetEveryone party;
    CharacterLibrary& library = CharacterLibrary::GetInstance();
    library.GetList().Build(kLibraryOrder, GameDataLibraryView(party.progress));
    std::array<library_portraits::GridCell, 52> grid{};
    for (int i = 0; i < 52; ++i) {
        grid[static_cast<std::size_t>(i)] = {i % 13, i / 13};
    }
    for (auto _ : state) {
        library.DrawPortraitWithNumber(screen, grid, 212, 1, true);
    }
    benchmark::DoNotOptimize(screen.sink.sum);
}
BENCHMARK(BM_LibraryGridAlone);

}  // namespace
