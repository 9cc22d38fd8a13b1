#pragma once
// A dungeon screen for menu tests: virtual buttons 0-13 pressed by the test, the sounds and guide
// requests recorded, fonts from the font fixtures, a recording sprite drawer and a fake window
// skin; and a menu that answers what the test tells it to.

#include <vector>

#include "support/FakeDrawing.h"
#include "support/FontFixtures.h"
#include "support/ScriptedButtons.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class FakeMenuScreen : public IMenuScreen {
public:
    static constexpr int kButtons = 14;

    // Fonts of line height 20 whose ASCII characters advance 10 pixels and whose other
    // characters advance 20.
    FakeMenuScreen();
    ~FakeMenuScreen() noexcept override = default;

    // One frame with the button down, then one with it up again.
    void Press(int button);
    // A frame with nothing down.
    void Idle();

    Talos::InputSystem::TaVirtualKey& GetKeys() override { return keys; }
    void PlaySe(int id) override { sounds.push_back(id); }
    const Talos::FontLib::CBmpFont* GetFont(int index) const override { return &fonts.fonts[index]; }
    Talos::Graphics::ISpriteSink& GetSprites() override { return fonts.sprites; }
    // The window skin in slot 2 while loaded, the status images in slot 3 once a test sets them, the
    // result sheet in slot 4, the faces in slot 8, the portraits in slot 9.
    Talos::Graphics::TextureRef TryGetImage(int slot) const override;
    bool IsMinimapShown() const override { return minimapShown; }
    void SetMinimapShown(bool shown) override { minimapShown = shown; }
    bool IsFloorChangeRequested() const override { return floorChange; }
    int GetGuideSet() const override { return guideSet; }
    void ShowGuideSet(int set) override { guideRequests.push_back(set); }
    void SlideGuideBarOut() override { ++guideSlideOuts; }

    // The quads drawn so far.
    std::vector<DrawnQuad>& Quads() { return fonts.sprites.quads; }

    LoadedFonts fonts;
    ScriptedButtons device;
    Talos::InputSystem::TaVirtualKey keys;
    std::shared_ptr<FakeTexture> skin = std::make_shared<FakeTexture>("skin", 1024, 1024);
    std::shared_ptr<FakeTexture> faces = std::make_shared<FakeTexture>("faces", 1024, 1024);
    std::shared_ptr<FakeTexture> portraits = std::make_shared<FakeTexture>("portraits", 1024, 1024);
    std::shared_ptr<FakeTexture> results = std::make_shared<FakeTexture>("results", 1024, 512);
    std::shared_ptr<FakeTexture> status;
    bool skinLoaded = true;
    std::vector<int> sounds;
    bool minimapShown = true;
    bool floorChange = false;
    int guideSet = -1;
    std::vector<int> guideRequests;
    int guideSlideOuts = 0;
};

// A menu of a given number whose next answer the test sets; it counts its draws.
class ScriptedMenu : public Menu {
public:
    explicit ScriptedMenu(int type) : type_(type) {}
    int GetType() const override { return type_; }
    int GetNextArgument() const override { return nextArgument; }
    void Draw() override { ++draws; }
    void Open(int argument) override {
        Menu::Open(argument);
        openedWith.push_back(argument);
    }
    int Update(float) override {
        const int answer = nextResult;
        nextResult = MenuResult::kStay;
        return answer;
    }
    bool IsDone() const override { return done; }
    void ClearDone() override { done = false; }

    int nextResult = MenuResult::kStay;
    int nextArgument = 0;
    int draws = 0;
    bool done = false;
    std::vector<int> openedWith;

private:
    int type_;
};
