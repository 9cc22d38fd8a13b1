/*
 * Builds a floor by cutting the grid into partitions, filling them with rooms or junctions in a
 * shuffled order and digging corridors between neighbours. The order of the steps matters: the
 * cuts fix how many partitions there are, which sizes the group masks, and corridors need the room
 * or junction of both ends. Each room that must be reachable owns one bit of a mask, and
 * partitions joined by corridors share the union of their bits, so a mask with all bits means that
 * the rooms are connected. Partitions, links and the order refer to each other by index, which
 * stays valid while the vectors grow.
 */
#include "map/Splitgrove.h"

#include <algorithm>
#include <span>

#include "map/Shuffle.h"

namespace {

// Partitions of an extent up to this are not split.
constexpr int kUnsplitExtent = 18;
// Every split leaves at least this many cells on each side of the cut.
constexpr int kSplitMinimum = 9;
// Rooms keep this many cells from the sides of their partition.
constexpr int kRoomMargin = 3;
// A special room needs a partition larger than its size plus this on both axes.
constexpr int kSpecialRoomSlack = 6;
// With 3 cells of margin on both sides the smallest room needs 3 + 3 + 3 = 9 cells, which is just
// what kSplitMinimum leaves.
constexpr GenSize kNormalRoomMinimum{3, 3};

int Extent(const GenArea& area) {
    return std::max(area.right - area.left, area.bottom - area.top);
}

// The comparison is strict on both axes: a room 10 cells wide needs a partition at least 17 wide.
bool Wider(const GenArea& area, GenSize size) {
    return area.right - area.left > size.width + kSpecialRoomSlack &&
           area.bottom - area.top > size.height + kSpecialRoomSlack;
}

}  // namespace

bool Splitgrove::GroupMask::IsEmpty() const {
    return std::all_of(words_.begin(), words_.end(), [](std::uint64_t word) { return word == 0; });
}

// Walks its own words and reads the same positions of the other mask, so both must be made for the
// same number of bits. An empty mask is contained in every mask.
bool Splitgrove::GroupMask::ContainsAll(const GroupMask& other) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if ((words_[i] & other.words_[i]) != other.words_[i]) {
            return false;
        }
    }
    return true;
}

Splitgrove::GroupMask& Splitgrove::GroupMask::operator|=(const GroupMask& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i] |= other.words_[i];
    }
    return *this;
}

bool Splitgrove::Generate(const GeneratorDesc& desc) {
    const GenStandardBlock& standard = desc.standard;
    int roomCount = NextInt(standard.roomCountMin, standard.roomCountMax);
    const int partitionCount = roomCount + NextInt(standard.partitionExtraMin, standard.partitionExtraMax);

    partitions_.clear();
    links_.clear();
    partitions_.emplace_back(GenArea{0, 0, width_, height_});
    // roomCount is passed by reference and comes back lower when the grid cannot be cut into that
    // many partitions.
    SplitPartitions(partitionCount, standard.partitionMargin, roomCount);

    order_.resize(partitions_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = static_cast<int>(i);
        // The masks must have their size before PlaceRooms, since setting a bit writes into words
        // that already exist. One bit per partition is enough, as a partition holds at most one
        // room.
        partitions_[i].groups = GroupMask(partitions_.size());
    }
    ShuffleForward(std::span<int>(order_), Random());

    PlaceRooms(standard, roomCount);
    for (int index : order_) {
        Partition& partition = partitions_[index];
        if (partition.room < 0) {
            const GenArea& area = partition.area;
            // The bounds fit the smallest partition a cut leaves: from 0 to 9 both ends of the
            // range are 4, the middle cell.
            const int x = NextInt(area.left + 4, area.right - 5);
            partition.junction = {x, NextInt(area.top + 4, area.bottom - 5)};
        }
    }

    // Without corridors no links are made at all; the shop alone gets a door on each of its sides.
    if ((flags_ & GenNoCorridors) != 0) {
        for (int room = 0; room < static_cast<int>(rooms_.size()); ++room) {
            if (rooms_[room].type == eRoomType::Shop) {
                for (int side = SideLeft; side <= SideBottom; ++side) {
                    MakeDoor(room, side);
                }
            }
        }
    } else {
        MakeLinks();
        JoinAllGroups();
        AddExtraJoins(NextInt(standard.corridorExtraMin, standard.corridorExtraMax));
    }
    MakeMazes(standard);
    return true;
}

// Cuts the partition with the longest side until there are count of them. Because the search
// starts from kUnsplitExtent and compares strictly, a side of 18 is left whole and the earliest of
// equal partitions is cut.
void Splitgrove::SplitPartitions(int count, int margin, int& rooms) {
    while (static_cast<int>(partitions_.size()) < count) {
        int widest = -1;
        int widestExtent = kUnsplitExtent;
        for (int i = 0; i < static_cast<int>(partitions_.size()); ++i) {
            if (Extent(partitions_[i].area) > widestExtent) {
                widest = i;
                widestExtent = Extent(partitions_[i].area);
            }
        }
        if (widest < 0) {
            // Nothing is left to cut, so the room count drops to one per partition at most.
            rooms = std::min(rooms, static_cast<int>(partitions_.size()));
            return;
        }
        GenArea& old = partitions_[widest].area;
        GenArea added = old;
        // The cut goes across the longer side, and a square is cut from left to right.
        if (old.right - old.left < old.bottom - old.top) {
            const int mid = (old.top + old.bottom) / 2;
            // The cut falls within margin of the middle but at least 9 cells from either end. For
            // 0 to 40 and a margin of 4 it lies from 16 to 24; for 0 to 19 and a margin of 3 only
            // 9 and 10 remain.
            const int low = std::max(old.top + kSplitMinimum, mid - margin);
            const int high = std::min(old.bottom - kSplitMinimum, mid + margin);
            // Both halves keep the same coordinate for the cut, and MakeLinks finds neighbours by
            // that equality.
            added.top = old.bottom = NextInt(low, high);
        } else {
            const int mid = (old.left + old.right) / 2;
            const int low = std::max(old.left + kSplitMinimum, mid - margin);
            const int high = std::min(old.right - kSplitMinimum, mid + margin);
            added.left = old.right = NextInt(low, high);
        }
        // This must stay the last step of the round: growing the vector can move its elements and
        // leave the reference old dangling.
        partitions_.emplace_back(added);
    }
}

bool Splitgrove::PlaceSpecialRoom(Partition& partition, GenSize size, GenSize maximum, bool expand,
                                  eRoomType::Value type) {
    if (!Wider(partition.area, size)) {
        return false;
    }
    partition.room = PlaceRoom(partition.area, size, maximum, expand, kRoomMargin);
    Room(partition.room).type = type;
    return true;
}

// Special rooms choose first, each taking the first partition of the shuffled order that is free
// and large enough; one that fits nowhere is left out. Plain rooms then fill up to roomCount,
// which includes the special ones.
void Splitgrove::PlaceRooms(const GenStandardBlock& desc, int roomCount) {
    expand_ = RollPercent(desc.roomExpandRatio);
    roomMaximum_ = {desc.roomWidthMax, desc.roomHeightMax};
    groupCount_ = 0;
    auto takeGroup = [this](Partition& partition) { partition.groups.Set(groupCount_++); };

    if ((flags_ & GenWantShop) != 0) {
        for (int index : order_) {
            Partition& partition = partitions_[index];
            if (PlaceSpecialRoom(partition, shopSize_, roomMaximum_, false, eRoomType::Shop)) {
                takeGroup(partition);
                break;
            }
        }
    }
    if ((flags_ & GenWantMonsterHouse) != 0) {
        for (int index : order_) {
            Partition& partition = partitions_[index];
            if (partition.room < 0 && PlaceSpecialRoom(partition, monsterHouseSize_, roomMaximum_, expand_,
                                                       eRoomType::MonsterHouse)) {
                takeGroup(partition);
                break;
            }
        }
    }
    // The treasure room takes no group, so JoinAllGroups does not try to reach it, and MakeLinks
    // leaves its partition out. Its size is passed as both minimum and maximum.
    if ((flags_ & GenWantTreasure) != 0) {
        for (int index : order_) {
            Partition& partition = partitions_[index];
            if (partition.room < 0 &&
                PlaceSpecialRoom(partition, treasureSize_, treasureSize_, false, eRoomType::BuriedTreasure)) {
                break;
            }
        }
    }
    for (int index : order_) {
        if (static_cast<int>(rooms_.size()) >= roomCount) {
            break;
        }
        Partition& partition = partitions_[index];
        if (partition.room < 0) {
            partition.room =
                PlaceRoom(partition.area, kNormalRoomMinimum, roomMaximum_, expand_, kRoomMargin);
            takeGroup(partition);
        }
    }
    // Bits are handed out from 0 without gaps, so the full set is the first groupCount_ bits.
    allGroups_ = GroupMask(partitions_.size());
    for (int bit = 0; bit < groupCount_; ++bit) {
        allGroups_.Set(bit);
    }
}

void Splitgrove::MakeLinks() {
    auto holdsTreasure = [this](const Partition& partition) {
        return partition.room >= 0 && Room(partition.room).type == eRoomType::BuriedTreasure;
    };
    for (std::size_t i = 0; i < order_.size(); ++i) {
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            Partition& a = partitions_[order_[i]];
            Partition& b = partitions_[order_[j]];
            if (holdsTreasure(a) || holdsTreasure(b)) {
                continue;
            }
            const GenArea& p = a.area;
            const GenArea& q = b.area;
            bool vertical = false;
            // Partitions are neighbours when a side of one lies on a side of the other and their
            // spans meet. The spans include their ends, so 0-10 by 0-10 and 10-20 by 10-20, which
            // share only a corner, are linked too, as a left-right pair.
            if ((p.left == q.right || p.right == q.left) && p.top <= q.bottom && p.bottom >= q.top) {
                vertical = false;
            } else if ((p.top == q.bottom || p.bottom == q.top) && p.left <= q.right && p.right >= q.left) {
                vertical = true;
            } else {
                continue;
            }
            const int link = static_cast<int>(links_.size());
            links_.push_back({order_[i], order_[j], vertical, false});
            a.links.push_back(link);
            b.links.push_back(link);
        }
    }
}

// Each round digs the link whose ends have different groups and the fewest connections between
// them, then merges the two groups. Two junctions that are not joined yet both have empty masks,
// which are equal, so corridors grow outwards from rooms. Every round finishes one link, so the
// loop ends.
void Splitgrove::JoinAllGroups() {
    for (;;) {
        PartitionLink* best = nullptr;
        int bestCount = 0;
        for (PartitionLink& link : links_) {
            const Partition& a = partitions_[link.first];
            const Partition& b = partitions_[link.second];
            const int count = a.connections + b.connections;
            // The strict comparison keeps the first of equal links, and links_ follows the
            // shuffled order, so ties fall differently from floor to floor.
            if (!link.done && !(a.groups == b.groups) && (best == nullptr || count < bestCount)) {
                best = &link;
                bestCount = count;
            }
        }
        if (best == nullptr) {
            return;
        }
        ConnectLink(*best);
        GroupMask joined = partitions_[best->first].groups;
        joined |= partitions_[best->second].groups;
        // Once the union holds every group there is nothing left to merge, and the masks are not
        // updated for this last join.
        if (joined.ContainsAll(allGroups_)) {
            return;
        }
        // Both ends need the call. If the first has groups 0 and 1 and the second none, the first
        // already equals the union and stops at once, so only the second call fills the other end.
        SpreadGroup(best->first, joined);
        SpreadGroup(best->second, joined);
        ++partitions_[best->first].connections;
        ++partitions_[best->second].connections;
    }
}

void Splitgrove::AddExtraJoins(int count) {
    if (count <= 0) {
        return;
    }
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(links_.size()); ++i) {
        const PartitionLink& link = links_[i];
        // Both ends must already have a group. This keeps extra corridors from leading to
        // junctions outside the network, so each one closes a loop.
        if (!link.done && !partitions_[link.first].groups.IsEmpty() &&
            !partitions_[link.second].groups.IsEmpty()) {
            candidates.push_back(i);
        }
    }
    ShuffleForward(std::span<int>(candidates), Random());
    // The shuffled list is used from its back, and count may be larger than the list.
    for (auto it = candidates.rbegin(); it != candidates.rend() && count > 0; ++it, --count) {
        ConnectLink(links_[*it]);
    }
}

void Splitgrove::MakeMazes(const GenStandardBlock& desc) {
    // A count of 0 returns before the roll, so no percentage is rolled for it.
    if (desc.roomMazeCount == 0 || !RollPercent(desc.roomMazeRatio)) {
        return;
    }
    int made = 0;
    for (int index : order_) {
        if (made >= desc.roomMazeCount) {
            return;
        }
        const int room = partitions_[index].room;
        // Only plain rooms are tried, and a room counts only when MakeRoomMaze succeeds, so a
        // failure passes the chance to the next one.
        if (room >= 0 && Room(room).type == eRoomType::Normal && MakeRoomMaze(room)) {
            ++made;
        }
    }
}

void Splitgrove::ConnectLink(PartitionLink& link) {
    if (link.done) {
        return;
    }
    const Partition& a = partitions_[link.first];
    const Partition& b = partitions_[link.second];
    if (a.room >= 0 && b.room >= 0) {
        ConnectRoomsOnEdge(a.room, b.room, a.area, link.vertical);
    } else if (a.room < 0 && b.room < 0) {
        DigEdgeCorridor(a.junction, b.junction, a.area, link.vertical);
    } else {
        const Partition& withRoom = a.room >= 0 ? a : b;
        const TaPoint junction = a.room >= 0 ? b.junction : a.junction;
        const GenRoom& room = Room(withRoom.room);
        // The room lies wholly inside its partition and the junction across the shared line, so
        // comparing with one edge of the room is enough to tell which side faces it.
        const int side = link.vertical ? (junction.y < room.top ? SideTop : SideBottom)
                                       : (junction.x < room.left ? SideLeft : SideRight);
        const TaPoint entrance = MakeDoor(withRoom.room, side);
        DigEdgeCorridor(OutsidePoint(entrance, side), junction, withRoom.area, link.vertical);
    }
    link.done = true;
}

// Walks the finished links from the partition, using a stack instead of recursion. A partition
// whose mask equals t is not expanded again, which also ends the walk on loops. t must contain the
// groups of every partition reached: a mask with other bits could never equal t, and two such
// neighbours would push each other forever.
void Splitgrove::SpreadGroup(int partition, const GroupMask& t) {
    std::vector<int> pending{partition};
    while (!pending.empty()) {
        Partition& current = partitions_[pending.back()];
        const int currentIndex = pending.back();
        pending.pop_back();
        if (current.groups == t) {
            continue;
        }
        current.groups |= t;
        for (int link : current.links) {
            const PartitionLink& joined = links_[link];
            if (joined.done) {
                pending.push_back(joined.first == currentIndex ? joined.second : joined.first);
            }
        }
    }
}
