/*
 * Carries out the steps a dungeon visit is made of: building or resuming a floor, presenting it,
 * stepping its turns, changing floors and ending the run. The floor and run state lives in the
 * dungeon's statistics record, the player's lasting state in the game progress, and what must
 * outlive the visit in the CarryOver instance and the party carry. Population, turns and story
 * player may be absent, and the steps using them allow for it. At the end the order matters:
 * CountFloorStatistics, then RecordResult and EndRun, then LeaveDungeon, which wipes the record
 * the others read.
 */
#include "dungeon/run/VisitRun.h"

#include <algorithm>
#include <cstdio>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/route/ResultRecord.h"
#include "dungeon/route/RouteDesc.h"
#include "dungeon/run/AutoSave.h"
#include "dungeon/run/ClearRewards.h"
#include "dungeon/run/FloorPresentation.h"
#include "dungeon/run/FloorSeams.h"
#include "dungeon/run/Music.h"
#include "dungeon/run/PartyCarry.h"
#include "dungeon/run/PartyTravel.h"
#include "dungeon/run/RunSummaries.h"
#include "dungeon/turn/TurnManager.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "persist/CarryOver.h"
#include "persist/Saves.h"
#include "platform/MessageBox.h"
#include "rules/event/StoryPlayer.h"
#include "rules/items/trap/SummoningTraps.h"
#include "script/enums/DungeonEnums.h"
#include "talos/SceneController/SceneController.h"
#include "text/ProductTitle.h"
#include "ui/flow/ResultSummaryMenu.h"

namespace {

constexpr std::uint32_t kSkipResultFlag = 1;  // eGF skip_result

bool Has(std::uint32_t flags, std::uint32_t mask) {
    return (flags & mask) != 0;
}

void ShowSaveFailure() {
    platform::MessageBoxRequest request;
    request.caption = kProductTitle;
    request.text = "セーブに失敗しました。";
    platform::ShowMessageBox(request);
}

}  // namespace

VisitRun::~VisitRun() {
    ReleaseFloorCoroutine();
}

void VisitRun::ReleaseFloorCoroutine() {
    // Without scripts there is nothing to give the coroutine back to, and the pointer is just
    // dropped. It ends up null either way, so releasing twice does no harm.
    if (coroutine_ != nullptr && dungeon_.GetScripts() != nullptr) {
        dungeon_.GetScripts()->ReleaseCoroutine(coroutine_);
    }
    coroutine_ = nullptr;
}

// True at either end of a fade, with the screen fully clear or fully covered, and false while one
// is under way.
bool VisitRun::IsFadeAtRest() const {
    const ScreenFade& fade = game_.GetFade();
    return fade.IsClear() || fade.IsCovered();
}

bool VisitRun::IsFadeIdle() const {
    return game_.GetFade().IsClear();
}

bool VisitRun::IsFadeCovered() const {
    return game_.GetFade().IsCovered();
}

void VisitRun::FadeIn(float seconds) {
    game_.GetFade().Start(ScreenFade::kFadingIn, seconds, 0, 0, 0);
}

void VisitRun::FadeOut(float seconds) {
    game_.GetFade().Start(ScreenFade::kFadingOut, seconds, 0, 0, 0);
}

void VisitRun::CutFade() {
    ScreenFade& fade = game_.GetFade();
    fade.elapsed = 0;
    fade.duration = 0;
}

bool VisitRun::LoadFloorScript() {
    return dungeon_.LoadFloorScript();
}

void VisitRun::NewFloorCoroutine() {
    // The previous floor's coroutine goes back first, since the pointer to it is about to be
    // overwritten. The dungeon's scripts must exist by the time this is called.
    ReleaseFloorCoroutine();
    coroutine_ = dungeon_.GetScripts()->CreateCoroutine();
}

void VisitRun::CallPhase(const char* name) {
    // Before NewFloorCoroutine or after a release there is no coroutine, and the phase is skipped.
    if (coroutine_ != nullptr) {
        CallLuaGlobalIfFunction(coroutine_, name);
    }
}

bool VisitRun::IsStoryReady() const {
    return story_ != nullptr && story_->IsReady();
}

bool VisitRun::StartScene(const char* name) {
    // False covers several cases: no story player, one that is busy, no coroutine, or a scene that
    // did not keep running. In each of them there is no new scene to wait for.
    return IsStoryReady() && coroutine_ != nullptr && story_->StartScene({}, coroutine_, name);
}

bool VisitRun::IsSceneRunning() const {
    return story_ != nullptr && !story_->IsIdle();
}

void VisitRun::UpdateScene(float dt) {
    if (story_ != nullptr) {
        story_->Update(dt);
    }
}

eFloorBuild VisitRun::BuildFloor() {
    return dungeon_.BuildFloor();
}

bool VisitRun::PlacePlayerAndParty() {
    // Without a population the answer is false, the same as when the player did not have to be
    // made.
    return population_ != nullptr && population_->PlacePlayerAndParty();
}

void VisitRun::RestoreCarriedParty() {
    CDungeonMap& map = *dungeon_.GetMap();
    const bool onBase = map.GetFloorType() == eFloorType::Stronghold;
    // Comes before the base check because the base gets its belongings back too. The counting
    // below is for dungeons alone, so coming home is no challenge.
    ArriveWithParty(map, onBase);
    if (onBase) {
        return;
    }
    DungeonStatistics& record = dungeon_.GetRecord();
    // Set for any dungeon entered without partners, whatever the route says. RecordResult later
    // reads this flag to mark the run as a skin dive.
    if (map.GetParty().empty()) {
        record.flags |= DungeonStatistics::kSkinDrive;
    }
    GameData& progress = game_.GetProgress();
    GameData::AddToCounter(progress.GetCurrentPlayerRecord().challenge_count, 1);
    const RouteDesc* route = Route();
    // A solo route leaves the partners behind, so their use counts stay as they are although
    // partyTypes may still name them.
    if (route != nullptr && route->solo) {
        return;
    }
    for (const std::uint16_t type : progress.partyTypes) {
        // A type with no registry entry is passed over.
        if (ActorEntry* entry = progress.FindActorEntry(static_cast<std::int16_t>(type))) {
            GameData::AddToCounter(entry->use_count, 1);
        }
    }
}

void VisitRun::PopulateFloor() {
    if (population_ != nullptr) {
        population_->PopulateFreshFloor();
    }
}

void VisitRun::StockShopAndChooseMusic() {
    if (population_ != nullptr) {
        population_->StockShop();
    }
    // The choice is only stored in the record here; PresentFloor starts the music later.
    dungeon_.GetRecord().floor_music = static_cast<std::uint8_t>(
        ChooseFloorMusic(*dungeon_.GetMap(), dungeon_.GetResources()->GetPackage(), dungeon_.GetRecord()));
}

// The resumed counterpart of populating a fresh floor: the rooms are set up again, and the row,
// alarm and effect that the saved record mentions are brought back.
void VisitRun::RestoreResumedFloor() {
    if (population_ != nullptr) {
        population_->SetupResumedRooms();
    }
    const std::uint16_t flags = dungeon_.GetRecord().floor_flags;
    // The row is not part of what the rooms restore, so it is added again when the saved flags say
    // it had been offered.
    if ((flags & CTabooTrap::kCandidateOfferedBit) != 0) {
        CTabooTrap::AddDescendingRow();
    }
    // A floor whose alarm already sounded keeps pulsing when it is resumed.
    if ((flags & (kMonsterHouseAnnounced | CTabooTrap::kCandidateOfferedBit)) != 0) {
        dungeon_.GetPresentations()->GetAlarm().Wait();
    }
    RestartDungeonEffect();
}

void VisitRun::RestartDungeonEffect() {
    // A copy, so the variant used below is the saved one whatever Play does to the dungeon's
    // record.
    const DungeonStatistics record = dungeon_.GetRecord();
    CDungeonEffect& effect = dungeon_.GetPresentations()->GetDungeonEffect();
    // Effect and variant are stored one higher than the numbers used to play them, which leaves 0
    // to mean no effect. A stored effect of 3 plays number 2, and a stored variant of 1 sets
    // variant 0.
    if (record.dungeon_effect != 0 && effect.Play(record.dungeon_effect - 1)) {
        effect.SetVariant(record.effect_variant - 1);
    }
}

void VisitRun::InitTurns(bool resumed) {
    if (turns_ != nullptr) {
        // The saved count comes from floor_turns, which StepTurns keeps up to date while a dungeon
        // floor is played.
        turns_->Init(resumed, dungeon_.GetRecord().floor_turns);
    }
}

bool VisitRun::StepTurns(float dt) {
    // A floor without a player has no one to take a turn: it ends as soon as a request is raised.
    if (turns_ != nullptr && dungeon_.GetMap()->GetPlayer() != nullptr) {
        const int ended = turns_->Step(dt);
        // Turns on the base are not recorded. Elsewhere the count is capped at 65535, the most the
        // 16-bit field holds, so a long stay does not wrap to a small number.
        if (dungeon_.GetMap()->GetFloorType() != eFloorType::Stronghold) {
            dungeon_.GetRecord().floor_turns =
                static_cast<std::uint16_t>(std::min(turns_->GetTurnCount(), 0xFFFF));
        }
        // Step gives -1 while the floor goes on, so an answer of 0 already means the floor has
        // ended.
        return ended >= 0;
    }
    return dungeon_.GetGameFlags() != 0;
}

void VisitRun::FocusOnPlayer() {
    // Sight is refreshed before the minimap is laid out, and the camera is placed at the start
    // before it is told whom to follow.
    dungeon_.GetMap()->RefreshSight();
    // The minimap is laid out afresh with the player on its cell, the same on a fresh floor and on a
    // resumed one, whose plan was made before its player stood on the map.
    if (CMiniMap* minimap = dungeon_.GetMap()->GetMiniMap()) {
        minimap->Relayout();
    }
    dungeon_.FocusCameraOnStart();
    dungeon_.GetCamera().SetFollowed(dungeon_.GetMap()->GetPlayer());
    dungeon_.GetMenus()->BindPlayer();
    game_.ResetFrameTimer();
}

void VisitRun::PresentFloor() {
    CDungeonMap& map = *dungeon_.GetMap();
    DungeonStatistics& record = dungeon_.GetRecord();
    AudioSystem* audio = game_.GetAudio();
    // The announcement and its alarm come before the room's music. The other way round, the
    // StopBgm here would cut off the music just started.
    if (AnnounceMonsterHouse(map, dungeon_.GetResources()->GetPackage(), record, game_.GetMessageLog())) {
        if (audio != nullptr) {
            audio->StopBgm(0);
        }
        dungeon_.GetPresentations()->GetAlarm().Play(CPandaemonium::kMonsterHouse);
    }
    PlayMusic(game_, RoomMusic(map, record));
    dungeon_.StartFloorBanner();
    PostCautions(map, Route(), record, *dungeon_.GetMessages());
}

void VisitRun::DeliverPrizes() {
    CarryOver& carryOver = CarryOver::Instance();
    if (carryOver.rewards.empty()) {
        return;
    }
    LogWindow& log = game_.GetMessageLog();
    CActor* player = AsActor(dungeon_.GetMap()->GetPlayer());
    // Without a player there is no bag, and the request to take items is ignored.
    const auto takeFromBag = [player](int category, int kind, int count) {
        if (player != nullptr) {
            player->Inventory().DeleteItemsOfKind(category, kind, count);
        }
    };
    // The delivery borrows the local log reference and callback, so it is used within this call
    // and not kept. The route is that of the dungeon just ended, whose number EndRun left in the
    // CarryOver instance.
    RewardDelivery delivery{*GetDungeonItemManager(), *GetStorageItemManager(),
                            [&log](const std::string& line) { log.AddMessage(line); }, takeFromBag,
                            dungeon_.GetRoutes().Find(carryOver.endedDungeon)};
    SendRewardsToStorage(carryOver, delivery);
}

// Works out the rewards while the player still carries the run's items, since their counts are
// passed in. The result waits in the CarryOver instance until DeliverPrizes sends it to storage. A
// dungeon without a route gives none.
void VisitRun::CollectClearPrizes() {
    const RouteDesc* route = Route();
    if (route == nullptr) {
        return;
    }
    const CActor* player = AsActor(dungeon_.GetMap()->GetPlayer());
    const CarriedCount carried = [player](int category, int kind) {
        // Without a player every count is 0.
        return player != nullptr ? player->Inventory().CountItems(category, kind) : 0;
    };
    BuildClearRewards(*route, game_.GetProgress().IsGlobalFlagSet(route->routeFlags[1]), carried,
                      game_.GetRandom(), CarryOver::Instance());
}

bool VisitRun::AutoSave(bool runInProgress) {
    // The steps capture this local context by reference, so they must have run before the function
    // returns.
    SaveContext context = game_.GetSaveContext();
    const AutoSaveSteps steps{
        [&] { return WriteProgressSave(context, GetStorageItemManager()); },
        [&] { return WriteSuspendSave(context, dungeon_.GetSuspendSections()); },
        ShowSaveFailure,
    };
    // The leading :: picks the free function; the bare name would find this member instead.
    return ::AutoSave(game_.GetProgress(), runInProgress, steps);
}

void VisitRun::ShowPlayInterface() {
    dungeon_.GetMenus()->BindPlayer();
    dungeon_.GetMenus()->ShowGuideSet(MenuManager::kGuideSetPlay);
}

void VisitRun::HideGuide() {
    dungeon_.GetMenus()->SlideGuideBarOut();
}

void VisitRun::StopCamera() {
    dungeon_.StopCamera();
}

void VisitRun::StopMusic() {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->StopBgm(0.5f);
    }
}

int VisitRun::RouteFloorCount() const {
    const RouteDesc* route = Route();
    return route != nullptr ? route->currentFloorCount : 0;
}

void VisitRun::ClearFloorPresentation(bool emptyLog) {
    // The flag concerns only the log lines on screen. Messages, banner and alarm are cleared in
    // either case.
    if (emptyLog) {
        game_.GetMessageLog().GetOnScreen().Clear();
    }
    dungeon_.GetMessages()->Clear();
    dungeon_.GetPresentations()->GetBanner().Hide();
    dungeon_.GetPresentations()->GetAlarm().Stop();
}

void VisitRun::CountFloorStatistics(std::uint32_t) {
    DungeonStatistics& record = dungeon_.GetRecord();
    // Adds the floor's turns to the run's: 300 so far and 120 on this floor make 420. floor_turns
    // is not reset here, so a second call for the same floor would count it twice. RecordResult
    // takes its turns from this sum, so the last floor has to be counted before it.
    GameData::AddToCounter(record.turn_count, record.floor_turns);
    // Turns on the base stay out of the player's lasting record.
    if (dungeon_.GetMap()->GetFloorType() != eFloorType::Stronghold) {
        GameData::AddToCounter(game_.GetProgress().GetCurrentPlayerRecord().turn_count, record.floor_turns);
    }
}

void VisitRun::GoToNextDungeon() {
    // The destination has already been written to the progress head. It may have no route, and
    // TravelToDungeon then gets null and treats it as an ordinary trip.
    const RouteDesc* target = dungeon_.GetRoutes().Find(game_.GetProgress().head.dungeon_index);
    // The travel reads the actors of the floor being left, so it comes before the new visit is
    // requested.
    TravelToDungeon(*dungeon_.GetMap(), target, game_.GetProgress(), population_);
    RequestNewVisit();
}

void VisitRun::CloseProgram() {
    game_.RequestClose();
}

void VisitRun::EndRun(std::uint32_t gameFlags) {
    GetDungeonItemManager()->ResetIdentification();
    GameData& progress = game_.GetProgress();
    // The bits are tested separately, so a run that ends with both gets its clear counted and its
    // warp recorded.
    if (Has(gameFlags, eGameFlags::GameClear)) {
        GameData::AddToCounter(progress.GetCurrentPlayerRecord().clear_count, 1);
        GameData::AddToCounter(progress.head.bless_service_count, 1);
        GameData::AddToCounter(progress.head.levelup_service_count, 1);
    }
    if (Has(gameFlags, eGameFlags::Return)) {
        RecordWarp(progress);
    }
    CarryOver& carryOver = CarryOver::Instance();
    // Kept outside the record because LeaveDungeon resets it: DeliverPrizes looks up the ended
    // dungeon's route on a later visit, and LeaveDungeon reads the next one. Without a route the
    // next dungeon is 0, the base.
    carryOver.endedDungeon = static_cast<std::int16_t>(dungeon_.GetRecord().dungeon_index);
    const RouteDesc* route = Route();
    carryOver.nextDungeon = static_cast<std::int16_t>(route != nullptr ? route->nextDungeon : 0);
}

void VisitRun::RecordWarp(GameData& progress) const {
    const DungeonStatistics& record = dungeon_.GetRecord();
    const CActor* player = AsActor(dungeon_.GetMap()->GetPlayer());
    // On the base, or without a player, the earlier warp point stays untouched.
    if (record.dungeon_index == 0 || player == nullptr) {
        return;
    }
    // Stored counting from 1, so floor index 4 is kept as floor 5.
    progress.warp.floor = static_cast<std::uint16_t>(record.floor_index + 1);
    progress.warp.level = player->GetStatus().level;
    progress.warp.dungeon = record.dungeon_index;
}

void VisitRun::ChangeFloor(int floorIndex, bool wentBack) {
    DungeonStatistics& record = dungeon_.GetRecord();
    // Read before the index is overwritten, because the objects are told both floors.
    const int previous = record.floor_index;
    // An index below 0 becomes the first floor, 0.
    record.floor_index = static_cast<std::uint16_t>(std::max(floorIndex, 0));
    if (wentBack) {
        record.flags |= DungeonStatistics::kBackFloor;
    }
    // The deepest floor never shrinks: going back from index 5 to 3 leaves max_floor at 5.
    record.max_floor = std::max(record.max_floor, record.floor_index);
    dungeon_.ClearFloor(true);
    // Told after the clearing, so the call reaches the objects still listed then, with the record
    // already at the new floor.
    TellFloorChange(previous, record.floor_index);
    ReleaseFloorCoroutine();
}

void VisitRun::TellFloorChange(int previousFloor, int newFloor) {
    const CGameObjManager& objects = *dungeon_.GetObjects();
    const TurnManager* turns = dungeon_.GetTurnManager();
    // Without a turn manager the objects are told turn 0.
    const int turn = turns != nullptr ? turns->GetTurnCount() : 0;
    for (int type = 0; type < MaxGameObjType; ++type) {
        const GameObjList& list = objects.GetObjects(static_cast<eGameObjType>(type));
        // A copy: an object's floor change may list or unlist objects.
        const std::vector<IGameObj*> staying(list.begin(), list.end());
        for (IGameObj* object : staying) {
            object->OnFloorChange(previousFloor, newFloor, turn);
        }
    }
}

int VisitRun::FloorIndex() const {
    return dungeon_.GetRecord().floor_index;
}

// Gathers the run's numbers into a RunEnd, builds the result from it, enters it in the rankings
// and keeps it for the result screen. It has to run before LeaveDungeon, which empties the bags
// and resets the record.
void VisitRun::RecordResult(std::uint32_t gameFlags) {
    const DungeonStatistics& record = dungeon_.GetRecord();
    GameData& progress = game_.GetProgress();
    const RouteDesc* route = Route();
    RunEnd run;
    run.routeIndex = dungeon_.GetRoutes().RouteNumberOf(record.dungeon_index);
    run.routeName = route != nullptr ? route->name : std::string();
    run.clearMessage = dungeon_.GetRoutes().GetClearMessage(progress.globalValues[0]);
    // Floors are counted from 1, so a run that ended on index 0 scores one floor.
    run.score.floors = record.floor_index + 1;
    run.score.turns = record.turn_count;
    run.score.playSeconds = record.play_time;
    run.score.playerKills = record.player_kill_count;
    run.score.partnerKills = record.partner_kill_count;
    run.score.money = progress.head.money;
    run.score.partnersJoined = record.partner_join_count;
    run.loads = record.load_count;
    run.skinDive = (record.flags & DungeonStatistics::kSkinDrive) != 0;
    run.cause = dungeon_.GetDefeatCause();
    // The cause has been copied into the run and is cleared here, so that it does not show up in
    // the next run's result.
    dungeon_.SetDefeatCause(DefeatCause());
    SummarizeParty(*dungeon_.GetMap(), progress, run);
    ResultRecord result;
    result.Build(RunOutcome(gameFlags), run);
    game_.GetRouteRankings().Insert(result, dungeon_.GetRoutes().Count() - dungeon_.GetRoutes().GetBeginId());
    dungeon_.SetLastResult(result);
    if (Has(gameFlags, eGameFlags::GameOver | eGameFlags::GiveUp)) {
        // The money of a failed run is lost only now, after the score above has taken it. Clearing
        // it earlier would score 0.
        progress.head.money = 0;
    }
}

bool VisitRun::SkipsResult() const {
    return game_.GetProgress().IsGlobalFlagSet(kSkipResultFlag);
}

bool VisitRun::OpenResultScreen() {
    MenuManager& menus = dungeon_.GetMenus()->GetManager();
    auto* screen = dynamic_cast<CResultSummaryMenu*>(menus.GetMenu(CResultSummaryMenu::kType));
    // False when the menu is missing or of another class; nothing has been opened then, and the
    // caller should not wait for the screen to close.
    if (screen == nullptr) {
        return false;
    }
    // The screen is handed the result stored by RecordResult, and gets it before it opens.
    screen->SetResult(&dungeon_.GetLastResult(), false);
    menus.Open(CResultSummaryMenu::kType, 0);
    return true;
}

bool VisitRun::IsMenuOpen() const {
    return dungeon_.GetMenus()->GetManager().IsMenuOpen();
}

void VisitRun::LeaveDungeon(std::uint32_t gameFlags) {
    // The script runs first, while the floor, its actors and the coroutine are all still there.
    CallPhase("retrieve_items");
    GetDungeonItemManager()->DropPending();
    // Snapshots left from the way in are released before TravelHome takes the new one of the
    // player's belongings.
    GetPartyCarry().ClearSnapshots();
    const bool failed = Has(gameFlags, eGameFlags::GameOver | eGameFlags::GiveUp);
    const RouteDesc* route = Route();
    // Everything is lost when the run failed on a route with a death penalty, and also when it
    // failed in a dungeon without a route. Giving up on a route without the penalty passes false
    // and true: the bag comes home, less its unpaid wares.
    TravelHome(*dungeon_.GetMap(), failed && (route == nullptr || route->deathPenalty), failed);
    // Only after TravelHome, which takes the belongings from the actors of this floor.
    dungeon_.ClearFloor(false);
    ReleaseFloorCoroutine();
    dungeon_.GetRecord() = DungeonStatistics{};
    // EndRun must have set nextDungeon by now. A negative number becomes 0, the base.
    game_.GetProgress().head.dungeon_index =
        static_cast<std::uint16_t>(std::max<int>(CarryOver::Instance().nextDungeon, 0));
    RequestNewVisit();
}

const RouteDesc* VisitRun::Route() const {
    return dungeon_.GetRouteDesc();
}

void VisitRun::RequestNewVisit() {
    // A reference into the progress head, so the correction below changes the stored destination
    // itself.
    std::uint16_t& target = game_.GetProgress().head.dungeon_index;
    // The base, 0, needs no route. Any other number has to have one, or the visit is sent to the
    // base.
    if (target != 0 && dungeon_.GetRoutes().Find(target) == nullptr) {
        std::fprintf(stderr, "dungeon %d has no route: the run goes to the base\n", target);
        target = 0;
    }
    game_.GetSceneController()->ChangeScene(kDungeonScene);
}
