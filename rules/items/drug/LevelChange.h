#pragma once
// One level up or down for an actor, as the drugs (and the foods' misfortunes) ask for it: the
// change is computed here and handed to the level-change action, which presents and applies it
// (an experience change for the player's side, a change in levels or ranks for the others).

#include <cstdint>

class CActor;

// Where the level changes go: the level-change action pushed on the action queue.
class ILevelChanges {
public:
    virtual ~ILevelChanges() = default;
    virtual void Push(CActor& actor, std::int64_t change) = 0;
};

// Installs the receiver of the level changes (null: none are made); the caller keeps it.
void InstallLevelChanges(ILevelChanges* changes);

// The next level (the next rank, or level 20 after a ranked actor's last rank); the hostile and
// neutral actors lose the rest of their turn. Nothing for a boss or at level 99.
void RaiseLevel(CActor& actor);
// The previous level: the player's side falls one point below its level's experience (not with
// AntiLeveldown on the shield), the others lose 20 levels or one rank and the rest of their turn.
// Nothing for a boss, at level 1 or at rank 0.
void LowerLevel(CActor& actor);
// The experience change that leaves the actor one point below the experience of `level`
// (clamped to 1..99).
std::int64_t ExperienceChangeBelow(const CActor& actor, int level);
// Hands a change to the installed receiver.
void PushLevelChange(CActor& actor, std::int64_t change);
