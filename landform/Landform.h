#pragma once
// A terrain feature on a floor cell: the game object that carries the kind's picture with its two
// looping animations (one standing, drawn among the depth-sorted objects; one on the ground, drawn in
// the ground pass) and forwards every reaction to its behaviour object inside a landform action on
// the action queue. Only an item that lands on a feature that catches items is handed over at once.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "landform/LandformImpl.h"
#include "map/GameObj.h"

namespace Talos::Graphics {
class ISpriteSink;
class TextureCacheEntry;
}  // namespace Talos::Graphics
namespace Talos::Random {
class ITalosRandomGenerator;
}
class CDungeonMap;
struct LandformRow;

// What a searcher carries that digging uses up: the player's equipped pieces with a seal.
class ILandformSearchers {
public:
    virtual ~ILandformSearchers() = default;
    // True for an actor of category Player.
    virtual bool IsPlayer(const IGameObj& searcher) const = 0;
    // The searcher's equipped weapon, shield and amulet that carry the seal, in that order.
    virtual std::vector<IItemImpl*> EquipmentWithSeal(const IGameObj& searcher, int seal) const = 0;
};

// A reaction of a feature's behaviour to the object that caused it: it fills the command list it is
// handed and answers whether the list is to be played.
using LandformReaction = bool (ILandformImpl::*)(CCommandController& commands, IGameObj* who);
// Queues the behaviour's reaction to the object, to run with a command list of its own.
using LandformReactionQueue =
    std::function<void(IGameObj* who, ILandformImpl& behaviour, LandformReaction reaction)>;

// Where the features of a dungeon run live and what they reach.
struct LandformPlace {
    CDungeonMap* map = nullptr;
    Talos::Random::ITalosRandomGenerator* random = nullptr;
    // Where the reactions go (the visit runs each as a landform action, executed at once); none: the
    // feature does not react.
    LandformReactionQueue queueReaction;
    // The picture entry of a texture id of object_landform.cat, or null while it is not available.
    std::function<const Talos::Graphics::TextureCacheEntry*(int textureId)> texture;
    const ILandformSearchers* searchers = nullptr;
};

// One looping animation of the feature as it plays and is drawn.
struct LandformTrack {
    bool active = false;
    float time = 0;    // seconds into the loop
    float length = 0;  // seconds of one loop
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    std::int16_t drawWidth = 100;
    std::int16_t drawHeight = 100;
    std::int16_t offsetX = 50;
    std::int16_t offsetY = 50;
};

class CLandform : public IGameObj {
public:
    static constexpr int kUncoveringSeal = 84;
    static constexpr int kTrackRecordBytes = 28;

    CLandform(const LandformPlace& place, int kind);
    ~CLandform() override;

    // Makes the behaviour and both tracks, each starting its loop at a random phase, then runs the
    // behaviour's SetupAppearance. False when the kind has no behaviour (the object is not to be used).
    bool Init();
    // The feature becomes another kind of the same behaviour (a plant growing into its next stage):
    // both tracks restart from the new kind's row and the behaviour's SetupAppearance runs again.
    void ChangeKind(int kind);

    int GetObjType() const override { return static_cast<int>(eGameObjType::Landform); }
    const char* GetName() const override;
    void Update(float dt) override;
    // The standing track, when active.
    void Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) override;
    void DrawStanding(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]) const;
    // The ground track, when active (the object manager's ground pass).
    void DrawGround(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]) const;
    bool ReactToAttack(CActor* attacker) override;
    void OnSteppedOn(CActor* actor) override;
    void OnSteppedOff(CActor* actor) override;
    // An item or another object arrived on the cell.
    void OnSteppedOnBy(IGameObj* who);
    ObjRect GetBounds(const float position[2]) const override;
    bool IsMotionFinished() const override { return false; }
    void SetMotion(int) override {}

    // A thrown item came down on the cell: handed to the behaviour at once when it catches items.
    bool OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                      float delay);
    // A strike cut the feature.
    void OnCut(IGameObj* cutter);
    // The player digs with an Uncovering seal of the equipment, which loses one; false when the
    // feature cannot be searched, the searcher is no player or carries no such seal.
    bool OnSearched(IGameObj* searcher);
    // The round ended (the turn manager, once per feature).
    void OnTurnPassed();

    // Base record, kind, both tracks, then the behaviour's record.
    void Serialize(Serializer& out) const override;
    // False (corrupt) when the record is short, names another kind than the feature's, or holds a
    // track time or length that is not a finite number ≥ 0.
    bool Deserialize(Deserializer& in) override;

    int GetKind() const { return kind_; }
    ILandformImpl* GetImpl() const { return impl_.get(); }
    CDungeonMap* GetMap() const { return place_.map; }
    const LandformPlace& GetPlace() const { return place_; }
    LandformTrack& StandingTrack() { return tracks_[0]; }
    LandformTrack& GroundTrack() { return tracks_[1]; }
    const LandformTrack& StandingTrack() const { return tracks_[0]; }
    const LandformTrack& GroundTrack() const { return tracks_[1]; }

private:
    void Queue(IGameObj* who, LandformReaction reaction);
    void ResetTracks();
    void DrawTrack(Talos::Graphics::ISpriteSink& sprites, int track, const float viewOrigin[2]) const;

    LandformPlace place_;
    int kind_;
    std::unique_ptr<ILandformImpl> impl_;
    std::array<LandformTrack, 2> tracks_;
};
