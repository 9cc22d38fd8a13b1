#pragma once
// The log lines of hits, shared by the strikes and the damage builders. Names enter the lines only
// as format arguments, and every line is formatted into a bounded buffer.

#include <string>

class IGameObj;

// The line of the format with its arguments, cut at 511 bytes.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...);
// The object's display name, empty when it has none.
const char* NameOf(const IGameObj& object);

// "<attacker> dealt <n> damage to <target>".
std::string DamageDealtLine(const IGameObj& attacker, const IGameObj& target, int damage);
// "<target> took <n> damage" (no attacker known).
std::string DamageTakenLine(const IGameObj& target, int damage);
// "<target> recovered <n> HP".
std::string HealedLine(const IGameObj& target, int amount);
// "<attacker> sent <target> to its death".
std::string DeathBlowLine(const IGameObj& attacker, const IGameObj& target);
// "<attacker> dealt <n> damage to <target> in all".
std::string TotalDamageLine(const IGameObj& attacker, const IGameObj& target, int damage);
// "<n> damage on average".
std::string AverageDamageLine(int damage);
// "<name>'s seal broke".
std::string SealBrokeLine(const std::string& sealName);
// "<target>'s power dropped by 1".
std::string PowerDroppedLine(const IGameObj& target);

// The line a landed hit writes by what it did: a death blow (damage kind 5), lost hit points, healed
// hit points, else nothing (empty).
std::string HitResultLine(const IGameObj& attacker, const IGameObj& target, int damageKind, int effectKind,
                          int lost, int gained);
// The condition's applied message for the target; empty when the condition has none.
std::string ConditionAppliedLine(int condition, const IGameObj& target);
// "The curse came back!".
std::string CurseReflectedLine();
// The lines of a gap container breaking on the floor: "<item> fell to the ground", "<item> was
// lost", "<n> items fell to the ground".
std::string ItemFellLine(const std::string& itemName);
std::string ItemLostLine(const std::string& itemName);
std::string ItemsFellLine(int count);
// "<item> vanished", and "<item> was <actor>!" when an enemy hid in it.
std::string ItemVanishedLine(const std::string& itemName);
std::string HiddenEnemyLine(const std::string& itemName, const IGameObj& actor);
