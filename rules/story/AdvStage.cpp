/*
 * Owns the layers of a scene and passes updates, drawing and finishing on to them. Images live in
 * images_ and are drawn through drawList_, a sorted list of raw pointers rebuilt in Draw when
 * orderChanged_ is set. BeginScene and EndScene bracket a scene: the first notes how many images
 * to keep and fills the pictures' draw order, the second undoes both.
 */
#include "rules/story/AdvStage.h"

#include <algorithm>

AdvStage::AdvStage(AdvTextureCache& cache, IAdvTransitionShader* shader)
    : cache_(cache), background_(cache, shader) {
    for (auto& picture : pictures_) {
        // The pictures are made once and stay until the stage goes, so drawOrder_ can hold plain
        // pointers to them.
        picture = std::make_unique<AdvStandingPicture>(cache);
    }
}

AdvStandingPicture* AdvStage::Picture(int position) {
    return position >= 0 && position < kPictureCount ? pictures_[static_cast<std::size_t>(position)].get()
                                                     : nullptr;
}

int AdvStage::AddImage() {
    if (static_cast<int>(images_.size()) >= kMaxImages) {
        return 0;
    }
    images_.push_back(std::make_unique<CAdvImage>(cache_));
    orderChanged_ = true;
    return static_cast<int>(images_.size());
}

CAdvImage* AdvStage::Image(int number) {
    return number >= 1 && number <= static_cast<int>(images_.size())
               ? images_[static_cast<std::size_t>(number - 1)].get()
               : nullptr;
}

void AdvStage::BeginScene() {
    persistentImages_ = images_.size();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        drawOrder_[i] = pictures_[i].get();
    }
}

void AdvStage::BringToFront(int position) {
    AdvStandingPicture* picture = Picture(position);
    const auto at = std::find(drawOrder_.begin(), drawOrder_.end(), picture);
    // Outside a scene drawOrder_ holds only nulls, which a null picture would match, so both
    // checks are needed.
    if (picture != nullptr && at != drawOrder_.end()) {
        // Order 1 2 3 4 with picture 2 brought forward becomes 1 3 4 2.
        std::rotate(at, at + 1, drawOrder_.end());
    }
}

void AdvStage::EndScene() {
    background_.Reset();
    for (auto& picture : pictures_) {
        picture->Reset();
    }
    drawOrder_.fill(nullptr);
    // Images are numbered by place, so cutting from the end leaves the numbers of the kept ones
    // valid.
    images_.resize(std::min(images_.size(), persistentImages_));
    for (auto& image : images_) {
        image->Reset();
    }
    persistentImages_ = images_.size();
    // drawList_ may still point to images just destroyed; the mark makes Draw rebuild it before
    // reading it.
    orderChanged_ = true;
}

void AdvStage::Update(float dt) {
    background_.Update(dt);
    for (auto& picture : pictures_) {
        picture->Update(dt);
    }
    for (auto& image : images_) {
        image->Update(dt);
    }
}

void AdvStage::SortDrawList() {
    drawList_.clear();
    for (auto& image : images_) {
        drawList_.push_back(image.get());
    }
    // Higher priorities first; equal ones by address, so that the order stays the same each frame.
    std::sort(drawList_.begin(), drawList_.end(), [](const CAdvImage* a, const CAdvImage* b) {
        return a->priority != b->priority ? a->priority > b->priority : std::less<>()(a, b);
    });
    orderChanged_ = false;
}

void AdvStage::Draw(Talos::Graphics::ISpriteSink& sink) {
    if (orderChanged_) {
        SortDrawList();
    }
    background_.Draw(sink);
    auto image = drawList_.begin();
    // The list is sorted by falling priority, so this loop stops at the first image below 0x8000
    // and the last loop carries on from there, after the pictures.
    for (; image != drawList_.end() && (*image)->priority >= kBehindPictures; ++image) {
        (*image)->Draw(sink);
    }
    for (AdvStandingPicture* picture : drawOrder_) {
        if (picture != nullptr) {
            picture->Draw(sink);
        }
    }
    for (; image != drawList_.end(); ++image) {
        (*image)->Draw(sink);
    }
}

bool AdvStage::IsAnimating() const {
    // Only the tweens count for a picture; a pose or face crossfade does not.
    const auto pictureMoves = [](const auto& picture) { return picture->tweens.IsRunningOnce(); };
    const auto imageMoves = [](const auto& image) { return image->IsAnimatingOnce(); };
    return background_.IsAnimatingOnce() || std::any_of(pictures_.begin(), pictures_.end(), pictureMoves) ||
           std::any_of(images_.begin(), images_.end(), imageMoves);
}

void AdvStage::FinishAnimations() {
    background_.Finish();
    for (auto& picture : pictures_) {
        picture->Finish();
    }
    for (auto& image : images_) {
        image->Finish();
    }
}
