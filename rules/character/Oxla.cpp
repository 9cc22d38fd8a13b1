/*
 * Disguises an enemy as another one by swapping only its texture, scale and display name. OnAppear
 * picks the disguise, and OnResultApplied drops it through Reveal. Type, rank and level in the
 * status are never overwritten here, which is what lets Reveal and ShowsOwnForm find the real
 * record again.
 */
#include "rules/character/Oxla.h"

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MediaEnums.h"

void TridentAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    const IActorImpl* impl = user != nullptr ? ActorImplOf(*user) : nullptr;
    const auto* oxla = dynamic_cast<const Oxla*>(impl);
    // Runs after the base Setup so that this sound has the last word; a user of another class
    // keeps the base choice.
    if (oxla != nullptr && oxla->ShowsOwnForm()) {
        swingSound = eSEType::SE0141;
    }
}

void Oxla::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<TridentAttack>());
}

void Oxla::OnAppear() {
    const IConsumableWorld& world = GetConsumableWorld();
    const int barred = world.BarredEnemyType();
    std::vector<FloorEnemyRow> forms;
    for (const FloorEnemyRow& row : world.FloorEnemies()) {
        if (row.type != eActorType::Oxla && row.type != barred) {
            forms.push_back(row);
        }
    }
    if (!forms.empty()) {
        // The draw is over rows, not types, so a type with two rows has two chances.
        const FloorEnemyRow& form = forms[GetActorWorld().GetRandom().Next() % forms.size()];
        ChangeForm(form.type, form.rank, form.level);
    }
}

// A result that did not land never reveals her, and Silence counts only when it came with
// DamageEffectOnly.
void Oxla::OnResultApplied(const DamageResult& result) {
    const bool silencedByDirectHit =
        result.info.damageKind == DamageEffectOnly && result.condition == eConditionType::Silence;
    if (result.landed != 0 && (owner_.GetStatus().hitPoints == 0 || silencedByDirectHit)) {
        Reveal();
    }
}

void Oxla::ChangeForm(int type, int rank, int level) {
    const ActorRecord& record = ActorDatabase::Instance().GetRecord(type, eActorCategory::Enemy, rank);
    ActorStatus& status = owner_.GetStatus();
    // The texture alone decides, so a form sharing her current picture leaves scale and name
    // untouched too.
    if (record.texture == status.texture) {
        return;
    }
    status.texture = record.texture;
    owner_.SetScale(record.scaling, record.scaling);
    ActorDatabase::Instance().GetDisplayName(type, status.displayName, status.category, rank, level);
}

void Oxla::Reveal() {
    const ActorStatus& status = owner_.GetStatus();
    ChangeForm(status.type, status.rank, status.level);
}

bool Oxla::ShowsOwnForm() const {
    const ActorStatus& status = owner_.GetStatus();
    return ActorDatabase::Instance().GetRecord(status.type, status.category, status.rank).texture ==
           status.texture;
}
