/*
 * Builds the Japanese log lines of battle and item events as strings, with the colour and icon
 * tags written into the text. Nearly all of them go through one bounded formatter. HitResultLine
 * chooses among the other builders by what a hit did, and an empty string means that there is
 * nothing to write. Nothing is posted to the log here; the caller receives the string.
 */
#include "actor/battle/BattleTexts.h"

#include <cstdarg>
#include <cstdio>

#include "actor/battle/DamageRecords.h"
#include "actor/condition/ConditionTable.h"
#include "map/GameObj.h"
#include "talos/Utility/ShiftJis.h"

namespace {

// The text's last whole Shift-JIS character.
std::string_view LastCharacter(std::string_view text) {
    // Walks from the front because the second byte of a two-byte character can look like a lead
    // byte or a single-byte character, so stepping back from the end could land inside one. Empty
    // text gives an empty view.
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size();) {
        last = i;
        i += Talos::Utility::IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    }
    return text.substr(last);
}

}  // namespace

std::string Format(const char* format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    // The return value is the length the full line would have needed, so a line that was cut still
    // counts as written and a negative value alone means failure.
    const int written = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    return written < 0 ? std::string() : std::string(line);
}

const char* NameOf(const IGameObj& object) {
    const char* name = object.GetDisplayName();
    // Passing null to %s is undefined, so a missing name becomes an empty one before it reaches a
    // format.
    return name != nullptr ? name : "";
}

std::string DamageDealtLine(const IGameObj& attacker, const IGameObj& target, int damage) {
    return Format("%sは%sに\n<color = 255, 130, 140>%d</color>のダメージをあたえた", NameOf(attacker),
                  NameOf(target), damage);
}

std::string DamageTakenLine(const IGameObj& target, int damage) {
    return Format("%sは<color = 255, 130, 140>%d</color>のダメージをうけた", NameOf(target), damage);
}

std::string HealedLine(const IGameObj& target, int amount) {
    return Format("%sはＨＰが<color = 136, 254, 219>%d</color>回復した！", NameOf(target), amount);
}

std::string DeathBlowLine(const IGameObj& attacker, const IGameObj& target) {
    return Format("%sは%sを死にいざなった！", NameOf(attacker), NameOf(target));
}

std::string TotalDamageLine(const IGameObj& attacker, const IGameObj& target, int damage) {
    return Format("%sは%sに\n合計<color = 255, 130, 140>%d</color>のダメージをあたえた", NameOf(attacker),
                  NameOf(target), damage);
}

std::string AverageDamageLine(int damage) {
    return Format("平均<color = 255, 130, 140>%d</color>のダメージをあたえた", damage);
}

std::string SealBrokeLine(const std::string& sealName) {
    // Our seals' names end in the mark already ("宝探しの印"), which the line then does not repeat.
    const bool marked = LastCharacter(sealName) == "印";
    return Format(marked ? "<icon = 8>%sは壊れてしまった" : "<icon = 8>%s印は壊れてしまった",
                  sealName.c_str());
}

std::string PowerDroppedLine(const IGameObj& target) {
    return Format("%sのちからを１下げた！", NameOf(target));
}

std::string HitResultLine(const IGameObj& attacker, const IGameObj& target, int damageKind, int effectKind,
                          int lost, int gained) {
    // Tested first, so a death blow gets its own line whatever the effect kind and the hit point
    // counts are.
    if (damageKind == DamageInstantDeath) {
        return DeathBlowLine(attacker, target);
    }
    if (effectKind != EffectHitPoints) {
        return std::string();
    }
    // A loss takes precedence over a gain: with 5 lost and 3 gained, the line reports 5 damage and
    // leaves out the healing.
    if (lost >= 1) {
        return DamageDealtLine(attacker, target, lost);
    }
    if (gained >= 1) {
        return HealedLine(target, gained);
    }
    return std::string();
}

std::string ConditionAppliedLine(int condition, const IGameObj& target) {
    const char* format = GetConditionMessage(condition);
    if (format == nullptr) {
        return std::string();
    }
    char line[512];
    // The format comes from the condition table at run time, so the compiler cannot check it as it
    // does for Format. A message there may hold at most one %s, for the target's name, and a
    // literal percent sign must be doubled.
    const int written = std::snprintf(line, sizeof line, format, NameOf(target));
    return written < 0 ? std::string() : std::string(line);
}

std::string CurseReflectedLine() {
    return "呪詛返しが発動した！";
}

std::string ItemFellLine(const std::string& itemName) {
    return Format("%sは地面に落ちた", itemName.c_str());
}

std::string ItemLostLine(const std::string& itemName) {
    return Format("%sはなくなってしまった", itemName.c_str());
}

std::string ItemsFellLine(int count) {
    return Format("%d個のアイテムが地面に落ちた", count);
}

std::string ItemVanishedLine(const std::string& itemName) {
    return Format("%sは消え去った", itemName.c_str());
}

std::string HiddenEnemyLine(const std::string& itemName, const IGameObj& actor) {
    return Format("%sは%sだった！", itemName.c_str(), NameOf(actor));
}
