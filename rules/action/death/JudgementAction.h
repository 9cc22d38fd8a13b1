#pragma once
// Judgement (type 24): a drawn sequence of two pictures, a blade dropping from the top and a
// figure sliding in from the right, and 1.8 s in the actor is struck down for good (the shop's
// theft check uses it on a thief). Its fall follows as a demise of the next death check.

#include <array>

#include "rules/action/Action.h"
#include "talos/Graphics/SpriteLayer.h"

class CActor;

// Where the judgement's pictures come from and are drawn: the effect catalogue's images, held while
// the action lives, drawn over the map with the cut-ins. The dungeon installs one; without it
// nothing is drawn.
class IJudgementCanvas {
public:
    using Images = std::array<int, 2>;
    using Tracks = std::array<Talos::Graphics::SpriteLayer, 2>;

    virtual ~IJudgementCanvas() = default;
    virtual void Hold(int image) = 0;
    virtual void Release(int image) = 0;
    // Draws each whole image, its top left corner at its track's position, with the track's scale,
    // rotation and alpha on the 1280 × 720 screen, the later over the earlier; an image not loaded
    // yet is left out.
    virtual void Draw(const Images& images, const Tracks& tracks) = 0;
};
void SetJudgementCanvas(IJudgementCanvas* canvas);

class CJudgementAction final : public CPresentedAction {
public:
    // The images of the two tracks, and the moment of the stroke.
    static constexpr IJudgementCanvas::Images kImages = {58, 48};
    static constexpr float kStrikeTime = 1.8f;

    explicit CJudgementAction(CActor* actor);
    ~CJudgementAction() override;

    int GetType() const override { return ActionJudgement; }
    bool Execute() override;
    // Finished when both tracks and the commands have run out.
    bool Update(float dt) override;
    void SubmitDraw() override;
    bool CanRunWithNext() const override { return false; }

    const IJudgementCanvas::Tracks& GetTracks() const { return tracks_; }

    // The actor's hit points go and its death stands, without revival.
    void Strike();

private:
    void BuildTracks();

    CActor* actor_;
    IJudgementCanvas::Tracks tracks_;
    IJudgementCanvas* canvas_ = nullptr;
};
