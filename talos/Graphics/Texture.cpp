/*
 * Turns encoded or decoded pictures into device textures and hands them out behind
 * reference-counted handles. A creating call runs through CreateTexture, which makes the handle
 * and calls a loader; the loaders read bytes, decode them and pass the image to ImageToData, while
 * render targets go straight to CreateEx. Pixel access from the CPU goes through a staging vector:
 * Lock fills it, Unlock writes it back, and one lock at a time is allowed. Pool and size, kept
 * beside the device texture, decide what a device loss drops and what the reset makes again.
 * Failures travel as result codes, and the file and stream loaders try a substitute picture first.
 */
#include "talos/Graphics/Texture.h"

#include <algorithm>

#include "talos/IO/FileStreamIO.h"
#include "talos/IO/Path.h"

namespace Talos::Graphics {
namespace {

// Looks at the render-target bit alone, so a dynamic texture is an ordinary Image to the device;
// the dynamic flag matters later, in LockForWrite.
platform::TextureUse DeviceUse(std::uint32_t usage) {
    return (usage & kTaUsageRenderTarget) ? platform::TextureUse::RenderTarget : platform::TextureUse::Image;
}

// Compares the low 24 bits and ignores alpha: 0x80FFFFFF passes, 0x80FFFFFE does not. An opaque
// white picture passes too, and so does an image without pixels.
bool IsWhiteThroughout(const platform::Image& image) {
    return std::all_of(image.argb.begin(), image.argb.end(),
                       [](std::uint32_t pixel) { return (pixel & 0x00FFFFFFu) == 0x00FFFFFFu; });
}

// The whole content of the stream; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadAll(IO::ITalosStreamReader& stream) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t read = 0;
    const std::uint32_t size = stream.GetSize();
    // The stream may have been partly read already, hence the seek. An empty stream and a short
    // read both count as failure, so callers never decode a truncated picture.
    if (size == 0 || !stream.SeekToBegin() || !stream.ReadToVector(bytes, size, read) || read != size) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    IO::TaFileStreamIO file;
    if (!file.Open(path)) {
        return std::nullopt;
    }
    return ReadAll(file);
}

}  // namespace

TaDXTexture::~TaDXTexture() {
    Clear();
}

// An open lock is dropped without writing back, since its target is going away; pointers handed
// out by Lock must not be used after this, and a later Unlock just returns true. Size, format,
// usage and pool stay for OnDeviceReset.
void TaDXTexture::OnDeviceLost() {
    if (pool_ == TaTexturePool::Default) {
        locked_ = false;
        lockedPixels_.clear();
        texture_.reset();
    }
}

void TaDXTexture::OnDeviceReset() {
    if (pool_ == TaTexturePool::Default) {
        // CreateEx begins with Clear, which zeroes these very members; this works because the
        // arguments are passed by value.
        CreateEx(width_, height_, usage_, format_, pool_);
    }
}

void TaDXTexture::Clear() {
    // Unlocking has to come before the release, so that pending edits still reach the device
    // texture, which others may share through GetD3DTexture.
    if (locked_) {
        Unlock(0);
    }
    texture_.reset();
    width_ = height_ = 0;
    format_ = platform::PixelFormat::Unknown;
    usage_ = kTaUsageNone;
    pool_ = TaTexturePool::None;
}

int TaDXTexture::CreateEx(std::uint32_t width, std::uint32_t height, std::uint32_t usage,
                          platform::PixelFormat format, TaTexturePool pool) {
    Clear();
    platform::IDrawingDevice* device = GetRenderer()->Device();
    if (device == nullptr) {
        return -1;
    }
    std::shared_ptr<platform::ITexture> texture =
        device->CreateTexture(static_cast<int>(width), static_cast<int>(height), format, DeviceUse(usage));
    if (texture == nullptr) {
        return -1;
    }
    // The device may answer with another format or use than asked for. Such a texture is dropped
    // here, and the object stays empty, as Clear left it.
    if (texture->Format() != format || texture->Use() != DeviceUse(usage)) {
        return -1;
    }
    texture_ = std::move(texture);
    // The size recorded is the one the device made, not the one requested: asked for 100 x 100 and
    // given 128 x 128, GetWidth reports 128 and the result is 1. Callers therefore test for a
    // negative result to detect failure.
    width_ = static_cast<std::uint32_t>(texture_->Width());
    height_ = static_cast<std::uint32_t>(texture_->Height());
    format_ = format;
    usage_ = usage;
    pool_ = pool;
    return width_ == width && height_ == height ? 0 : 1;
}

bool TaDXTexture::Attach(std::shared_ptr<platform::ITexture> texture, TaTexturePool pool) {
    Clear();
    if (texture == nullptr) {
        return false;
    }
    // The description must be read before the move below, which leaves the parameter null.
    width_ = static_cast<std::uint32_t>(texture->Width());
    height_ = static_cast<std::uint32_t>(texture->Height());
    format_ = texture->Format();
    usage_ = texture->Use() == platform::TextureUse::RenderTarget ? kTaUsageRenderTarget : kTaUsageNone;
    pool_ = pool;
    texture_ = std::move(texture);
    return true;
}

// No scaling or cropping takes place: the sizes must match exactly. The row length given to Write
// is in pixels, unlike the pitch that Lock reports in bytes.
bool TaDXTexture::UpdateFromSurface(const platform::Image& surface) {
    if (texture_ == nullptr || locked_ || surface.width != texture_->Width() ||
        surface.height != texture_->Height()) {
        return false;
    }
    return texture_->Write(platform::PixelRect{0, 0, surface.width, surface.height}, surface.argb.data(),
                           surface.width);
}

bool TaDXTexture::ClearToZero() {
    if (texture_ == nullptr) {
        return true;
    }
    if (locked_) {
        return false;
    }
    // Widening before the multiplication keeps the count from wrapping in 32 bits, where 65536 x
    // 65536 would come out as 0.
    const std::vector<std::uint32_t> zero(static_cast<std::size_t>(width_) * height_, 0);
    return texture_->Write(platform::PixelRect{0, 0, texture_->Width(), texture_->Height()}, zero.data(),
                           texture_->Width());
}

bool TaDXTexture::LockWith(void** bits, std::uint32_t* pitch, std::uint32_t level, bool readOnly,
                           bool discard) {
    if (texture_ == nullptr || locked_ || level != 0 || bits == nullptr || pitch == nullptr) {
        return false;
    }
    // Discarding skips the read from the device; otherwise the current pixels are fetched, so that
    // those the caller leaves alone survive the write-back of the whole texture.
    if (discard) {
        lockedPixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    } else if (!texture_->Read(lockedPixels_)) {
        return false;
    }
    // Set after the read has succeeded, so a failed lock leaves the object unlocked and needs no
    // Unlock. The pitch handed out is four bytes a pixel: 1024 for a width of 256.
    locked_ = true;
    lockedReadOnly_ = readOnly;
    *bits = lockedPixels_.data();
    *pitch = width_ * 4;
    return true;
}

bool TaDXTexture::Lock(void** bits, std::uint32_t* pitch, std::uint32_t level, bool readOnly) {
    return LockWith(bits, pitch, level, readOnly, false);
}

bool TaDXTexture::LockForWrite(void** bits, std::uint32_t* pitch, std::uint32_t level) {
    return LockWith(bits, pitch, level, false, (usage_ & kTaUsageDynamic) != 0);
}

bool TaDXTexture::Unlock(std::uint32_t /*level*/) {
    if (!locked_) {
        return true;
    }
    // The lock ends even when the write fails. The edits are then lost, and a second Unlock
    // returns true because nothing is locked any more.
    locked_ = false;
    bool written = true;
    if (!lockedReadOnly_ && texture_ != nullptr) {
        written = texture_->Write(platform::PixelRect{0, 0, texture_->Width(), texture_->Height()},
                                  lockedPixels_.data(), texture_->Width());
    }
    lockedPixels_.clear();
    return written;
}

// The reference keeps the manager alive for as long as one of its textures exists, even if its
// creator has let go of it.
TaTexture::TaTexture(ITalosTextureManager* manager) : manager_(manager) {
    manager_->AddRef();
}

TaTexture::~TaTexture() {
    SafeRelease(data_);
    manager_->Release();
}

TaResult TaTexture::SetData(ITalosTextureData* data) {
    // Referencing first makes it harmless to set the data already held: a count of 1 goes to 2 and
    // back to 1, where the other order would destroy the object in between. Null simply empties
    // the texture.
    if (data != nullptr) {
        data->AddRef();
    }
    SafeRelease(data_);
    data_ = data;
    return kTaOk;
}

// Shared path of the creating operations; `load` must store a data object carrying one reference
// when it succeeds. On failure `*out` is left untouched.
template <class LoadData>
TaResult TaTextureManager::CreateTexture(ITalosTexture** out, LoadData load) {
    auto* texture = new TaTexture(this);
    ITalosTextureData* data = nullptr;
    const TaResult result = load(&data);
    if (TaFailed(result)) {
        // Drops the sole reference, which destroys the new texture and gives back its reference to
        // the manager.
        texture->Release();
        return result;
    }
    texture->SetData(data);
    // SetData took its own reference (1 to 2); giving up the loader's leaves the texture as the
    // one owner.
    data->Release();
    *out = texture;
    return kTaOk;
}

TaResult TaTextureManager::CreateTextureFromStream(ITalosTexture** out, IO::ITalosStreamReader* stream) {
    if (out == nullptr || stream == nullptr) {
        return kTaInvalidArgument;
    }
    return CreateTexture(out, [&](ITalosTextureData** data) { return LoadDataFromStream(data, stream); });
}

TaResult TaTextureManager::CreateTextureFromFile(ITalosTexture** out, const char* path) {
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    // A null path is not refused here, because LoadDataFromFile accepts one.
    return CreateTexture(out, [&](ITalosTextureData** data) { return LoadDataFromFile(data, path); });
}

TaResult TaTextureManager::CreateTextureFromMemory(ITalosTexture** out, const void* bytes,
                                                   std::uint32_t count) {
    if (out == nullptr || bytes == nullptr) {
        return kTaInvalidArgument;
    }
    return CreateTexture(out,
                         [&](ITalosTextureData** data) { return LoadDataFromMemory(data, bytes, count); });
}

TaResult TaTextureManager::CreateRenderTarget(ITalosTexture** out, std::uint32_t width, std::uint32_t height,
                                              platform::PixelFormat format) {
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    return CreateTexture(
        out, [&](ITalosTextureData** data) { return CreateRenderTargetData(data, width, height, format); });
}

TaResult TaTextureManager::DecodeToData(ITalosTextureData** out, const void* bytes, std::size_t count) {
    const std::optional<platform::Image> image = platform::DecodeImage(bytes, count);
    return image ? ImageToData(out, *image) : kTaFailed;
}

TaResult TaTextureManager::ImageToData(ITalosTextureData** out, const platform::Image& image) {
    platform::IDrawingDevice* device = renderer_->Device();
    if (device == nullptr) {
        return kTaFailed;
    }
    // At the image's own size (the device takes any size up to its largest), always with alpha; a
    // picture white throughout (a font's glyph page) keeps its alpha alone, a quarter of the memory.
    const platform::PixelFormat format =
        IsWhiteThroughout(image) ? platform::PixelFormat::Alpha8 : platform::PixelFormat::Argb8888;
    // Write receives ARGB words whichever format was chosen.
    std::shared_ptr<platform::ITexture> texture =
        device->CreateTexture(image.width, image.height, format, platform::TextureUse::Image);
    if (texture == nullptr || !texture->Write(platform::PixelRect{0, 0, image.width, image.height},
                                              image.argb.data(), image.width)) {
        return kTaFailed;
    }
    auto* data = new TaConstantTextureData(renderer_);
    // The managed pool keeps OnDeviceLost and OnDeviceReset from touching this texture, whose
    // picture could not be rebuilt from its description.
    if (!data->GetDXTexture().Attach(std::move(texture), TaTexturePool::Managed)) {
        data->Release();
        return kTaFailed;
    }
    *out = data;
    return kTaOk;
}

TaResult TaTextureManager::CreateTextureFromImage(ITalosTexture** out, const platform::Image& image) {
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    return CreateTexture(out, [&](ITalosTextureData** data) { return ImageToData(data, image); });
}

TaResult TaTextureManager::LoadSubstitute(ITalosTextureData** out) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(kNoImageFile);
    if (!bytes) {
        return kTaFailed;
    }
    return DecodeToData(out, bytes->data(), bytes->size());
}

TaResult TaTextureManager::LoadDataFromMemory(ITalosTextureData** out, const void* bytes,
                                              std::uint32_t count) {
    if (out == nullptr || bytes == nullptr) {
        return kTaInvalidArgument;
    }
    return DecodeToData(out, bytes, count);
}

TaResult TaTextureManager::LoadDataFromStream(ITalosTextureData** out, IO::ITalosStreamReader* stream) {
    if (out == nullptr || stream == nullptr) {
        return kTaInvalidArgument;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = ReadAll(*stream);
    // Unreadable and undecodable content take the same way to the substitute. DecodeToData sets
    // `out` on success alone, so nothing has to be released before the second attempt.
    if (bytes && !TaFailed(DecodeToData(out, bytes->data(), bytes->size()))) {
        return kTaOk;
    }
    return LoadSubstitute(out);
}

TaResult TaTextureManager::LoadDataFromFile(ITalosTextureData** out, const char* path) {
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    const std::string name = path != nullptr ? path : "";
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(name);
    TaResult result = bytes ? DecodeToData(out, bytes->data(), bytes->size()) : kTaFailed;
    if (TaFailed(result)) {
        result = LoadSubstitute(out);
    }
    if (!TaFailed(result)) {
        (*out)->SetName(name);
    }
    return result;
}

TaResult TaTextureManager::CreateRenderTargetData(ITalosTextureData** out, std::uint32_t width,
                                                  std::uint32_t height, platform::PixelFormat /*format*/) {
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    auto* data = new TaRenderTargetTextureData(renderer_);
    // A result of 1, a target of another size, is accepted. The default pool means the picture is
    // gone after a device reset and has to be drawn again.
    if (data->GetDXTexture().CreateEx(width, height, kTaUsageRenderTarget, platform::PixelFormat::Xrgb8888,
                                      TaTexturePool::Default) < 0) {
        data->Release();
        return kTaFailed;
    }
    *out = data;
    return kTaOk;
}

TaResult TaTextureManager::SaveTextureToFile(ITalosTexture* texture, const char* path,
                                             TaImageFileFormat format) {
    if (texture == nullptr) {
        return kTaInvalidArgument;
    }
    ITalosTextureData* data = texture->GetData();
    if (data == nullptr || data->GetKind() > kTaRenderTargetTextureData || data->GetDXTexture().IsEmpty() ||
        path == nullptr) {
        return kTaFailed;
    }
    platform::ImageFileKind kind;
    switch (format) {
        case TaImageFileFormat::Bmp:
            kind = platform::ImageFileKind::Bmp;
            break;
        case TaImageFileFormat::Jpeg:
            kind = platform::ImageFileKind::Jpeg;
            break;
        case TaImageFileFormat::Png:
            kind = platform::ImageFileKind::Png;
            break;
        // The enumeration skips the value 2, so a number cast to it can end up here.
        default:
            return kTaFailed;
    }
    const std::shared_ptr<platform::ITexture> device = data->GetDXTexture().GetD3DTexture();
    platform::Image image;
    image.width = device->Width();
    image.height = device->Height();
    // Render targets are made as Xrgb8888 and so are saved as having no alpha.
    image.hasAlpha = device->Format() == platform::PixelFormat::Argb8888;
    if (!device->Read(image.argb) || !platform::SaveImage(image, IO::GetFullPath(path), kind)) {
        return kTaFailed;
    }
    return kTaOk;
}

TaResult TaTextureManager::CopyRenderTarget(ITalosTexture* destination, ITalosTexture* source) {
    if (destination == nullptr || source == nullptr || destination->GetData() == nullptr ||
        source->GetData() == nullptr) {
        return kTaInvalidArgument;
    }
    TaDXTexture& from = source->GetData()->GetDXTexture();
    TaDXTexture& to = destination->GetData()->GetDXTexture();
    if (from.IsEmpty() || to.IsEmpty()) {
        return kTaFailed;
    }
    // Replaces any copy left from before. It is a member rather than a local so that the pixels
    // outlive a failed upload, for UploadRetainedCopy to try again.
    retained_.emplace();
    retained_->width = static_cast<int>(from.GetWidth());
    retained_->height = static_cast<int>(from.GetHeight());
    if (!from.GetD3DTexture()->Read(retained_->argb)) {
        return kTaFailed;
    }
    // Fails when the sizes differ, such as 1280 x 720 into 640 x 360, or while the destination is
    // locked.
    if (!to.UpdateFromSurface(*retained_)) {
        return kTaFailed;
    }
    // Frees the pixels, about 3.7 MB for a 1280 x 720 picture, and leaves UploadRetainedCopy
    // nothing to do.
    retained_.reset();
    return kTaOk;
}

// Does nothing without a retained copy. The copy is kept afterwards, so the call can be repeated;
// a later CopyRenderTarget replaces it.
void TaTextureManager::UploadRetainedCopy(ITalosTexture* destination) {
    if (retained_ && destination != nullptr && destination->GetData() != nullptr) {
        destination->GetData()->GetDXTexture().UpdateFromSurface(*retained_);
    }
}

}  // namespace Talos::Graphics
