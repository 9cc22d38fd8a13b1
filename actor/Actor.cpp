/*
 * Carries an actor through changes of identity and answers for its name, side, speed and terrain
 * attributes. Initialize, SetCategory and ChangeType write the status block first and recalculate
 * the stats from it afterwards; the latter two also swap the controller or behaviour object and
 * end in RebuildParts, which renews clips and attack methods. The category steers much of this: 0
 * is the player, 1 a friend, 2 neutral, 3 and above hostile. Update then advances clip, timers,
 * icons, parts and pop-ups once per call.
 */
#include "actor/Actor.h"

#include "actor/ActorDatabase.h"
#include "actor/ActorSides.h"
#include "actor/ActorWorld.h"

namespace {

using C = eConditionType;

constexpr int kFloorLit = 0x08;
constexpr const char* kHiddenName = "？？？";
constexpr const char* kMochelName = "モシェルもどき";

struct CategoryTags {
    const char* open;
    const char* close;
};

// The colour tags of a category's names and numbers; null for neutral characters.
const CategoryTags* TagsOf(int category) {
    static constexpr CategoryTags kPlayer{"<color = 134, 184, 245><font = 0>", "</font></color>"};
    static constexpr CategoryTags kFriend{"<color = 188, 243, 128>", "</color>"};
    static constexpr CategoryTags kHostile{"<color = 255, 130, 140>", "</color>"};
    switch (category) {
        case 0:
            return &kPlayer;
        case 1:
            return &kFriend;
        case 3:
        case 4:
            return &kHostile;
        default:
            return nullptr;
    }
}

// Unlike the name tags, the player's entry opens no font tag, because FormatColoredNumber closes
// only the colour.
const char* NumberColourOf(int category) {
    switch (category) {
        case 0:
            return "<color = 134, 184, 245>";
        case 1:
            return "<color = 188, 243, 128>";
        default:
            return "<color = 255, 130, 140>";
    }
}

}  // namespace

CActor::CActor() : conditions_(*this) {}

CActor::~CActor() {
    // Taken off without recalculating, as the stats of a dying actor are no longer needed; the
    // conditions are cleared while the other members still exist.
    for (int slot = SlotWeapon; slot <= SlotAmulet; ++slot) {
        Unequip(slot, false);
    }
    worn_.LetGo();
    conditions_.ClearAll();
}

void CActor::Initialize() {
    conditions_.spare = 0;
    status_.ApplyRecord(*this);
    RecalcStats();
    // Comes after RecalcStats, which settles the maximum copied here.
    status_.hitPoints = status_.maxHitPoints;
    customName_.clear();
}

void CActor::RebuildParts() {
    LoadDefaultClips();
    // A partner's controller shows its weapon stage again once the methods are built.
    shownWeapon_ = {};
    if (behavior_ != nullptr) {
        behavior_->ClearAttackMethods();
        behavior_->SetupAttackMethods();
        if (controller_ != nullptr) {
            controller_->OnAttackMethodsChanged();
        }
    }
    RefreshWornPictures();
    // The clip table was just reloaded, so the old record pointer is dropped before ChangeMotion
    // picks a clip again.
    currentClip_ = nullptr;
    ChangeMotion(status_.facing);
}

// With the category unchanged this only supplies a missing controller and rebuilds the parts;
// stats, hit points and custom name stay as they are.
void CActor::SetCategory(int category) {
    const bool changed = category != status_.category;
    if (controller_ != nullptr && !changed) {
        return;
    }
    if (changed) {
        // Stored before CreateActorController, which receives only the actor and so has to find
        // the new category in it.
        status_.category = static_cast<std::uint8_t>(category);
        ActorSides::NoteSideChanged();
    }
    RetireActorPart(std::move(controller_));
    controller_ = CreateActorController(*this);
    if (changed) {
        status_.ResetTemporary(*this);
        status_.ApplyRecord(*this);
        RecalcStats();
        status_.hitPoints = status_.maxHitPoints;
        customName_.clear();
    }
    RebuildParts();
}

// Swaps the controller alone: category, stats and clips are left untouched, unlike in SetCategory.
void CActor::ReplaceController(std::unique_ptr<IActorController> controller) {
    RetireActorPart(std::move(controller_));
    controller_ = std::move(controller);
}

void CActor::ReplaceBehavior(std::unique_ptr<IActorBehavior> behavior) {
    RetireActorPart(std::move(behavior_));
    behavior_ = std::move(behavior);
}

// An actor without a behaviour object gets one even when the type is the same, but its record is
// applied again only on a real change or with force.
void CActor::ChangeType(int type, bool force) {
    const bool changed = type != status_.type;
    if (behavior_ != nullptr && !changed && !force) {
        return;
    }
    RetireActorPart(std::move(behavior_));
    status_.type = static_cast<std::uint8_t>(type);
    behavior_ = CreateActorBehavior(*this);
    if (changed || force) {
        // Terrain attributes go back to their defaults, so nothing set for the former type carries
        // over.
        for (int terrain = 0; terrain < kTerrainClassCount; ++terrain) {
            SetAttributeWord(terrain, kDefaultAttributeWords[static_cast<std::size_t>(terrain)]);
        }
        if (IsHostile()) {
            conditions_.ClearAll();
            status_.ResetTemporary(*this);
            status_.ApplyRecord(*this);
            RecalcStats();
        } else {
            status_.ChangeType(*this, type);
            RecalcStats();
        }
    }
    customName_.clear();
    voice_.Attach(this);
    RebuildParts();
    // Only hostile actors are refilled here; for the others this method sets no hit points itself.
    if (IsHostile()) {
        status_.hitPoints = status_.maxHitPoints;
    }
}

namespace {

// The name held in the buffer, which is replaced only when the name changed: a name handed out
// stays valid while it is the same, also when one line names the actor twice.
const char* KeptName(std::string& buffer, std::string name) {
    if (name != buffer) {
        buffer = std::move(name);
    }
    return buffer.c_str();
}

}  // namespace

// The first match wins: hidden name, Mochel form, disguise, own name. The player skips the hiding
// test, so its name is never masked. Stealth hides a name only on an unlit floor, StealthEx on a
// lit one too.
const char* CActor::GetName() const {
    if (status_.category != 0) {
        const IActorWorld& world = GetActorWorld();
        const bool unlit = (world.GetFloorFlags() & kFloorLit) == 0;
        if (world.HidesNames() || (HasCondition(C::Stealth) && unlit) || HasCondition(C::StealthEx)) {
            return kHiddenName;
        }
    }
    if ((status_.stateFlags & ActorMochelForm) != 0) {
        return kMochelName;
    }
    if ((status_.stateFlags & ActorDisguised) != 0) {
        return KeptName(disguiseName_, GetActorWorld().GetDisguiseName());
    }
    return status_.displayName.c_str();
}

const char* CActor::GetDisplayName() const {
    const CategoryTags* tags = TagsOf(status_.category);
    if (tags == nullptr) {
        return GetName();
    }
    // GetName may point into disguiseName_, so the tagged text needs a buffer of its own.
    return KeptName(nameBuffer_, std::string(tags->open) + GetName() + tags->close);
}

const char* CActor::FormatColoredNumber(int n) {
    numberText_ = std::to_string(n);
    if (status_.category != 2) {
        numberText_ = std::string(NumberColourOf(status_.category)) + numberText_ + "</color>";
    }
    return numberText_.c_str();
}

bool CActor::TryTalk(CActor& other) {
    return status_.category == 0 && controller_ != nullptr && controller_->TalkToActor(other);
}

// Scapegoat on either actor breaks every alliance. Category 2 belongs to neither side, so two
// neutral characters are not on the same side either.
bool CActor::IsSameSide(const CActor& other) const {
    if (HasCondition(C::Scapegoat) || other.HasCondition(C::Scapegoat)) {
        return false;
    }
    return (IsPlayerSide() && other.IsPlayerSide()) || (IsHostile() && other.IsHostile());
}

// Speed types 0 to 4 index the table, so type 1 gives 200 and type 3 gives 50; a larger type falls
// back to 100.
int CActor::GetActionSpeed() const {
    static constexpr int kPoints[] = {100, 200, 300, 50, 33};
    return status_.speedType < 5 ? kPoints[status_.speedType] : 100;
}

int CActor::GetAttribute(int terrainClass) const {
    // Silence and Mochel override the actor's own words with the defaults. The low 31 bits of a
    // word are the value; the top bit is the flag HasAttributeFlag reads.
    if (HasCondition(C::Silence) || HasCondition(C::Mochel)) {
        if (terrainClass < 0 || terrainClass >= kTerrainClassCount) {
            return 0;
        }
        return static_cast<int>(kDefaultAttributeWords[static_cast<std::size_t>(terrainClass)] & 0x7fffffffU);
    }
    return IGameObj::GetAttribute(terrainClass);
}

bool CActor::HasAttributeFlag(int terrainClass) const {
    if (HasCondition(C::Silence) || HasCondition(C::Mochel)) {
        if (terrainClass < 0 || terrainClass >= kTerrainClassCount) {
            return false;
        }
        return (kDefaultAttributeWords[static_cast<std::size_t>(terrainClass)] & 0x80000000U) != 0;
    }
    return IGameObj::HasAttributeFlag(terrainClass);
}

bool CActor::IsAsleep() const {
    return HasCondition(C::Sleep) || HasCondition(C::Dozing) || HasCondition(C::Slumber) ||
           HasCondition(C::Hibernation);
}

void CActor::SetShadowVisible(bool on) {
    status_.stateFlags =
        static_cast<std::uint16_t>(on ? status_.stateFlags | ActorShadow : status_.stateFlags & ~ActorShadow);
}

void CActor::Update(float dt) {
    AdvanceClip(dt);
    // Runs only at zero fullness. Subtracting the period instead of zeroing keeps the remainder: a
    // timer reaching 0.7 goes on from about 0.033.
    if (status_.fullness == 0) {
        hungerTimer_ += dt;
        while (hungerTimer_ >= 0.6666667f) {
            hungerTimer_ -= 0.6666667f;
        }
    }
    if ((status_.stateFlags & ActorHovering) != 0) {
        const float speed = GetActorWorld().GetGameSpeed();
        // Dividing by the game speed takes it out of the step: at speed 2, a dt of 0.1 advances
        // the phase by 0.05. A speed of zero or less uses dt as is, which avoids dividing by zero.
        hoverPhase_ += speed > 0 ? dt / speed : dt;
        while (hoverPhase_ >= 1.0f) {
            hoverPhase_ -= 1.0f;
        }
    }
    conditions_.UpdateIcons(dt);
    if (controller_ != nullptr) {
        controller_->UpdateSightFocus(dt);
    }
    if (behavior_ != nullptr) {
        behavior_->Update(dt);
    }
    CDamagePopup::UpdateAll(popups_, dt);
}

void CActor::AddPopup(int kind, int value, float delay) {
    CDamagePopup popup;
    popup.kind = kind;
    popup.value = value;
    popup.delay = delay;
    // Other kinds are queued without formatting, so their value is not turned into text here.
    if (kind >= PopupDamage && kind <= PopupMoney) {
        popup.Format();
    }
    popups_.push_back(popup);
}
