#pragma once
// A visual effect on the map (a hit, an aura, an explosion, a trap's picture): it plays the frames
// of its effect type's row of the effect table from the effect catalogue, once or endlessly, at
// the object's motion speed. By default it sends itself to the graveyard when its last play ends;
// the presentation that removes effects itself switches that off, and the effect then holds its
// last frame.

#include <cstdint>

#include "map/EffectTable.h"
#include "map/GameObj.h"

namespace Talos::Graphics {
class ITalosTexture;
}

// What an effect needs of its surroundings.
class IEffectHost {
public:
    virtual ~IEffectHost() = default;
    // Sends the effect to the graveyard of the object manager.
    virtual void RemoveEffect(IGameObj& effect) = 0;
    // Takes the effect type's picture when an effect of it is made, so that drawing never loads
    // (a load takes the catalogue's lock, which must not wait inside the drawing).
    virtual void Prepare(int effectType) = 0;
    // The effect type's picture, or null while it is not loaded or its lock is held elsewhere.
    // Never waits.
    virtual Talos::Graphics::ITalosTexture* TryGetTexture(int effectType) = 0;
    // Whether the effect type's picture is still being decoded away from the game thread; an effect
    // of it then waits on its first frame, so that it is never shown playing without its picture.
    // A host that loads pictures at once has none decoding.
    virtual bool IsPictureDecoding(int /*effectType*/) { return false; }
};

// A frame's source rectangle in the picture, in texels.
struct EffectSource {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class CEffect : public IGameObj {
public:
    // The size of the record Serialize appends to the base record.
    static constexpr int kOwnRecordSize = 13;

    // An idle effect (nothing drawn until SetMotion) of a type of the effect table.
    CEffect(int effectType, IEffectHost& host);

    // The base record, then the type, the remove flag, a reserved word and the blend mode.
    void Serialize(Serializer& out) const override;
    // False when the record is short or its effect type lies outside the table: the save is corrupt.
    // A restored effect plays forwards from frame 0.
    bool Deserialize(Deserializer& in) override;

    int GetObjType() const override { return static_cast<int>(eGameObjType::Effect); }
    const char* GetName() const override { return nullptr; }
    void Update(float dt) override;
    void Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) override;
    ObjRect GetBounds(const float position[2]) const override;
    bool IsMotionFinished() const override;
    // Starts a play of the effect type's row; any id of 0 or more plays it.
    void SetMotion(int id) override;

    // The length of one play of the type in seconds; 0 for a type outside the table.
    static float GetDuration(int effectType);

    void SetRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove ? 1 : 0; }
    void SetReversed(bool reversed) { reversed_ = reversed ? 1 : 0; }
    // SpriteBlendMode of the sprite drawer: 2 alpha (the default), 3 additive.
    void SetBlendMode(std::int32_t mode) { blendMode_ = mode; }
    // A looping play restarts at this frame when it is above 0 and within the row.
    void SetLoopStartFrame(std::int32_t frame) { loopStartFrame_ = frame; }
    // The current play is the last, whatever the row's loop count says.
    void PlayOnce() { loopsLeft_ = 1; }

    int GetEffectType() const { return effectType_; }
    bool IsPlaying() const { return motion_ >= 0; }
    bool RemovesWhenFinished() const { return removeWhenFinished_ != 0; }
    std::int32_t GetBlendMode() const { return blendMode_; }
    // The index into the row's frame list shown now (reversal applied); -1 while idle.
    int CurrentFrame() const;
    // The source rectangle of a frame of the row's list.
    EffectSource SourceOf(int frame) const;

private:
    // The end of one play: counts it, then finishes, or wraps the clock for the next play.
    void EndOfPlay();
    // The clock of a repeated play after passing the end, from the loop start frame when one is set.
    void WrapClock();

    IEffectHost& host_;
    std::int32_t effectType_;
    std::uint8_t removeWhenFinished_ = 1;
    std::uint8_t reversed_ = 0;
    std::int32_t reserved_ = -1;
    std::int32_t blendMode_ = 2;
    std::int32_t loopStartFrame_ = -1;
    const EffectRow* row_;
};
