#pragma once
// The menus of a dungeon visit with the screen they live on: the menu manager, the button-guide
// bar, and what both reach of the game (virtual buttons, sounds, fonts, the sprite drawer, the
// window skin of the visit's images). Menu mode hides the minimap; the run owns its shown flag.
//
// Game thread only.

#include "dungeon/DungeonResources.h"
#include "ui/hud/GuideBar.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

class CGameManager;

class DungeonMenus final : public IMenuScreen {
public:
    // The game and the visit's images outlive the menus.
    DungeonMenus(CGameManager& game, const DungeonResources& resources);

    // At dungeon set-up: the guide bar takes the window skin, and the menus are made.
    void Setup(CActionManager* actions, const MenuManager::MenuFactory& factory);
    // Every frame with the unscaled frame time: the guide bar, and the menus while menu mode
    // lasts, leaving it once they are done.
    void Update(float dt);
    // The menus while menu mode lasts; false when the run draws its log and faces instead.
    bool DrawMenus();
    // Drawn last of the interface.
    void DrawGuideBar() const { guideBar_.Draw(); }

    MenuManager& GetManager() { return manager_; }
    GuideBar& GetGuideBar() { return guideBar_; }

    Talos::InputSystem::TaVirtualKey& GetKeys() override;
    void PlaySe(int id) override;
    const Talos::FontLib::CBmpFont* GetFont(int index) const override;
    Talos::Graphics::ISpriteSink& GetSprites() override;
    Talos::Graphics::TextureRef TryGetWindowSkin() const override;
    bool IsMinimapShown() const override { return minimapShown_; }
    void SetMinimapShown(bool shown) override { minimapShown_ = shown; }
    // The run asks for no floor change through its menus yet.
    bool IsFloorChangeRequested() const override { return false; }
    int GetGuideSet() const override { return guideBar_.GetShownOrRequestedSet(); }
    void ShowGuideSet(int set) override { guideBar_.Show(set); }
    void SlideGuideBarOut() override { guideBar_.Hide(); }

private:
    CGameManager& game_;
    const DungeonResources& resources_;
    bool minimapShown_ = true;
    GuideBar guideBar_;
    MenuManager manager_;
};
