/*
 * Advances the visit's presentations and queues those that are showing. Draw pushes callbacks at
 * their priorities, and the drawing happens when the queue runs them. Cut-ins and the dungeon
 * effect have textures of their own to release and reload here, while the banner and the alarm get
 * theirs through the visit's resources.
 */
#include "dungeon/DungeonPresentations.h"

#include <cstdio>
#include <utility>

#include "dungeon/DungeonResources.h"
#include "script/LuaTable.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "script/enums/DrawEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace {

// The slot of the visit's resources that holds entry 0 of the screen-effect catalogue.
constexpr int kScreenEffectSlots = 11;
// The screen-effect entry of the alarm overlay's texture.
constexpr int kAlarmEntry = 1;

}  // namespace

DungeonPresentations::DungeonPresentations(Talos::Graphics::ITextureMaker& maker,
                                           const DungeonResources& resources, DungeonStatistics& record,
                                           std::function<void(int)> playSe)
    : cutInCatalogue_(std::make_unique<Talos::Graphics::TextureCache>(
          maker, Talos::FileArchiver::MakeMemberCode(3, "cutin.cat"), true)),
      cutIns_(std::make_unique<Talos::Graphics::CutInManager>(
          *cutInCatalogue_, &Talos::Worker::WorkerThreadPool::GetInstance())),
      banner_([&resources](int entry) { return resources.GetSlot(kScreenEffectSlots + entry); }),
      resources_(resources),
      alarm_(std::move(playSe)),
      effect_(maker, record) {}

DungeonPresentations::~DungeonPresentations() {
    // The cut-in manager is built over the catalogue and must go before it. The reset also puts it
    // ahead of the banner, alarm and effect, which reverse member order would destroy first.
    cutIns_.reset();
}

void DungeonPresentations::Update(float dt, float scaledDt) {
    cutIns_->Update(scaledDt);
    banner_.Update(dt);
    alarm_.Update(dt);
    effect_.Update(dt);
}

void DungeonPresentations::Draw(Talos::Graphics::TaRenderQueue& queue,
                                Talos::Graphics::ITalosSpriteDraw& sprites,
                                Talos::Graphics::ISpriteSink& sink) {
    // Each state is tested when queuing, not when drawing. The callbacks keep references to this
    // object and the sprite drawers, so the queue must run them while these still exist.
    if (banner_.GetState() != Talos::Graphics::CFloorAnnounce::kIdle) {
        queue.Push(eDrawPriority::FloorAnnounce, [this, &sprites] { banner_.Draw(sprites); });
    }
    if (cutIns_->IsPlaying()) {
        queue.Push(eDrawPriority::CutInEffect, [this, &sprites] { cutIns_->Draw(sprites); });
    }
    if (effect_.IsPlaying()) {
        queue.Push(eDrawPriority::DungeonEffect, [this, &sprites] { effect_.Draw(sprites); });
    }
    if (alarm_.IsShowing()) {
        queue.Push(eDrawPriority::ScreenEffect, [this, &sink] { DrawAlarm(sink); });
    }
}

void DungeonPresentations::DrawAlarm(Talos::Graphics::ISpriteSink& sink) const {
    // Slot 11 + 1 = 12 is an on-demand picture: asking on each draw restarts its count and keeps
    // it held. The alarm is drawn with a null texture until one is ready.
    const Talos::Graphics::TextureCacheEntry* pictures = resources_.GetSlot(kScreenEffectSlots + kAlarmEntry);
    const Talos::Graphics::TextureRef texture = pictures != nullptr ? pictures->TryGetTexture(0) : nullptr;
    alarm_.Draw(sink, texture.get());
}

void DungeonPresentations::ReleaseAllTextures() {
    cutInCatalogue_->ReleaseAllTextures();
    effect_.ReleaseAllTextures();
}

void DungeonPresentations::ReloadAll() {
    cutInCatalogue_->ReloadAll();
    effect_.ReloadAll();
}
