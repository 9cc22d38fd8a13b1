// The result screen's message of an ended run.
#include <string>

#include "dungeon/route/ResultRecord.h"
#include "item/model/PlainItem.h"
#include "rules/action/damage/AttackNames.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/Utility/ShiftJis.h"

namespace {

// The formats' common start: the route, the floor's name prefix and its number; `comma` for the one
// format that puts a comma before the line break.
std::string Where(const RunEnd& run, bool comma = false) {
    // With an empty prefix and 5 floors the first line ends in "の5階にて"; the line break is part of
    // the text, so callers append the second line directly.
    return run.routeName + "の" + run.floorPrefix + std::to_string(run.score.floors) +
           (comma ? "階にて、\n" : "階にて\n");
}

std::string Unavoidable(const RunEnd& run) {
    return Where(run) + "やむを得ない事情によりたおれた";
}

std::string ByEffectOf(const RunEnd& run, const std::string& name) {
    return Where(run) + name + "の効果でたおれた";
}

std::string ByAttackOf(const RunEnd& run) {
    return Where(run) + run.cause.killer + "の攻撃でたおれた";
}

std::string DefeatMessage(const RunEnd& run) {
    const DefeatCause& cause = run.cause;
    switch (cause.kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            return ByAttackOf(run);
        case 4:
        case 5:
            // Without an attack name only the killer is left to tell of, so the text becomes the
            // plain attack one.
            if (cause.attackName.empty()) {
                return ByAttackOf(run);
            }
            // With no killer the attack itself becomes the cause.
            return cause.killer.empty()
                       ? ByEffectOf(run, cause.attackName)
                       : Where(run) + cause.killer + "の" + cause.attackName + "で、たおれた";
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            // An id past the last attack gives an empty message, without even the line for the
            // place. An id within range whose name is empty still gets the general text below.
            if (cause.index > kLastAttackId) {
                return {};
            }
            return cause.attackName.empty() ? Unavoidable(run) : ByEffectOf(run, cause.attackName);
        case 13:
            return Where(run, true) + "ハラペコでたおれた";
        case 14:
            return Where(run) + "衰弱しきってたおれた";
        case 15:
            // For this kind the index is a count: 1 or more tells of time running out, 0 or less
            // gives the general text.
            return cause.index >= 1 ? Where(run) + "時間切れでたおれた。" : Unavoidable(run);
        case 16:
            // An orb kind outside the catalogue names nothing.
            if (cause.index < 0 || cause.index >= eOrbType::MaxOrb) {
                return Unavoidable(run);
            }
            return ByEffectOf(run, KindName(eItemCategory::Orb, cause.index));
        default:
            return Unavoidable(run);
    }
}

}  // namespace

std::string BuildResultMessage(int outcome, const RunEnd& run) {
    std::string message;
    switch (outcome) {
        case 1:
            // The route's own clear text stands alone, without the place line the other outcomes
            // begin with.
            message = run.clearMessage;
            break;
        case 2:
            message = Where(run) + "先に進むことをあきらめた";
            break;
        case 3:
            message = Where(run) + "アッシュクーム神社に引き返した";
            break;
        default:
            // Outcome 0 lands here, and so does −1, the value RunOutcome gives when no request is
            // set.
            message = DefeatMessage(run);
            break;
    }
    // The limit counts bytes, and a Shift-JIS character may take two, so the cut falls before a
    // character that would straddle byte 255.
    message.resize(Talos::Utility::SjisPrefixLength(message, ResultRecord::kMessageBytes));
    return message;
}
