#pragma once
// The self-destruction the magician and her assistant share: which deaths set an enemy off (a
// blast, a mine, the powder, the exploding gap, the magical tag, the own reaction), the blast on her
// cell, the own reaction a hit queues, and the death that reaction reports.

class CActor;
struct DeadInfo;

// The death kind of a self-destruction (the own reaction's report).
inline constexpr int kSelfDestructDeathKind = 15;
// The explosion's attack id after a self-destruction, and after any other setting-off death.
inline constexpr short kSelfDestructBlastId = 91;
inline constexpr short kSetOffBlastId = 92;

// The death kind is the self-destruction's, or the (kind, attack id) pair one of the explosions'.
bool IsSettingOffDeath(const DeadInfo& death);
// The explosion's attack id after the death: 91 after a self-destruction, else 92.
short SelfExplosionId(const DeadInfo& death);
// The blast of the strength on the actor's cell, queued after the current actions; its id follows
// the death.
void PushSelfExplosion(CActor& actor, int strength, const DeadInfo& death);
// The actor's own reaction (kind 4), worked through after the current action.
void QueueOwnReaction(CActor& actor);
// The actor reported dead by its own hand (death kind 15, no killer).
void ReportSelfDestruct(CActor& actor, bool visible);
// The actor's cell is seen by the player (false without a map).
bool IsActorCellSeen(const CActor& actor);
