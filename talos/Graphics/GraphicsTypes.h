#pragma once
// What every engine graphics object shares: the result codes, the reference counting, the device
// parameters and the viewport rectangle.

#include <atomic>
#include <cstdint>

#include "platform/DrawingTypes.h"

namespace Talos::Graphics {

// The result of a graphics operation: 0 success; every failure is negative.
using TaResult = std::int32_t;

inline constexpr TaResult kTaOk = 0;
// A required pointer is null or an index is out of range.
inline constexpr TaResult kTaInvalidArgument = static_cast<TaResult>(0x80000001u);
// The graphics root has no device.
inline constexpr TaResult kTaNoDevice = static_cast<TaResult>(0x80000003u);
// An object was not created, or a required object is missing.
inline constexpr TaResult kTaNotCreated = static_cast<TaResult>(0x80000004u);
// The device refused, or the object's state does not allow the operation.
inline constexpr TaResult kTaFailed = static_cast<TaResult>(0x80000008u);
// Out of memory or a driver failure while resetting the device.
inline constexpr TaResult kTaOutOfMemory = static_cast<TaResult>(0x80000000u);

constexpr bool TaFailed(TaResult result) {
    return result < 0;
}

// The first three operations of every reference-counted graphics interface. A new object has the
// count 1, owned by whoever asked for it.
class ITalosRefCountObject {
public:
    // Count + 1; the new count.
    virtual std::uint32_t AddRef() = 0;
    // Count - 1, destroying the object at 0; the new count (0 when destroyed).
    virtual std::uint32_t Release() = 0;
    virtual std::uint32_t GetRefCount() const = 0;

protected:
    virtual ~ITalosRefCountObject() noexcept(false) = default;
};

// The reference counting of an interface derived from ITalosRefCountObject.
template <class Interface>
class TaRefCounted : public Interface {
public:
    std::uint32_t AddRef() override { return ++count_; }
    std::uint32_t Release() override {
        const std::uint32_t left = --count_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    std::uint32_t GetRefCount() const override { return count_; }

private:
    std::atomic<std::uint32_t> count_{1};
};

// Releases the object the pointer holds and clears it; nothing for null.
template <class T>
void SafeRelease(T*& object) {
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

// The shader model versions the game asks for.
inline constexpr std::uint32_t kVertexShader20 = platform::ShaderVersion(2, 0);
inline constexpr std::uint32_t kPixelShader20 = platform::ShaderVersion(2, 0);

// What the device is created or reset with.
struct DeviceParams {
    bool fullScreen = false;
    std::uint32_t backBufferWidth = 640;
    std::uint32_t backBufferHeight = 480;
    std::uint32_t requiredVertexShaderVersion = 0;  // a shader model version, 0 for none
    std::uint32_t requiredPixelShaderVersion = 0;
};

struct TaViewport {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// A rectangle in pixels: left, top, right, bottom.
struct TaRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A 4x4 matrix, sixteen floats row by row.
using TaMatrix4 = platform::Matrix4;

}  // namespace Talos::Graphics
