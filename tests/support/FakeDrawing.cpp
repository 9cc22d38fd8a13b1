/*
 * Reduces images to a name and a size, so that a test can tell which picture was drawn where.
 * FakeImage writes the layout that Decode reads, Upload carries the name over into a texture, and
 * the sink stores that name with each quad. The maker's gate and counters are shared between
 * threads under one mutex, with one condition variable for both directions of waiting. The sink
 * has no lock.
 */
#include "support/FakeDrawing.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'F', 'A', 'K', 'E'};
constexpr std::size_t kHeaderSize = 8;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngHeaderSize = 24;  // the signature and the header chunk up to the height

class FakeDecoded : public Talos::Graphics::IDecodedImage {
public:
    FakeDecoded(std::string name, std::uint32_t width, std::uint32_t height)
        : name(std::move(name)), width(width), height(height) {}
    std::string name;
    std::uint32_t width;
    std::uint32_t height;
};

}  // namespace

// Sizes are stored low byte first: a width of 300 becomes 44, 1 and Decode reads 44 + 1 * 256. The
// name has no terminator; it runs to the end of the buffer.
std::vector<std::uint8_t> FakeImage(const std::string& name, std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint8_t> bytes(kMagic, kMagic + 4);
    bytes.push_back(static_cast<std::uint8_t>(width));
    bytes.push_back(static_cast<std::uint8_t>(width >> 8));
    bytes.push_back(static_cast<std::uint8_t>(height));
    bytes.push_back(static_cast<std::uint8_t>(height >> 8));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

// A texture of another class fails the cast and gives "" as well.
std::string NameOf(const Talos::Graphics::IDeviceTexture* texture) {
    const auto* fake = dynamic_cast<const FakeTexture*>(texture);
    return fake != nullptr ? fake->name : "";
}

std::unique_ptr<Talos::Graphics::IDecodedImage> FakeTextureMaker::Decode(const std::uint8_t* bytes,
                                                                         std::uint32_t size) {
    {
        std::unique_lock lock(mutex_);
        // Counted before the wait, so Decodes includes those still held at the gate. With the gate
        // open the wait returns without giving up the lock, and no other thread sees this decode
        // as waiting.
        ++decodes_;
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return gateOpen_; });
        --waiting_;
    }
    if (size >= kPngHeaderSize && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0) {
        // PNG numbers are stored high byte first. The width sits at 16, after the 8 signature
        // bytes and the chunk's length and type, and the height at 20, so 24 bytes are enough.
        const auto big32 = [&](std::size_t at) {
            return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
        };
        return std::make_unique<FakeDecoded>("png", big32(16), big32(20));
    }
    // The size is tested first, so the comparison never reads past a short buffer. Exactly 8 bytes
    // are accepted and give an empty name.
    if (size < kHeaderSize || std::memcmp(bytes, kMagic, 4) != 0) {
        return nullptr;
    }
    const std::uint32_t width = bytes[4] | bytes[5] << 8;
    const std::uint32_t height = bytes[6] | bytes[7] << 8;
    return std::make_unique<FakeDecoded>(std::string(bytes + kHeaderSize, bytes + size), width, height);
}

Talos::Graphics::TextureRef FakeTextureMaker::Upload(const Talos::Graphics::IDecodedImage& image) {
    std::lock_guard lock(mutex_);
    // Counted before the refusal, so a failed upload also shows in Uploads and UploadThreads.
    ++uploads_;
    uploadThreads_.push_back(std::this_thread::get_id());
    if (refuseUploads) {
        return nullptr;
    }
    // Unchecked: the image must come from this maker's Decode.
    const auto& decoded = static_cast<const FakeDecoded&>(image);
    return std::make_shared<FakeTexture>(decoded.name, decoded.width, decoded.height);
}

void FakeTextureMaker::CloseGate() {
    std::lock_guard lock(mutex_);
    gateOpen_ = false;
}

void FakeTextureMaker::OpenGate() {
    std::lock_guard lock(mutex_);
    gateOpen_ = true;
    changed_.notify_all();
}

// Close the gate beforehand. There is no timeout, so this blocks for good if fewer than `count`
// decodes arrive.
void FakeTextureMaker::WaitForWaiting(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ >= count; });
}

int FakeTextureMaker::Decodes() {
    std::lock_guard lock(mutex_);
    return decodes_;
}

int FakeTextureMaker::Uploads() {
    std::lock_guard lock(mutex_);
    return uploads_;
}

std::vector<std::thread::id> FakeTextureMaker::UploadThreads() {
    std::lock_guard lock(mutex_);
    return uploadThreads_;
}

void RecordingSpriteSink::ResetStates() {
    ++resets;
    color_ = Talos::Graphics::kWhite;
}

void RecordingSpriteSink::DrawTexture(const Talos::Graphics::IDeviceTexture& texture,
                                      const Talos::Graphics::TaRect& destination,
                                      const Talos::Graphics::TaRect& source) {
    // The colour is copied at the moment of drawing; a later SetColor leaves recorded quads
    // unchanged.
    quads.push_back({NameOf(&texture), destination, source, color_});
}

// Judges the current colour alone, so white chosen through SetColor counts as reset too.
bool RecordingSpriteSink::IsReset() const {
    return color_.r == 1 && color_.g == 1 && color_.b == 1 && color_.a == 1;
}
