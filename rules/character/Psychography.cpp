/*
 * Carries out a picture-taking skill that reveals one item of the player's bag, or only logs a
 * line for another actor. Execute turns the user to the target, then either queues clips, sounds
 * and a delayed call to Photograph, or calls Photograph at once when nothing is to be shown. Both
 * paths end in that one static method, so the outcome does not depend on whether the scene is
 * seen. It decides from the target's category and bag at the moment it runs.
 */
#include "rules/character/Psychography.h"

#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/SoundCommands.h"
#include "item/equipment/OtherItems.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
// The shutter's sound (bank number 57).
constexpr int kShutterSound = 57;
constexpr float kPose = 0.26666668f;

bool IsThePlayer(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

// One random item of the player's bag shown for what it is; the line names the item that now stands
// in its place, since a mimic replaces (and deletes) the disguise it wraps.
std::string PhotographBag(const CActor& user, CActor& player) {
    const std::vector<IItemImpl*>& items = player.Inventory().Items();
    // The remainder needs at least one item, so Photograph turns an empty bag away before calling
    // here. With 5 items, a draw of 17 picks index 2.
    IItemImpl* chosen = items[GetActorWorld().GetRandom().Next() % items.size()];
    // The old name must be copied before the branch below, since Wrap may end the chosen item's
    // life and Identify may change its name.
    const std::string before = chosen->BuildDisplayName();
    IItemImpl* shown = chosen;
    if (chosen->HasHiddenEnemy()) {
        shown = MimicItem::Wrap(chosen);
    } else {
        chosen->Identify();
    }
    const std::string userName = NameOf(user);
    return Format("%sは%sを念写した\nもしかして：%s", userName.c_str(), before.c_str(),
                  shown->BuildDisplayName().c_str());
}

}  // namespace

Psychography::Psychography() {
    hitKind = AttackFixed;
    rangeType = RangeAdjacent;
    range = 1;
}

// The player is refused only with an empty bag; the user is merely checked for null.
bool Psychography::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* actor = AsActor(target);
    if (user == nullptr || actor == nullptr) {
        return false;
    }
    return !IsThePlayer(actor) || !actor->Inventory().Items().empty();
}

void Psychography::Execute() {
    FaceTarget(GetUser(), GetTarget());
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        Photograph(GetUser(), GetTarget());
    }
}

void Psychography::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(target, 0);
    Append(new CCmdPlayAnim(user, kPoseClip, false, kPose));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    Append(new CCmdPlaySE(kShutterSound, kPose));
    // The picture is taken when the pose clip ends: a clip of 0.5 s puts the shot at about 0.77 s,
    // and the idle clip follows once the shot clip has run as well.
    const float shot = kPose + user->GetMotionDuration(kPoseClip);
    Append(new CCmdPlayAnim(user, kShotClip, false, shot));
    Append(new CCmdIdleAnim(user, shot + user->GetMotionDuration(kShotClip), true));
    Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, IGameObj*>::Create(&Psychography::Photograph, user, target), shot));
}

// In the shown path this runs later than the targeting check, so null and the empty bag are tested
// again here.
void Psychography::Photograph(CActor* user, IGameObj* target) {
    CActor* actor = AsActor(target);
    if (user == nullptr || actor == nullptr) {
        return;
    }
    if (!IsThePlayer(actor)) {
        // A name's buffer is remade by the next call for the same actor: each name is copied first.
        const std::string userName = NameOf(*user);
        const std::string targetName = NameOf(*actor);
        PostMessage(
            Format("%sは%sを念写した\n%sは照れた", userName.c_str(), targetName.c_str(), targetName.c_str()),
            false);
    } else if (actor->Inventory().Items().empty()) {
        PostMessage(Format("%sは念写に失敗した", NameOf(*user)), false);
    } else {
        PostMessage(PhotographBag(*user, *actor), false);
    }
}
