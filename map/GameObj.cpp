/*
 * Holds the state shared by all game objects: identity, position, motion, events and terrain
 * attributes, with its saving and its draw order. Ids come from a counter reached through a
 * pointer, so it can live in outside storage while the constructor stays the same. Serialize and
 * Deserialize are mirror images and must change together. Lookups by event mode or terrain class
 * accept any number and answer an unknown one with null, zero or false.
 */
#include "map/GameObj.h"

#include <algorithm>
#include <utility>

#include "map/RecordIo.h"

namespace {

// An attribute word packs two things: the top bit is a flag and the lower 31 bits are the value,
// so 0x80000001 is value 1 with the flag set.
constexpr std::uint32_t kCornerFlag = 0x80000000U;
constexpr std::uint32_t kIdMask = 0x7FFFFFFFU;

std::uint32_t ownCounter = 0;
std::uint32_t* boundCounter = &ownCounter;

bool IsTerrainClass(int terrainClass) {
    return terrainClass >= 0 && terrainClass < kTerrainClassCount;
}

void WritePair(Serializer& out, const std::array<float, 2>& pair) {
    WriteF32(out, pair[0]);
    WriteF32(out, pair[1]);
}

void WritePoint(Serializer& out, TaPoint point) {
    WriteI32(out, point.x);
    WriteI32(out, point.y);
}

std::array<float, 2> ReadPair(Deserializer& in) {
    const float x = ReadF32(in);
    return {x, ReadF32(in)};
}

TaPoint ReadPoint(Deserializer& in) {
    const int x = ReadI32(in);
    return {x, ReadI32(in)};
}

float DepthKey(const IGameObj* object) {
    if (object->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
        return object->GetPixelPosition()[1];
    }
    return static_cast<float>(object->GetCellPosition().y * 100 + 85);
}

}  // namespace

const std::array<std::uint32_t, kTerrainClassCount> kDefaultAttributeWords = {
    0x00000000U, 0x80000001U, 0x00000000U, 0x00000000U, 0x80000000U,
    0x80000000U, 0x80000001U, 0x80000001U, 0x80000001U};

// Edges count as part of the rectangle, so one ending at 10 overlaps one starting at 10.
bool Overlaps(const ObjRect& a, const ObjRect& b) {
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

// Just the pointer is kept, so the bound counter must live until another is bound; null goes back
// to the built-in one, which still has its old value.
void BindGameObjIdCounter(std::uint32_t* counter) {
    boundCounter = counter != nullptr ? counter : &ownCounter;
}

std::uint32_t GetGameObjIdCounter() {
    return *boundCounter;
}

void SetGameObjIdCounter(std::uint32_t value) {
    *boundCounter = value;
}

// The mask keeps ids from going negative. The counter itself runs on through all 32 bits, so ids
// start again at 0 once it reaches 0x80000000.
IGameObj::IGameObj()
    : id_(static_cast<std::int32_t>((*boundCounter)++ & kIdMask)), attributes_(kDefaultAttributeWords) {}

const EventRecord* IGameObj::GetEvent(int mode) const {
    return mode >= 0 && mode < kEventModeCount ? events_[mode].get() : nullptr;
}

EventRecord* IGameObj::GetEvent(int mode) {
    return mode >= 0 && mode < kEventModeCount ? events_[mode].get() : nullptr;
}

// Takes ownership and destroys the record held before; a null event clears the slot. With a mode
// out of range the passed record is destroyed on return.
void IGameObj::SetEvent(int mode, std::unique_ptr<EventRecord> event) {
    if (mode >= 0 && mode < kEventModeCount) {
        events_[mode] = std::move(event);
    }
}

// The order and width of these writes are the save format, 129 bytes in all, and kRecordSize has
// to follow any change. Events and tint are not written.
void IGameObj::Serialize(Serializer& out) const {
    WriteI32(out, id_);
    WriteI32(out, static_cast<std::int32_t>(priority_));
    WritePoint(out, cell_);
    WritePoint(out, previousCell_);
    WritePair(out, pixel_);
    WritePair(out, drawOffset_);
    WritePair(out, anchor_);
    WritePair(out, scale_);
    WriteF32(out, rotation_);
    out.WriteU8(visible_);
    out.WriteU8(alpha_);
    WriteI16(out, previousMotion_);
    WriteI16(out, motion_);
    WriteI16(out, motionVariant_);
    WriteF32(out, motionSpeed_);
    out.WriteU8(motionPaused_);
    WriteI32(out, loopsLeft_);
    WriteF32(out, motionTime_);
    WriteF32(out, motionLength_);
    out.WriteU32(flags_);
    WriteI16(out, actionPoints_);
    WriteI16(out, pointsPerAction_);
    for (std::uint32_t word : attributes_) {
        out.WriteU32(word);
    }
}

bool IGameObj::Deserialize(Deserializer& in) {
    // The length is checked before anything is read, so input that is too short leaves the object
    // unchanged.
    if (in.Remaining() < static_cast<std::size_t>(kRecordSize)) {
        return false;
    }
    // The saved id replaces the one drawn at construction; the id counter is not touched here and
    // has to be restored separately.
    id_ = ReadI32(in);
    priority_ = static_cast<eGameObjPriority>(ReadI32(in));
    cell_ = ReadPoint(in);
    previousCell_ = ReadPoint(in);
    pixel_ = ReadPair(in);
    drawOffset_ = ReadPair(in);
    anchor_ = ReadPair(in);
    scale_ = ReadPair(in);
    rotation_ = ReadF32(in);
    visible_ = in.ReadU8();
    alpha_ = in.ReadU8();
    previousMotion_ = ReadI16(in);
    motion_ = ReadI16(in);
    motionVariant_ = ReadI16(in);
    motionSpeed_ = ReadF32(in);
    motionPaused_ = in.ReadU8();
    loopsLeft_ = ReadI32(in);
    motionTime_ = ReadF32(in);
    motionLength_ = ReadF32(in);
    flags_ = in.ReadU32();
    actionPoints_ = ReadI16(in);
    pointsPerAction_ = ReadI16(in);
    for (std::uint32_t& word : attributes_) {
        word = in.ReadU32();
    }
    // The tint is not in the record, so a reused object would otherwise keep its old colour.
    tintBlue_ = tintGreen_ = tintRed_ = 255;
    return true;
}

int IGameObj::GetAttribute(int terrainClass) const {
    return IsTerrainClass(terrainClass) ? static_cast<int>(attributes_[terrainClass] & ~kCornerFlag) : 0;
}

bool IGameObj::HasAttributeFlag(int terrainClass) const {
    return IsTerrainClass(terrainClass) && (attributes_[terrainClass] & kCornerFlag) != 0;
}

void IGameObj::SetAttributeWord(int terrainClass, std::uint32_t word) {
    if (IsTerrainClass(terrainClass)) {
        attributes_[terrainClass] = word;
    }
}

void IGameObj::SetTint(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
    tintBlue_ = blue;
    tintGreen_ = green;
    tintRed_ = red;
}

void IGameObj::SetCellPosition(int x, int y) {
    // The old cell must be copied before it is overwritten. Setting the same cell twice makes both
    // equal and loses where the object came from.
    previousCell_ = cell_;
    cell_ = {x, y};
}

void IGameObj::PauseMotionAt(float t) {
    motionPaused_ = 1;
    // A time past the end stops at the motion's length and a negative one at 0.
    motionTime_ = std::max(0.0f, std::min(t, motionLength_));
}

void IGameObj::MoveTo(TaPoint cell) {
    SetCellPosition(cell.x, cell.y);
    // Cells are 100 pixels wide and high: cell (3, 2) puts the object at (300, 200) plus its draw
    // offset.
    pixel_ = {static_cast<float>(cell.x * 100) + drawOffset_[0],
              static_cast<float>(cell.y * 100) + drawOffset_[1]};
}

bool CompareDrawOrder(const IGameObj* a, const IGameObj* b) {
    float keyA = DepthKey(a);
    float keyB = DepthKey(b);
    const int actor = static_cast<int>(eGameObjType::Actor);
    // Two actors on exactly the same pixel row are ordered by column instead, as adding x to equal
    // keys leaves x to decide. The larger key sorts first.
    if (keyA == keyB && a->GetObjType() == actor && b->GetObjType() == actor) {
        keyA += a->GetPixelPosition()[0];
        keyB += b->GetPixelPosition()[0];
    }
    return keyA > keyB;
}
