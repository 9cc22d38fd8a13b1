/*
 * Runs the dungeon controller as a scene: Init creates it, publishes it to the game manager and,
 * when the start flag is set, loads the saves into it before the dungeon is set up. Update, Draw
 * and the device events then go straight to it, until Terminate deletes it.
 */
#include "app/scenes/DungeonScene.h"

#include "app/GameManager.h"
#include "app/scenes/ProgressSaveLoad.h"
#include "dungeon/Dungeon.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/ItemManagers.h"
#include "persist/CarryOver.h"
#include "persist/Saves.h"
#include "persist/Serializer.h"

CDungeonScene::CDungeonScene(CGameManager& game) : game_(game) {}

CDungeonScene::~CDungeonScene() {
    Terminate();
}

bool CDungeonScene::Init() {
    dungeon_ = std::make_unique<CDungeon>(game_);
    // Published before Init runs; if a later step fails, Terminate or the destructor withdraws the
    // pointer.
    game_.SetDungeon(dungeon_.get());
    if (!dungeon_->Init()) {
        return false;
    }
    if (Talos::InputSystem::TaVirtualKey* keys = game_.GetVirtualKeys()) {
        keys->IgnoreUntilReleased();
    }
    game_.GetFrameTimer().Reset();
    // Kept in a local because ReadSavesOnStart clears the flag, and the test after SetupDungeon
    // still needs the answer.
    const bool readSaves = CarryOver::Instance().IsSet(CarryOver::kLoadSavesOnStart);
    if (readSaves) {
        ReadSavesOnStart();
    }
    if (!dungeon_->SetupDungeon()) {
        return false;
    }
    if (!readSaves) {
        dungeon_->PrepareItemFilter();
    }
    return true;
}

void CDungeonScene::ReadSavesOnStart() {
    game_.GetProgress().head.dungeon_index = 0;
    SaveContext context = game_.GetSaveContext();
    std::uint32_t version = 0;
    if (LoadProgressSave(context, GetStorageItemManager(), &version)) {
        Deserializer body;
        // Tried only after the progress save was read, so a suspend save is never loaded on top of
        // a new game.
        if (ReadSuspendSave(context, body)) {
            dungeon_->LoadSuspendSave(body);
        }
    } else {
        version = 0;
    }
    CarryOver::Instance().Clear(CarryOver::kLoadSavesOnStart);
    // Runs even when nothing was read, then with version 0.
    dungeon_->UpgradeSaveData(version);
}

bool CDungeonScene::Update(float dt) {
    dungeon_->Update(dt);
    return true;
}

bool CDungeonScene::Draw() {
    dungeon_->Draw();
    return true;
}

bool CDungeonScene::Terminate() {
    // Makes a second call harmless: the destructor calls this again after a normal Terminate.
    if (dungeon_ != nullptr) {
        dungeon_->Terminate();
        dungeon_.reset();
        game_.SetDungeon(nullptr);
    }
    return true;
}

void CDungeonScene::OnDeviceLost() {
    if (dungeon_ != nullptr) {
        dungeon_->OnDeviceLost();
    }
}

void CDungeonScene::OnDeviceReset() {
    if (dungeon_ != nullptr) {
        dungeon_->OnDeviceReset();
    }
}
