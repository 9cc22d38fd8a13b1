#pragma once
// A node of a geometry's frame tree: a name, its parent, its siblings and its children, which it
// owns. Frames carry no content: nothing in the system loads mesh content into them.

#include <string>

#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

class ITalosGeometry;

class ITalosFrame : public ITalosRefCountObject {
public:
    virtual ITalosGeometry* GetGeometry() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual const std::string& GetName() const = 0;
    virtual ITalosFrame* GetParent() const = 0;
    // A new frame appended as the last child of this frame's parent; null for a root.
    virtual ITalosFrame* CreateSibling() = 0;
    // A new frame appended as the last child of this frame.
    virtual ITalosFrame* CreateChild() = 0;
    virtual ITalosFrame* GetFirstChild() const = 0;
    virtual ITalosFrame* GetLastChild() const = 0;
    virtual ITalosFrame* GetPrevSibling() const = 0;
    virtual ITalosFrame* GetNextSibling() const = 0;
    // Always null.
    virtual void* GetContent() const = 0;
};

class TaFrame final : public TaRefCounted<ITalosFrame> {
public:
    // A root of the geometry (not referenced; null for a mesh's tree).
    explicit TaFrame(ITalosGeometry* geometry, TaFrame* parent = nullptr)
        : geometry_(geometry), parent_(parent) {}
    TaFrame(const TaFrame&) = delete;
    TaFrame& operator=(const TaFrame&) = delete;

    ITalosGeometry* GetGeometry() const override { return geometry_; }
    void SetName(const std::string& name) override { name_ = name; }
    const std::string& GetName() const override { return name_; }
    ITalosFrame* GetParent() const override { return parent_; }
    ITalosFrame* CreateSibling() override { return parent_ != nullptr ? parent_->CreateChild() : nullptr; }
    ITalosFrame* CreateChild() override;
    ITalosFrame* GetFirstChild() const override { return firstChild_; }
    ITalosFrame* GetLastChild() const override { return lastChild_; }
    ITalosFrame* GetPrevSibling() const override { return previous_; }
    ITalosFrame* GetNextSibling() const override { return next_; }
    void* GetContent() const override { return nullptr; }

    // The frame numbered `index` in pre-order from this one (0 itself; children from the last to
    // the first), null when there is none; `index` counts down as frames are passed.
    TaFrame* FindInPreOrder(int& index);

private:
    // Releases every child.
    ~TaFrame() override;

    ITalosGeometry* geometry_;
    TaFrame* parent_;
    std::string name_;
    TaFrame* previous_ = nullptr;
    TaFrame* next_ = nullptr;
    TaFrame* firstChild_ = nullptr;
    TaFrame* lastChild_ = nullptr;
};

}  // namespace Talos::Graphics
