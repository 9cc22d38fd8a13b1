#include "dungeon/DungeonMenus.h"

#include "app/GameManager.h"
#include "media/AudioSystem.h"

namespace {

constexpr int kGuideFont = 1;

}  // namespace

DungeonMenus::DungeonMenus(CGameManager& game, const DungeonResources& resources)
    : game_(game),
      resources_(resources),
      guideBar_(*game.GetSpriteSink(), GetFont(kGuideFont), game.GetSettings().showGuideBar),
      manager_(*this) {}

void DungeonMenus::Setup(CActionManager* actions, const MenuManager::MenuFactory& factory) {
    guideBar_.SetImage(resources_.GetSlot(DungeonResources::kWindowSkinSlot));
    manager_.CreateMenus(actions, factory);
}

void DungeonMenus::Update(float dt) {
    guideBar_.Update(dt);
    if (manager_.IsMenuOpen() && manager_.Update(dt)) {
        manager_.CloseAll();
    }
}

bool DungeonMenus::DrawMenus() {
    if (!manager_.IsMenuOpen()) {
        return false;
    }
    manager_.Draw();
    return true;
}

Talos::InputSystem::TaVirtualKey& DungeonMenus::GetKeys() {
    return *game_.GetVirtualKeys();
}

void DungeonMenus::PlaySe(int id) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlaySe(id);
    }
}

const Talos::FontLib::CBmpFont* DungeonMenus::GetFont(int index) const {
    const Talos::FontLib::CBmpFont* fonts = game_.GetFonts();
    return fonts != nullptr && index >= 0 && index < GameFonts::kCount ? &fonts[index] : nullptr;
}

Talos::Graphics::ISpriteSink& DungeonMenus::GetSprites() {
    return *game_.GetSpriteSink();
}

Talos::Graphics::TextureRef DungeonMenus::TryGetWindowSkin() const {
    const Talos::Graphics::TextureCacheEntry* skin = resources_.GetSlot(DungeonResources::kWindowSkinSlot);
    return skin != nullptr ? skin->TryGetTexture(0) : nullptr;
}
