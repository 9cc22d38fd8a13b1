#pragma once
// What the result screen reaches of a visit: the screen fade, the result's jingle, the retry of the
// run's dungeon through the carry-over, the status panel, the actors' names and the result picture.
//
// Game thread only.

#include "ui/flow/ResultSummaryMenu.h"

class CDungeon;
class HeadupDisplay;
class IGameServices;

class VisitResultRun final : public IResultRun {
public:
    // All three outlive this.
    VisitResultRun(IGameServices& game, CDungeon& dungeon, HeadupDisplay& statusPanel)
        : game_(game), dungeon_(dungeon), statusPanel_(statusPanel) {}

    bool IsFadeCovered() const override;
    bool IsFadeAtRest() const override;
    void UncoverScreen(float seconds) override;
    void CoverScreen(float seconds) override;
    // −1 without sound.
    int PlayJingle(int id) override;
    void StopJingle(int source) override;
    // A dungeon with a route (not the base or the tutorial before the first route).
    bool CanRetry() const override;
    void RetryDungeon() override;
    void SetStatusPanelHidden(bool hidden) override;
    const char* GetActorName(int actorType) const override;
    // Slot 27 of the visit's images.
    void SetResultPicture(int entry) override;
    Talos::Graphics::TextureRef TryGetResultPicture() const override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    HeadupDisplay& statusPanel_;
};
