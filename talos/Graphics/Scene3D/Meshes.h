#pragma once
// The mesh objects of the renderer's 3D layer: a geometry (a frame tree with a material library
// and motion and skin controllers), a static and a skinned mesh. The game draws in 2D and nothing
// loads mesh content, so every object is made empty and the operations that need content do
// nothing (or report that it is missing) while there is none.

#include <cstdint>
#include <memory>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/Scene3D/Frame.h"

namespace Talos::Graphics {

class ITalosGraphics;

// Mesh content (frames with mesh containers, materials, skins, an animation controller); no
// loader fills it.
struct TaMeshContent {};

// An object that only carries its reference count.
template <class Interface>
class TaPlainObject final : public TaRefCounted<Interface> {};

class ITalosMaterial : public ITalosRefCountObject {};
class ITalosSkin : public ITalosRefCountObject {};
class ITalosSkeleton : public ITalosRefCountObject {};
class ITalosRenderCommandFactory : public ITalosRefCountObject {};
using TaSkin = TaPlainObject<ITalosSkin>;
using TaSkeleton = TaPlainObject<ITalosSkeleton>;
using TaRenderCommandFactory = TaPlainObject<ITalosRenderCommandFactory>;

class TaMaterialLibrary final : public TaRefCounted<ITalosRefCountObject> {
public:
    TaMaterialLibrary() = default;
    std::uint32_t GetCount() const { return 0; }
    // Null: the library holds no material without content.
    ITalosMaterial* GetMaterial(std::uint32_t) const { return nullptr; }
};

class TaSkinController final : public TaRefCounted<ITalosRefCountObject> {
public:
    TaSkinController() : skin_(new TaSkin), skeleton_(new TaSkeleton) {}
    ITalosSkin* GetSkin() const { return skin_; }
    ITalosSkeleton* GetSkeleton() const { return skeleton_; }
    std::uint32_t GetBoneCount() const { return 0; }
    // The frame with pre-order number i of its tree (root 0, children from the last to the first);
    // null without a tree or when there is none.
    ITalosFrame* FindFrame(int index) const;
    void SetTree(TaFrame* root) { tree_ = root; }

private:
    ~TaSkinController() override;

    TaSkin* skin_;
    TaSkeleton* skeleton_;
    TaFrame* tree_ = nullptr;  // not owned
};

class TaMotionController final : public TaRefCounted<ITalosRefCountObject> {
public:
    std::uint32_t GetTrackCount() const { return 0; }
    // kTaFailed: there is no track to change to without content.
    TaResult ChangeTrack(std::uint32_t) { return kTaFailed; }
    std::uint32_t GetCurrentTrack() const { return 0; }
    double GetTrackPosition() const { return 0.0; }
    void SetTrackFlag(bool on) { trackFlag_ = on; }
    bool GetTrackFlag() const { return trackFlag_; }

private:
    bool trackFlag_ = false;
};

// A geometry or a mesh: it references the root that made it.
class TaGraphicsChild {
public:
    explicit TaGraphicsChild(ITalosGraphics* graphics);
    TaGraphicsChild(const TaGraphicsChild&) = delete;
    TaGraphicsChild& operator=(const TaGraphicsChild&) = delete;
    ITalosGraphics* GetGraphics() const { return graphics_; }

protected:
    // Releases the root.
    ~TaGraphicsChild();

    std::shared_ptr<TaMeshContent> content_;

private:
    ITalosGraphics* graphics_;
};

// The frame tree with its controllers.
class TaAnimatedParts {
public:
    explicit TaAnimatedParts(ITalosGeometry* owner);
    TaAnimatedParts(const TaAnimatedParts&) = delete;
    TaAnimatedParts& operator=(const TaAnimatedParts&) = delete;
    ~TaAnimatedParts();
    TaMotionController* GetMotionController() const { return motion_; }
    TaSkinController* GetSkinController() const { return skin_; }
    ITalosFrame* GetRootFrame() const { return root_; }

private:
    TaFrame* root_;
    TaMotionController* motion_;
    TaSkinController* skin_;
};

class ITalosGeometry : public ITalosRefCountObject {};

class TaGeometry final : public TaRefCounted<ITalosGeometry>, public TaGraphicsChild {
public:
    explicit TaGeometry(ITalosGraphics* graphics) : TaGraphicsChild(graphics), parts_(this) {}
    TaMaterialLibrary* GetMaterialLibrary() const { return materials_.get(); }
    TaMotionController* GetMotionController() const { return parts_.GetMotionController(); }
    TaSkinController* GetSkinController() const { return parts_.GetSkinController(); }
    ITalosFrame* GetRootFrame() const { return parts_.GetRootFrame(); }
    // Advances the content's animation; nothing without content.
    void Update(float) {}

private:
    struct ReleaseLibrary {
        void operator()(TaMaterialLibrary* library) const { library->Release(); }
    };
    std::unique_ptr<TaMaterialLibrary, ReleaseLibrary> materials_{new TaMaterialLibrary};
    TaAnimatedParts parts_;
};

enum TaMeshKind : std::uint32_t { kTaStaticMesh = 1, kTaSkinnedMesh = 2 };

class ITalosBaseMesh : public ITalosRefCountObject {
public:
    virtual std::uint32_t GetKind() const = 0;
    virtual const std::shared_ptr<TaMeshContent>& GetMeshContent() const = 0;
};

class TaStaticMesh final : public TaRefCounted<ITalosBaseMesh>, public TaGraphicsChild {
public:
    explicit TaStaticMesh(ITalosGraphics* graphics) : TaGraphicsChild(graphics) {}
    std::uint32_t GetKind() const override { return kTaStaticMesh; }
    const std::shared_ptr<TaMeshContent>& GetMeshContent() const override { return content_; }
};

class TaSkinnedMesh final : public TaRefCounted<ITalosBaseMesh>, public TaGraphicsChild {
public:
    explicit TaSkinnedMesh(ITalosGraphics* graphics) : TaGraphicsChild(graphics), parts_(nullptr) {}
    std::uint32_t GetKind() const override { return kTaSkinnedMesh; }
    const std::shared_ptr<TaMeshContent>& GetMeshContent() const override { return content_; }
    TaMotionController* GetMotionController() const { return parts_.GetMotionController(); }
    TaSkinController* GetSkinController() const { return parts_.GetSkinController(); }
    ITalosFrame* GetRootFrame() const { return parts_.GetRootFrame(); }
    void Update(float) {}

private:
    TaAnimatedParts parts_;
};

}  // namespace Talos::Graphics
