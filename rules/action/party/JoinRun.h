#pragma once
// What a partner's joining changes beyond the actors: the map takes the character into the party,
// the run counts it, the face strip shows its face coming in, and the progress record's partner
// registry and the base's placement list learn the type. The dungeon run installs its own; until
// then nothing joins and nothing is counted.

class CActor;

class IJoinRun {
public:
    virtual ~IJoinRun() = default;
    // Whether the actor type has an entry in the partner registry (type 11 read as 19).
    virtual bool IsRegistered(int /*type*/) const { return false; }
    // The character becomes a partner of the level the floor gives, with full hit points, the
    // registry's tactics, off the floor's neutral characters and on the party list.
    virtual void Recruit(CActor& /*candidate*/) {}
    // The run's count of recruited partners grows by one (held at its largest value).
    virtual void CountJoin() {}
    // The face strip's face of the type comes in afresh.
    virtual void RestartFace(int /*type*/) {}
    // A type recruited for the first time waits, once, to be placed at the base.
    virtual void NoteFirstJoin(int /*type*/) {}
};

// The installed run; the do-nothing run before one is installed (null restores it).
IJoinRun& GetJoinRun();
void SetJoinRun(IJoinRun* run);
