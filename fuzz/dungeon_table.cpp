// Arbitrary bytes as a script's calls of the Dungeon table over a small floor: each call names a
// function by number and passes up to seven arguments of any kind. Every call must fail quietly
// (no error escapes, nothing is read or written outside its array), and the floor must stay one a
// suspend save can hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/DungeonStatistics.h"
#include "dungeon/run/VisitObjects.h"
#include "dungeon/script/DungeonCommand.h"
#include "map/DungeonMap.h"
#include "map/FloorText.h"
#include "map/GameObjManager.h"
#include "persist/GameData.h"
#include "persist/Serializer.h"
#include "script/ScriptManager.h"
#include "talos/Random/RandomGenerator.h"
#include "world/DungeonCamera.h"

namespace {

// Plays a byte string as calls into the Dungeon script table and traps if one raises an error or
// leaves a floor that cannot be loaded back. QuietRun answers for the run, the party and the
// items: it keeps real flags and a real record, while its other members return fixed values or do
// nothing. Bytes turns the input into function choices and arguments, which go through one Lua
// state over one map, so a call meets what earlier calls left. Afterwards the map is serialized
// and read into a second one.
class QuietRun : public IScriptRun, public IMapRun, public IScriptParty, public IScriptItems {
public:
    DungeonStatistics& GetRecord() override { return record; }
    std::uint32_t GetGameFlags() const override { return flags; }
    void SetGameFlags(std::uint32_t bits) override { flags |= bits; }
    void ClearGameFlags(std::uint32_t bits) override { flags &= ~bits; }
    float GetGameSpeed() const override { return 1.5f; }
    const RouteDesc* FindRoute(int) const override { return nullptr; }
    int GetEradicatedActorType() const override { return -1; }
    void PlayPandaemonium() override {}
    void PlayDungeonEffect(int, int) override {}
    void StopDungeonEffect() override {}
    void GotoDungeon(int) override {}

    bool IsFloorRevealed() const override { return true; }
    bool RouteForbidsCorridors() const override { return false; }
    void AddShopDebt(int) override {}
    bool SeesThrough() const override { return false; }
    int GetMinimapPosition() const override { return 0; }

    int ActorTypeOf(const IGameObj&) const override { return 0; }
    int CategoryOf(const IGameObj&) const override { return 0; }
    void ChangePlayer(int) override {}
    IGameObj* CreateFriend(int, int) override { return nullptr; }
    void RemoveFriendByType(int) override {}
    void ClearParty() override {}
    void EliminateParty() override {}

    IItemImpl* MakeItem(int, int) override { return nullptr; }
    bool BagHolds(const IGameObj&, int, int, bool) const override { return false; }
    bool SnapshotHolds(int, int, bool) const override { return false; }
    bool StorageHolds(int, int, bool) const override { return false; }
    void AddToStorage(int, int) override {}

    DungeonStatistics record;
    std::uint32_t flags = 0;
};

// The middle row is one cell longer than its neighbours. The room given to AdoptFloor covers the
// block of six by three, so the cell at column 7 of row 2 is floor outside any room.
constexpr const char* kFloor =
    "%%%%%%%%%%\n"
    "%......%%%\n"
    "%.......%%\n"
    "%......%%%\n"
    "%%%%%%%%%%\n";

// Reads the fuzzer's bytes front to back; past the end everything reads as 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T>
    T Value() {
        // Starts from zero so that a value cut short by the end of the input is still defined.
        // With two bytes left, a 32-bit read copies those two and keeps zeros in the rest.
        T value{};
        const std::size_t n = std::min(sizeof(T), size_ - std::min(at_, size_));
        std::memcpy(&value, data_ + std::min(at_, size_), n);
        // Advances by the full size even after a short copy, so at_ can pass size_. That is why
        // the lines above clamp it before subtracting, as the unsigned difference would otherwise
        // wrap.
        at_ += sizeof(T);
        return value;
    }
    std::string Text() {
        const std::size_t length = std::min<std::size_t>(Byte(), size_ - std::min(at_, size_));
        std::string text(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Pushes exactly one value whichever kind is chosen, so the argument count given to lua_pcall
// stays right. A kind byte of 7 gives 7 % 5 = 2, a number made from eight raw bytes, which may be
// infinite or NaN. Once the input has run out, the kind reads as 0 and nil is pushed.
void PushArgument(lua_State* L, Bytes& in) {
    switch (in.Byte() % 5) {
        case 0:
            lua_pushnil(L);
            break;
        case 1:
            lua_pushinteger(L, in.Value<std::int32_t>());
            break;
        case 2:
            lua_pushnumber(L, in.Value<double>());
            break;
        case 3:
            lua_pushboolean(L, in.Byte() & 1);
            break;
        default: {
            const std::string text = in.Text();
            // Pushed with its length, because the text may contain zero bytes.
            lua_pushlstring(L, text.data(), text.size());
            break;
        }
    }
}

// Takes every key of the table, whatever its value, so a field that is no function would be called
// like one. The keys must be strings: lua_tostring converts a number key in place, which confuses
// lua_next.
std::vector<std::string> FunctionNames(lua_State* L) {
    std::vector<std::string> names;
    lua_getglobal(L, "Dungeon");
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        names.emplace_back(lua_tostring(L, -2));
        // Removes the value only; lua_next needs the key to find the following pair.
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    // Lua gives no fixed order for a table's keys. Sorting lets the same input byte pick the same
    // function in every run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoObjectClasses classes;
    NoObjectTextures textures;
    CGameObjManager objects(classes, textures);
    QuietRun run;
    Talos::Random::TaSFMTRandomGenerator random;
    // A fixed seed, so that an input replays with the same random numbers.
    random.Seed(1);
    CDungeonCamera camera;
    MapServices services;
    services.random = &random;
    services.objects = &objects;
    services.camera = &camera;
    services.run = &run;
    // The map needs the object manager through the services, and the manager needs the map's
    // cells, so Init can only follow once the floor is adopted.
    CDungeonMap map(services);
    map.AdoptFloor(*FloorFromText(kFloor), {MakeRoom(eRoomType::Normal, 1, 1, 6, 3)});
    objects.Init(&map.GetCells());
    GameData progress;
    ScriptManager scripts;
    scripts.AddCommand(
        std::make_unique<DungeonCommand>(DungeonScriptWorld{run, map, objects, progress, run, run}));
    if (!scripts.Open()) {
        __builtin_trap();
    }
    lua_State* L = scripts.GetState();
    const std::vector<std::string> names = FunctionNames(L);
    Bytes in(data, size);
    for (int calls = 0; calls < 64 && !in.Empty(); ++calls) {
        // The bytes 3, 2, 0, 0 call the fourth name, if there are that many, with two nils. The
        // table must not be empty, or the modulo divides by zero.
        const std::string& name = names[in.Byte() % names.size()];
        lua_getglobal(L, "Dungeon");
        lua_getfield(L, -1, name.c_str());
        const int arguments = in.Byte() % 8;
        for (int i = 0; i < arguments; ++i) {
            PushArgument(L, in);
        }
        if (lua_pcall(L, arguments, LUA_MULTRET, 0) != 0) {
            __builtin_trap();  // a Dungeon function raised an error
        }
        // Clears the results, whose number varies with LUA_MULTRET, and the Dungeon table left
        // beneath them, so the stack does not grow from call to call.
        lua_settop(L, 0);
    }
    Serializer out;
    map.Serialize(out);
    CDungeonMap again(services);
    Deserializer back(out.Data());
    back.SetVersion(2);
    if (!again.Deserialize(back)) {
        __builtin_trap();  // a script left the floor in a state its save refuses
    }
    return 0;
}
