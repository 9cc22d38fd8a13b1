#pragma once
// The script-built 2-D animations: six clips, each a list of animation images and the actions that
// start them, built by the chunks of "animation_def.spk" and "animations.spk" in a script state of
// the system's own through the table AnimSys. A played clip runs until its actions have run and
// none of its images animates any more; its images are drawn at their own priorities.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "talos/Graphics/AnimationImage.h"

namespace Talos::Graphics {
class ImageResourceManager;
class ITalosSpriteDraw;
class TaRenderQueue;
}  // namespace Talos::Graphics
class ScriptManager;

// A clip action: a call that runs once when the clip reaches it.
class ClipCall {
public:
    enum eState : int { kNotStarted = 0, kStarted = 1, kFinished = 2 };

    explicit ClipCall(Talos::Graphics::AnimationImage& image) : image_(image) {}
    // Starts the image and finishes.
    eState Update();
    void Rewind() { state_ = kNotStarted; }
    eState GetState() const { return state_; }

private:
    Talos::Graphics::AnimationImage& image_;
    eState state_ = kNotStarted;
};

struct AnimationClip {
    std::vector<std::unique_ptr<Talos::Graphics::AnimationImage>> images;
    std::vector<ClipCall> actions;
    bool playing = false;

    // Deletes the actions and the images.
    void Clear();
};

class AnimationSystem {
public:
    static constexpr int kClipCount = 6;
    // Images of this priority belong to the object pass: they are updated but never drawn here.
    static constexpr int kObjectPriority = 11;

    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem();

    // Opens the script state with AnimSys, the table library and the animation enumerations, then
    // runs the two packages; false only when the state cannot be opened (a package that fails is
    // reported and what ran before it stays).
    bool Init();
    // Runs every entry of "animation_def.spk"; false at the first that does not open, load or run.
    bool LoadDefinitions();
    // Runs every entry of "animations.spk", each followed by its registration functions.
    bool LoadAnimations();
    // Runs a chunk of clip scripts in a protected call, then its registerAnimationClip and
    // registerPlayerActions when they are functions (both globals are cleared afterwards); false on
    // a load or run error of the chunk or of either function, which is reported.
    bool RunAnimationChunk(std::string_view source, const char* chunkName = "=animation");

    // Starts the clip over: its actions run again. Nothing for an index outside the clips.
    void PlayClip(int clip);
    // Advances every active clip by dt; a clip that has run out stops playing.
    void UpdateClips(float dt);
    // Queues the drawing of every animating image of the active clips at its priority, but for the
    // object priority. The drawer and the image manager (null: the published one) must outlive the
    // queue's run.
    void DrawClips(Talos::Graphics::TaRenderQueue& queue, Talos::Graphics::ITalosSpriteDraw& sprites,
                   Talos::Graphics::ImageResourceManager* images = nullptr);
    // Playing, with an action not yet finished or an image still animating.
    bool IsClipActive(int clip) const;
    // Closes the script state and deletes every clip's actions and images.
    void Release();

    // The clip of the index; null outside 0..5.
    AnimationClip* GetClip(int index);
    // The clip or image a script reference names; null for a reference that is none of them.
    AnimationClip* FindClip(const void* reference);
    Talos::Graphics::AnimationImage* FindImage(const void* reference);
    ScriptManager* GetScripts() const { return scripts_.get(); }

private:
    // Runs every entry of the package, each followed by the registrations when `registers` is set.
    bool RunPackage(const char* name, bool registers);
    // Calls the registration functions through a coroutine and clears both globals; false when one
    // raised an error (reported).
    bool CallRegistrations();

    std::unique_ptr<ScriptManager> scripts_;
    std::array<AnimationClip, kClipCount> clips_;
};
