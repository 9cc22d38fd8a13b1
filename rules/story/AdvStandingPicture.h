#pragma once
// A standing character picture of a story scene: a body pose with a face laid into it, centred on
// x and standing on y + 720, moved by its tween set (whose looping keys keep it moving). A pose or
// face replaced fades out over 0.5 s on top of the new one.

#include <cstdint>
#include <vector>

#include "rules/story/AdvTextureCache.h"
#include "rules/story/AdvTweenSet.h"
#include "talos/Graphics/SpriteSink.h"

struct AdvPose {
    AdvTextureSlot* slot = nullptr;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    Talos::Graphics::TaRect faceRect;  // where the face lies inside the body
};

struct AdvFace {
    AdvTextureSlot* slot = nullptr;
    Talos::Graphics::TaRect source;
};

class AdvStandingPicture {
public:
    static constexpr std::uint8_t kVisible = 0x01;
    static constexpr std::uint8_t kMirrored = 0x02;
    static constexpr float kFadeSeconds = 0.5f;

    explicit AdvStandingPicture(AdvTextureCache& cache) : cache_(&cache) {}
    AdvStandingPicture(const AdvStandingPicture&) = delete;
    AdvStandingPicture& operator=(const AdvStandingPicture&) = delete;
    ~AdvStandingPicture() { Reset(); }

    // The character's poses and faces, each slot referred to once; the first pose and face are
    // put on, and the picture shows.
    void SetParts(std::vector<AdvPose> poses, std::vector<AdvFace> faces);
    // Puts pose and face n on (out of range: unchanged); what they replace fades out.
    void SetPose(int pose);
    void SetFace(int face);
    // The outgoing parts' fade and the tweens (never restarted as a whole).
    void Update(float dt);
    // Ends what does not loop: a set with a looping key is only recomputed, any other adds its
    // final values to the picture (alpha limited to 0..1; wholly off the width or at alpha 0 it
    // hides) and is emptied.
    void Finish();
    // Nothing when empty or hidden.
    void Draw(Talos::Graphics::ISpriteSink& sink);
    // Gives every reference back; every default restored.
    void Reset();

    bool IsEmpty() const { return poses_.empty(); }
    bool HasOutgoing() const { return outgoingBody_ != nullptr || outgoingFace_ != nullptr; }
    bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }

    float x = 0;
    float y = 0;
    Talos::Graphics::DrawColor color;
    float scaleX = 1;
    float scaleY = 1;
    std::uint8_t flags = 0;
    AdvTweenSet tweens;

private:
    struct Layout;
    // Draws the body (null: nothing; left out without withBody) and the face into it at the layout
    // with the alpha factor.
    void DrawParts(Talos::Graphics::ISpriteSink& sink, const Layout& layout, const AdvPose* body,
                   const AdvFace* face, float alphaFactor, bool withBody);
    void DrawPart(Talos::Graphics::ISpriteSink& sink, const Layout& layout, AdvTextureSlot* slot,
                  Talos::Graphics::TaRect destination, const Talos::Graphics::TaRect& source,
                  float alphaFactor);

    AdvTextureCache* cache_;
    std::vector<AdvPose> poses_;
    std::vector<AdvFace> faces_;
    const AdvPose* body_ = nullptr;
    const AdvFace* face_ = nullptr;
    const AdvPose* outgoingBody_ = nullptr;
    const AdvFace* outgoingFace_ = nullptr;
    float fadeTime_ = 0;
};
