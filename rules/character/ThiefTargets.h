#pragma once
// Whom the treasure-taking skills reach, shared by the orb hunter and the gap thief.

class CActor;
class IGameObj;

// A hostile user reaches the player's side; any other user reaches a hostile actor. False without
// a user or for a target that is no actor.
bool IsThiefTarget(const CActor* user, const IGameObj* target);
