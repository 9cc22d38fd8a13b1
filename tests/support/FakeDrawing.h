#pragma once
// Stand-ins for the drawing device in tests of fonts, catalogues and rich text: a texture maker
// that "decodes" a tiny image format of its own (FakeImage), and of a PNG file only its size, and
// can hold decoding at a gate; and a sprite drawer that records every quad.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureMaker.h"

// The bytes of a fake image file: "FAKE", width and height (16 bits each) and a name.
std::vector<std::uint8_t> FakeImage(const std::string& name, std::uint16_t width = 16,
                                    std::uint16_t height = 16);

class FakeTexture : public Talos::Graphics::IDeviceTexture {
public:
    FakeTexture(std::string name, std::uint32_t width, std::uint32_t height)
        : name(std::move(name)), width(width), height(height) {}
    std::uint32_t GetWidth() const override { return width; }
    std::uint32_t GetHeight() const override { return height; }

    std::string name;
    std::uint32_t width;
    std::uint32_t height;
};

// The name of a texture made by FakeTextureMaker ("" for null).
std::string NameOf(const Talos::Graphics::IDeviceTexture* texture);
inline std::string NameOf(const Talos::Graphics::TextureRef& texture) {
    return NameOf(texture.get());
}

class FakeTextureMaker : public Talos::Graphics::ITextureMaker {
public:
    std::unique_ptr<Talos::Graphics::IDecodedImage> Decode(const std::uint8_t* bytes,
                                                           std::uint32_t size) override;
    Talos::Graphics::TextureRef Upload(const Talos::Graphics::IDecodedImage& image) override;

    // While closed, Decode waits at the gate (and counts itself as waiting).
    void CloseGate();
    void OpenGate();
    // Waits until `count` decodes are waiting at the closed gate.
    void WaitForWaiting(int count);

    int Decodes();
    int Uploads();
    std::vector<std::thread::id> UploadThreads();
    // Uploads fail while set.
    bool refuseUploads = false;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool gateOpen_ = true;
    int waiting_ = 0;
    int decodes_ = 0;
    int uploads_ = 0;
    std::vector<std::thread::id> uploadThreads_;
};

// One quad drawn through the recording sprite drawer.
struct DrawnQuad {
    std::string texture;
    Talos::Graphics::TaRect destination;
    Talos::Graphics::TaRect source;
    Talos::Graphics::DrawColor color;
    float angle = 0;
};

class RecordingSpriteSink : public Talos::Graphics::ISpriteSink {
public:
    void ResetStates() override;
    void SetColor(const Talos::Graphics::DrawColor& color) override { color_ = color; }
    void DrawTexture(const Talos::Graphics::IDeviceTexture& texture,
                     const Talos::Graphics::TaRect& destination,
                     const Talos::Graphics::TaRect& source) override;
    void DrawTextureRotated(const Talos::Graphics::IDeviceTexture& texture,
                            const Talos::Graphics::TaRect& destination, const Talos::Graphics::TaRect& source,
                            float angle) override {
        quads.push_back({NameOf(&texture), destination, source, color_, angle});
    }
    // Recorded as a quad of the texture "fill" in the fill's colour.
    void FillRect(const Talos::Graphics::DrawColor& color, const Talos::Graphics::TaRect& rect) override {
        quads.push_back({"fill", rect, {}, color});
    }

    std::vector<DrawnQuad> quads;
    int resets = 0;
    // Whether the drawer is in its reset state (white) at the moment.
    bool IsReset() const;

private:
    Talos::Graphics::DrawColor color_;
};
