/*
 * Forwards each script call to the attached party and stands in for an empty one while there is
 * none: -1 for a type or category, null for a created friend, and no effect for the changes.
 * Callers have to take -1 and null as ordinary answers.
 */
#include "dungeon/adapters/ScriptParty.h"

int VisitScriptParty::ActorTypeOf(const IGameObj& actor) const {
    return party_ != nullptr ? party_->ActorTypeOf(actor) : -1;
}

int VisitScriptParty::CategoryOf(const IGameObj& actor) const {
    return party_ != nullptr ? party_->CategoryOf(actor) : -1;
}

void VisitScriptParty::ChangePlayer(int actorType) {
    if (party_ != nullptr) {
        party_->ChangePlayer(actorType);
    }
}

IGameObj* VisitScriptParty::CreateFriend(int actorType, int level) {
    return party_ != nullptr ? party_->CreateFriend(actorType, level) : nullptr;
}

void VisitScriptParty::RemoveFriendByType(int actorType) {
    if (party_ != nullptr) {
        party_->RemoveFriendByType(actorType);
    }
}

void VisitScriptParty::ClearParty() {
    if (party_ != nullptr) {
        party_->ClearParty();
    }
}

void VisitScriptParty::EliminateParty() {
    if (party_ != nullptr) {
        party_->EliminateParty();
    }
}
