/*
 * Carries one item on a floor cell, saves which one it is and draws it. Content comes in through
 * AttachImpl, which removes a previous one, or PutAt, which just overwrites it; both end in
 * RelinkContent, which tells the item its place and picks the draw scale. SetUp has to follow once
 * the content is known, since until then the stair period is 0 and Update leaves the animation
 * still. Content leaves through GiveUp, which also takes this object off the map and out of the
 * object manager. Draw shows the tall stair picture, DrawOverlay the ground picture.
 */
#include "item/model/FloorItem.h"

#include <array>
#include <cmath>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureCache.h"

namespace {

constexpr int kFrameCount = 43;
constexpr int kTripFrame = 14;
constexpr float kCell = 128;
constexpr float kStairScale = 100.0f / 128.0f;
constexpr float kTrapScale = 1.0f;
// Equal to 100 / 128, so a 128-pixel cell is drawn 100 pixels wide; traps keep the full 128.
constexpr float kItemScale = 0.78125f;
constexpr int kStairFramesPerSecond = 20;
// 16 frames at 20 a second last 0.8 s, which is kStairPeriod; the three values must change
// together.
constexpr int kStairFrames = 16;

// The frames whose picture stands 16 pixels above the cell's floor.
bool IsLifted(int frame) {
    switch (frame) {
        case 4:
        case 5:
        case 8:
        case 9:
        case 10:
        case 12:
        case 14:
        case 15:
        case 16:
        case 17:
            return true;
        default:
            return false;
    }
}

// Frame numbers and atlas cells part ways at 17: that frame sits in the last cell, 42, and the
// later ones move down by one, so 18 is in cell 17 and 42 in cell 41.
int CellOf(int frame) {
    if (frame == 17) {
        return 42;
    }
    return frame >= 18 ? frame - 1 : frame;
}

bool IsStairContent(const IItemImpl& item) {
    return item.Category() == eItemCategory::Stair || IsItemOf(item, eItemCategory::Trap, eTrapType::Stair);
}

}  // namespace

int GetItemFrame(int category, int kind) {
    // Categories without a case below, such as Stair, keep this frame.
    int frame = 14;
    switch (category) {
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
        case eItemCategory::Drug:
        case eItemCategory::Card:
        case eItemCategory::Tag:
        case eItemCategory::Sukima:
            frame = category;
            break;
        case eItemCategory::Amulet:
            frame = kind < 38 ? 2 : 13;
            break;
        case eItemCategory::Food:
            frame = kind == eFoodType::WonderCandy || kind == eFoodType::LargeWonderCandy ? 11 : 3;
            break;
        case eItemCategory::Orb:
            frame = kind <= 188 ? 8 : 12;
            break;
        case eItemCategory::Other:
            frame = kind == eOtherType::Money || kind == eOtherType::EndowedMoney ? 10
                    : kind == eOtherType::SurpriseBall                            ? 17
                                                                                  : 9;
            break;
        case eItemCategory::Trap:
            // Kinds 0 to 24 take frames 18 to 42, the last ones of the atlas.
            frame = 18 + kind;
            break;
        case eItemCategory::Power:
            frame = 15 + kind;
            break;
        default:
            break;
    }
    // The stair trap (18 + 25) and any kind beyond its category's would lie past the atlas.
    return frame >= 0 && frame < kFrameCount ? frame : kTripFrame;
}

CItem::CItem(const FloorItemPlace& place) : place_(place) {
    SetDrawOffset(50, 100);
    SetAnchor(0.5f, 1.0f);
    SetPriority(eGameObjPriority::DepthSorted);
}

CItem::~CItem() {
    IItemImpl* content = content_;
    // Cleared before the removal, so that a GiveUp coming back from it finds no match and leaves
    // the map and the object manager alone.
    content_ = nullptr;
    if (content != nullptr) {
        // The content leaves without asking this object, which is going.
        content->SetPlace(ItemLocation::None, nullptr);
        if (CDungeonItemManager* manager = GetDungeonItemManager()) {
            manager->RemoveItem(content, true);
        }
    }
}

IItemImpl* CItem::AttachImpl(IItemImpl* item) {
    // Attaching the present content again must not remove it. A real predecessor is unlinked by
    // hand, because GiveUp would take this floor object off the map as well.
    if (content_ != nullptr && content_ != item) {
        IItemImpl* previous = content_;
        content_ = nullptr;
        previous->SetPlace(ItemLocation::None, nullptr);
        if (CDungeonItemManager* manager = GetDungeonItemManager()) {
            manager->RemoveItem(previous, true);
        }
    }
    return RelinkContent(item);
}

// Overwrites the link without looking at an earlier content. With null the object becomes empty
// and scale_ keeps its last value, which DrawOverlay doesn't use while there is no content.
IItemImpl* CItem::RelinkContent(IItemImpl* item) {
    content_ = item;
    if (item != nullptr) {
        item->SetPlace(ItemLocation::Floor, this);
        scale_ = item->Category() == eItemCategory::Trap ? kTrapScale : kItemScale;
    }
    return item;
}

void CItem::SetUp() {
    if (content_ != nullptr && IsStairContent(*content_)) {
        period_ = kStairPeriod;
        // The frame size feeds GetBounds alone; the drawing code brings its own sizes.
        frameWidth_ = 128;
        frameHeight_ = 256;
    }
}

bool CItem::IsStairs() const {
    return content_ != nullptr && IsStairContent(*content_);
}

void CItem::OnTrapStepped(IGameObj& who, bool forced) {
    if (content_ != nullptr) {
        content_->OnStepped(who, forced);
    }
}

void CItem::OnStruck() {
    if (content_ != nullptr) {
        content_->OnStruck(*this);
    }
}

bool CItem::IsRevealed(bool seeTraps) const {
    return content_ == nullptr || seeTraps || !content_->IsUndiscoveredTrap();
}

void CItem::Serialize(Serializer& out) const {
    IGameObj::Serialize(out);
    // An empty object writes 0xFFFFFFFF, which Deserialize reads back as serial -1.
    out.WriteU32(content_ == nullptr ? 0xFFFFFFFFu : static_cast<std::uint32_t>(content_->SerialId()));
}

bool CItem::Deserialize(Deserializer& in) {
    if (!IGameObj::Deserialize(in) || in.Remaining() < 4) {
        return false;
    }
    const auto serial = static_cast<std::int32_t>(in.ReadU32());
    const CDungeonItemManager* manager = GetDungeonItemManager();
    // Only the serial is saved here, so the manager must already hold its items when floor objects
    // are read. A serial it doesn't find leaves the object empty, and the read still succeeds.
    IItemImpl* item = manager == nullptr ? nullptr : manager->FindBySerial(serial);
    // An item another holder already took (a damaged save) is not carried twice.
    AttachImpl(item != nullptr && item->Location() == ItemLocation::None ? item : nullptr);
    SetUp();
    return true;
}

const char* CItem::GetName() const {
    // The text is kept in a member so that the returned pointer outlives the call; it holds until
    // the next GetName.
    name_ = content_ == nullptr ? "" : content_->GetDisplayName();
    return name_.c_str();
}

const char* CItem::GetDisplayName() const {
    displayName_ = content_ == nullptr ? "" : content_->BuildDisplayName();
    return displayName_.c_str();
}

void CItem::Update(float dt) {
    if (!IsStairs() || period_ <= 0) {
        return;
    }
    timer_ += dt;
    // A long frame wraps the timer into one period, however long it was.
    timer_ = std::fmod(timer_, period_);
    // fmod keeps the sign of its first argument, so a negative dt could leave a negative time and
    // with it a negative frame number.
    if (timer_ < 0) {
        timer_ = 0;
    }
}

// Image 0 of the set is the item atlas and 1 to 3 are stair sheets. A stair trap has no stair kind
// to go by and takes sheet 1.
int CItem::StairSheet() const {
    if (content_ != nullptr && content_->Category() == eItemCategory::Stair) {
        if (content_->Kind() == eStairType::Return) {
            return 2;
        }
        if (content_->Kind() == eStairType::Reverse) {
            return 3;
        }
    }
    return 1;
}

void CItem::DrawFrame(Talos::Graphics::ISpriteSink& sprites, int image, const Frame& frame, float scale,
                      const float viewOrigin[2], const Talos::Graphics::DrawColor* colour) {
    Talos::Graphics::TextureRef texture =
        place_.images == nullptr ? nullptr : place_.images->TryGetTexture(image);
    if (texture == nullptr) {
        // Not loaded yet (or being loaded): nothing this frame, never a wait.
        return;
    }
    const auto& position = GetPixelPosition();
    const auto& pivot = GetAnchor();
    // The anchor marks the point of the scaled picture that rests on the position. With anchor
    // (0.5, 1), scale 0.78125 and a position of (300, 400) in a view starting at (0, 0), a cell
    // spans 250 to 350 across and 300 to 400 down. The lift is not scaled: a lifted frame starts
    // at 284.
    const float left = position[0] - viewOrigin[0] - frame.width * pivot[0] * scale;
    const float top = position[1] - viewOrigin[1] - frame.lift - frame.height * pivot[1] * scale;
    const Talos::Graphics::TaRect destination{left, top, left + frame.width * scale,
                                              top + frame.height * scale};
    const Talos::Graphics::TaRect source{frame.left, frame.top, frame.left + frame.width,
                                         frame.top + frame.height};
    const auto tint = GetTint();
    // The tint's elements are taken in reverse order, element 2 first, and brought from 0..255 to
    // 0..1; the opacity comes from GetAlpha.
    sprites.SetColor(colour != nullptr ? *colour
                                       : Talos::Graphics::DrawColor{tint[2] / 255.0f, tint[1] / 255.0f,
                                                                    tint[0] / 255.0f, GetAlpha() / 255.0f});
    sprites.DrawTexture(*texture, destination, source);
}

void CItem::DrawStairs(Talos::Graphics::ISpriteSink& sprites, bool tall, const float viewOrigin[2]) {
    // At 0.5 s this gives frame 10. The remainder keeps the number below 16 even if rounding at
    // the end of the period reaches it.
    const int frame = static_cast<int>(timer_ * kStairFramesPerSecond) % kStairFrames;
    const float left = kCell * (frame % 8);
    // A sheet has two rows of eight square frames on top and two rows of double height from pixel
    // 256 on. Frame 10 is column 2, row 1: left 256, top 128 when flat and 512 when tall.
    const float top = tall ? 2 * kCell + 2 * kCell * (frame / 8) : kCell * (frame / 8);
    const Frame part{left, top, kCell, tall ? 2 * kCell : kCell, 0};
    // Once blended, once added in half-transparent white: the stairs glow.
    const Talos::Graphics::DrawColor glow{1, 1, 1, 128 / 255.0f};
    sprites.SetBlendMode(Talos::Graphics::kSpriteBlendAlpha);
    DrawFrame(sprites, StairSheet(), part, kStairScale, viewOrigin, nullptr);
    sprites.SetBlendMode(Talos::Graphics::kSpriteBlendAdd);
    // The glow colour replaces the object's own, so tint and alpha act on the first pass only.
    DrawFrame(sprites, StairSheet(), part, kStairScale, viewOrigin, &glow);
    sprites.ResetStates();
}

void CItem::Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) {
    if (renderer == nullptr || renderer->GetSpriteDraw() == nullptr) {
        return;
    }
    Talos::Graphics::TaRendererSpriteSink sprites(*renderer->GetSpriteDraw());
    Draw(sprites, viewOrigin);
}

void CItem::Draw(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]) {
    if (IsStairs() && !PlayerTrips()) {
        DrawStairs(sprites, true, viewOrigin);
    }
}

void CItem::DrawOverlay(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]) {
    if (content_ == nullptr) {
        return;
    }
    if (IsStairs() && !PlayerTrips()) {
        DrawStairs(sprites, false, viewOrigin);
        return;
    }
    const int frame = PlayerTrips() ? kTripFrame : GetItemFrame(content_->Category(), content_->Kind());
    const int cell = CellOf(frame);
    // A trap of kind 3 has frame 21 and cell 20, which is column 4, row 2: left 512, top 256.
    const Frame part{kCell * (cell % 8), kCell * (cell / 8), kCell, kCell, IsLifted(frame) ? 16.0f : 0.0f};
    DrawFrame(sprites, 0, part, scale_, viewOrigin, nullptr);
    sprites.ResetStates();
}

// Works for a position the caller supplies, not the object's current one. At (300, 400) a plain
// item covers 250 to 350 by 300 to 400, and stairs 236 to 364 by 144 to 400.
ObjRect CItem::GetBounds(const float position[2]) const {
    const auto& pivot = GetAnchor();
    const float left = position[0] - pivot[0] * frameWidth_;
    const float top = position[1] - pivot[1] * frameHeight_;
    return {left, top, left + frameWidth_, top + frameHeight_};
}

void CItem::GiveUp(IItemImpl& item) {
    if (&item != content_) {
        return;
    }
    // Forgetting the item first keeps the destructor from removing an item that is merely moving
    // elsewhere. RemoveObject comes last, so nothing here touches the object after the manager has
    // let it go.
    content_ = nullptr;
    if (place_.map != nullptr) {
        place_.map->InactivateObject(*this);
    }
    if (place_.objects != nullptr) {
        place_.objects->RemoveObject(this);
    }
}

// There is one position, 0, matching IndexOf; other positions are ignored. The displaced content
// is neither unlinked nor removed, so its place is the caller's concern.
void CItem::PutAt(int position, IItemImpl& item) {
    if (position == 0) {
        RelinkContent(&item);
    }
}
