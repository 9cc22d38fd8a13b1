#pragma once
// The title scene: the title menu over the title images, where the player starts the game or quits.
// A progress record whose tutorial was not cleared goes straight on to the tutorial. The scene
// shows the two image layers of "menu_title.cat" as they fade in; the game has no movie player
// and no sprite groups for the title, so the movies count as finished and the menu has no
// highlight.

#include <array>
#include <cstdint>
#include <memory>

#include "talos/Graphics/TextureCache.h"
#include "talos/SceneController/SceneBase.h"

class CGameManager;

class CTitleScene final : public Talos::SceneController::TaSceneBase {
public:
    static constexpr int kImageCount = 4;
    // The menu's entries.
    static constexpr int kStartGame = 0;
    static constexpr int kQuit = 1;

    // A scene of the game manager (which outlives it).
    explicit CTitleScene(CGameManager& game) : game_(game) {}
    // Releases the title images.
    ~CTitleScene() override;

    // Reads the progress save, takes the title images, takes the skip-opening start flag, clears
    // the fade, lets go of held buttons and restarts the frame timer. With the tutorial cleared the
    // progress record is reset and the title stays; otherwise dungeon 1 (the tutorial) is set and
    // the dungeon scene requested. True either way.
    bool Init() override;
    // The title menu's steps.
    bool Update(float dt) override;
    // The menu's image layers at priority 0.
    bool Draw() override;
    // Releases the title images.
    bool Terminate() override;
    void OnDeviceLost() override;
    void OnDeviceReset() override;

    int GetSubStep() const { return subStep_; }
    int GetSelection() const { return selection_; }
    // The opacity of image layer 0 or 1 by its timer.
    float LayerOpacity(int layer) const;

private:
    // One sub-step of the title menu; the next sub-step, or -1 to stay.
    int RunMenu(float dt);
    int OnMenuInput();
    void MoveSelection(int step);
    void AdvanceLayerTimers(float dt);
    void DrawMenu() const;
    void ReleaseImages();
    bool FadeAtRest() const;

    CGameManager& game_;
    std::unique_ptr<Talos::Graphics::TextureCache> images_;
    std::array<Talos::Graphics::TextureCacheEntry*, kImageCount> entries_{};
    int subStep_ = 0;
    int selection_ = kStartGame;
    std::array<float, 2> layerTimers_{};
    bool skipOpening_ = false;
};
