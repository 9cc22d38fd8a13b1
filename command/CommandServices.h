#pragma once
// What the presentation commands reach outside their target: the actors' clips, facing and voices,
// the effect objects, the cut-in player, and the game's camera, sound, screen fade, message log and
// floor map (with its sight overlay). The dungeon run installs one set while a floor is played; each
// piece may be missing (a command that needs it then does nothing).
//
// The actors, the effect objects and the cut-in player answer through the seams below, so that the
// commands hold no knowledge of their classes.

#include "map/GameObj.h"

class AudioSystem;
class CDungeonCamera;
class CDungeonMap;
class LogWindow;
struct ScreenFade;

// Filled by the actor code; every call is made on an object whose type is actor.
class ICommandActors {
public:
    virtual ~ICommandActors() = default;
    // The facing 0..7, clockwise from up.
    virtual int GetFacing(const IGameObj& actor) const = 0;
    virtual void SetFacing(IGameObj& actor, int facing) = 0;
    // True for an actor of category Player.
    virtual bool IsPlayer(const IGameObj& actor) const = 0;
    virtual int GetHitpoint(const IGameObj& actor) const = 0;
    // True while Sleep, Dozing, Slumber or Hibernation is active.
    virtual bool IsAsleep(const IGameObj& actor) const = 0;
    // The current height of the Float condition; 0 without it.
    virtual float GetFloatHeight(const IGameObj& actor) const = 0;
    // Back to the standing clip of the actor's facing.
    virtual void ChangeToStandingMotion(IGameObj& actor) = 0;
    // Plays the actor's voice line for a situation 0..14.
    virtual void PlaySystemVoice(IGameObj& actor, int situation) = 0;
};

// Filled by the effect objects; every call is made on an object whose type is effect.
class ICommandEffects {
public:
    virtual ~ICommandEffects() = default;
    // Clears the remove-when-done flag: the effect holds its last frame until a command removes it.
    virtual void KeepWhenDone(IGameObj& effect) = 0;
    // The frames per second of the effect's row in the effect table (above 0).
    virtual float FramesPerSecond(const IGameObj& effect) const = 0;
    // Takes the effect off the map (it goes to the object manager's graveyard).
    virtual void Remove(IGameObj& effect) = 0;
};

// The dungeon's cut-in player.
class ICutInPlayer {
public:
    virtual ~ICutInPlayer() = default;
    // Rebuilds the player for row `cutIn` of the cut-in table and starts it.
    virtual void Play(int cutIn) = 0;
    // Whether the cut-in started last has played to its end (or none plays).
    virtual bool IsFinished() const { return true; }
};

struct CommandServices {
    ICommandActors* actors = nullptr;
    ICommandEffects* effects = nullptr;
    ICutInPlayer* cutIns = nullptr;
    CDungeonCamera* camera = nullptr;
    AudioSystem* audio = nullptr;
    ScreenFade* fade = nullptr;
    LogWindow* log = nullptr;
    const CDungeonMap* map = nullptr;  // with its sight overlay
    // The VoiceVolume setting: at 0 no command waits for a voice.
    int voiceVolume = 100;
};

// The services the commands use now; an empty set until one is installed.
CommandServices& GetCommandServices();

// Installs a set for its lifetime and puts the previous one back at its end.
class ScopedCommandServices {
public:
    explicit ScopedCommandServices(const CommandServices& services);
    ScopedCommandServices(const ScopedCommandServices&) = delete;
    ScopedCommandServices& operator=(const ScopedCommandServices&) = delete;
    ~ScopedCommandServices();

private:
    CommandServices previous_;
};

// The seams for an object: null unless it is an actor (or an effect) and the seam is installed.
ICommandActors* ActorsFor(const IGameObj* object);
ICommandEffects* EffectsFor(const IGameObj* object);
