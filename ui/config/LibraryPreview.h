#pragma once
// The live figure the character library shows of a registered character: made at a rank, shown
// walking, attacking, idling or asleep facing south, and drawn in the preview panel.

#include "talos/Graphics/SpriteSink.h"

class ILibraryPreview {
public:
    enum Action { kWalk = 0, kAttack = 1, kIdle = 2, kSleep = 3 };
    static constexpr int kActionCount = 4;

    virtual ~ILibraryPreview() = default;

    // A new figure of the type at the rank in place of the one shown, walking.
    virtual void Create(int type, int rank) = 0;
    // Lets go of the figure and its pictures; nothing without one.
    virtual void Release() = 0;
    virtual bool Exists() const = 0;
    // The figure at another rank, with that rank's record and picture.
    virtual void SetRank(int rank) = 0;
    // Shows the action; whether the figure has a picture for it.
    virtual bool SetAction(int action) = 0;
    // Plays the clip on, starting a clip that ends by itself again half a second after its end.
    virtual void Tick(float dt) = 0;
    virtual void Draw(Talos::Graphics::ISpriteSink& sprites, float alpha) = 0;
};
