#pragma once
// The menus of a dungeon visit with the screen they live on: the menu manager, the button-guide
// bar, the status panel, the partners' face strip, and what they reach of the game (virtual buttons, sounds,
// fonts, the sprite drawer, the window skin of the visit's images) and of the run (its figures and
// floor-ending requests). Menu mode hides the floor's minimap and gives it back when it ends.
//
// The player and the partners come from the floor's party: the map's player and party list unless
// another party is handed over; without a player there is no status panel, the player suffers
// nothing and nothing lies underfoot.
//
// Game thread only.

#include <optional>
#include "dungeon/DungeonResources.h"
#include "dungeon/GameConfigServices.h"
#include "dungeon/InventoryFloor.h"
#include "dungeon/MerchandiseRun.h"
#include "dungeon/NpcRun.h"
#include "dungeon/PartyRun.h"
#include "dungeon/RestoreRun.h"
#include "dungeon/ResultScreenRun.h"
#include "dungeon/RouteBookRun.h"
#include "dungeon/ServiceRun.h"
#include "dungeon/TerminalRun.h"
#include "dungeon/VisitRankingRun.h"
#include "dungeon/WarpRun.h"
#include "rules/action/OneUseStairDeparture.h"
#include "rules/behavior/BehaviorServices.h"

#include "ui/hud/FloorParty.h"
#include "ui/hud/GuideBar.h"
#include "ui/hud/HeadupDisplay.h"
#include "ui/hud/MapFloorParty.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuRun.h"
#include "ui/menu/MenuScreen.h"

class CDungeon;
class IGameServices;

class DungeonMenus final : public IMenuScreen, public IMenuRun, public IPlayerMenus, public IPlayerPanel {
public:
    // The game, the visit and its images outlive the menus.
    DungeonMenus(IGameServices& game, CDungeon& dungeon, const DungeonResources& resources);

    // At dungeon set-up: the guide bar takes the window skin, the one-use staircases' departures
    // go onto the action queue, and the menus of the dungeon flow are made (the other slots stay
    // empty).
    void Setup(CActionManager* actions);
    // Every frame with the unscaled frame time: the guide bar, and the menus while menu mode
    // lasts, leaving it once they are done.
    void Update(float dt);
    // The menus while menu mode lasts; false when the run draws its log and the faces instead.
    bool DrawMenus();
    // The face strip, drawn while no menu is open.
    void DrawFaces();
    // The status panel, drawn first of the interface while the floor has a player.
    void DrawStatusPanel();
    // Drawn last of the interface.
    void DrawGuideBar() const { guideBar_.Draw(); }
    // The settings, voices and volumes as the configuration menu and the story scenes reach them.
    IConfigServices& GetConfigServices() { return configServices_; }

    // The floor's party from now on, in place of the map's (null: the map's again); it outlives
    // the menus or is handed over again.
    void SetParty(const IFloorParty* party) { party_ = party != nullptr ? party : &mapParty_; }
    // At each floor's begin: the floor's player bound to every menu, and the party's faces
    // brought in when they are pinned.
    void BindPlayer();

    // A partner hit for `damage` hit points (0 for a condition): its hurt face for `seconds`, coming
    // in unless it shows, and the damage added to its recent share. The run's actor world forwards
    // the actors' ShowPartnerFace here.
    void ShowPartnerFace(const CActor& partner, float seconds, int damage);

    // What the player's controller asks of the menus: a menu opened with argument 0 (-1 closes
    // every menu), whether menu mode lasts, and whether a closed menu used the turn.
    void Open(int menu) override;
    bool IsOpen() const override { return manager_.IsMenuOpen(); }
    bool TakeDone() override;
    void ClearLog() override;
    void OpenInventoryAtFloor() override;
    bool ReopenInventory() override { return manager_.ReopenInventory(); }

    // What the player's controller shows of the floor around it on the status panel and the faces;
    // a stealthy enemy counts while the run sees through stealth.
    void ScanSurroundings(const CActor& player) override;
    void HideSurroundings() override { statusPanel_.ClearFlags(HeadupDisplay::kSurroundings); }
    void ResetPartyTimers() override { faces_.ResetPartyTimers(GetPartyFaces()); }
    void ShowDiagonalGuide(bool shown) override { ShowPanelFlag(HeadupDisplay::kShowDiagonals, shown); }
    void ShowRoomDashGuide(bool shown) override { ShowPanelFlag(HeadupDisplay::kShowLookMarker, shown); }

    MenuManager& GetManager() { return manager_; }
    HeadupDisplay& GetStatusPanel() { return statusPanel_; }
    GuideBar& GetGuideBar() { return guideBar_; }
    // What the inventory reaches of the floor, with the hooks for picking up and name suggestions.
    InventoryFloor& GetInventoryFloor() { return inventoryFloor_; }

    Talos::InputSystem::TaVirtualKey& GetKeys() override;
    void PlaySe(int id) override;
    const Talos::FontLib::CBmpFont* GetFont(int index) const override;
    Talos::Graphics::ISpriteSink& GetSprites() override;
    Talos::Graphics::TextureRef TryGetImage(int slot) const override;
    // The floor's minimap's shown flag; without a floor there is none to hide.
    bool IsMinimapShown() const override;
    void SetMinimapShown(bool shown) override;
    // The run asks for no floor change through its menus yet.
    bool IsFloorChangeRequested() const override;
    int GetGuideSet() const override { return guideBar_.GetShownOrRequestedSet(); }
    void ShowGuideSet(int set) override { guideBar_.Show(set); }
    void SlideGuideBarOut() override { guideBar_.Hide(); }

    RunFigures GetFigures() const override;
    int GetDungeonIndex() const override;
    bool SharesTactics() const override;
    void RequestFlags(std::uint32_t flags) override;
    // Onto the action queue of the set-up (none before it).
    void DepartByOneUseStaircase(CActor& player) override { stairDeparture_.Push(player); }
    bool PlayerHasCondition(const CActor* player, int condition) const override;
    bool AnyPartyMemberStanding() const override;
    UnderfootItem GetItemUnderfoot(const CActor* player) const override;
    CMiniMap* GetMiniMap() override;
    FacecutStrip& GetFaceStrip() override { return faces_; }
    std::vector<FaceMember> GetPartyFaces() const override;
    // What the status panel shows of the floor's player and the run; nothing without a player.
    std::optional<HudView> GetHudView() const;

private:
    void ShowPanelFlag(std::uint32_t flag, bool shown);

    IGameServices& game_;
    CDungeon& dungeon_;
    const DungeonResources& resources_;
    MapFloorParty mapParty_;
    const IFloorParty* party_ = &mapParty_;
    GuideBar guideBar_;
    HeadupDisplay statusPanel_;
    VisitResultRun resultRun_{game_, dungeon_, statusPanel_};
    VisitTerminalRun terminalRun_{game_, dungeon_, statusPanel_};
    RouteBookRun routeBook_{game_, dungeon_, statusPanel_};
    VisitRankingRun rankingRun_{game_, dungeon_};
    // The characters' menu's reach of the visit, made with the action queue at Setup.
    std::unique_ptr<VisitNpcRun> npcRun_;
    // The restore computer's reach of the visit, made with the action queue at Setup.
    std::unique_ptr<VisitRestoreRun> restoreRun_;
    std::unique_ptr<VisitWarpRun> warpRun_;
    VisitPartyRun partyRun_{game_, dungeon_, party_};
    VisitMerchandiseRun merchandiseRun_{game_, dungeon_};
    VisitServiceRun serviceRun_{game_};
    FacecutStrip faces_;
    InventoryFloor inventoryFloor_;
    OneUseStairDeparture stairDeparture_{nullptr};
    GameConfigServices configServices_{game_, [this] { return GetMiniMap(); }};
    MenuManager manager_;
};
