#pragma once
// The base of everything that stands on a floor's grid: actors, effects, floor items and terrain
// features. It holds the id, the cell and pixel positions, the sprite's placement and tint, the motion
// clock, the draw priority, the action points and the movement attribute words.

#include <array>
#include <cstdint>
#include <memory>

#include "map/EventRecord.h"
#include "persist/SerializeObject.h"
#include "talos/Primitive/Point.h"

namespace Talos::Graphics {
class TaRenderer;
}
class CActor;
class AttackInfo;
class DamageResult;
struct DelayedMessage;
class GameObjList;

// Draw groups of the priority field.
enum class eGameObjPriority : std::int32_t {
    Ground = 0,       // drawn before the depth-sorted objects
    DepthSorted = 1,  // actors, items and effects as created
    Top = 2,          // drawn after the depth-sorted objects
    Screen = 3,       // effects drawn in the screen-effect layer above the map
};

// Bits of the flag word; bit 0 is the inactive bit (the object is off the map), the others belong to
// the subclasses' users.
enum eGameObjFlags : std::uint32_t {
    GameObjInactive = 0x1,
};

// The four object types, as GetObjType answers them; they index the manager's lists and the cells'
// occupant slots.
enum class eGameObjType : int { Actor = 0, Effect = 1, Item = 2, Landform = 3 };
inline constexpr int MaxGameObjType = 4;

// A rectangle in map pixels.
struct ObjRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// True when the rectangles share a point (touching edges count).
bool Overlaps(const ObjRect& a, const ObjRect& b);

// The number of terrain classes that index the movement attribute words.
inline constexpr int kTerrainClassCount = 9;

// The dungeon run's object counter: the run record keeps it and saves it. Every new object takes
// its value with bit 31 cleared as its id and increments it.
void BindGameObjIdCounter(std::uint32_t* counter);  // null returns to a counter of its own
std::uint32_t GetGameObjIdCounter();
void SetGameObjIdCounter(std::uint32_t value);

class IGameObj : public SerializeObject {
public:
    // The size of the base record written by Serialize.
    static constexpr int kRecordSize = 129;

    IGameObj();
    IGameObj(const IGameObj&) = delete;
    IGameObj& operator=(const IGameObj&) = delete;
    ~IGameObj() override = default;

    // Writes the base record; subclasses append their fields after it.
    void Serialize(Serializer& out) const override;
    // Reads the base record; false (nothing changed) when fewer than kRecordSize bytes are left.
    bool Deserialize(Deserializer& in) override;

    // 0 actor, 1 effect, 2 item, 3 terrain feature.
    virtual int GetObjType() const = 0;
    virtual const char* GetName() const = 0;
    // The name shown to the player; the name itself unless a subclass disguises it.
    virtual const char* GetDisplayName() const { return GetName(); }
    // Advances the object by one frame of dt seconds.
    virtual void Update(float dt) = 0;
    // Draws the object with the map view's origin (map pixels of the screen's top-left) subtracted.
    virtual void Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) = 0;
    // Turns an incoming attack into a damage result; nothing in the base.
    virtual void ResolveAttack(const AttackInfo&, DamageResult&) {}
    // Applies a damage result; nothing in the base.
    virtual void ApplyResult(const DamageResult&) {}
    // Answers whether the object reacts to being attacked by the actor; false in the base.
    virtual bool ReactToAttack(CActor*) { return false; }
    virtual void OnSteppedOn(CActor*) {}
    virtual void OnSteppedOff(CActor*) {}
    // Called on every actor that stays when the party moves to another floor of the same dungeon.
    virtual void OnFloorChange(int, int, int) {}
    // Receives a delayed message; true in the base.
    virtual bool HandleMessage(DelayedMessage&) { return true; }
    // The sprite rectangle when drawn at the position (map pixels).
    virtual ObjRect GetBounds(const float position[2]) const = 0;
    virtual bool IsMotionFinished() const = 0;
    virtual void SetMotion(int id) = 0;
    // The clip that follows the current one when it has played (−1: none), held to 16 bits.
    virtual void SetNextMotion(int clip) { motionVariant_ = static_cast<std::int16_t>(clip); }
    virtual int GetNextMotion() const { return motionVariant_; }
    // Action points gained per round.
    virtual int GetActionSpeed() const { return 100; }
    // The movement value of the terrain class (bits 0-30 of its word); 0 for a class outside 0..8.
    virtual int GetAttribute(int terrainClass) const;
    // Whether the object may pass diagonally by a cell of the class (bit 31 of its word).
    virtual bool HasAttributeFlag(int terrainClass) const;

    void SetVisible(bool visible) { visible_ = visible ? 1 : 0; }
    void SetPriority(eGameObjPriority priority) { priority_ = priority; }
    void SetFlags(std::uint32_t flags) { flags_ |= flags; }
    void ClearFlags(std::uint32_t flags) { flags_ &= ~flags; }
    void SetAlpha(int alpha) { alpha_ = static_cast<std::uint8_t>(alpha); }
    void SetRotation(float rotation) { rotation_ = rotation; }
    void SetMotionSpeed(float speed) { motionSpeed_ = speed; }
    void SetPixelPosition(float x, float y) { pixel_ = {x, y}; }
    void SetScale(float x, float y) { scale_ = {x, y}; }
    void SetAnchor(float x, float y) { anchor_ = {x, y}; }
    void SetDrawOffset(float x, float y) { drawOffset_ = {x, y}; }
    // Keeps the old cell as the previous one; the pixel position stays.
    void SetCellPosition(int x, int y);
    // Stops the motion clock at t, clamped to [0, motion length].
    void PauseMotionAt(float t);
    void ResumeMotion() { motionPaused_ = 0; }
    // Keeps the old cell as the previous one and snaps the pixel position to cell × 100 + draw offset.
    // The cells' occupant slots are the map's business.
    void MoveTo(TaPoint cell);
    void SetAttributeWord(int terrainClass, std::uint32_t word);
    void SetTint(std::uint8_t blue, std::uint8_t green, std::uint8_t red);

    // The object's events, one per object event mode (Actor, TakeItem, TakeDamage, TakeExp, UseItem,
    // EquipItem); a mode outside 0 .. 5 has none and takes none. Setting one replaces and frees the
    // previous record of its mode.
    static constexpr int kEventModeCount = 6;
    const EventRecord* GetEvent(int mode) const;
    EventRecord* GetEvent(int mode);
    void SetEvent(int mode, std::unique_ptr<EventRecord> event);
    void RemoveEvent(int mode) { SetEvent(mode, nullptr); }

    std::int32_t GetId() const { return id_; }
    eGameObjPriority GetPriority() const { return priority_; }
    TaPoint GetCellPosition() const { return cell_; }
    TaPoint GetPreviousCellPosition() const { return previousCell_; }
    const std::array<float, 2>& GetPixelPosition() const { return pixel_; }
    const std::array<float, 2>& GetDrawOffset() const { return drawOffset_; }
    const std::array<float, 2>& GetAnchor() const { return anchor_; }
    const std::array<float, 2>& GetScale() const { return scale_; }
    float GetRotation() const { return rotation_; }
    bool IsVisible() const { return visible_ != 0; }
    std::uint8_t GetAlpha() const { return alpha_; }
    // Visible and not fully transparent: what the draw passes require.
    bool IsShown() const { return visible_ != 0 && alpha_ > 0; }
    std::uint32_t GetFlags() const { return flags_; }
    std::array<std::uint8_t, 3> GetTint() const { return {tintBlue_, tintGreen_, tintRed_}; }
    // The current clip, −1 for none.
    int GetMotion() const { return motion_; }
    // The clip played before the current one, −1 for none.
    int GetPreviousMotion() const { return previousMotion_; }
    float GetMotionTime() const { return motionTime_; }
    bool IsMotionPaused() const { return motionPaused_ != 0; }

protected:
    std::int16_t previousMotion_ = -1;
    std::int16_t motion_ = -1;
    std::int16_t motionVariant_ = -1;
    float motionSpeed_ = 1.0f;
    std::int32_t loopsLeft_ = -1;
    float motionTime_ = 0;
    float motionLength_ = 0;
    std::int16_t actionPoints_ = 0;
    std::int16_t pointsPerAction_ = 100;

private:
    friend class GameObjList;

    std::int32_t id_;
    eGameObjPriority priority_ = eGameObjPriority::Ground;
    TaPoint cell_{-1, -1};
    TaPoint previousCell_{0, 0};
    std::array<float, 2> pixel_{0, 0};
    std::array<float, 2> drawOffset_{0, 0};
    std::array<float, 2> anchor_{0, 0};
    std::array<float, 2> scale_{1, 1};
    float rotation_ = 0;
    std::uint8_t visible_ = 1;
    std::uint8_t alpha_ = 255;
    std::uint8_t motionPaused_ = 0;
    std::uint8_t tintBlue_ = 255;
    std::uint8_t tintGreen_ = 255;
    std::uint8_t tintRed_ = 255;
    std::uint32_t flags_ = 0;
    std::array<std::uint32_t, kTerrainClassCount> attributes_;
    std::array<std::unique_ptr<EventRecord>, kEventModeCount> events_;

    // The manager's list that holds the object, and the links through it.
    GameObjList* list_ = nullptr;
    IGameObj* previous_ = nullptr;
    IGameObj* next_ = nullptr;
};

// The movement attribute words every new object starts with.
extern const std::array<std::uint32_t, kTerrainClassCount> kDefaultAttributeWords;

// The depth-sort comparison of the draw passes: true when a's depth key is greater than b's. An
// actor's key is its pixel y, any other object's its cell y × 100 + 85; two actors with equal keys
// add their pixel x.
bool CompareDrawOrder(const IGameObj* a, const IGameObj* b);
