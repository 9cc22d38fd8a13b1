/*
 * Runs one terrain feature: it plays and draws two looping tracks, passes events to a behaviour
 * object and saves or restores the whole. Construction only stores the place and the kind; Init
 * must follow before the feature can react, draw or be read back. The current kind's table row
 * supplies the animations, while sizes, anchors and offsets live in the tracks. Events go through
 * Queue to the place's reaction queue, except OnItemLanded, which calls the behaviour directly
 * with the caller's command list.
 */
#include "landform/Landform.h"

#include <cmath>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "landform/LandformFactory.h"
#include "landform/LandformTable.h"
#include "map/RecordIo.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Random/RandomGenerator.h"

namespace {

const LandformAnimation* AnimationOf(const LandformRow* row, int track) {
    if (row == nullptr) {
        return nullptr;
    }
    return track == 0 ? row->standing : row->ground;
}

int Area(const LandformTrack& track) {
    return track.active ? track.drawWidth * track.drawHeight : 0;
}

// Writes 1 flag byte, 3 zero bytes, 16 bytes of floats and 8 of 16-bit numbers: 28 in all, which
// must match kTrackRecordBytes and ReadTrack.
void WriteTrack(Serializer& out, const LandformTrack& track) {
    out.WriteU8(track.active ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
        out.WriteU8(0);
    }
    WriteF32(out, track.time);
    WriteF32(out, track.length);
    WriteF32(out, track.anchorX);
    WriteF32(out, track.anchorY);
    WriteI16(out, track.drawWidth);
    WriteI16(out, track.drawHeight);
    WriteI16(out, track.offsetX);
    WriteI16(out, track.offsetY);
}

// A NaN time would never wrap in Update, and a negative one would give DrawTrack a frame step
// below zero.
bool IsClock(float value) {
    return std::isfinite(value) && value >= 0;
}

bool ReadTrack(Deserializer& in, LandformTrack& track) {
    LandformTrack read;
    read.active = in.ReadU8() != 0;
    for (int i = 0; i < 3; ++i) {
        in.ReadU8();
    }
    read.time = ReadF32(in);
    read.length = ReadF32(in);
    read.anchorX = ReadF32(in);
    read.anchorY = ReadF32(in);
    read.drawWidth = ReadI16(in);
    read.drawHeight = ReadI16(in);
    read.offsetX = ReadI16(in);
    read.offsetY = ReadI16(in);
    if (!IsClock(read.time) || !IsClock(read.length) || !std::isfinite(read.anchorX) ||
        !std::isfinite(read.anchorY)) {
        return false;
    }
    track = read;
    return true;
}

}  // namespace

CLandform::CLandform(const LandformPlace& place, int kind) : place_(place), kind_(kind) {}

CLandform::~CLandform() = default;

bool CLandform::Init() {
    impl_ = CreateLandformImpl(*this);
    if (impl_ == nullptr) {
        return false;
    }
    // The reset overwrites both tracks with defaults, so it has to come before SetupAppearance,
    // which may set their sizes.
    ResetTracks();
    impl_->SetupAppearance();
    return true;
}

// Keeps the behaviour object; an unknown kind, or a call before Init, changes nothing. kind_ is
// set first because ResetTracks looks the row up by it.
void CLandform::ChangeKind(int kind) {
    if (FindLandformRow(kind) == nullptr || impl_ == nullptr) {
        return;
    }
    kind_ = kind;
    ResetTracks();
    impl_->SetupAppearance();
}

void CLandform::ResetTracks() {
    const LandformRow* row = FindLandformRow(kind_);
    for (int i = 0; i < 2; ++i) {
        LandformTrack& track = tracks_[static_cast<std::size_t>(i)];
        track = LandformTrack{};
        const LandformAnimation* animation = AnimationOf(row, i);
        if (animation != nullptr) {
            track.active = true;
            track.length = animation->Length();
            track.time = place_.random == nullptr ? 0 : place_.random->NextFloat(0, track.length);
        }
    }
}

const char* CLandform::GetName() const {
    return impl_ == nullptr ? "" : impl_->GetName();
}

void CLandform::Update(float dt) {
    for (LandformTrack& track : tracks_) {
        if (!track.active) {
            continue;
        }
        track.time += dt;
        // Keeps the remainder, so no time is lost at the wrap: with length 0.8, 0.79 + 0.05 = 0.84
        // becomes 0.04. Zero lengths are skipped because fmod by zero yields NaN.
        if (track.length > 0 && track.time >= track.length) {
            track.time = std::fmod(track.time, track.length);
        }
    }
}

void CLandform::Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) {
    if (renderer == nullptr || renderer->GetSpriteDraw() == nullptr) {
        return;
    }
    Talos::Graphics::TaRendererSpriteSink sprites(*renderer->GetSpriteDraw());
    DrawStanding(sprites, viewOrigin);
}

void CLandform::DrawStanding(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]) const {
    DrawTrack(sprites, 0, viewOrigin);
}

void CLandform::DrawGround(Talos::Graphics::ISpriteSink& sprites, const float viewOrigin[2]) const {
    DrawTrack(sprites, 1, viewOrigin);
}

void CLandform::DrawTrack(Talos::Graphics::ISpriteSink& sprites, int index, const float viewOrigin[2]) const {
    const LandformTrack& track = tracks_[static_cast<std::size_t>(index)];
    const LandformRow* row = FindLandformRow(kind_);
    const LandformAnimation* animation = AnimationOf(row, index);
    if (!track.active || animation == nullptr || animation->frameWidth <= 0 || animation->frameHeight <= 0 ||
        !place_.texture) {
        return;
    }
    const Talos::Graphics::TextureCacheEntry* entry = place_.texture(row->textureId);
    // A picture still loading (or busy) is skipped this frame, never waited for.
    Talos::Graphics::TextureRef texture = entry == nullptr ? nullptr : entry->TryGetTexture(0);
    if (texture == nullptr) {
        return;
    }
    // Truncation gives the whole frames since the loop began; a first above last plays backwards.
    // At 20 frames per second, time 0.5 and first 0 below last 15, step and frame are both 10.
    const int step = static_cast<int>(static_cast<float>(animation->framesPerSecond) * track.time);
    int frame = animation->first < animation->last ? animation->first + step : animation->first - step;
    frame += animation->x0 / animation->frameWidth;
    // Cells are numbered row by row: a 512-wide sheet of 128-wide cells has 4 columns, so frame 10
    // is column 2, row 2. The minimum of 1 prevents a division by zero on a sheet narrower than a
    // cell.
    const int columns = std::max(1, row->textureWidth / animation->frameWidth);
    const float sourceLeft = static_cast<float>(animation->frameWidth * (frame % columns));
    const float sourceTop = static_cast<float>(animation->y0 + animation->frameHeight * (frame / columns));
    const Talos::Graphics::TaRect source{sourceLeft, sourceTop, sourceLeft + animation->frameWidth,
                                         sourceTop + animation->frameHeight};
    const auto& pixel = GetPixelPosition();
    const auto& scale = GetScale();
    const float width = static_cast<float>(track.drawWidth) * scale[0];
    const float height = static_cast<float>(track.drawHeight) * scale[1];
    const float pivotX = pixel[0] - viewOrigin[0] + static_cast<float>(track.offsetX);
    const float pivotY = pixel[1] - viewOrigin[1] + static_cast<float>(track.offsetY);
    // Scaling works around the anchor and leaves the offset alone. With width 100, anchor 0.5 and
    // offset 50, a screen x of 200 gives pivot 250 and left edge 200; at scale 2 the left edge is
    // 150.
    const float left = pivotX - track.anchorX * width;
    const float top = pivotY - track.anchorY * height;
    const auto tint = GetTint();
    sprites.SetColor({tint[2] / 255.0f, tint[1] / 255.0f, tint[0] / 255.0f, GetAlpha() / 255.0f});
    sprites.DrawTextureRotated(*texture, {left, top, left + width, top + height}, source, GetRotation());
}

void CLandform::Queue(IGameObj* who, LandformReaction reaction) {
    if (impl_ == nullptr || !place_.queueReaction) {
        return;
    }
    place_.queueReaction(who, *impl_, reaction);
}

// Answers true whatever the reaction does, even when Queue drops it.
bool CLandform::ReactToAttack(CActor* attacker) {
    Queue(attacker, &ILandformImpl::OnAttacked);
    return true;
}

void CLandform::OnSteppedOn(CActor* actor) {
    Queue(actor, &ILandformImpl::OnSteppedOn);
}

void CLandform::OnSteppedOnBy(IGameObj* who) {
    Queue(who, &ILandformImpl::OnSteppedOn);
}

void CLandform::OnSteppedOff(CActor* actor) {
    Queue(actor, &ILandformImpl::OnSteppedOff);
}

void CLandform::OnCut(IGameObj* cutter) {
    Queue(cutter, &ILandformImpl::OnCut);
}

void CLandform::OnTurnPassed() {
    Queue(this, &ILandformImpl::OnTurnPassed);
}

bool CLandform::OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                             float delay) {
    if (impl_ == nullptr || !impl_->CatchesItems()) {
        return false;
    }
    return impl_->OnItemLanded(commands, item, thrower, flightLeft, delay);
}

bool CLandform::OnSearched(IGameObj* searcher) {
    if (impl_ == nullptr || !impl_->CanBeSearched() || searcher == nullptr || place_.searchers == nullptr ||
        !place_.searchers->IsPlayer(*searcher)) {
        return false;
    }
    const std::vector<IItemImpl*> pieces = place_.searchers->EquipmentWithSeal(*searcher, kUncoveringSeal);
    if (pieces.empty() || place_.random == nullptr) {
        return false;
    }
    // The empty test above keeps this modulo off zero. With three pieces, a draw of 7 gives 7 % 3
    // = 1, the second piece. The seal is spent before the reaction is queued, whatever that
    // reaction then does.
    IItemImpl* piece = pieces[place_.random->Next() % static_cast<std::uint32_t>(pieces.size())];
    piece->RemoveSeal(kUncoveringSeal);
    Queue(searcher, &ILandformImpl::OnSearched);
    return true;
}

// Uses the larger active track, the standing one on a tie or when neither has an area. Scale is
// not applied. A default track at x 0 spans 0 - 50 + 50 = 0 to 100.
ObjRect CLandform::GetBounds(const float position[2]) const {
    const LandformTrack& standing = tracks_[0];
    const LandformTrack& ground = tracks_[1];
    const LandformTrack& track = Area(standing) > 0 && Area(ground) <= Area(standing)
                                     ? standing
                                     : (Area(ground) > 0 ? ground : standing);
    const float left = position[0] - track.anchorX * track.drawWidth + track.offsetX;
    const float top = position[1] - track.anchorY * track.drawHeight + track.offsetY;
    return {left, top, left + track.drawWidth, top + track.drawHeight};
}

void CLandform::Serialize(Serializer& out) const {
    IGameObj::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(kind_));
    WriteTrack(out, tracks_[0]);
    WriteTrack(out, tracks_[1]);
    if (impl_ != nullptr) {
        impl_->Serialize(out);
    }
}

// Needs Init first, for the same kind, and reads in the order Serialize writes. After the base
// record 4 + 2 × 28 = 60 bytes must remain, not counting the behaviour's own part.
bool CLandform::Deserialize(Deserializer& in) {
    if (impl_ == nullptr || !IGameObj::Deserialize(in) || in.Remaining() < 4 + 2 * kTrackRecordBytes) {
        return false;
    }
    if (static_cast<int>(in.ReadU32()) != kind_) {
        return false;
    }
    // Both tracks are read into a copy, so a bad second record does not leave only the first one
    // replaced.
    std::array<LandformTrack, 2> tracks = tracks_;
    if (!ReadTrack(in, tracks[0]) || !ReadTrack(in, tracks[1])) {
        return false;
    }
    tracks_ = tracks;
    return impl_->Deserialize(in);
}
