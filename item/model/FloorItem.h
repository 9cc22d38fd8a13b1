#pragma once
// An item lying on a floor cell: the game object that carries one item, draws it (stairs with their
// looping animation), and saves which item it carries by the item's serial number.

#include <functional>
#include <string>

#include "item/model/ItemHolder.h"
#include "map/GameObj.h"

namespace Talos::Graphics {
class ISpriteSink;
class TextureCacheEntry;
struct DrawColor;
}  // namespace Talos::Graphics

class CDungeonMap;
class CGameObjManager;

// The atlas frame of an item of the category and kind; held inside the 43 frames of the atlas.
int GetItemFrame(int category, int kind);

// The map and the object manager a floor item lies in, and the item image set it draws from.
struct FloorItemPlace {
    CDungeonMap* map = nullptr;
    CGameObjManager* objects = nullptr;
    const Talos::Graphics::TextureCacheEntry* images = nullptr;
    // Whether the player suffers the Trip condition: every floor item then looks alike.
    std::function<bool()> playerTrips;
};

class CItem : public IGameObj, public ItemHolder {
public:
    static constexpr float kStairPeriod = 0.8f;

    explicit CItem(const FloorItemPlace& place);
    // The content goes to the dungeon item manager for removal (Restoration kept).
    ~CItem() override;

    // Makes the item the content; a previous content is removed (Restoration kept).
    IItemImpl* AttachImpl(IItemImpl* item);
    // After a content was put in place from outside: marks it as lying here.
    IItemImpl* RelinkContent(IItemImpl* item);
    // The set-up once the content is attached: stairs take their frame size and period.
    void SetUp();
    IItemImpl* Content() const { return content_; }
    // False only for a trap not yet found while traps are not shown.
    bool IsRevealed(bool seeTraps) const;
    // The actor stepped on the item (a trap may go off); forced by the item menu or a skill.
    void OnTrapStepped(IGameObj& who, bool forced);
    // A strike at the item's cell (a hidden trap is found).
    void OnStruck();
    bool IsStairs() const;
    float DrawScale() const { return scale_; }
    float AnimationTimer() const { return timer_; }

    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    int GetObjType() const override { return static_cast<int>(eGameObjType::Item); }
    const char* GetName() const override;
    const char* GetDisplayName() const override;
    void Update(float dt) override;
    // The object pass: only stairs, their 128 x 256 frame (nothing while the player trips).
    void Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) override;
    void Draw(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]);
    // The ground pass: the item's frame, the stairs' 128 x 128 frame, or frame 14 while the player
    // trips.
    void DrawOverlay(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]);
    ObjRect GetBounds(const float position[2]) const override;
    bool IsMotionFinished() const override { return true; }
    void SetMotion(int) override {}

    void GiveUp(IItemImpl& item) override;
    int IndexOf(const IItemImpl& item) const override { return &item == content_ ? 0 : -1; }
    void PutAt(int position, IItemImpl& item) override;

private:
    struct Frame {
        float left, top, width, height, lift;
    };
    // The frame of the image at the object's place, in the object's colour unless one is given.
    void DrawFrame(Talos::Graphics::ISpriteSink& sprites, int image, const Frame& frame, float scale,
                   const float viewOrigin[2], const Talos::Graphics::DrawColor* colour);
    void DrawStairs(Talos::Graphics::ISpriteSink& sprites, bool tall, const float viewOrigin[2]);
    int StairSheet() const;
    bool PlayerTrips() const { return place_.playerTrips && place_.playerTrips(); }

    FloorItemPlace place_;
    IItemImpl* content_ = nullptr;
    float frameWidth_ = 100;
    float frameHeight_ = 100;
    float timer_ = 0;
    float period_ = 0;
    float scale_ = 0.78125f;
    mutable std::string name_;
    mutable std::string displayName_;
};
