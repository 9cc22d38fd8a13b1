#pragma once
// The standard generator: the grid is cut into partitions by repeated halving, most partitions get one
// room and the others a corridor junction, and neighbouring partitions are joined by corridors along
// the line they share, first so that every room is reachable, then a few more to make loops.

#include <cstdint>
#include <vector>

#include "map/MapGenerator.h"

class Splitgrove : public IMapGenerator {
public:
    Splitgrove() : IMapGenerator(eGeneratorBlock::Standard) {}

    bool Generate(const GeneratorDesc& desc) override;

private:
    // The room groups a partition is joined with: one bit per room that took a group, as many bits as
    // the floor has partitions.
    class GroupMask {
    public:
        GroupMask() = default;
        explicit GroupMask(std::size_t bits) : words_((bits + 63) / 64) {}
        void Set(std::size_t bit) { words_[bit / 64] |= std::uint64_t{1} << (bit % 64); }
        bool IsEmpty() const;
        bool ContainsAll(const GroupMask& other) const;
        GroupMask& operator|=(const GroupMask& other);
        friend bool operator==(const GroupMask&, const GroupMask&) = default;

    private:
        std::vector<std::uint64_t> words_;
    };

    struct Partition {
        explicit Partition(const GenArea& bounds) : area(bounds) {}

        GenArea area;
        int room = -1;
        TaPoint junction{};
        GroupMask groups;
        int connections = 0;
        std::vector<int> links;
    };

    struct PartitionLink {
        int first = 0;  // earlier in the shuffled order than second
        int second = 0;
        bool vertical = false;
        bool done = false;
    };

    void SplitPartitions(int count, int margin, int& rooms);
    void PlaceRooms(const GenStandardBlock& desc, int roomCount);
    // A room in the partition, or false when it is not larger than size + 6 on both axes.
    bool PlaceSpecialRoom(Partition& partition, GenSize size, GenSize maximum, bool expand,
                          eRoomType::Value type);
    void MakeLinks();
    void JoinAllGroups();
    void AddExtraJoins(int count);
    void MakeMazes(const GenStandardBlock& desc);
    // Digs the corridor of a link that is not done yet and marks it done.
    void ConnectLink(PartitionLink& link);
    // Adds t to the partition's groups and to those of every partition joined with it.
    void SpreadGroup(int partition, const GroupMask& t);

    std::vector<Partition> partitions_;
    std::vector<int> order_;  // the partitions in their shuffled order
    std::vector<PartitionLink> links_;
    GroupMask allGroups_;
    int groupCount_ = 0;
    bool expand_ = false;
    GenSize roomMaximum_;
};
