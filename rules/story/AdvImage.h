#pragma once
// A free picture of a story scene: a texture slot's image centred at (x, y), scaled, turned about
// its pivot and tinted, moved by its tween set and stepped through the cells of its frame track.
// Its own values change only when its tweens are committed.

#include <cstdint>

#include "rules/story/AdvTextureCache.h"
#include "rules/story/AdvTweenSet.h"
#include "talos/Graphics/AnimationImage.h"
#include "talos/Graphics/SpriteSink.h"

// Where and how a picture of a story scene is placed: the centre, the pivot's offset from it in
// unscaled pixels, the turn in radians, the scale, the mirror and the colour.
struct AdvPlacement {
    float x = 0;
    float y = 0;
    float pivotX = 0;
    float pivotY = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    bool mirrored = false;
    Talos::Graphics::DrawColor color;
};

// Draws the source rectangle of the texture placed so: centred (less the scaled pivot) and turned
// about its centre; with a pivot and a turn, turned about the pivot, which then lies at (x − 1, y − 1).
void DrawPlaced(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& texture,
                const Talos::Graphics::TaRect& source, const AdvPlacement& placement);

class CAdvImage {
public:
    static constexpr std::uint16_t kVisible = 0x01;
    static constexpr std::uint16_t kMirrored = 0x02;
    static constexpr std::uint16_t kTweenRunning = 0x04;
    static constexpr std::uint16_t kTweenRestarts = 0x08;  // the set starts over once all keys are done
    static constexpr std::uint16_t kFramesRunning = 0x10;
    static constexpr std::uint16_t kFramesRestart = 0x20;

    explicit CAdvImage(AdvTextureCache& cache) : cache_(&cache) {}
    CAdvImage(const CAdvImage&) = delete;
    CAdvImage& operator=(const CAdvImage&) = delete;
    virtual ~CAdvImage();

    // Gives the slot's reference back and restores every default; both tracks emptied.
    virtual void Reset();
    // While the tweens run: adds their completed outputs to the image's own values (alpha limited to
    // 0..1), hides an image left wholly off the screen's width or at alpha 0 (its alpha back to 1),
    // and stops the tweens with their times at 0.
    virtual void CommitTweens();
    // Ends what does not restart: a set with a looping key only completes (it keeps moving), any
    // other set is committed; the frame track jumps to its end.
    virtual void Finish();
    // Running tweens or frames that are unfinished or restart.
    virtual bool IsAnimating() const;
    // Running tweens or frames that do not restart and are unfinished.
    virtual bool IsAnimatingOnce() const;
    // Running tweens that restart or loop, or running frames that restart.
    bool IsLooping() const;
    // Stops and empties the tweens.
    void ClearTweens();
    // Advances the running tweens and frames by dt.
    virtual void Update(float dt);
    // The picture with its tween outputs; nothing without a slot, a texture or the visible flag.
    virtual void Draw(Talos::Graphics::ISpriteSink& sink);

    // Refers to the slot (null: none), giving the previous one's reference back.
    void SetSlot(AdvTextureSlot* slot);
    AdvTextureSlot* GetSlot() const { return slot_; }
    // Sets these flags on or off.
    void SetFlag(std::uint16_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
    bool Has(std::uint16_t flag) const { return (flags & flag) != 0; }

    Talos::Graphics::TaRect source;
    float x = 0;
    float y = 0;
    float pivotX = 0;
    float pivotY = 0;
    Talos::Graphics::DrawColor color;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    std::uint16_t priority = 0;  // higher values are drawn first
    std::uint16_t flags = 0;
    AdvTweenSet tweens;
    Talos::Graphics::SpriteFrameList frames;

protected:
    AdvTextureCache& Cache() const { return *cache_; }
    // The source rectangle drawn now: the frame track's cell while it runs, else the image's own,
    // shifted by the tweens; false for a frame cell of no columns, which draws nothing.
    bool CurrentSource(Talos::Graphics::TaRect& out) const;
    // The placement with the tween outputs added (or not).
    AdvPlacement Placement(bool withTweens) const;
    // The frame track's current run has not shown its last cell for a frame time.
    bool FramesUnfinished() const;

private:
    AdvTextureCache* cache_;
    AdvTextureSlot* slot_ = nullptr;
};
