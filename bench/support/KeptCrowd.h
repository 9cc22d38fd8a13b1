#pragma once
// A crowded floor's make-up held through a measure. The partners fight the enemies from the first
// turn on (one partner's memory-eating erases its target whatever its hit points), so a crowd left alone
// thins out turn by turn: the fallen are replaced between frames and between stepped turns by new ones of the
// same kinds, so that every stretch of a stage measures the same number of actors standing (a crowd whose
// characters summon may grow beyond it). The enemies may be turned into other characters in turn, each one
// keeping its cell, rank and level; a replacement then becomes the next of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"

namespace bench {

// The characters of the roster with skills and rules of their own that a crowd is turned into.
inline const std::vector<int> kRosterTypes = {
    eActorType::Tirsane, eActorType::Minte,     eActorType::Solvina,     eActorType::Mewla,
    eActorType::Vessa,   eActorType::Gorwen,    eActorType::Usmelda,     eActorType::Quisse,
    eActorType::Brastel, eActorType::BossVessa, eActorType::BossBressel,
};
// The characters who call more of their kind onto the floor (Pimmet) or summon doubles (Hoskel).
inline const std::vector<int> kCallerTypes = {eActorType::Pimmet, eActorType::Hoskel};

class KeptCrowd {
public:
    // Game thread: the floor's standing actors (hit points above 0) are the number kept from now on,
    // its partners' types the partners kept, and its first enemy's kind the kind of the enemies added.
    explicit KeptCrowd(CGameManager& game) {
        for (CActor* actor : Actors(game)) {
            const ActorStatus& status = actor->GetStatus();
            standing_ += status.hitPoints > 0;
            if (status.category == eActorCategory::Friend) {
                partnerTypes_.push_back(status.type);
            } else if (status.category == eActorCategory::Enemy && !kindKnown_) {
                enemyKind_ = {status.rank, status.type, status.level};
                kindKnown_ = true;
            }
        }
    }

    // Game thread: the actors on the floor with hit points above 0. A fallen partner stays on the
    // floor with none until the floor ends, and so does a foe a partner's skill turned into one.
    static int Standing(CGameManager& game) {
        int standing = 0;
        for (CActor* actor : Actors(game)) {
            standing += actor->GetStatus().hitPoints > 0;
        }
        return standing;
    }

    // Game thread: every enemy becomes one of the types in turn, and so does every enemy added until
    // TurnBack; sturdy ones (9999 hit points at most) where asked, so that those who reach the party
    // outlast the partners' blows for more than a turn or two.
    void TurnInto(CGameManager& game, const std::vector<int>& types, bool sturdy) {
        types_ = types;
        sturdy_ = sturdy;
        for (CActor* actor : Actors(game)) {
            if (actor->GetStatus().category == eActorCategory::Enemy) {
                typesBefore_[actor->GetId()] = actor->GetStatus().type;
                TurnIntoNextType(*actor);
            }
        }
    }

    // Game thread, best at a round's start: the standing enemies beyond the kept number (the last in
    // the floor's list of actors; summoned ones) are taken off the floor, and the others take back
    // the types they had before TurnInto; those added since take the kept kind.
    void TurnBack(CGameManager& game) {
        int surplus = Standing(game) - standing_;
        std::vector<CActor*> actors = Actors(game);
        for (auto at = actors.rbegin(); at != actors.rend() && surplus > 0; ++at) {
            if ((*at)->GetStatus().category == eActorCategory::Enemy && (*at)->GetStatus().hitPoints > 0) {
                game.GetDungeon()->GetMap()->RemoveObject(**at);
                --surplus;
            }
        }
        for (CActor* actor : Actors(game)) {
            if (actor->GetStatus().category == eActorCategory::Enemy) {
                const auto before = typesBefore_.find(actor->GetId());
                actor->ChangeType(before != typesBefore_.end() ? before->second : enemyKind_.type, true);
            }
        }
        typesBefore_.clear();
        types_.clear();
        sturdy_ = false;
    }

    // Game thread: while fewer partners stand than were kept, one of a kept type with none standing
    // (a partner may turn herself into another kind) is added beside the player; then enemies
    // anywhere on the floor (as the floor's placing chooses) until the kept number stands again; the
    // number added.
    int Replenish(CGameManager& game) {
        std::vector<int> missingPartners = partnerTypes_;
        int standing = 0;
        int partners = 0;
        for (CActor* actor : Actors(game)) {
            const ActorStatus& status = actor->GetStatus();
            if (status.hitPoints > 0) {
                ++standing;
                if (status.category == eActorCategory::Friend) {
                    ++partners;
                    EraseOne(missingPartners, status.type);
                }
            }
        }
        int added = 0;
        for (auto type = missingPartners.begin();
             type != missingPartners.end() && partners + added < static_cast<int>(partnerTypes_.size());
             ++type) {
            added += AddPartner(game, *type);
        }
        standing += added;
        for (int tries = 0; standing < standing_ && tries < 4 * standing_; ++tries) {
            const bool enemy = AddEnemy(game);
            standing += enemy;
            added += enemy;
        }
        return added;
    }

private:
    struct Kind {
        int rank = 0;
        int type = 0;
        int level = 1;
    };
    static constexpr int kPartnerLevel = 5;
    static constexpr int kSturdy = 9999;

    static std::vector<CActor*> Actors(CGameManager& game) {
        std::vector<CActor*> actors;
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            actors.push_back(static_cast<CActor*>(object));
        }
        return actors;
    }

    static void EraseOne(std::vector<int>& types, int type) {
        const auto at = std::find(types.begin(), types.end(), type);
        if (at != types.end()) {
            types.erase(at);
        }
    }

    static bool AddPartner(CGameManager& game, int type) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        const auto* player = static_cast<const CActor*>(map.GetPlayer());
        TaPoint cell;
        if (player == nullptr ||
            !map.FindFreeCellAround(cell, *player, 3, player->GetCellPosition(), false)) {
            return false;
        }
        IGameObj* partner = map.CreateActor(0, type, eActorCategory::Friend, kPartnerLevel, cell, 0);
        if (partner != nullptr) {
            map.AddPartyMember(partner);
        }
        return partner != nullptr;
    }

    bool AddEnemy(CGameManager& game) {
        if (!kindKnown_) {
            return false;
        }
        IGameObj* enemy = game.GetDungeon()->GetMap()->CreateActor(
            enemyKind_.rank, enemyKind_.type, eActorCategory::Enemy, enemyKind_.level, {-1, -1}, 0);
        if (enemy != nullptr && !types_.empty()) {
            TurnIntoNextType(*static_cast<CActor*>(enemy));
        }
        return enemy != nullptr;
    }

    // Turning back to a type reads its record again, which takes the sturdiness off.
    void TurnIntoNextType(CActor& actor) {
        actor.ChangeType(types_[nextType_++ % types_.size()], true);
        if (sturdy_) {
            actor.SetBaseMaxHitpoint(kSturdy);
            actor.RecalcMaxHitpoint();
            actor.SetHitpoint(kSturdy);
        }
    }

    int standing_ = 0;
    std::vector<int> partnerTypes_;
    bool kindKnown_ = false;
    Kind enemyKind_;
    std::vector<int> types_;
    bool sturdy_ = false;
    std::size_t nextType_ = 0;
    std::map<std::int32_t, int> typesBefore_;
};

}  // namespace bench
