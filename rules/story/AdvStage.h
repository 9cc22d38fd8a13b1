#pragma once
// The picture layers of a story scene: the background, four standing pictures and the free images,
// drawn in that order of layers: images of priority 0x8000 and above lie behind the standing
// pictures, the others in front; higher priorities are drawn first. The standing pictures are
// drawn in their draw order, from position 1 to 4 when a scene starts; a scene may bring one to
// the front. Images made during a scene are
// removed when it ends; those that existed before it are kept, reset.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "rules/story/AdvBackground.h"
#include "rules/story/AdvStandingPicture.h"

class AdvStage {
public:
    static constexpr int kPictureCount = 4;
    // The most images a scene keeps at once; more are refused.
    static constexpr int kMaxImages = 256;
    // Images of this priority and above are drawn behind the standing pictures.
    static constexpr std::uint16_t kBehindPictures = 0x8000;

    AdvStage(AdvTextureCache& cache, IAdvTransitionShader* shader);

    CAdvBackground& Background() { return background_; }
    // Standing picture 0..3; null out of range.
    AdvStandingPicture* Picture(int position);
    // A new image, numbered from 1; 0 when the stage holds the most it may.
    int AddImage();
    // Image `number` (from 1); null when there is none.
    CAdvImage* Image(int number);
    // A priority changed or an image came: the draw order is sorted again before the next draw.
    void MarkOrderChanged() { orderChanged_ = true; }
    // The standing picture at the position is drawn over the others, which keep their order.
    void BringToFront(int position);

    // A scene starts: the images there now outlive it.
    void BeginScene();
    // The scene ends: its images removed, the others reset, the background and pictures reset.
    void EndScene();

    // The background's, the pictures' and the images' tweens, frames, fades and transitions.
    void Update(float dt);
    void Draw(Talos::Graphics::ISpriteSink& sink);
    // A picture's tweens, a transition or an image that does not loop is still moving.
    bool IsAnimating() const;
    // Brings what does not loop to its end.
    void FinishAnimations();

    std::size_t ImageCount() const { return images_.size(); }

private:
    void SortDrawList();

    AdvTextureCache& cache_;
    CAdvBackground background_;
    std::array<std::unique_ptr<AdvStandingPicture>, kPictureCount> pictures_;
    // The standing pictures back to front while a scene runs; none outside a scene.
    std::array<AdvStandingPicture*, kPictureCount> drawOrder_{};
    std::deque<std::unique_ptr<CAdvImage>> images_;
    std::vector<CAdvImage*> drawList_;
    std::size_t persistentImages_ = 0;
    bool orderChanged_ = false;
};
