/*
 * Owns what one drawing device needs to show frames: an offscreen canvas, the back buffer,
 * cameras, a sprite drawer, a debug font and the registry of objects that must hear of a device
 * loss. Setup comes before the first frame. After it, BeginFrame picks the target, BeginScene and
 * EndScene bracket the drawing, and Present draws the canvas into the back buffer unless the frame
 * was drawn there directly. When Present reports trouble, deviceLost_ keeps BeginScene failing
 * until ResetDevice has rebuilt the canvas and told the registered objects. The drawing methods
 * pass state straight to the device, and the registry and the frame readers share one lock.
 */
#include "talos/Graphics/Renderer.h"

#include <algorithm>

#include "talos/Graphics/Camera.h"
#include "talos/Graphics/DebugFont.h"
#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/Scene3D/Meshes.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

constexpr std::uint32_t kStageCount = platform::kTextureStages;
constexpr std::uint32_t kGridColor = 0xFF919191u;
constexpr std::uint32_t kBlack = 0xFF000000u;

// Turns the engine's filter number into the device's; a number that is none of the three named
// here becomes None instead of an error. EngineFilter is the way back for these values.
platform::TextureFilter DeviceFilter(std::uint32_t filter) {
    switch (filter) {
        case kTaFilterPoint:
            return platform::TextureFilter::Point;
        case kTaFilterLinear:
            return platform::TextureFilter::Linear;
        case kTaFilterAnisotropic:
            return platform::TextureFilter::Anisotropic;
        default:
            return platform::TextureFilter::None;
    }
}

std::uint32_t EngineFilter(platform::TextureFilter filter) {
    switch (filter) {
        case platform::TextureFilter::Point:
            return kTaFilterPoint;
        case platform::TextureFilter::Linear:
            return kTaFilterLinear;
        case platform::TextureFilter::Anisotropic:
            return kTaFilterAnisotropic;
        default:
            return kTaFilterNone;
    }
}

// Reads one switch out of a copy of the raster state. SetState and GetState turn away numbers
// above 3 before calling.
bool SwitchValue(const platform::RasterState& raster, RenderSwitch which) {
    switch (which) {
        case RenderSwitch::DepthTest:
            return raster.depthTest;
        case RenderSwitch::DepthWrite:
            return raster.depthWrite;
        case RenderSwitch::Lighting:
            return raster.lighting;
        case RenderSwitch::Wireframe:
            return raster.wireframe;
    }
    // Reached by a value that names none of the four switches.
    return false;
}

// Changes one field of the caller's copy and leaves the others as they are; the device sees
// nothing until SetState stores the copy again. An unknown switch changes nothing.
void SetSwitch(platform::RasterState& raster, RenderSwitch which, bool on) {
    switch (which) {
        case RenderSwitch::DepthTest:
            raster.depthTest = on;
            break;
        case RenderSwitch::DepthWrite:
            raster.depthWrite = on;
            break;
        case RenderSwitch::Lighting:
            raster.lighting = on;
            break;
        case RenderSwitch::Wireframe:
            raster.wireframe = on;
            break;
    }
}

// The vertex DrawLines hands to the device. The members must stay in step with the kVertexPosition
// and kVertexColor fields announced there: position first, then the colour.
struct LineVertex {
    float x, y, z;
    std::uint32_t color;
};

}  // namespace

// Takes a reference, so the renderer, its registry and the registry's lock live at least as long
// as the object. The renderer must not be null.
TaGraphicsObject::TaGraphicsObject(TaRenderer* renderer) : renderer_(renderer) {
    renderer_->AddRef();
    renderer_->Register(this);
}

TaGraphicsObject::~TaGraphicsObject() {
    // Unregistering comes first: the release may drop the last reference, and the registry would
    // then be gone.
    renderer_->Unregister(this);
    renderer_->Release();
}

// The default camera is built on the graphics object, and SetCamera(nullptr) chooses that camera,
// so these steps keep their order. The device's canvas and font wait for Setup.
TaRenderer::TaRenderer(ITalosGraphics* graphics, void* context) : graphics_(graphics), context_(context) {
    graphics_->AddRef();
    textureManager_ = new TaTextureManager(this);
    spriteDraw_ = new TaSpriteDraw(this);
    commandFactory_ = new TaRenderCommandFactory;
    defaultCamera_ = new TaCamera(graphics_);
    SetCamera(nullptr);
}

TaRenderer::~TaRenderer() {
    ReleaseMembers();
}

// Asked anew on each use and not kept. The result may be null, so callers test it before drawing.
platform::IDrawingDevice* TaRenderer::Device() const {
    return graphics_ != nullptr ? graphics_->GetDevice() : nullptr;
}

void TaRenderer::Register(TaGraphicsObject* object) {
    Thread::TaCriticalLock lock(lock_);
    registry_.insert(object);
}

void TaRenderer::Unregister(TaGraphicsObject* object) {
    Thread::TaCriticalLock lock(lock_);
    registry_.erase(object);
}

// A copy made under the lock, which the caller can walk after the lock is let go. Its pointers may
// go stale during the walk; IsRegistered tells which are still good.
std::vector<TaGraphicsObject*> TaRenderer::RegisteredObjects() {
    Thread::TaCriticalLock lock(lock_);
    return std::vector<TaGraphicsObject*>(registry_.begin(), registry_.end());
}

// Compares the address alone and does not touch the object, so a pointer to a destroyed object may
// be asked about.
bool TaRenderer::IsRegistered(TaGraphicsObject* object) {
    Thread::TaCriticalLock lock(lock_);
    return registry_.count(object) != 0;
}

// Tells the registered objects of a device loss (true, before the reset) or of a finished reset
// (false, once the new canvas and font exist).
void TaRenderer::NotifyRegistry(bool lost) {
    // The objects are told without the registry's lock held: a call takes the device's context,
    // which a scene holds while it makes objects (and so takes the registry's lock), and holding
    // both here would take them in the other order. Graphics objects are made and destroyed on the
    // thread that resets the device; one made or destroyed by another's call changes the registry,
    // so the walk goes over a copy and skips an object an earlier call destroyed.
    for (TaGraphicsObject* object : RegisteredObjects()) {
        if (!IsRegistered(object)) {
            continue;
        }
        if (lost) {
            object->OnDeviceLost();
        } else {
            object->OnDeviceReset();
        }
    }
}

// Handed out without a reference added for the caller, as are the sprite drawer and the font
// below.
ITalosTextureManager* TaRenderer::GetTextureManager() {
    return textureManager_;
}

ITalosSpriteDraw* TaRenderer::GetSpriteDraw() {
    return spriteDraw_;
}

// Null before Setup. ResetDevice replaces the font, so a pointer kept across a reset is stale.
ITalosDebugFont* TaRenderer::GetDebugFont() {
    return debugFont_.get();
}

// Makes the canvas and leaves it bound as the render target. The new texture is written over
// canvas_, so an earlier canvas has to be released first, as ResetDevice does.
TaResult TaRenderer::CreateCanvas(std::uint32_t width, std::uint32_t height) {
    if (TaFailed(
            textureManager_->CreateRenderTarget(&canvas_, width, height, platform::PixelFormat::Xrgb8888)) ||
        TaFailed(SetRenderTarget(canvas_))) {
        return kTaFailed;
    }
    return kTaOk;
}

void TaRenderer::CreateDebugFont() {
    debugFont_ = std::make_shared<TaDebugFont>(this);
}

// Fails on null params, without a device, or at the first step that fails. params_ and deviceLost_
// are set once the canvas and the filters are in place.
TaResult TaRenderer::Setup(const DeviceParams* params) {
    platform::IDrawingDevice* device = Device();
    if (params == nullptr || device == nullptr) {
        return kTaFailed;
    }
    // Fetched before CreateCanvas, which makes the canvas the current target; asked afterwards,
    // the device would name the canvas here.
    backBuffer_ = device->GetRenderTarget();
    TaViewport viewport;
    if (backBuffer_ == nullptr || TaFailed(graphics_->GetViewport(&viewport)) ||
        TaFailed(CreateCanvas(viewport.width, viewport.height))) {
        return kTaFailed;
    }
    platform::SamplerFilters filters;
    device->GetSamplerFilters(0, filters);
    // Stage 0 gets its mipmap filter here. SetFilter below reads the filters back and changes
    // magnification and minification alone, so this setting survives the loop.
    filters.mipmap = platform::TextureFilter::Linear;
    device->SetSamplerFilters(0, filters);
    for (std::uint32_t stage = 0; stage < kStageCount; ++stage) {
        if (TaFailed(SetFilter(stage, kTaFilterLinear))) {
            return kTaFailed;
        }
    }
    params_ = *params;
    deviceLost_ = false;
    CreateDebugFont();
    return kTaOk;
}

// Runs at teardown, when nothing draws. It holds no lock of its own while the device works: drawing
// takes the device's lock and then the registry's (a texture made while drawing registers itself),
// so taking them the other way round here could deadlock; each release unregisters under the lock.
void TaRenderer::ReleaseMembers() {
    // The device is pointed back at the back buffer before the canvas goes, so it does not keep a
    // released canvas as its target.
    if (platform::IDrawingDevice* device = Device(); device != nullptr && backBuffer_ != nullptr) {
        device->SetRenderTarget(backBuffer_);
    }
    SafeRelease(canvas_);
    backBuffer_.reset();
    debugFont_.reset();
    SafeRelease(spriteDraw_);
    SafeRelease(commandFactory_);
    // The default camera may be held twice, once as defaultCamera_ and once as the chosen camera_;
    // both references are given back.
    SafeRelease(camera_);
    SafeRelease(defaultCamera_);
    SafeRelease(textureManager_);
    // Last, because Device() reaches the device through it and the releases above may still need
    // that device.
    SafeRelease(graphics_);
}

// Succeeds when at most one reference is left after the members are gone, which is the caller's. A
// higher count means that somebody, such as a living TaGraphicsObject, still holds the renderer.
TaResult TaRenderer::Shutdown() {
    ReleaseMembers();
    return GetRefCount() <= 1 ? kTaOk : kTaFailed;
}

TaResult TaRenderer::Clear(std::uint32_t flags, std::uint32_t color, float depth, std::uint32_t stencil) {
    platform::IDrawingDevice* device = Device();
    if (device == nullptr || !device->Clear(flags, color, depth, stencil)) {
        return kTaInvalidArgument;
    }
    return kTaOk;
}

// Refuses while the device is lost, so a caller that checks the result skips the frame's drawing
// until ResetDevice succeeds.
TaResult TaRenderer::BeginScene() {
    platform::IDrawingDevice* device = Device();
    if (deviceLost_ || device == nullptr || !device->BeginScene()) {
        return kTaFailed;
    }
    return kTaOk;
}

TaResult TaRenderer::EndScene() {
    // An open state record ends with the scene, even when the device then fails to end it. The
    // entries are dropped without being applied, so switches changed since the record began keep
    // their new values unless RestoreRecordedStates ran first.
    recording_ = false;
    recorded_.clear();
    platform::IDrawingDevice* device = Device();
    if (device == nullptr || !device->EndScene()) {
        return kTaFailed;
    }
    return kTaOk;
}

// The reader is kept as a bare pointer, so it must be removed before it is destroyed.
void TaRenderer::AddFrameReader(const ITalosFrameReader* reader) {
    Thread::TaCriticalLock lock(lock_);
    frameReaders_.push_back(reader);
}

void TaRenderer::RemoveFrameReader(const ITalosFrameReader* reader) {
    Thread::TaCriticalLock lock(lock_);
    // Takes out every entry equal to the reader, so one call undoes repeated additions.
    std::erase(frameReaders_, reader);
}

// ReadsFrame runs with the registry's lock held. An implementation must not wait for the device's
// lock there, since drawing takes the device's lock first and the registry's second.
bool TaRenderer::AnyReaderReadsFrame() {
    Thread::TaCriticalLock lock(lock_);
    return std::any_of(frameReaders_.begin(), frameReaders_.end(),
                       [](const ITalosFrameReader* reader) { return reader->ReadsFrame(); });
}

// The canvas's picture copied whole and unscaled into the back buffer is the picture drawn there.
bool TaRenderer::BackBufferFitsCanvas() const {
    const std::shared_ptr<platform::ITexture> canvas =
        canvas_ != nullptr && canvas_->GetData() != nullptr
            ? canvas_->GetData()->GetDXTexture().GetD3DTexture()
            : nullptr;
    // The texture sizes, the pixel format and the size in params_ must all agree. A canvas of 800
    // by 600 with a back buffer of 1024 by 768 gives false, and the frame then goes through the
    // canvas.
    return canvas != nullptr && backBuffer_ != nullptr && backBuffer_->Width() == canvas->Width() &&
           backBuffer_->Height() == canvas->Height() && backBuffer_->Format() == canvas->Format() &&
           static_cast<int>(params_.backBufferWidth) == canvas->Width() &&
           static_cast<int>(params_.backBufferHeight) == canvas->Height();
}

// The viewport in force stays: it is the canvas's, which a back buffer of its size shares.
void TaRenderer::BeginFrame(bool canvasRead) {
    const bool straight = !canvasRead && !deviceLost_ && Device() != nullptr && BackBufferFitsCanvas() &&
                          !AnyReaderReadsFrame();
    // The wanted target is already bound. Present ends with the canvas bound and the flag false,
    // so a frame that stays on the canvas has nothing to switch.
    if (straight == frameInBackBuffer_) {
        return;
    }
    TaViewport kept;
    graphics_->GetViewport(&kept);
    if (straight) {
        Device()->SetRenderTarget(backBuffer_);
    } else {
        SetRenderTarget(canvas_);
    }
    graphics_->SetViewport(&kept);
    frameInBackBuffer_ = straight;
}

// Shows the frame and leaves the canvas bound for the next one. A frame drawn straight is already
// in place, so source and destination play no part in it.
TaResult TaRenderer::Present(const TaRect* source, const TaRect* destination) {
    platform::IDrawingDevice* device = Device();
    if (device == nullptr || backBuffer_ == nullptr || canvas_ == nullptr) {
        return kTaFailed;
    }
    // The flag is read and cleared together, since the canvas is bound again below;
    // canvasHoldsLastFrame_ records whether the canvas has the picture being shown.
    const bool straight = frameInBackBuffer_;
    frameInBackBuffer_ = false;
    canvasHoldsLastFrame_ = !straight;
    device->SetRenderTarget(backBuffer_);
    TaViewport saved;
    graphics_->GetViewport(&saved);
    if (!straight) {
        // Widened to the back buffer's size for the copy, since the frame may have left a viewport
        // of the canvas's size; the saved one returns below.
        const TaViewport whole{saved.x, saved.y, params_.backBufferWidth, params_.backBufferHeight};
        graphics_->SetViewport(&whole);
        DrawCanvasIntoBackBuffer(source, destination);
    }
    const platform::DeviceStatus status = device->Present();
    // The canvas comes back before the viewport, which may be larger than the back buffer.
    SetRenderTarget(canvas_);
    graphics_->SetViewport(&saved);
    // From here BeginScene fails, until ResetDevice clears the flag.
    if (status != platform::DeviceStatus::Ready) {
        deviceLost_ = true;
        return kTaFailed;
    }
    return kTaOk;
}

// The clear to opaque black covers whatever the destination rectangle leaves free. Blending is
// opaque, so the canvas's alpha does not mix it with that black. If the scene cannot begin, the
// black clear is all that was asked of the device.
void TaRenderer::DrawCanvasIntoBackBuffer(const TaRect* source, const TaRect* destination) {
    Clear(kTaClearColor, kBlack & 0xFF000000u, 1.0f, 0);
    if (!TaFailed(BeginScene())) {
        spriteDraw_->Begin();
        spriteDraw_->SetBlendMode(kSpriteBlendOpaque);
        spriteDraw_->DrawTexture(canvas_, destination, source);
        spriteDraw_->End();
        EndScene();
    }
}

// With params the device is reset to them at once; with null it is reset to its present setup, and
// then only when the device itself says it needs a reset.
TaResult TaRenderer::ResetDevice(const DeviceParams* params) {
    platform::IDrawingDevice* device = Device();
    if (device == nullptr ||
        (params == nullptr && device->TestStatus() != platform::DeviceStatus::NeedsReset)) {
        return kTaFailed;
    }
    // The objects are told first, then the renderer drops its own back buffer, canvas and font, so
    // these are let go before the device is reset. They are made again in the same dependency
    // order afterwards.
    NotifyRegistry(true);
    TaViewport saved;
    graphics_->GetViewport(&saved);
    // The canvas this flag is judged against is about to go; the next BeginFrame decides afresh.
    frameInBackBuffer_ = false;
    device->SetRenderTarget(backBuffer_);
    backBuffer_.reset();
    SafeRelease(canvas_);
    debugFont_.reset();
    platform::DeviceSetup setup = device->Setup();
    if (params != nullptr) {
        params_ = *params;
        setup = DeviceSetupOf(*params);
    }
    switch (device->Reset(setup)) {
        case platform::ResetResult::OutOfMemory:
            return kTaOutOfMemory;
        case platform::ResetResult::Invalid:
            return kTaInvalidArgument;
        case platform::ResetResult::Done:
            break;
    }
    backBuffer_ = device->BackBuffer();
    // The new canvas takes the size of the viewport saved above, not the size in params, so a new
    // window size alone does not change it.
    if (TaFailed(CreateCanvas(saved.width, saved.height))) {
        return kTaFailed;
    }
    CreateDebugFont();
    // Told only now, so that an object rebuilding itself finds the new canvas and font in place.
    NotifyRegistry(false);
    const unsigned everything = kTaClearColor | kTaClearDepth | kTaClearStencil;
    // Both surfaces are new, so each is cleared in turn; the canvas comes second and stays bound.
    device->SetRenderTarget(backBuffer_);
    device->Clear(everything, 0, 1.0f, 0);
    SetRenderTarget(canvas_);
    device->Clear(everything, 0, 1.0f, 0);
    // The viewport comes back on the canvas: it may be larger than the new back buffer.
    graphics_->SetViewport(&saved);
    // The last step: an early return above leaves a lost device marked as lost, and BeginScene
    // goes on failing.
    deviceLost_ = false;
    return kTaOk;
}

// Reads the whole raster state, changes one switch and stores it again, so the other settings pass
// through unchanged.
TaResult TaRenderer::SetState(RenderSwitch which, bool on) {
    if (static_cast<std::uint32_t>(which) > 3) {
        return kTaInvalidArgument;
    }
    platform::IDrawingDevice* device = Device();
    if (device == nullptr) {
        return kTaFailed;
    }
    platform::RasterState raster = device->GetRasterState();
    if (recording_) {
        // The value before the change is noted, which is what RestoreRecordedStates needs. Each
        // change adds an entry, even a repeated one for the same switch.
        recorded_.push_back({static_cast<std::uint32_t>(which), SwitchValue(raster, which) ? 1u : 0u});
    }
    SetSwitch(raster, which, on);
    device->SetRasterState(raster);
    return kTaOk;
}

TaResult TaRenderer::GetState(RenderSwitch which, bool* out) {
    if (static_cast<std::uint32_t>(which) > 3 || out == nullptr) {
        return kTaInvalidArgument;
    }
    platform::IDrawingDevice* device = Device();
    if (device == nullptr) {
        return kTaFailed;
    }
    *out = SwitchValue(device->GetRasterState(), which);
    return kTaOk;
}

void TaRenderer::RestoreRecordedStates() {
    // Recording stops first, because SetState would otherwise append to the list being walked.
    recording_ = false;
    // Newest first, so the oldest value wins. With lighting on, switched off and then on again,
    // the list holds 1, 0; backwards it sets off, then on, which is the starting state. Forwards
    // it would end off.
    for (auto entry = recorded_.rbegin(); entry != recorded_.rend(); ++entry) {
        SetState(static_cast<RenderSwitch>(entry->which), entry->previous != 0);
    }
    recorded_.clear();
}

// Sets magnification and minification to the same filter and keeps the stage's mipmap filter.
TaResult TaRenderer::SetFilter(std::uint32_t stage, std::uint32_t filter) {
    platform::IDrawingDevice* device = Device();
    platform::SamplerFilters filters;
    if (device == nullptr || !device->GetSamplerFilters(static_cast<int>(stage), filters)) {
        return kTaFailed;
    }
    filters.magnification = filters.minification = DeviceFilter(filter);
    return device->SetSamplerFilters(static_cast<int>(stage), filters) ? kTaOk : kTaFailed;
}

std::uint32_t TaRenderer::GetFilter(std::uint32_t stage) {
    platform::IDrawingDevice* device = Device();
    platform::SamplerFilters filters;
    // One engine number cannot express two different filters, so a stage with a mixed pair reads
    // as kTaFilterNone, the same answer as for a bad stage or a missing device.
    if (device == nullptr || !device->GetSamplerFilters(static_cast<int>(stage), filters) ||
        filters.magnification != filters.minification) {
        return kTaFilterNone;
    }
    return EngineFilter(filters.magnification);
}

// Accepts render-target textures alone. The viewport is not looked after here, so callers that
// need it kept save it and set it again after the switch, as BeginFrame and Present do.
TaResult TaRenderer::SetRenderTarget(ITalosTexture* texture) {
    if (texture == nullptr || texture->GetData() == nullptr ||
        texture->GetData()->GetKind() != kTaRenderTargetTextureData) {
        return kTaInvalidArgument;
    }
    TaDXTexture& target = texture->GetData()->GetDXTexture();
    platform::IDrawingDevice* device = Device();
    if (device == nullptr || target.IsEmpty() || !device->SetRenderTarget(target.GetD3DTexture())) {
        return kTaFailed;
    }
    return kTaOk;
}

TaResult TaRenderer::SetTexture(std::uint32_t stage, ITalosTexture* texture) {
    platform::IDrawingDevice* device = Device();
    if (device == nullptr) {
        return kTaFailed;
    }
    // Stays null for a null texture, which clears the stage. A texture without data fails instead,
    // and the stage keeps what it had.
    std::shared_ptr<platform::ITexture> bound;
    if (texture != nullptr) {
        ITalosTextureData* data = texture->GetData();
        if (data == nullptr || data->GetKind() > kTaRenderTargetTextureData) {
            return kTaFailed;
        }
        bound = data->GetDXTexture().GetD3DTexture();
    }
    return device->SetTexture(static_cast<int>(stage), std::move(bound)) ? kTaOk : kTaFailed;
}

// Takes twelve floats: nine of the 3 by 3 part, then the translation. The nine are transposed on
// the way in, so m[1] lands in element 4 of the device's matrix and m[3] in element 1, while m[9]
// to m[11] become elements 12 to 14.
TaResult TaRenderer::SetWorldMatrix(const float* m) {
    platform::IDrawingDevice* device = Device();
    if (m == nullptr) {
        return kTaInvalidArgument;
    }
    if (device == nullptr) {
        return kTaFailed;
    }
    device->SetTransform(platform::TransformKind::World, {m[0], m[3], m[6], 0, m[1], m[4], m[7], 0, m[2],
                                                          m[5], m[8], 0, m[9], m[10], m[11], 1});
    return kTaOk;
}

TaResult TaRenderer::GetWorldMatrix(float* m) {
    platform::IDrawingDevice* device = Device();
    if (m == nullptr) {
        return kTaInvalidArgument;
    }
    if (device == nullptr) {
        return kTaFailed;
    }
    const platform::Matrix4 d = device->GetTransform(platform::TransformKind::World);
    // Undoes the order of SetWorldMatrix: element 4 returns to m[1], element 1 to m[3]. The fixed
    // last column is left out, and the caller needs room for twelve floats.
    const float values[12] = {d[0], d[4], d[8], d[1], d[5], d[9], d[2], d[6], d[10], d[12], d[13], d[14]};
    std::copy(std::begin(values), std::end(values), m);
    return kTaOk;
}

// The vertices must be laid out as position, colour and texture coordinates. The count is passed
// on as the number of primitives, not of vertices.
TaResult TaRenderer::DrawPrimitive(platform::PrimitiveKind kind, const void* vertices, std::uint32_t count) {
    platform::IDrawingDevice* device = Device();
    const unsigned fields = platform::kVertexPosition | platform::kVertexColor | platform::kVertexTexCoord;
    if (device == nullptr || !device->Draw(kind, fields, vertices, static_cast<int>(count))) {
        return kTaFailed;
    }
    return kTaOk;
}

// Draws count separate lines from 6 * count floats, two points of three for each line, placed by
// the current world matrix. The raster state is put back afterwards, but stage 0 stays without a
// texture and both shader stages without a shader.
TaResult TaRenderer::DrawLines(const float* points, std::uint32_t count, std::uint32_t color) {
    platform::IDrawingDevice* device = Device();
    if (points == nullptr) {
        return kTaInvalidArgument;
    }
    if (device == nullptr) {
        return kTaFailed;
    }
    if (count == 0) {
        return kTaOk;
    }
    const platform::RasterState saved = device->GetRasterState();
    platform::RasterState unlit = saved;
    // Without lighting the line shows the colour it was given; these vertices carry no normal to
    // light them by.
    unlit.lighting = false;
    unlit.ambient = 0xFFFFFFFFu;
    device->SetRasterState(unlit);
    device->SetTexture(0, nullptr);
    device->SetShader(platform::ShaderStage::Vertex, nullptr);
    device->SetShader(platform::ShaderStage::Pixel, nullptr);
    std::vector<LineVertex> vertices(2 * count);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {points[3 * i], points[3 * i + 1], points[3 * i + 2], color};
    }
    const bool drawn =
        device->Draw(platform::PrimitiveKind::LineList, platform::kVertexPosition | platform::kVertexColor,
                     vertices.data(), static_cast<int>(count));
    device->SetRasterState(saved);
    return drawn ? kTaOk : kTaFailed;
}

// Draws the ground grid at height 0 without writing depth, so it does not hide what is drawn
// later. The world matrix is left at identity; the state record covers the switches set through
// SetState, not transforms.
TaResult TaRenderer::DrawGrid() {
    BeginStateRecord();
    SetState(RenderSwitch::DepthWrite, false);
    if (platform::IDrawingDevice* device = Device()) {
        device->SetTransform(platform::TransformKind::World, platform::IdentityMatrix());
    }
    std::vector<float> alongX, alongZ;
    // From -70 to 70 in steps of 10 makes 15 positions, the count passed below for each direction.
    // Changing the range or the step means changing both counts.
    for (int at = -70; at <= 70; at += 10) {
        const float f = static_cast<float>(at);
        alongX.insert(alongX.end(), {-70.0f, 0.0f, f, 70.0f, 0.0f, f});
        alongZ.insert(alongZ.end(), {f, 0.0f, -70.0f, f, 0.0f, 70.0f});
    }
    DrawLines(alongX.data(), 15, kGridColor);
    DrawLines(alongZ.data(), 15, kGridColor);
    // The two middle lines, drawn again in black after the grid.
    const float centre[] = {-70, 0, 0, 70, 0, 0, 0, 0, -70, 0, 0, 70};
    DrawLines(centre, 2, kBlack);
    RestoreRecordedStates();
    return kTaOk;
}

// Draws the twelve edges of a box that may be turned. The caller passes fifteen floats: the
// centre, three half lengths, then three axis directions of three floats each.
TaResult TaRenderer::DrawBox(const float* box, std::uint32_t color) {
    if (box == nullptr) {
        return kTaInvalidArgument;
    }
    float axes[3][3];
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 3; ++k) {
            // Each direction is scaled by its half length, so it leads from the centre to the
            // middle of a face.
            axes[axis][k] = box[6 + 3 * axis + k] * box[3 + axis];
        }
    }
    // Corner i lies at the centre plus or minus each scaled axis, by bits 0, 1 and 2 of i.
    float corners[8][3];
    // Corner 5, binary 101, is the centre plus axis 0, minus axis 1, plus axis 2.
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 3; ++k) {
            corners[i][k] = box[k];
            for (int axis = 0; axis < 3; ++axis) {
                corners[i][k] += ((i >> axis) & 1) ? axes[axis][k] : -axes[axis][k];
            }
        }
    }
    std::vector<float> points;
    for (int i = 0; i < 8; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            // Setting a clear bit gives the neighbour along that axis; when the bit is already
            // set, j equals i and the edge was added from the other end. Corner 0 adds edges to 1,
            // 2 and 4 and corner 7 adds none, which makes 12 edges in all.
            const int j = i | (1 << axis);
            if (j != i) {
                points.insert(points.end(), std::begin(corners[i]), std::end(corners[i]));
                points.insert(points.end(), std::begin(corners[j]), std::end(corners[j]));
            }
        }
    }
    return DrawLines(points.data(), 12, color);
}

// Leaves *out untouched on any failure, so a shader already held there survives a source that does
// not compile.
TaResult TaRenderer::CreateShader(platform::ShaderStage stage, const char* source, TaShader* out) {
    platform::IDrawingDevice* device = Device();
    if (source == nullptr || out == nullptr) {
        return kTaInvalidArgument;
    }
    if (device == nullptr) {
        return kTaFailed;
    }
    TaShader shader = device->CreateShader(stage, source);
    if (shader == nullptr) {
        return kTaFailed;
    }
    *out = std::move(shader);
    return kTaOk;
}

TaResult TaRenderer::CreateVertexShader(const char* source, TaShader* out) {
    return CreateShader(platform::ShaderStage::Vertex, source, out);
}

TaResult TaRenderer::CreatePixelShader(const char* source, TaShader* out) {
    return CreateShader(platform::ShaderStage::Pixel, source, out);
}

TaResult TaRenderer::SetVertexShader(TaShader shader) {
    platform::IDrawingDevice* device = Device();
    return ShaderResult(device != nullptr &&
                        device->SetShader(platform::ShaderStage::Vertex, std::move(shader)));
}

TaResult TaRenderer::SetPixelShader(TaShader shader) {
    platform::IDrawingDevice* device = Device();
    return ShaderResult(device != nullptr &&
                        device->SetShader(platform::ShaderStage::Pixel, std::move(shader)));
}

// The shared body of the six setters below. Each passes the device method that stores its kind of
// constant, and Value follows from that method and the data: 32-bit integers for both the bool and
// the integer constants, float for the rest. Without a device the method is not called.
template <class Value>
TaResult TaRenderer::SetConstants(bool (platform::IDrawingDevice::*store)(platform::ShaderStage, int,
                                                                          const Value*, int),
                                  platform::ShaderStage stage, std::uint32_t start, const Value* data,
                                  std::uint32_t count) {
    platform::IDrawingDevice* device = Device();
    return ShaderResult(device != nullptr &&
                        (device->*store)(stage, static_cast<int>(start), data, static_cast<int>(count)));
}

TaResult TaRenderer::SetVertexShaderConstantB(std::uint32_t start, const std::int32_t* data,
                                              std::uint32_t count) {
    return SetConstants(&platform::IDrawingDevice::SetBoolConstants, platform::ShaderStage::Vertex, start,
                        data, count);
}

TaResult TaRenderer::SetVertexShaderConstantI(std::uint32_t start, const std::int32_t* data,
                                              std::uint32_t count) {
    return SetConstants(&platform::IDrawingDevice::SetIntConstants, platform::ShaderStage::Vertex, start,
                        data, count);
}

TaResult TaRenderer::SetVertexShaderConstantF(std::uint32_t start, const float* data, std::uint32_t count) {
    return SetConstants(&platform::IDrawingDevice::SetFloatConstants, platform::ShaderStage::Vertex, start,
                        data, count);
}

TaResult TaRenderer::SetPixelShaderConstantB(std::uint32_t start, const std::int32_t* data,
                                             std::uint32_t count) {
    return SetConstants(&platform::IDrawingDevice::SetBoolConstants, platform::ShaderStage::Pixel, start,
                        data, count);
}

TaResult TaRenderer::SetPixelShaderConstantI(std::uint32_t start, const std::int32_t* data,
                                             std::uint32_t count) {
    return SetConstants(&platform::IDrawingDevice::SetIntConstants, platform::ShaderStage::Pixel, start, data,
                        count);
}

TaResult TaRenderer::SetPixelShaderConstantF(std::uint32_t start, const float* data, std::uint32_t count) {
    return SetConstants(&platform::IDrawingDevice::SetFloatConstants, platform::ShaderStage::Pixel, start,
                        data, count);
}

// Null chooses the default camera. The matrices are read now and handed to the graphics object, so
// a camera that moves later has to be set again for this method to pass on its new view. The
// camera is kept, with a reference, once both matrices were accepted.
TaResult TaRenderer::SetCamera(ITalosCamera* camera) {
    ITalosCamera* chosen = camera != nullptr ? camera : defaultCamera_;
    SafeRelease(camera_);
    if (chosen == nullptr || graphics_ == nullptr) {
        return kTaFailed;
    }
    const TaMatrix4 projection = chosen->GetProjectionMatrix();
    const TaMatrix4 view = chosen->GetViewMatrix();
    if (const TaResult result = graphics_->SetProjectionMatrix(&projection); TaFailed(result)) {
        return result;
    }
    if (const TaResult result = graphics_->SetViewMatrix(&view); TaFailed(result)) {
        return result;
    }
    chosen->AddRef();
    camera_ = chosen;
    return kTaOk;
}

// The world matrix becomes identity even though the call reports failure, so a later draw that
// relies on its own world matrix must set it again.
TaResult TaRenderer::DrawMesh(ITalosBaseMesh* mesh) {
    if (mesh == nullptr) {
        return kTaNotCreated;
    }
    // No loader gives a mesh content, so there is nothing a mesh of either kind could draw.
    const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    SetWorldMatrix(identity);
    return kTaFailed;
}

TaResult TaRenderer::DrawGeometry(TaGeometry* geometry) {
    if (geometry == nullptr) {
        return kTaInvalidArgument;
    }
    // The frames hold no content to draw.
    const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    return SetWorldMatrix(identity);
}

// Builds the vertices of the active particles on the processor and draws them in one call, blended
// over the picture in the order of the set.
TaResult TaRenderer::DrawParticles(ITalosParticles* particles) {
    platform::IDrawingDevice* device = Device();
    if (particles == nullptr) {
        return kTaInvalidArgument;
    }
    if (device == nullptr || camera_ == nullptr) {
        return kTaFailed;
    }
    // The sprite drawer may have set its own projection since the camera was set.
    SetCamera(camera_);
    const TaMatrix4 view = camera_->GetViewMatrix();
    const bool lit = particles->GetSettings().lit;
    // One draw for the whole set, in its order: quads of four corners when every active
    // particle maps its texture affinely, otherwise every particle's fan.
    bool quads = true;
    // Stops at the first active particle that cannot be a quad, since one draw takes one kind of
    // primitive. Inactive particles have no say.
    for (std::uint32_t i = 0; i < particles->GetCount() && quads; ++i) {
        const TaParticle& particle = *particles->GetParticle(i);
        quads = particle.active == 0 || DrawsAsQuad(particle);
    }
    const std::size_t per = quads ? kParticleQuadVertices : kParticleVertices;
    // Sized for the case that every particle is active; built counts the vertices really written.
    // With five particles as quads, two of them inactive, there is room for 20 vertices, 12 are
    // built and 3 quads are drawn.
    particleVertices_.resize(static_cast<std::size_t>(particles->GetCount()) * per);
    std::size_t built = 0;
    for (std::uint32_t i = 0; i < particles->GetCount(); ++i) {
        const TaParticle& particle = *particles->GetParticle(i);
        if (particle.active != 0) {
            (quads ? BuildParticleQuad : BuildParticleTriangles)(particle, view, lit,
                                                                 &particleVertices_[built]);
            built += per;
        }
    }
    ITalosTexture* texture = particles->GetTexture();
    // Anything but a loaded constant texture, a render target included, leaves the stage empty,
    // and the particles are drawn without a texture.
    const bool loaded = texture != nullptr && texture->GetData() != nullptr &&
                        texture->GetData()->GetKind() == kTaConstantTextureData;
    // Brackets the changes below, so that textures, shaders, blending and transforms need no
    // restoring one by one.
    device->PushState();
    SetTexture(0, loaded ? texture : nullptr);
    device->SetShader(platform::ShaderStage::Vertex, nullptr);
    device->SetShader(platform::ShaderStage::Pixel, nullptr);
    device->SetStageOperations(platform::StageOperation::Modulate, platform::StageOperation::Modulate);
    device->SetBlend({true, platform::BlendFactor::SourceAlpha, platform::BlendFactor::InverseSourceAlpha});
    device->SetTransform(platform::TransformKind::World, platform::IdentityMatrix());
    platform::RasterState raster = device->GetRasterState();
    // Translucent particles must not write depth, or a near one would keep those behind it from
    // showing through when they are drawn later. Culling is off, so they show from either side.
    raster.depthWrite = false;
    raster.lighting = lit;
    raster.cull = platform::CullMode::None;
    device->SetRasterState(raster);
    constexpr unsigned kFields = platform::kVertexPosition | platform::kVertexNormal |
                                 platform::kVertexColor | platform::kVertexTexCoord;
    // With no active particle the device is not called, and the result is still success. The
    // division turns vertices into primitives, four to a quad and three to a triangle.
    const bool drawn =
        built == 0 ||
        device->Draw(quads ? platform::PrimitiveKind::QuadList : platform::PrimitiveKind::TriangleList,
                     kFields, particleVertices_.data(), static_cast<int>(built / (quads ? 4 : 3)));
    device->PopState();
    // Lighting and depth writes end on, as the 3D layer's default state has them.
    SetState(RenderSwitch::Lighting, true);
    SetState(RenderSwitch::DepthWrite, true);
    return drawn ? kTaOk : kTaFailed;
}

}  // namespace Talos::Graphics
