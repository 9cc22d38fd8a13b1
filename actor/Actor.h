#pragma once
// An actor: every living figure on a floor (the player, partners, neutral characters, enemies and
// bosses). It carries its status block, conditions, controller and behaviour object, three
// equipment slots and its bag, its clip table and the timers of its sprite. To the items it is the
// owner of its bag and of what it wears.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/ActorBehavior.h"
#include "actor/ActorClips.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorParts.h"
#include "actor/ActorVoice.h"
#include "actor/DamagePopup.h"
#include "actor/condition/ConditionController.h"
#include "actor/draw/EquipmentPlacement.h"
#include "actor/status/ActorStatus.h"
#include "item/carry/Inventory.h"
#include "item/model/ItemOwner.h"
#include "map/GameObj.h"
#include "world/DeadInfo.h"

// Equipment slots as the seal queries name them; −1 is all three.
enum eEquipSlot : int { SlotAll = -1, SlotWeapon = 0, SlotShield = 1, SlotAmulet = 2 };

class IActorCanvas;
class IActorPictures;
struct PiecePlacement;
struct WeaponRankDesc;
enum class eWornPicture;

class CActor : public IGameObj, public IItemOwner {
public:
    CActor();
    ~CActor() override;

    // The record of the status block's type, category and rank applied, stats recalculated, hit
    // points full, custom name empty.
    void Initialize();
    // A new controller for the category; when it changed, the record applied again and hit points
    // filled.
    void SetCategory(int category);
    // A new behaviour object for the type; with a changed type (or force) the actor takes on the
    // new type's record.
    void ChangeType(int type, bool force);

    // --- the base's slots ---
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    int GetObjType() const override { return static_cast<int>(eGameObjType::Actor); }
    const char* GetName() const override;
    const char* GetDisplayName() const override;
    void Update(float dt) override;
    // Draws through the renderer from the installed actor pictures (DrawTo).
    void Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) override;
    ObjRect GetBounds(const float position[2]) const override;
    bool IsMotionFinished() const override;
    void SetMotion(int clip) override;
    void SetNextMotion(int clip) override { followClip_ = static_cast<std::int16_t>(clip); }
    int GetNextMotion() const override { return followClip_; }
    int GetActionSpeed() const override;
    int GetAttribute(int terrainClass) const override;
    // The party moved to another floor: the room, action points and facing start afresh, the
    // controller and the decision forget the floor, passing conditions end, every bag item gets its
    // floor change (gap containers act on their contents) and, still standing, the Autopurification
    // seal restores the power and the FullCare seal the hit points.
    void OnFloorChange(int previousFloor, int newFloor, int turn) override;
    bool HasAttributeFlag(int terrainClass) const override;

    // A delayed message: a carried deferred call runs (and is deleted) and counts as handled; any
    // other message goes to the controller.
    bool HandleMessage(DelayedMessage& message) override;
    // Takes on another type, rank and level at once (rank at least 0, an enemy's rank at most its
    // type's last record, level 0..99): its points and bag are emptied and it counts as having
    // stepped on its cell.
    void Metamorphose(int rank, int level, int type);
    // The carried items, but the worn ones, whose category bit (1 << category) is in the mask; true
    // when any was found.
    bool CollectInventoryByCategory(std::vector<IItemImpl*>& out, std::uint32_t categoryMask) const;
    // The number of records of the type and category, and the record's talk script.
    int GetRankCount() const;
    const std::string& GetTalkScript() const;
    // Only the player talks: its controller talks to the other actor; true when that started an
    // action.
    bool TryTalk(CActor& other);

    // --- carried and dropped items ---
    // Puts the item into the bag; a full bag sends it to the floor at the actor's cell (null then).
    IItemImpl* AddItem(IItemImpl* item);
    // Where the floor lets actors carry items: by chance an item of the floor's drop table (curse
    // rolled), a power item, and with the record's own rate one of the record's drop table.
    void GiveSpawnItems();
    // The item the actor leaves behind, curse rolled (the record's own table with 10 %, else the
    // floor's); null when nothing applies. The item lies nowhere yet.
    IItemImpl* RollDrop() const;
    // A row of the record's own drop table for the floor, or nothing.
    std::optional<ActorDropRow> PickDropItem() const;
    // The player's amulet may lose a TreasureSearch and then an EnemySearch seal, each with
    // chance / 10000, saying so in the log.
    void RollSealBreakage(int chance);

    // --- derived stats ---
    // Maximum hit points, power, attack, defence, the conditions of the record and the equipment,
    // and the speed type, in that order; answers the speed type.
    int RecalcStats() override;
    void RecalcMaxHitpoint();
    int RecalcPower();
    void RecalcAttack();
    void RecalcDefense();
    int RecalcSpeed();
    void RefreshEquipmentConditions();
    void SetHitpoint(int n);
    void SetFullness(int n);
    void SetPower(int n);
    void SetBasePower(int n);
    // The maximum fullness (0..65535); the fullness stays within it.
    void SetMaxFullness(int n);
    // The base maximum hit points, held within 1..65535; RecalcMaxHitpoint derives the maximum.
    void SetBaseMaxHitpoint(int n);

    // --- seals of the equipment (slot: eEquipSlot) ---
    int CountEquipmentOrb(int orb, int slot) const;
    int CountInnateOrb(int slot, int orb) const;
    int CountOrb(int slot, int orb) const;
    bool HasAttachedOrb(int orb, int slot) const { return CountEquipmentOrb(orb, slot) > 0; }
    bool HasInnateOrb(int slot, int orb) const { return CountInnateOrb(slot, orb) > 0; }
    bool HasOrb(int slot, int orb) const { return CountOrb(slot, orb) > 0; }
    float GetOrbFactor(int orb, float base, float step, int slot) const;

    // --- equipment ---
    // The item goes into its slot when it lies in this actor's bag and its category fits; the old
    // one comes off either way.
    void EquipWeapon(IItemImpl* item, bool recalculate);
    void EquipShield(IItemImpl* item, bool recalculate);
    void EquipAmulet(IItemImpl* item, bool recalculate);
    void UnequipWeapon(bool recalculate) { Unequip(SlotWeapon, recalculate); }
    void UnequipShield(bool recalculate) { Unequip(SlotShield, recalculate); }
    void UnequipAmulet(bool recalculate) { Unequip(SlotAmulet, recalculate); }
    void UnequipAll();
    IItemImpl* GetEquipment(int slot) const { return equipment_[static_cast<std::size_t>(slot)]; }
    const CInventory& Inventory() const { return bag_; }
    // Item n of the bag, or null.
    IItemImpl* GetItemAt(int n) const;

    // --- the items' side (IItemOwner): an item equipped or taken off by the item model comes
    // here; the slot already holding the item, or already empty, changes nothing ---
    CInventory& Inventory() override { return bag_; }
    int ActorType() const override { return status_.type; }
    void EquipWeapon(IItemImpl& weapon) override;
    void EquipShield(IItemImpl& shield) override;
    void EquipAmulet(IItemImpl& amulet) override;
    void UnequipWeapon() override;
    void UnequipShield() override;
    IItemImpl* TakeAmulet() override;
    IItemImpl* Weapon() const override { return equipment_[SlotWeapon]; }
    IItemImpl* Shield() const override { return equipment_[SlotShield]; }
    IItemImpl* Amulet() const override { return equipment_[SlotAmulet]; }
    bool SealsSuppressed() const override;
    int CountEquipmentOrb(int seal) const override { return CountEquipmentOrb(seal, SlotAll); }
    int BarrageStock(int level) const override;
    void SetBarrageStock(int level, int value) override;

    // --- relations and names ---
    bool IsSameSide(const CActor& other) const;
    bool IsPlayerSide() const { return status_.category <= 1; }
    bool IsHostile() const { return status_.category >= 3; }
    // The number in the category's colour tags (none for neutral characters), kept until the next
    // call.
    const char* FormatColoredNumber(int n);
    void SetCustomName(std::string name) { customName_ = std::move(name); }
    const std::string& GetCustomName() const { return customName_; }

    // --- clips ---
    void LoadDefaultClips();
    void SetClip(int n, const ClipRecord& record);
    void ChangeMotion(int clip);
    void PlayHurtClip(int facing);
    float GetMotionDuration(int clip) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // Clip n of the table; null for one it does not hold.
    const ClipRecord* GetClip(int n) const {
        return n >= 0 && n < GetClipCount() ? &clips_[static_cast<std::size_t>(n)] : nullptr;
    }
    int GetCurrentClip() const { return motion_; }
    // The record being played; null before the first clip.
    const ClipRecord* GetCurrentClipRecord() const { return currentClip_; }
    float GetWalkRate() const { return motionSpeed_; }
    void SetShadowVisible(bool on);
    void SetWalkPaceKept(bool kept) { keepWalkPace_ = kept; }

    // Queues a floating text; kinds 0..4 are formatted from the value.
    void AddPopup(int kind, int value, float delay);
    const std::deque<CDamagePopup>& GetPopups() const { return popups_; }
    ActorVoice& GetVoice() { return voice_; }
    // Says one voice line of the bank by its id (see ActorVoice::PlayLine); a deferred call binds it
    // as RunnableMethod<CActor, int>.
    bool PlayVoiceLine(int id) { return voice_.PlayLine(id); }

    // --- drawing ---
    // The actor drawn through the canvas at its pixel position less the view's origin: its shadow,
    // its figure (lifted while floating or hovering, faded while stealthy), its conditions' marks
    // and its category's mark (a neighbour's talk balloon, an enemy's level tag).
    void DrawTo(IActorCanvas& canvas, const float viewOrigin[2]) const;
    // A partner's hit-point plate over its head, drawn in a pass under every figure so that it never
    // covers another actor; nothing for the other categories. Through the renderer or a canvas.
    void DrawPlate(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) const;
    void DrawPlateTo(IActorCanvas& canvas, const float viewOrigin[2]) const;
    // The pop-ups that show, over the actor's head in the pop-up font; through the renderer or a
    // canvas.
    void DrawPopups(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) const;
    void DrawPopupsTo(IActorCanvas& canvas, const float viewOrigin[2]) const;
    // 1 in Mochel form, 2 disguised, 3 sheltered, else 0.
    int GetSpriteVariant() const;
    // For a menu preview: whether every frame of clip n lies on a page the current sprite's image
    // has (a clip without frames is; a number outside the table is not).
    bool IsClipDrawable(int clip) const;
    // Pixels the figure is raised by.
    float GetLift() const;
    // The worn weapon and shield (or the weapon stage shown) over the figure, in front of it or
    // behind it, as the layout places them for the facing and the clip's frame: their sprites, a
    // blade's glint and, in a swinging pose, the weapon's swing effect. Nothing without a layout,
    // in Mochel form or while the pieces are hidden.
    void DrawEquipment(IActorCanvas& canvas, float x, float y, int frame, bool inFront,
                       const OverlayPlacement* layout) const;
    // Whether the worn pieces are drawn (a throwing or shooting pose hides them).
    void SetEquipmentOverlay(bool shown) { overlayShown_ = shown; }
    bool IsEquipmentOverlayShown() const { return overlayShown_; }
    // The weapon stage a partner shows while it wears no weapon (kind -1: none); its pictures are
    // held as a worn weapon's are.
    void ShowWeaponStage(ShownWeapon weapon);
    // A neutral character with something to say shows the talk balloon.
    void SetTalkMarker(bool shown) { talkMarker_ = shown; }
    static constexpr int kTransformedImage = 199;

    // --- damage ---
    void ResolveAttack(const AttackInfo& attack, DamageResult& result) override;
    void ApplyResult(const DamageResult& result) override;
    // The attacker learns the killer seal of one of the target's races its weapon lacks (a player
    // whose weapon has the Weather seal); the victim the guard seal against the attacker (the
    // GetTolerance seal on its shield). A piece holding four seals or more drops its first.
    void LearnKillerSeal(const CActor& target);
    void LearnGuardSeal(const CActor& attacker);
    // The loss taken, less the regeneration of the shield's seals, with its pop-ups after the delay.
    void ApplyHitpointLoss(const DamageResult& result, bool show, float delay);

    // --- turns ---
    int GetActionPoints() const { return actionPoints_; }
    void SetActionPoints(int points);
    // Whole actions left: points / 100.
    int GetActionCount() const { return actionPoints_ / pointsPerAction_; }
    // Whether the actor takes turns: it has a controller that a death has not detached.
    bool IsControlled() const { return controller_ != nullptr && controlled_; }
    void SetControlled(bool controlled) { controlled_ = controlled; }
    // The turn hooks of the round: its start, the end of an action or a move, and the round end's
    // upkeep (the conditions tick).
    void BeginTurn();
    void FinishAction();
    void FinishMove();
    // The room the actor stands in (−1 in a corridor) stored in the status block.
    void UpdateCurrentRoom();
    void EndTurn();
    // A queued reaction of this actor; true when it pushed an action.
    bool ResolveReaction(const struct TurnReaction& reaction);
    // A death of this actor; true when it stands.
    bool ResolveDeath(const DeadInfo& death);

    bool HasCondition(int type) const { return conditions_.IsActive(type); }
    bool IsAsleep() const;

    ActorStatus& GetStatus() { return status_; }
    const ActorStatus& GetStatus() const { return status_; }
    ConditionController& GetConditions() { return conditions_; }
    const ConditionController& GetConditions() const { return conditions_; }
    IActorController* GetController() const { return controller_.get(); }
    // Hands the actor a controller of the caller's making (the old one is retired).
    void ReplaceController(std::unique_ptr<IActorController> controller);
    // The behaviour object of the actor's type; the rules reach all of it through ActorImplOf.
    IActorBehavior* GetBehavior() const { return behavior_.get(); }
    // Hands the actor a behaviour object of the caller's making (the old one is retired).
    void ReplaceBehavior(std::unique_ptr<IActorBehavior> behavior);
    float GetHoverPhase() const { return hoverPhase_; }
    float GetHungerTimer() const { return hungerTimer_; }

    // The largest type, category and hunger values a save may hold.
    static constexpr int kMaxHungerCounter = 19;
    static constexpr int kMaxHungerWarning = 6;

private:
    void Equip(int slot, int category, IItemImpl* item, bool recalculate);
    void Unequip(int slot, bool recalculate);
    int SumOverSlots(int slot, int (*count)(const IItemImpl&, int), int orb) const;
    // Sets a condition that the equipment or the record gives for good, or takes it off.
    void KeepPermanent(int type, bool keep);
    void UpdateWalkRate();
    // The seals that act when the actor's action ends: wear, the Danger drain, burn-out and the
    // level drift of Happiness and Misery.
    void ApplyTurnEndSeals();
    // An idle enemy or neutral character in a room may doze off at the round's end.
    void DozeOff();
    // The first free revive tag on the floor takes the fallen player (unless it steals or carries
    // unpaid goods); false when none does.
    bool ReviveOnTag();
    // The Dummy amulet (spent) or a Phoenix seal (lost) revives the actor; false when it has neither.
    bool ReviveByAmulet();
    // The actor image of the sprite variant (Mochel form, disguise or its own).
    int GetSpriteImage() const;
    // The shadow and the figure, or the Sheltered figure, at the screen position.
    void DrawFigure(IActorCanvas& canvas, float x, float y) const;
    void DrawShelter(IActorCanvas& canvas, float x, float y) const;
    void DrawConditionMarks(IActorCanvas& canvas, float x, float y) const;
    void DrawGauge(IActorCanvas& canvas, float x, float y) const;
    void DrawHitPointPlate(IActorCanvas& canvas, float x, float y) const;
    // The figure's opacity: the base's alpha, a third of it while stealthy.
    float FigureAlpha() const;
    PiecePlacement PlacePiece(const PieceAnchor& anchor, const OverlayPlacement& layout, float x, float y,
                              int frame) const;
    static bool IsInLayer(const PieceAnchor& anchor, bool inFront);
    void DrawWeapon(IActorCanvas& canvas, const PiecePlacement& at, const PieceAnchor& anchor) const;
    void DrawSwing(IActorCanvas& canvas, const PiecePlacement& weapon, const PieceAnchor& anchor) const;
    // The stage of the worn weapon (or of the one shown) and of the worn shield; null for none.
    const WeaponRankDesc* ShownWeaponStage() const;
    const WeaponRankDesc* WornShieldStage() const;
    // Holds the pictures of what is worn now and lets go of those no longer worn.
    void RefreshWornPictures();
    void AdvanceClip(float dt);
    void RestartStoredClip();
    void RebuildParts();
    bool LoadEquipment(Deserializer& in);
    bool LoadPlayerBytes(Deserializer& in);

    ActorStatus status_;
    ConditionController conditions_;
    std::unique_ptr<IActorController> controller_;
    std::unique_ptr<IActorBehavior> behavior_;
    std::vector<ClipRecord> clips_;
    const ClipRecord* currentClip_ = nullptr;
    std::int16_t followClip_ = -1;
    bool keepWalkPace_ = false;
    bool controlled_ = true;
    bool talkMarker_ = false;
    float hungerTimer_ = 0;
    float hoverPhase_ = 0;
    ActorVoice voice_;
    std::deque<CDamagePopup> popups_;
    std::array<IItemImpl*, 3> equipment_{};
    // The pictures held for the worn pieces (-1: none) and the pictures they are held from.
    struct WornPictures {
        int weapon = -1;
        int shield = -1;
        int swing = -1;
        IActorPictures* from = nullptr;
        void ForEach(void (IActorPictures::*call)(eWornPicture, int)) const;
        void Hold() const;
        void LetGo() const;
    };
    WornPictures worn_;
    ShownWeapon shownWeapon_;
    bool overlayShown_ = true;
    CInventory bag_{*this};
    std::string customName_;
    mutable std::string nameBuffer_;
    mutable std::string disguiseName_;
    std::string numberText_;
};
