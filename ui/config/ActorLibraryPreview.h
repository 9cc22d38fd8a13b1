#pragma once
// The character library's preview as a live actor: an enemy of the type at the rank and level 0,
// one and a half times its size, facing south in the middle of the preview panel, with its
// picture and the shadow sheet held in the actor catalogue while it exists.
//
// Game thread only.

#include <memory>

#include "map/GameObjClasses.h"
#include "ui/config/LibraryPreview.h"

class CActor;

class ActorLibraryPreview final : public ILibraryPreview {
public:
    // The textures outlive the preview.
    explicit ActorLibraryPreview(IGameObjTextures& textures);
    ~ActorLibraryPreview() override;

    void Create(int type, int rank) override;
    void Release() override;
    bool Exists() const override { return actor_ != nullptr; }
    void SetRank(int rank) override;
    bool SetAction(int action) override;
    void Tick(float dt) override;
    void Draw(Talos::Graphics::ISpriteSink& sprites, float alpha) override;

    const CActor* GetActor() const { return actor_.get(); }

private:
    void HoldPicture();
    void LetGoOfPicture();

    IGameObjTextures& textures_;
    std::unique_ptr<CActor> actor_;
    int heldPicture_ = -1;
    int action_ = kWalk;
    float clipTime_ = 0;
};
