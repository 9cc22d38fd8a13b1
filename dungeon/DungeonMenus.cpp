/*
 * Ties the dungeon's menus and on-screen panels to the running game. Setup builds the run objects
 * and gives the menu manager a factory in which each menu receives this object as its screen, and
 * some receive it a second time as another interface they ask. After that, requests to open or
 * close menus go through the manager, and Update and the draw methods carry each frame to the
 * manager and the panels. The getters answer from the dungeon, its run record and the progress
 * data, so the menus need not know where a value is kept.
 */
#include "dungeon/DungeonMenus.h"

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/MiniMap.h"
#include "media/AudioSystem.h"
#include "script/enums/DungeonEnums.h"
#include "text/GameFonts.h"
#include "ui/config/ActorLibraryPreview.h"
#include "ui/config/ConfigurationMenu.h"
#include "ui/config/GameLibraryWindow.h"
#include "ui/config/LibraryCharacterPage.h"
#include "ui/config/LibraryChartPage.h"
#include "ui/config/LibraryInfoPage.h"
#include "ui/flow/CashBoxMenu.h"
#include "ui/flow/ComputerRootMenu.h"
#include "ui/flow/CrossMenu.h"
#include "ui/flow/ExtraRouteMenu.h"
#include "ui/flow/MiniMapAccentMenu.h"
#include "ui/flow/NpcMenu.h"
#include "ui/flow/RestoreComputerMenu.h"
#include "ui/flow/ResultSummaryMenu.h"
#include "ui/flow/RouteRankingMenu.h"
#include "ui/flow/RouteSelectMenu.h"
#include "ui/flow/SceneSelectMenu.h"
#include "ui/flow/ServiceMenu.h"
#include "ui/flow/StairMenu.h"
#include "ui/flow/StorageMenu.h"
#include "ui/flow/StorageServiceMenu.h"
#include "ui/flow/SuspendMenu.h"
#include "ui/flow/WarpServiceMenu.h"
#include "ui/hud/ActorViews.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/MerchandiseMenu.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/library/GameDataLibraryView.h"
#include "ui/party/OperationSelectMenu.h"
#include "ui/party/PartnerCrossMenu.h"
#include "ui/party/PartnerMenu.h"
#include "ui/party/PartnerOrganizationMenu.h"
#include "ui/party/PartnerPlacementMenu.h"
#include "ui/party/PartnerSaveMenu.h"
#include "ui/party/PartnerSelectMenu.h"
#include "ui/party/ResultPartnerMenus.h"
#include "ui/party/StrongholdPartnerMenu.h"

namespace {

// An index for GetFont, so it must stay below GameFonts::kCount or the guide bar is built with a
// null font.
constexpr int kGuideFont = 1;

// A plain function, so that the character and statistics pages can both take it as their callback
// for turning an actor type into a name.
std::string FullName(int type) {
    return ActorDatabase::Instance().GetFullName(type);
}

// The configuration menu's library tab over the game's character library and progress record; the
// character page's preview takes its pictures from the visit's object textures.
std::unique_ptr<MenuWindow> MakeLibraryWindow(IMenuScreen& screen, GameData& progress,
                                              IGameObjTextures* textures) {
    CharacterLibrary& library = CharacterLibrary::GetInstance();
    // This list belongs to the library singleton, and Setup hands the same one to the partner
    // menus. A rebuild from the library window therefore changes the list they were given too.
    LibraryList& list = library.GetList();
    GameLibraryWindow::Pages pages;
    // Without object textures there is nothing for the preview to draw from, so the character page
    // is left unset while the chart and statistics pages are still made.
    if (textures != nullptr) {
        pages[GameLibraryWindow::kCharacterPage] = std::make_unique<LibraryCharacterPage>(
            screen, library, std::make_unique<ActorLibraryPreview>(*textures), FullName);
    }
    pages[GameLibraryWindow::kChartPage] = std::make_unique<LibraryChartPage>(screen, list);
    pages[GameLibraryWindow::kStatisticsPage] = std::make_unique<LibraryInfoPage>(screen, progress, FullName);
    // The callback fills the list from a fresh view of the progress data whenever it is called. It
    // captures both by reference: the list lives in the singleton, but progress must outlive the
    // window.
    return std::make_unique<GameLibraryWindow>(screen, std::move(pages), [&list, &progress] {
        list.Build(kLibraryOrder, GameDataLibraryView(progress));
    });
}

}  // namespace

// The map and the sprite sink are dereferenced here, so both must exist before this object is
// made. GetPartyFaces is called while members are still being built and reads game_ and party_;
// members are initialised in the order of their declaration, so those two must be declared ahead
// of faces_.
DungeonMenus::DungeonMenus(IGameServices& game, CDungeon& dungeon, const DungeonResources& resources)
    : game_(game),
      dungeon_(dungeon),
      resources_(resources),
      mapParty_(*dungeon.GetMap()),
      guideBar_(*game.GetSpriteSink(), GetFont(kGuideFont), game.GetSettings().showGuideBar),
      faces_(game.GetSettings().facecutFixed, GetPartyFaces()),
      inventoryFloor_(dungeon, party_, game.GetSettings()),
      manager_(*this) {}

// Completes what the constructor leaves open. The run objects are made before the factory is
// handed over, because its cases dereference them. With null actions the NPC, restore and warp
// runs are not made, and the factory answers null for the three menus that need them, while the
// others are still built.
void DungeonMenus::Setup(CActionManager* actions) {
    guideBar_.SetImage(resources_.GetSlot(DungeonResources::kWindowSkinSlot));
    stairDeparture_ = OneUseStairDeparture(actions);
    if (actions != nullptr) {
        npcRun_ = std::make_unique<VisitNpcRun>(game_, dungeon_, *actions);
        restoreRun_ = std::make_unique<VisitRestoreRun>(game_, dungeon_, *actions, *this);
        warpRun_ = std::make_unique<VisitWarpRun>(game_, dungeon_, *actions, *this);
    }
    // Each case makes a new menu owned by the caller, and a type without a case gives null. The
    // kType values serve as case labels, so two menus sharing one would not compile. The lambda
    // keeps this, so it must not be called after this object is gone.
    manager_.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
        switch (type) {
            case CInventoryMenu::kType:
                return std::make_unique<CInventoryMenu>(*this, inventoryFloor_);
            case CCrossMenu::kType:
                return std::make_unique<CCrossMenu>(*this, *this);
            case SuspendMenu::kType:
                return std::make_unique<SuspendMenu>(*this, *this, manager_);
            case StairMenu::kType:
                return std::make_unique<StairMenu>(*this, *this, manager_);
            case CMiniMapAccentMenu::kType:
                return std::make_unique<CMiniMapAccentMenu>(*this, *this);
            case ConfigurationMenu::kType:
                // GetObjectTextures may give null here; the library window then comes without its
                // character page.
                return std::make_unique<ConfigurationMenu>(
                    *this, configServices_, manager_,
                    MakeLibraryWindow(*this, game_.GetProgress(), dungeon_.GetObjectTextures()));
            case RouteRankingMenu::kType:
                return std::make_unique<RouteRankingMenu>(*this, rankingRun_, manager_, statusPanel_);
            case CResultSummaryMenu::kType:
                return std::make_unique<CResultSummaryMenu>(*this, resultRun_, manager_);
            case CComputerRootMenu::kType:
                return std::make_unique<CComputerRootMenu>(*this, terminalRun_);
            case CSceneSelectMenu::kType:
                return std::make_unique<CSceneSelectMenu>(*this, terminalRun_);
            case CashBoxMenu::kType:
                return std::make_unique<CashBoxMenu>(*this, terminalRun_);
            case CRestoreComputerMenu::kType:
                // The menu takes the run by reference, so a missing run has to be caught before it
                // is dereferenced.
                if (restoreRun_ == nullptr) {
                    return nullptr;
                }
                return std::make_unique<CRestoreComputerMenu>(*this, terminalRun_, *restoreRun_);
            case CWarpServiceMenu::kType:
                if (warpRun_ == nullptr) {
                    return nullptr;
                }
                return std::make_unique<CWarpServiceMenu>(*this, terminalRun_, *warpRun_);
            case CStorageServiceMenu::kType:
                return std::make_unique<CStorageServiceMenu>(*this, terminalRun_);
            case StorageMenu::kType:
                return std::make_unique<StorageMenu>(*this, inventoryFloor_, terminalRun_, manager_);
            case RouteSelectMenu::kType:
                return std::make_unique<RouteSelectMenu>(*this, routeBook_);
            case ExtraRouteMenu::kType:
                return std::make_unique<ExtraRouteMenu>(*this, routeBook_, manager_, &rankingRun_);
            case NpcMenu::kType:
                if (npcRun_ == nullptr) {
                    return nullptr;
                }
                // The NPC menu owns an inventory menu of its own, separate from the one made for
                // CInventoryMenu::kType, though both work on the same inventoryFloor_.
                // CServiceMenu below is built the same way.
                return std::make_unique<NpcMenu>(*this, *npcRun_,
                                                 std::make_unique<CInventoryMenu>(*this, inventoryFloor_));
            case CServiceMenu::kType:
                return std::make_unique<CServiceMenu>(
                    *this, serviceRun_, std::make_unique<CInventoryMenu>(*this, inventoryFloor_));
            case CMerchandiseMenu::kType:
                return std::make_unique<CMerchandiseMenu>(*this, manager_, merchandiseRun_, inventoryFloor_);
            case CPartnerCrossMenu::kType:
                return std::make_unique<CPartnerCrossMenu>(*this, *this);
            case CPartnerMenu::kType:
                return std::make_unique<CPartnerMenu>(*this, partyRun_, inventoryFloor_, manager_);
            case CPartnerOrganizationMenu::kType:
                return std::make_unique<CPartnerOrganizationMenu>(*this, partyRun_, manager_,
                                                                  CharacterLibrary::GetInstance().GetList());
            case CResultPartnerSelectMenu::kType:
                return std::make_unique<CResultPartnerSelectMenu>(*this, resultRun_, partyRun_, manager_,
                                                                  CharacterLibrary::GetInstance().GetList());
            case CResultPartnerMenu::kType:
                return std::make_unique<CResultPartnerMenu>(*this, resultRun_, partyRun_, manager_,
                                                            CharacterLibrary::GetInstance().GetList());
            case CPartnerPlacementMenu::kType:
                return std::make_unique<CPartnerPlacementMenu>(*this, partyRun_, manager_,
                                                               CharacterLibrary::GetInstance().GetList());
            case CPartnerSaveMenu::kType:
                return std::make_unique<CPartnerSaveMenu>(*this, partyRun_, manager_,
                                                          CharacterLibrary::GetInstance().GetList());
            case CStrongholdPartnerMenu::kType:
                return std::make_unique<CStrongholdPartnerMenu>(*this, partyRun_, inventoryFloor_,
                                                                CharacterLibrary::GetInstance().GetList(),
                                                                GetStorageItemManager());
            case CPartnerSelectMenu::kType:
                return std::make_unique<CPartnerSelectMenu>(*this, *this, partyRun_);
            case COperationSelectMenu::kType:
                return std::make_unique<COperationSelectMenu>(*this, *this, partyRun_);
            default:
                return nullptr;
        }
    });
}

void DungeonMenus::BindPlayer() {
    manager_.Bind(party_->GetPlayer());
    // The faces were first taken in the constructor. They are taken again here so that the panel
    // follows the party as it stands when the player is bound.
    faces_.TakeParty(GetPartyFaces());
}

// Any negative number means no menu: Open(-1) closes whatever is open, while Open(0) and above ask
// the manager for that menu with 0 as the second argument.
void DungeonMenus::Open(int menu) {
    if (menu < 0) {
        manager_.CloseAll();
        return;
    }
    manager_.Open(menu, 0);
}

void DungeonMenus::ClearLog() {
    dungeon_.ResetOnScreenLog();
}

void DungeonMenus::OpenInventoryAtFloor() {
    // The second argument is the list the inventory starts on, where Open passes 0.
    manager_.Open(MenuManager::kInventoryMenu, InventoryListMode::kFloor);
}

void DungeonMenus::ShowPanelFlag(std::uint32_t flag, bool shown) {
    if (shown) {
        statusPanel_.SetFlags(flag);
    } else {
        statusPanel_.ClearFlags(flag);
    }
}

// Reports a finished menu once. The flags are read before they are cleared, so a second call
// straight after gives false until some menu is done again.
bool DungeonMenus::TakeDone() {
    const bool done = manager_.AnyMenuDone();
    manager_.ClearDoneFlags();
    return done;
}

void DungeonMenus::ShowPartnerFace(const CActor& partner, float seconds, int damage) {
    // Both calls find the face by the actor's type, the same key that GetPartyFaces looks up, and
    // not by the actor itself.
    const int type = partner.GetStatus().type;
    faces_.ShowFace(type, seconds);
    faces_.AddRecentDamage(type, damage);
}

void DungeonMenus::ScanSurroundings(const CActor& player) {
    // With no map there is nothing to scan, and the panel keeps what it found last.
    if (const CDungeonMap* map = dungeon_.GetMap()) {
        statusPanel_.ScanSurroundings(*map, player, dungeon_.SeesThrough());
    }
}

// A null player counts as having no condition, so callers need not check first.
bool DungeonMenus::PlayerHasCondition(const CActor* player, int condition) const {
    return player != nullptr && player->HasCondition(condition);
}

bool DungeonMenus::AnyPartyMemberStanding() const {
    return CountStanding(party_->GetPartners()) > 0;
}

// Looks up the item on the player's cell. A missing player, map, cell, item or item content all
// give the same empty answer, so the caller has one case to test; the leading true marks a real
// find.
UnderfootItem DungeonMenus::GetItemUnderfoot(const CActor* player) const {
    const CDungeonMap* map = dungeon_.GetMap();
    if (player == nullptr || map == nullptr) {
        return {};
    }
    const TaPoint at = player->GetCellPosition();
    const CCell* cell = map->GetCell(at.x, at.y);
    // The occupant comes back as a general object, and dynamic_cast gives null both for an empty
    // slot and for an object that is not a CItem, so one check below covers both.
    const auto* item =
        cell != nullptr ? dynamic_cast<const CItem*>(cell->GetOccupant(eGameObjType::Item)) : nullptr;
    if (item == nullptr || item->Content() == nullptr) {
        return {};
    }
    return {true, item->Content()->Category(), item->Content()->Kind()};
}

std::vector<FaceMember> DungeonMenus::GetPartyFaces() const {
    const GameData& progress = game_.GetProgress();
    // PartyFaces asks the lambda about a type, and it answers whether the progress data has an
    // entry for it. The lookup takes 16 bits, so an actor type must fit in that range to find its
    // own entry.
    return PartyFaces(party_->GetPartners(), [&progress](int type) {
        return progress.FindActorEntry(static_cast<std::int16_t>(type)) != nullptr;
    });
}

// Gathers the panel's figures afresh at each call, so nothing here has to be told of a change.
// Without a player there is no view, and DrawStatusPanel then draws nothing.
std::optional<HudView> DungeonMenus::GetHudView() const {
    const CActor* player = party_->GetPlayer();
    if (player == nullptr) {
        return std::nullopt;
    }
    HudView view;
    view.player = HudPlayerOf(*player);
    view.money = game_.GetProgress().head.money;
    // floor_index counts from 0 and the panel from 1: index 4 is shown as floor 5.
    view.floorNumber = dungeon_.GetRecord().floor_index + 1;
    // The size and the standing count come from one copy of the list, so they describe the same
    // party.
    const std::vector<CActor*> partners = party_->GetPartners();
    view.partySize = static_cast<int>(partners.size());
    view.partyStanding = CountStanding(partners);
    const Menu* current = manager_.GetCurrentMenu();
    // No menu may be current, so the pointer is tested before its type is read.
    view.tacticsMenuActive = current != nullptr && current->GetType() == eMenuType::OperationSelect;
    view.sharedTactics = dungeon_.SharesTactics();
    view.timeLimitMinutes = dungeon_.GetTimeLimitMinutes();
    view.elapsedSeconds = dungeon_.GetRecord().play_time;
    return view;
}

bool DungeonMenus::IsFloorChangeRequested() const {
    // Either flag is enough: the mask keeps just these two bits, and whatever is left over makes
    // the result true.
    return (dungeon_.GetGameFlags() & (eGameFlags::NextFloor | eGameFlags::NextDungeon)) != 0;
}

RunFigures DungeonMenus::GetFigures() const {
    const DungeonStatistics& record = dungeon_.GetRecord();
    // The values are matched by position, so their order must follow the parameters or fields of
    // RunFigures; swapping the two kill counts would still compile.
    return {record.play_time, record.player_kill_count, record.partner_kill_count, record.turn_count};
}

bool DungeonMenus::SharesTactics() const {
    return dungeon_.SharesTactics();
}

int DungeonMenus::GetDungeonIndex() const {
    return dungeon_.GetRecord().dungeon_index;
}

void DungeonMenus::RequestFlags(std::uint32_t flags) {
    dungeon_.RequestGameFlags(flags);
}

// The guide bar, status panel and faces advance whether or not a menu is open, so their timing
// does not stall. The manager is updated just while a menu is open, and when its Update returns
// true all the menus are closed in that same frame.
void DungeonMenus::Update(float dt) {
    guideBar_.Update(dt);
    statusPanel_.Tick(dt);
    faces_.Update(dt);
    if (manager_.IsMenuOpen() && manager_.Update(dt)) {
        manager_.CloseAll();
    }
}

// The result tells the caller whether the menus were drawn, which is the case exactly when one is
// open.
bool DungeonMenus::DrawMenus() {
    if (!manager_.IsMenuOpen()) {
        return false;
    }
    manager_.Draw();
    return true;
}

void DungeonMenus::DrawFaces() {
    // The image may not be ready yet. The faces are then left out for this frame, and the next
    // call tries again. The member list is rebuilt for each draw, so a change in the party shows
    // at once.
    if (const Talos::Graphics::TextureRef faces = TryGetImage(DungeonResources::kFaceSlot)) {
        faces_.Draw(GetSprites(), *faces, GetPartyFaces(), false, SharesTactics(), 1);
    }
}

void DungeonMenus::DrawStatusPanel() {
    const std::optional<HudView> view = GetHudView();
    const Talos::FontLib::CBmpFont* fonts = game_.GetFonts();
    // The view and the fonts are required, but the three images are not: one that cannot be taken
    // reaches the panel as a null pointer.
    if (!view || fonts == nullptr) {
        return;
    }
    // The panel gets bare pointers from get(), so the references are held in locals until Draw has
    // returned.
    const Talos::Graphics::TextureRef skin = TryGetImage(DungeonResources::kWindowSkinSlot);
    const Talos::Graphics::TextureRef status = TryGetImage(DungeonResources::kStatusSlot);
    const Talos::Graphics::TextureRef arrows = TryGetImage(DungeonResources::kArrowSlot);
    statusPanel_.Draw(GetSprites(), {skin.get(), status.get(), arrows.get(), {fonts, GameFonts::kCount}},
                      *view);
}

// Answers true when there is no map or no minimap. SetMinimapShown does nothing in that state, so
// hiding the minimap then still leaves this true.
bool DungeonMenus::IsMinimapShown() const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map == nullptr || map->GetMiniMap() == nullptr || map->GetMiniMap()->IsShown();
}

void DungeonMenus::SetMinimapShown(bool shown) {
    if (CMiniMap* minimap = GetMiniMap()) {
        minimap->SetShown(shown);
    }
}

// Null without a map or without a minimap on it, so callers test the result once instead of both
// steps.
CMiniMap* DungeonMenus::GetMiniMap() {
    return dungeon_.GetMap() != nullptr ? dungeon_.GetMap()->GetMiniMap() : nullptr;
}

// Returns a reference, so the game must already have its virtual keys; there is no null answer
// here, unlike GetFont or GetMiniMap.
Talos::InputSystem::TaVirtualKey& DungeonMenus::GetKeys() {
    return *game_.GetVirtualKeys();
}

void DungeonMenus::PlaySe(int id) {
    // Without an audio system the sound is dropped silently, so menus can ask for sounds without
    // checking.
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlaySe(id);
    }
}

// Gives null for a missing font set as well as for an index outside 0 to GameFonts::kCount - 1.
// The result points into the game's own array, so it is good no longer than that array.
const Talos::FontLib::CBmpFont* DungeonMenus::GetFont(int index) const {
    const Talos::FontLib::CBmpFont* fonts = game_.GetFonts();
    return fonts != nullptr && index >= 0 && index < GameFonts::kCount ? &fonts[index] : nullptr;
}

Talos::Graphics::ISpriteSink& DungeonMenus::GetSprites() {
    return *game_.GetSpriteSink();
}

// Takes the first texture of the slot's entry. An empty slot and a texture that cannot be had yet
// both give null, so the draw methods test one result and simply ask again on the next frame.
Talos::Graphics::TextureRef DungeonMenus::TryGetImage(int slot) const {
    const Talos::Graphics::TextureCacheEntry* image = resources_.GetSlot(slot);
    return image != nullptr ? image->TryGetTexture(0) : nullptr;
}
