#pragma once
// The result screen (menu 19): at the end of a run it fades in, plays the result's jingle, reveals
// its falling title and its panels one after another over 4.8 seconds (the player with its worn
// pieces, the totals and the closing message, the partners' count and faces) and lets the player end the
// result, or retry the dungeon of a run that was not cleared. A cleared run shows its route's picture alone
// for two seconds first, then under the panels. The route ranking shows a stored record the same way, all at
// once, without a picture.

#include <cstdint>

#include "talos/Graphics/TextureMaker.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

struct ItemRecord;
struct ResultSummary;

// What the result screen asks of the run and the game around it.
class IResultRun {
public:
    virtual ~IResultRun() = default;
    virtual bool IsFadeCovered() const = 0;
    // True once the fade is at rest (clear or covered).
    virtual bool IsFadeAtRest() const = 0;
    // The screen uncovered along the smooth curve, or covered, over the seconds.
    virtual void UncoverScreen(float seconds) = 0;
    virtual void CoverScreen(float seconds) = 0;
    // A jingle started, its source id; the source stopped when it still plays.
    virtual int PlayJingle(int id) = 0;
    virtual void StopJingle(int source) = 0;
    // Whether the run's dungeon can be tried again (no retry of the base or the tutorial).
    virtual bool CanRetry() const = 0;
    // The next visit goes to the dungeon of the run again.
    virtual void RetryDungeon() = 0;
    virtual void SetStatusPanelHidden(bool hidden) = 0;
    // The player's full name of the actor type.
    virtual const char* GetActorName(int actorType) const = 0;
    // Takes the result picture of the catalogue entry, giving back the one held before; −1 only
    // gives it back.
    virtual void SetResultPicture(int entry) = 0;
    // The picture held; null when there is none or it cannot be drawn at this moment.
    virtual Talos::Graphics::TextureRef TryGetResultPicture() const = 0;
};

class CResultSummaryMenu final : public Menu {
public:
    static constexpr int kType = 19;
    static constexpr float kRevealSeconds = 4.8f;

    CResultSummaryMenu(IMenuScreen& screen, IResultRun& run, MenuManager& manager)
        : screen_(screen), run_(run), manager_(manager) {}

    // The record shown (not owned): at the end of a run (viewing false) with its jingle and retry;
    // from the ranking (viewing true) all at once.
    void SetResult(const ResultSummary* record, bool viewing);
    // The record shown, which the run's partner grid reads; null before one is set.
    const ResultSummary* GetRecord() const { return record_; }

    int GetType() const override { return kType; }
    // While the retry question is shown it waits for the answer.
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // The result picture over the whole screen, when there is one.
    void DrawBackground() const;
    void Open(int argument) override;
    void Close() override;
    // −1 stay, 6 back to the ranking (viewing), 31 once the screen has faded out.
    int Update(float dt) override;

    // The picture of a cleared run: this entry plus the route slot (at most 26) of the result
    // pictures; a run without a route has the entry before it.
    static constexpr int kFirstRoutePicture = 28;
    static constexpr int kLastRouteSlot = 26;

    // The options the guide offers: ending the result (button 7), retrying (the menu button) and
    // the detailed data (decide), which the screen does not set itself.
    static constexpr std::uint32_t kEndOption = 0x01;
    static constexpr std::uint32_t kRetryOption = 0x02;
    // At the end of a run (not viewing) decide shows the run's party and each character's page
    // (menu 20), offered as the detailed data.
    static constexpr std::uint32_t kDetailOption = 0x04;

    float GetRevealTime() const { return reveal_; }
    // Cycles through 0 .. 1 s while the screen is updated.
    float GetBlinkTime() const { return blink_; }
    int GetStep() const { return step_; }

private:
    enum eStep { kFadeIn = 0, kReveal = 1, kRetryQuestion = 2, kFadeOut = 3 };
    static constexpr int kRetryDeclined = 127;

    int FadeIn();
    int Reveal(float dt);
    int AskRetry();
    int FadeOut();
    void StopJingle();
    // The title's four parts dropping in, then its plate.
    void DrawTitle(float time) const;
    void DrawPlayer(float time) const;
    // The playable character's picture on the player panel; nothing for another type.
    void DrawPlayerPicture(int actorType, float rise) const;
    void DrawTotals(float time) const;
    void DrawWorn(float time) const;
    // The worn piece's seals in its panel at (x, y).
    void DrawSeals(const ItemRecord& item, const Talos::Graphics::IDeviceTexture& skin, float x, float y,
                   const Talos::Graphics::DrawColor& colour) const;
    void DrawPartners(float time) const;
    void DrawGuide(float time) const;
    // The partners' faces, a fallen one's greyed, each over the badge of its tactic.
    void DrawFaces(float time) const;

    IMenuScreen& screen_;
    IResultRun& run_;
    MenuManager& manager_;
    const ResultSummary* record_ = nullptr;
    bool viewing_ = false;
    bool done_ = false;
    bool hidden_ = false;
    int jingle_ = -1;
    int step_ = kFadeIn;
    int counter_ = 0;
    int pending_ = MenuResult::kStay;
    std::uint32_t options_ = 0;
    float reveal_ = 0;
    float blink_ = 0;
    float waited_ = 0;
};
