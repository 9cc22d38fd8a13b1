#pragma once
// One picture of the script-driven animations: an image set of the image-resource manager, placed,
// scaled, turned and faded, animated by pose tracks (keyframed values added to its position, angle,
// scale, alpha and source offset) and optionally by sprite frames (runs of cells of a sheet).
// Scripts build images into clips and play them; the animation system updates the images that
// still animate every frame and queues their drawing at each image's priority.

#include <cstdint>
#include <vector>

#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

class IAnimationImageSource;
class ITalosSpriteDraw;

// What a pose track drives (the scripts' table "Target").
enum class eAnimTarget : std::uint8_t { PosX, PosY, Angle, ScaleX, ScaleY, Alpha, ClipU, ClipV };
inline constexpr int kAnimTargetCount = 8;

// How a pose track moves from its start to its end (the scripts' table "Ipolate").
enum class eAnimIpolate : std::uint8_t { Immediate, Linear, EaseIn, EaseOut, Ease, EaseReverse };

// One keyframed value, in seconds.
struct PoseTrack {
    static constexpr std::uint8_t kLoop = 0x1;

    float time = 0;
    float start = 0;
    float end = 0;
    float period = 0;  // end - start
    float value = 0;
    std::uint8_t target = 0;         // eAnimTarget
    std::uint8_t interpolation = 0;  // eAnimIpolate
    std::uint8_t flags = 0;

    // The track's contribution at time t within [start, end]; the whole value for a track of no
    // length, 0 for an unknown interpolation.
    float Evaluate(float t) const;
};

// The pose tracks of an image and their sums by target.
class AnimationPose {
public:
    // A track from start frame to end frame at the rate (frames per second); false (nothing added)
    // for a rate of 0 or less.
    bool AddTrack(float rate, std::uint8_t target, std::uint8_t interpolation, float value, float startFrame,
                  float endFrame, std::uint8_t flags);
    // Advances every track by dt and sums them into the outputs; with loop, once every track has
    // passed its end, every time returns to 0.
    void Update(float dt, bool loop);
    // Outputs 0 and every track's time 0.
    void Rewind();
    // True while a track's end lies beyond its time.
    bool IsRunning() const;
    bool IsEmpty() const { return tracks_.empty(); }
    void Clear() { tracks_.clear(); }

    float Output(eAnimTarget target) const { return outputs_[static_cast<int>(target)]; }
    const std::vector<PoseTrack>& Tracks() const { return tracks_; }

private:
    std::vector<PoseTrack> tracks_;
    float outputs_[kAnimTargetCount] = {};
};

// One run of sheet cells.
struct SpriteFrame {
    float time = 0;
    float frameTime = 0;  // 1 / rate
    std::uint8_t firstCell = 0;
    std::uint8_t lastCell = 0;
    std::uint8_t currentCell = 0;
    std::uint8_t columns = 1;      // integer part of sheet width / cell width
    std::uint16_t frameIndex = 0;  // the frame of the image set that holds the sheet
    std::uint16_t cellWidth = 0;
    std::uint16_t cellHeight = 0;

    // The current cell's rectangle in the sheet.
    TaRect CellRect() const;
};

// The runs of an image, played one after the other.
class SpriteFrameList {
public:
    // A run of cells at the rate; false (nothing added) for a rate or a cell width of 0 or less.
    bool AddFrame(float rate, int frameIndex, int sheetWidth, int cellWidth, int cellHeight, int firstCell,
                  int lastCell);
    // Appends a prepared run (a frame time of 0 or less steps one cell a update).
    void AddRun(const SpriteFrame& run);
    // Steps the current run's cells by dt; after the last run, with loop, every run is rewound.
    void Update(float dt, bool loop);
    // Every run on its first cell with time 0; the first run is current.
    void Rewind();
    // Every run on its last cell with time = its frame time; the last run is current.
    void SkipToEnd();
    void Clear();
    // True while the current run is not yet on its last cell.
    bool IsRunning() const;
    // True when there is no run, or the last run has shown its last cell for a frame time.
    bool IsOver() const;
    bool IsEmpty() const { return frames_.empty(); }
    // The current run, or null when there is none.
    const SpriteFrame* Current() const;

private:
    std::vector<SpriteFrame> frames_;
    int current_ = -1;
};

class AnimationImage {
public:
    static constexpr std::uint32_t kHasPose = 0x1;
    static constexpr std::uint32_t kHasSprites = 0x2;
    static constexpr std::uint32_t kPoseLoops = 0x10;
    static constexpr std::uint32_t kSpritesLoop = 0x20;
    static constexpr std::uint32_t kMirrorX = 0x100;
    static constexpr std::uint32_t kMirrorY = 0x200;
    static constexpr std::uint32_t kPlaying = 1u << 28;

    AnimationImage() = default;

    // Starts playing: the tracks and the runs from their beginnings.
    void Play();
    // Advances the tracks and the runs that the flags enable.
    void Update(float dt);
    // True while playing and the tracks (or, looping, forever) or the runs still animate.
    bool IsAnimating() const;
    // Draws the image with the published image-resource manager's picture; nothing unless playing,
    // or while the picture is missing, loading or busy. Never waits.
    void Draw(ITalosSpriteDraw& sprites) const;
    // The same with the picture of the given source.
    void Draw(ITalosSpriteDraw& sprites, IAnimationImageSource* images) const;

    // Fields the script commands set.
    void SetKey(std::int32_t key) { key_ = key; }
    void SetLocation(float x, float y) { x_ = x, y_ = y; }
    void SetCenter(float x, float y) { centerX_ = x, centerY_ = y; }
    void SetScaling(float x, float y) { scaleX_ = x, scaleY_ = y; }
    void SetRotation(float radians) { rotation_ = radians; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    void SetPriority(std::int32_t priority) { priority_ = priority; }
    // The frame of the image set and its source rectangle, used without sprite frames.
    void SetTexcoord(int frameIndex, float left, float top, float right, float bottom);
    void SetLoop(bool pose, bool sprites);
    void SetFlip(bool horizontal, bool vertical);
    bool AddPose(float rate, std::uint8_t target, std::uint8_t interpolation, float value, float startFrame,
                 float endFrame, std::uint8_t trackFlags);
    bool AddSprite(float rate, int frameIndex, int sheetWidth, int cellWidth, int cellHeight, int firstCell,
                   int lastCell);

    std::int32_t GetKey() const { return key_; }
    std::int32_t GetPriority() const { return priority_; }
    float GetAlpha() const { return alpha_; }
    float GetRotation() const { return rotation_; }
    std::uint32_t GetFlags() const { return flags_; }
    const AnimationPose& GetPose() const { return pose_; }
    const SpriteFrameList& GetSprites() const { return sprites_; }

    // Where and how Draw places the picture, for a source of the given size.
    struct Placement {
        float left = 0, top = 0, right = 0, bottom = 0;  // destination, without a turn about a centre
        float angle = 0;                                 // radians
        float alpha = 0;                                 // 0..1
        float scaleX = 0, scaleY = 0;
        bool aboutCenter = false;  // a centre offset and an angle: drawn transformed about the pivot
    };
    Placement Place(float sourceWidth, float sourceHeight) const;

private:
    // The source rectangle in the sheet, moved by the ClipU and ClipV outputs.
    TaRect Source() const;
    // The frame of the image set to draw; -1 when there is none.
    int FrameOfSet() const;

    std::int32_t key_ = -1;
    float x_ = 0, y_ = 0;
    float centerX_ = 0, centerY_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
    std::int32_t priority_ = 5;
    std::int32_t frameIndex_ = -1;
    float sourceLeft_ = 0, sourceTop_ = 0, sourceRight_ = 0, sourceBottom_ = 0;
    std::uint32_t flags_ = 0;
    AnimationPose pose_;
    SpriteFrameList sprites_;
};

}  // namespace Talos::Graphics
