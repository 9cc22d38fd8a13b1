#include "dungeon/DungeonMenus.h"

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "media/AudioSystem.h"
#include "script/enums/DungeonEnums.h"
#include "ui/flow/CrossMenu.h"
#include "ui/flow/StairMenu.h"
#include "ui/flow/SuspendMenu.h"

namespace {

constexpr int kGuideFont = 1;

}  // namespace

DungeonMenus::DungeonMenus(CGameManager& game, CDungeon& dungeon, const DungeonResources& resources)
    : game_(game),
      dungeon_(dungeon),
      resources_(resources),
      guideBar_(*game.GetSpriteSink(), GetFont(kGuideFont), game.GetSettings().showGuideBar),
      manager_(*this) {}

void DungeonMenus::Setup(CActionManager* actions) {
    guideBar_.SetImage(resources_.GetSlot(DungeonResources::kWindowSkinSlot));
    manager_.CreateMenus(actions, [this](int type, CActionManager*) -> std::unique_ptr<Menu> {
        switch (type) {
            case CCrossMenu::kType:
                return std::make_unique<CCrossMenu>(*this, *this);
            case SuspendMenu::kType:
                return std::make_unique<SuspendMenu>(*this, *this, manager_);
            case StairMenu::kType:
                return std::make_unique<StairMenu>(*this, *this, manager_);
            default:
                return nullptr;
        }
    });
}

bool DungeonMenus::IsFloorChangeRequested() const {
    return (dungeon_.GetGameFlags() & (eGameFlags::NextFloor | eGameFlags::NextDungeon)) != 0;
}

RunFigures DungeonMenus::GetFigures() const {
    const DungeonStatistics& record = dungeon_.GetRecord();
    return {record.play_time, record.player_kill_count, record.partner_kill_count, record.turn_count};
}

int DungeonMenus::GetDungeonIndex() const {
    return dungeon_.GetRecord().dungeon_index;
}

void DungeonMenus::RequestFlags(std::uint32_t flags) {
    dungeon_.RequestGameFlags(flags);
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
