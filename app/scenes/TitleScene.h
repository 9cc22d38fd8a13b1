#pragma once
// The title scene: the title menu over the title movies, where the player starts the game or
// quits. A progress record whose tutorial was not cleared goes straight on to the tutorial. The
// scene plays the opening movie, then the title movie and the title's loop (the clear versions
// once route 5 is cleared), fades in the two image layers of "menu_title.cat" and shows the
// menu's sprite groups, lit by the selection.

#include <array>
#include <cstdint>
#include <memory>

#include "app/scenes/TitleImageSource.h"
#include "app/scenes/TitleSprites.h"
#include "media/movie/MoviePlayer.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/SceneController/SceneBase.h"

class CGameManager;

class CTitleScene final : public Talos::SceneController::TaSceneBase {
public:
    static constexpr int kImageCount = 4;
    static constexpr int kMovieCount = 3;
    // Sprite group 0 shows this long after the title movie starts.
    static constexpr float kMenuDelaySeconds = 3.2f;
    // The menu's entries.
    static constexpr int kStartGame = 0;
    static constexpr int kQuit = 1;

    // A scene of the game manager (which outlives it).
    explicit CTitleScene(CGameManager& game) : game_(game) {}
    // Releases the title images.
    ~CTitleScene() override;

    // Reads the progress save, creates the worker pool, takes the title images, opens the three
    // movies and builds the sprite groups, takes the skip-opening start flag, clears the fade,
    // lets go of held buttons and restarts the frame timer. With the tutorial cleared the progress
    // record is reset and the title stays; otherwise dungeon 1 (the tutorial) is set and the
    // dungeon scene requested. True either way; a movie that cannot be opened counts as finished.
    bool Init() override;
    // The title menu's steps.
    bool Update(float dt) override;
    // The menu (image layers and sprite groups) over the movies of the sub-step, at priority 0.
    bool Draw() override;
    // Frees the sprite groups, closes the movies, releases the title images and destroys the
    // worker pool.
    bool Terminate() override;
    void OnDeviceLost() override;
    void OnDeviceReset() override;

    int GetSubStep() const { return subStep_; }
    int GetSelection() const { return selection_; }
    // The shown sprite groups, bit g for group g.
    std::uint32_t GetShownGroups() const { return sprites_ != nullptr ? sprites_->Shown() : 0; }
    const MoviePlayer* GetMovie(int index) const { return movies_[static_cast<std::size_t>(index)].get(); }
    // The opacity of image layer 0 or 1 by its timer.
    float LayerOpacity(int layer) const;

private:
    // One sub-step of the title menu; the next sub-step, or -1 to stay.
    int RunMenu(float dt);
    int OnOpening(float dt);
    int OnTitleMovie(float dt);
    int OnMenuInput();
    void MoveSelection(int step);
    void ShowSelectionGroups();
    void AdvanceLayerTimers(float dt);
    void OpenMovies();
    void CloseMovies();
    // A movie counts as finished once it has ended, was stopped, or could not be opened.
    bool MovieFinished(int index) const;
    void DrawMovies();
    void DrawMenu();
    void ReleaseImages();
    bool FadeAtRest() const;
    bool SkipPressed() const;

    CGameManager& game_;
    std::unique_ptr<Talos::Graphics::TextureCache> images_;
    std::array<Talos::Graphics::TextureCacheEntry*, kImageCount> entries_{};
    TitleImageSource imageSource_{entries_};
    std::array<std::unique_ptr<MoviePlayer>, kMovieCount> movies_;
    std::unique_ptr<TitleSpriteGroups> sprites_;
    int subStep_ = 0;
    int selection_ = kStartGame;
    std::array<float, 2> layerTimers_{};
    float startDelay_ = 0;
    bool skipOpening_ = false;
};
