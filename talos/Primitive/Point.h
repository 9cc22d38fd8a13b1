#pragma once
// A plain pair of coordinates with value semantics; over int it is a cell position.

namespace Talos::Primitive {

template <typename T>
struct TaPoint {
    T x{};
    T y{};

    friend constexpr bool operator==(const TaPoint&, const TaPoint&) = default;
};

}  // namespace Talos::Primitive

using TaPoint = Talos::Primitive::TaPoint<int>;
