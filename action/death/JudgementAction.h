#pragma once
// Judgement (type 24): a drawn sequence of two pictures, a blade dropping from the top and a
// figure sliding in from the right, and 1.8 s in the actor is struck down for good (the shop's
// theft check uses it on a thief). Its fall follows as a demise of the next death check.

#include <array>

#include "action/Action.h"
#include "talos/Graphics/SpriteLayer.h"

class CActor;

// Where the judgement's pictures come from and are drawn: the effect catalogue's images, held while
// the action lives, drawn over the map in the screen-effect layer. The dungeon installs one; without
// it nothing is drawn.
class IJudgementCanvas {
public:
    virtual ~IJudgementCanvas() = default;
    virtual void Hold(int image) = 0;
    virtual void Release(int image) = 0;
    // Draws the whole image at the track's position, scale, rotation and alpha on the 1280 × 720
    // screen, unless the image is busy.
    virtual void Draw(int image, const Talos::Graphics::SpriteLayer& track) = 0;
};
void SetJudgementCanvas(IJudgementCanvas* canvas);

class CJudgementAction final : public CPresentedAction {
public:
    // The images of the two tracks, and the moment of the stroke.
    static constexpr std::array<int, 2> kImages = {58, 48};
    static constexpr float kStrikeTime = 1.8f;

    explicit CJudgementAction(CActor* actor);
    ~CJudgementAction() override;

    int GetType() const override { return ActionJudgement; }
    bool Execute() override;
    // Finished when both tracks and the commands have run out.
    bool Update(float dt) override;
    void SubmitDraw() override;
    bool CanRunWithNext() const override { return false; }

    const std::array<Talos::Graphics::SpriteLayer, 2>& GetTracks() const { return tracks_; }

    // The actor's hit points go and its death stands, without revival.
    void Strike();

private:
    void BuildTracks();

    CActor* actor_;
    std::array<Talos::Graphics::SpriteLayer, 2> tracks_;
    IJudgementCanvas* canvas_ = nullptr;
};
