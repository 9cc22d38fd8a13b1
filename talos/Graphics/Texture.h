#pragma once
// Textures, three objects deep: the reference-counted handle the game holds (TaTexture), its data
// (a loaded image or a render target), and the data's device object (TaDXTexture), which holds
// the device texture and takes part in the renderer's device loss and reset. The texture manager
// decodes images from memory, streams and files, makes render targets and saves textures to image
// files.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawingDevice.h"
#include "platform/Image.h"
#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/Renderer.h"
#include "talos/IO/StreamReader.h"

namespace Talos::Graphics {

// Where a device texture lives: Default (render targets: dropped when the device is lost and made
// again, empty, after the reset), Managed (loaded images: kept across a reset), None (empty).
enum class TaTexturePool : std::uint32_t { Default = 0, Managed = 1, None = 2 };

enum TaTextureUsage : std::uint32_t { kTaUsageNone = 0, kTaUsageRenderTarget = 1, kTaUsageDynamic = 2 };

// The image file formats of SaveTextureToFile.
enum class TaImageFileFormat : std::uint32_t { Bmp = 0, Jpeg = 1, Png = 3 };

// The device object of a texture's data.
class TaDXTexture final : public TaGraphicsObject {
public:
    explicit TaDXTexture(TaRenderer* renderer) : TaGraphicsObject(renderer) {}
    // Unlocks and releases the device texture; leaves the registry.
    ~TaDXTexture() override;

    void ReleaseResources() override { Clear(); }
    // A texture of the default pool gives up its device texture and keeps its description.
    void OnDeviceLost() override;
    // A texture of the default pool is made again, empty, from its description.
    void OnDeviceReset() override;

    bool IsEmpty() const { return texture_ == nullptr; }
    // Unlocks, releases the device texture and forgets the description.
    void Clear();
    int Create(std::uint32_t width, std::uint32_t height, platform::PixelFormat format, TaTexturePool pool) {
        return CreateEx(width, height, kTaUsageNone, format, pool);
    }
    // A new device texture: 0 made at the size asked for, 1 made at another size, -1 not made,
    // -2 its description cannot be read.
    int CreateEx(std::uint32_t width, std::uint32_t height, std::uint32_t usage, platform::PixelFormat format,
                 TaTexturePool pool);
    // Keeps the device texture in place of the current one and takes its description; false for null.
    bool Attach(std::shared_ptr<platform::ITexture> texture, TaTexturePool pool);
    std::shared_ptr<platform::ITexture> GetD3DTexture() const { return texture_; }
    // Copies the image (of the texture's size) into the texture; false otherwise or while locked.
    bool UpdateFromSurface(const platform::Image& surface);
    // Fills the texture with zero bytes: true for an empty texture, false while locked.
    bool ClearToZero();
    bool IsLocked() const { return locked_; }
    // The texture's pixels as ARGB words in `bits`, `pitch` bytes a row, until Unlock writes them
    // back (a read-only lock does not); refused when empty or already locked, or for a level but 0.
    bool Lock(void** bits, std::uint32_t* pitch, std::uint32_t level, bool readOnly);
    bool LockReadOnly(void** bits, std::uint32_t* pitch, std::uint32_t level) {
        return Lock(bits, pitch, level, true);
    }
    // A lock whose old content is thrown away for a dynamic texture (the pixels start at zero), a
    // plain lock otherwise.
    bool LockForWrite(void** bits, std::uint32_t* pitch, std::uint32_t level);
    // True when not locked; false when the pixels cannot be written back.
    bool Unlock(std::uint32_t level);

    std::uint32_t GetWidth() const { return width_; }
    std::uint32_t GetHeight() const { return height_; }
    platform::PixelFormat GetFormat() const { return format_; }
    std::uint32_t GetUsage() const { return usage_; }
    TaTexturePool GetPool() const { return pool_; }

private:
    bool LockWith(void** bits, std::uint32_t* pitch, std::uint32_t level, bool readOnly, bool discard);

    std::shared_ptr<platform::ITexture> texture_;
    bool locked_ = false;
    bool lockedReadOnly_ = false;
    std::vector<std::uint32_t> lockedPixels_;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    platform::PixelFormat format_ = platform::PixelFormat::Unknown;
    std::uint32_t usage_ = kTaUsageNone;
    TaTexturePool pool_ = TaTexturePool::None;
};

enum TaTextureDataKind : std::uint32_t { kTaConstantTextureData = 0, kTaRenderTargetTextureData = 1 };

class ITalosTextureData : public ITalosRefCountObject {
public:
    virtual std::uint32_t GetKind() const = 0;
    virtual std::uint32_t GetWidth() const = 0;
    virtual std::uint32_t GetHeight() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual const std::string& GetName() const = 0;
    // The device object.
    virtual TaDXTexture& GetDXTexture() = 0;
};

// Data of either kind: references the renderer, owns (shared) its device object.
template <std::uint32_t Kind>
class TaTextureData final : public TaRefCounted<ITalosTextureData> {
public:
    explicit TaTextureData(TaRenderer* renderer)
        : renderer_(renderer), texture_(std::make_shared<TaDXTexture>(renderer)) {
        renderer_->AddRef();
    }
    std::uint32_t GetKind() const override { return Kind; }
    std::uint32_t GetWidth() const override { return texture_->GetWidth(); }
    std::uint32_t GetHeight() const override { return texture_->GetHeight(); }
    void SetName(const std::string& name) override { name_ = name; }
    const std::string& GetName() const override { return name_; }
    TaDXTexture& GetDXTexture() override { return *texture_; }

private:
    ~TaTextureData() override {
        texture_.reset();
        renderer_->Release();
    }

    TaRenderer* renderer_;
    std::string name_;
    std::shared_ptr<TaDXTexture> texture_;
};

using TaConstantTextureData = TaTextureData<kTaConstantTextureData>;
using TaRenderTargetTextureData = TaTextureData<kTaRenderTargetTextureData>;

class ITalosTextureManager;

class ITalosTexture : public ITalosRefCountObject {
public:
    // References the new data before releasing the old: 0.
    virtual TaResult SetData(ITalosTextureData* data) = 0;
    // The data (not referenced) or null.
    virtual ITalosTextureData* GetData() const = 0;
    // The device texture's size; 0 without data.
    virtual std::uint32_t GetWidth() const = 0;
    virtual std::uint32_t GetHeight() const = 0;
    // The data's name; null without data.
    virtual const char* GetName() const = 0;
};

class TaTexture final : public TaRefCounted<ITalosTexture> {
public:
    // References the manager.
    explicit TaTexture(ITalosTextureManager* manager);
    TaResult SetData(ITalosTextureData* data) override;
    ITalosTextureData* GetData() const override { return data_; }
    std::uint32_t GetWidth() const override { return data_ != nullptr ? data_->GetWidth() : 0; }
    std::uint32_t GetHeight() const override { return data_ != nullptr ? data_->GetHeight() : 0; }
    const char* GetName() const override { return data_ != nullptr ? data_->GetName().c_str() : nullptr; }

private:
    // Releases the data, then the manager.
    ~TaTexture() override;

    ITalosTextureManager* manager_;
    ITalosTextureData* data_ = nullptr;
};

class ITalosTextureManager : public ITalosRefCountObject {
public:
    // The four creating operations make a texture, get its data from the matching data operation
    // and hand the texture out with count 1; they return the data operation's failure.
    // kTaInvalidArgument for a null `out` or stream.
    virtual TaResult CreateTextureFromStream(ITalosTexture** out, IO::ITalosStreamReader* stream) = 0;
    virtual TaResult CreateTextureFromFile(ITalosTexture** out, const char* path) = 0;
    // kTaInvalidArgument for a null `out` or bytes.
    virtual TaResult CreateTextureFromMemory(ITalosTexture** out, const void* bytes, std::uint32_t count) = 0;
    virtual TaResult CreateRenderTarget(ITalosTexture** out, std::uint32_t width, std::uint32_t height,
                                        platform::PixelFormat format) = 0;
    // The stream's whole content decoded; "noImage.bmp" of the base directory in its place when it
    // cannot be read or decoded: 0; kTaInvalidArgument for null arguments, kTaFailed when the
    // substitute fails too.
    virtual TaResult LoadDataFromStream(ITalosTextureData** out, IO::ITalosStreamReader* stream) = 0;
    // The file decoded, or "noImage.bmp" in its place; the data is named after the path either way.
    virtual TaResult LoadDataFromFile(ITalosTextureData** out, const char* path) = 0;
    // The bytes decoded, with no substitute: kTaFailed when they do not decode.
    virtual TaResult LoadDataFromMemory(ITalosTextureData** out, const void* bytes, std::uint32_t count) = 0;
    // A render target of the size, always Xrgb8888 whatever the format asked for.
    virtual TaResult CreateRenderTargetData(ITalosTextureData** out, std::uint32_t width,
                                            std::uint32_t height, platform::PixelFormat format) = 0;
    // Writes the texture's whole picture to the path in the format: 0; kTaInvalidArgument for a null
    // texture, kTaFailed without a device texture, for another format or when writing fails.
    virtual TaResult SaveTextureToFile(ITalosTexture* texture, const char* path,
                                       TaImageFileFormat format) = 0;
    // Copies the source render target's picture into the destination through a retained copy,
    // released when the copy is done.
    virtual TaResult CopyRenderTarget(ITalosTexture* destination, ITalosTexture* source) = 0;
    // Copies a retained copy left by a CopyRenderTarget that stopped into the destination.
    virtual void UploadRetainedCopy(ITalosTexture* destination) = 0;
};

class TaTextureManager final : public TaRefCounted<ITalosTextureManager> {
public:
    explicit TaTextureManager(TaRenderer* renderer) : renderer_(renderer) {}

    TaResult CreateTextureFromStream(ITalosTexture** out, IO::ITalosStreamReader* stream) override;
    TaResult CreateTextureFromFile(ITalosTexture** out, const char* path) override;
    TaResult CreateTextureFromMemory(ITalosTexture** out, const void* bytes, std::uint32_t count) override;
    TaResult CreateRenderTarget(ITalosTexture** out, std::uint32_t width, std::uint32_t height,
                                platform::PixelFormat format) override;
    TaResult LoadDataFromStream(ITalosTextureData** out, IO::ITalosStreamReader* stream) override;
    TaResult LoadDataFromFile(ITalosTextureData** out, const char* path) override;
    TaResult LoadDataFromMemory(ITalosTextureData** out, const void* bytes, std::uint32_t count) override;
    TaResult CreateRenderTargetData(ITalosTextureData** out, std::uint32_t width, std::uint32_t height,
                                    platform::PixelFormat format) override;
    TaResult SaveTextureToFile(ITalosTexture* texture, const char* path, TaImageFileFormat format) override;
    TaResult CopyRenderTarget(ITalosTexture* destination, ITalosTexture* source) override;
    void UploadRetainedCopy(ITalosTexture* destination) override;

    // A texture of an image already decoded, at its own size, so that the decoding can run elsewhere:
    // 0; kTaInvalidArgument for a null `out`, kTaFailed when the device refuses.
    TaResult CreateTextureFromImage(ITalosTexture** out, const platform::Image& image);

    // The name of the substitute image, in the base directory.
    static constexpr const char* kNoImageFile = "noImage.bmp";

private:
    template <class LoadData>
    TaResult CreateTexture(ITalosTexture** out, LoadData load);
    // The image decoded into a loaded-image data object; kTaFailed when it does not decode.
    TaResult DecodeToData(ITalosTextureData** out, const void* bytes, std::size_t count);
    TaResult ImageToData(ITalosTextureData** out, const platform::Image& image);
    // The substitute image decoded.
    TaResult LoadSubstitute(ITalosTextureData** out);

    TaRenderer* renderer_;
    std::optional<platform::Image> retained_;
};

}  // namespace Talos::Graphics
