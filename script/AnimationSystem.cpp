/*
 * Fills a fixed set of clips by running Lua packages, then plays, advances and draws them. Init
 * opens the script manager and runs the definitions before the animations, whose registration
 * functions build the clips through AnimationCommand. After that PlayClip marks a clip,
 * UpdateClips runs its actions and moves its images on, and DrawClips queues what is animating.
 * Both of these rely on IsClipActive to pass over clips that have ended.
 */
#include "script/AnimationSystem.h"

#include <cstdio>
#include <string>

#include "script/AnimationCommand.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RenderQueue.h"

using Talos::Graphics::AnimationImage;

namespace {

constexpr const char* kRegisterClip = "registerAnimationClip";
constexpr const char* kRegisterActions = "registerPlayerActions";

}  // namespace

// An action is done in a single call: it starts its image and is finished at once, while the image
// goes on animating by itself.
ClipCall::eState ClipCall::Update() {
    image_.Play();
    state_ = kFinished;
    return state_;
}

void AnimationClip::Clear() {
    // The actions were made from the images, so they go first.
    actions.clear();
    images.clear();
}

AnimationSystem::AnimationSystem() = default;

AnimationSystem::~AnimationSystem() {
    Release();
}

bool AnimationSystem::Init() {
    Release();
    scripts_ = std::make_unique<ScriptManager>();
    // The steps run in this order and stop at the first failure. Dropping the manager then leaves
    // scripts_ null, which RunPackage and RunAnimationChunk test for.
    if (!scripts_->AddCommand(std::make_unique<AnimationCommand>(*this)) || !scripts_->Open() ||
        !scripts_->OpenTableLibrary()) {
        scripts_.reset();
        return false;
    }
    RegisterAnimationLuaEnums(scripts_->GetState());
    // Definitions come first because all chunks share one manager, so the animation chunks can use
    // what these set up. A package that fails does not make Init fail.
    LoadDefinitions();
    LoadAnimations();
    return true;
}

bool AnimationSystem::LoadDefinitions() {
    return RunPackage("animation_def.spk", false);
}

bool AnimationSystem::LoadAnimations() {
    return RunPackage("animations.spk", true);
}

bool AnimationSystem::RunPackage(const char* name, bool registers) {
    if (scripts_ == nullptr) {
        return false;
    }
    Talos::FileArchiver::TaArchiveManager package;
    if (!OpenScriptPackage(package, name)) {
        return false;
    }
    // Stops at the first entry that fails; clips built by earlier entries stay.
    for (std::uint32_t entry = 0; entry < package.GetEntryCount(); ++entry) {
        if (!RunScriptPackageEntry(*scripts_, package, entry)) {
            return false;
        }
        if (registers) {
            // Called after each entry, not once at the end, because every chunk uses the same two
            // global names and the next would replace them.
            CallRegistrations();
        }
    }
    return true;
}

bool AnimationSystem::RunAnimationChunk(std::string_view source, const char* chunkName) {
    if (scripts_ == nullptr || !scripts_->RunChunk(source, chunkName)) {
        return false;
    }
    return CallRegistrations();
}

bool AnimationSystem::CallRegistrations() {
    bool ran = false;
    LuaCoroutine* coroutine = scripts_->CreateCoroutine();
    if (coroutine != nullptr) {
        ran = CallLuaGlobalIfFunction(coroutine, kRegisterClip);
        // The call stands before && ran so that the actions are registered even when the clip
        // function is missing or fails.
        ran = CallLuaGlobalIfFunction(coroutine, kRegisterActions) && ran;
        scripts_->ReleaseCoroutine(coroutine);
    }
    lua_State* L = scripts_->GetState();
    // Clears both names, even without a coroutine, so that a later chunk defining only one of them
    // does not run the other left by this chunk.
    for (const char* name : {kRegisterClip, kRegisterActions}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    return ran;
}

void AnimationSystem::PlayClip(int clip) {
    AnimationClip* played = GetClip(clip);
    if (played == nullptr) {
        return;
    }
    // Only marks the clip and rewinds its actions; the images start in the next UpdateClips. A
    // clip with neither actions nor animating images is switched off again there.
    played->playing = true;
    for (ClipCall& action : played->actions) {
        action.Rewind();
    }
}

bool AnimationSystem::IsClipActive(int clip) const {
    if (clip < 0 || clip >= kClipCount || !clips_[clip].playing) {
        return false;
    }
    const AnimationClip& active = clips_[clip];
    // Waiting actions count as activity, as no image need be animating yet between PlayClip and
    // the first update.
    for (const ClipCall& action : active.actions) {
        if (action.GetState() == ClipCall::kNotStarted || action.GetState() == ClipCall::kStarted) {
            return true;
        }
    }
    for (const auto& image : active.images) {
        if (image->IsAnimating()) {
            return true;
        }
    }
    return false;
}

void AnimationSystem::UpdateClips(float dt) {
    for (int index = 0; index < kClipCount; ++index) {
        AnimationClip& clip = clips_[index];
        if (!IsClipActive(index)) {
            clip.playing = false;
            continue;
        }
        // Actions run before the images are advanced, so an image started in this call can already
        // move on by dt.
        for (ClipCall& action : clip.actions) {
            if (action.GetState() == ClipCall::kNotStarted || action.GetState() == ClipCall::kStarted) {
                action.Update();
            }
        }
        for (const auto& image : clip.images) {
            if (image->IsAnimating()) {
                image->Update(dt);
            }
        }
    }
}

void AnimationSystem::DrawClips(Talos::Graphics::TaRenderQueue& queue,
                                Talos::Graphics::ITalosSpriteDraw& sprites,
                                Talos::Graphics::ImageResourceManager* images) {
    for (int index = 0; index < kClipCount; ++index) {
        if (!IsClipActive(index)) {
            continue;
        }
        for (const auto& image : clips_[index].images) {
            // Images at kObjectPriority are left out of the queue here.
            if (!image->IsAnimating() || image->GetPriority() == kObjectPriority) {
                continue;
            }
            // The queued function holds a bare pointer to the image and a reference to sprites, so
            // neither the image nor the sprite drawer may go away before the queue has run it.
            const AnimationImage* drawn = image.get();
            queue.Push(image->GetPriority(), [drawn, &sprites, images] {
                if (images != nullptr) {
                    drawn->Draw(sprites, images);
                } else {
                    drawn->Draw(sprites);
                }
            });
        }
    }
}

void AnimationSystem::Release() {
    scripts_.reset();
    for (AnimationClip& clip : clips_) {
        // The clips are emptied but stay in place, so clip references remain valid after a Release
        // while image references do not.
        clip.Clear();
        clip.playing = false;
    }
}

AnimationClip* AnimationSystem::GetClip(int index) {
    return index >= 0 && index < kClipCount ? &clips_[index] : nullptr;
}

AnimationClip* AnimationSystem::FindClip(const void* reference) {
    for (AnimationClip& clip : clips_) {
        if (&clip == reference) {
            return &clip;
        }
    }
    return nullptr;
}

// Searches every image of every clip by address, and each image setter called from a script makes
// this search once.
AnimationImage* AnimationSystem::FindImage(const void* reference) {
    for (AnimationClip& clip : clips_) {
        for (const auto& image : clip.images) {
            if (image.get() == reference) {
                return image.get();
            }
        }
    }
    return nullptr;
}
