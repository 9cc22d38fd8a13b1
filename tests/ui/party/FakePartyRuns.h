/*
 * Lets the party menus run without a real floor: questions are answered from public fields that a
 * test sets beforehand, and most orders are written to lists that it reads afterwards. Orders with
 * no interest for these tests do nothing. The two functions at the end supply the frames, passing
 * the held buttons to the keys and then updating the manager.
 */
#pragma once
// The run as the party menus see it, for their tests: the face strip over a fixed party, the
// partners, the progress record, the flag of an order for the whole party, and the log lines and
// voices the menus leave.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actor/Actor.h"
#include "support/MenuFixtures.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuRun.h"
#include "ui/party/PartyRun.h"

class FakePartyRun : public IMenuRun {
public:
    RunFigures GetFigures() const override { return {}; }
    int GetDungeonIndex() const override { return 1; }
    bool SharesTactics() const override { return shared; }
    void RequestFlags(std::uint32_t) override {}
    void DepartByOneUseStaircase(CActor&) override {}
    bool PlayerHasCondition(const CActor*, int) const override { return false; }
    bool AnyPartyMemberStanding() const override { return standing; }
    UnderfootItem GetItemUnderfoot(const CActor*) const override { return {}; }
    CMiniMap* GetMiniMap() override { return nullptr; }
    FacecutStrip& GetFaceStrip() override { return faces; }
    std::vector<FaceMember> GetPartyFaces() const override { return {}; }

    // Separate from the field of the same name in FakePartyWorld: an order given through
    // SetSharesTactics does not change what this run answers.
    bool shared = false;
    bool standing = true;
    bool pinnedSetting = false;
    // Built from pinnedSetting, so it must stay declared below it; members are initialised in the
    // order of declaration.
    FacecutStrip faces{pinnedSetting, {}};
};

class FakePartyWorld : public IPartyRun {
public:
    std::vector<CActor*> GetPartners() const override { return partners; }
    GameData& GetProgress() override { return progress; }
    void SetSharesTactics(bool value) override { shared = value; }
    // The text is copied into a string, as the view may not outlive the call.
    void AddLogLine(std::string_view text) override { log.emplace_back(text); }
    void StopVoices(const CActor&, int situation) override { stopped.push_back(situation); }
    void PlayVoice(const CActor&, int situation, int variant) override {
        voices.emplace_back(situation, variant);
    }
    // The test picks the outcome through heads, which makes a random branch repeatable.
    bool FlipCoin() override { return heads; }
    CActor* FindStandingActor(int type) const override {
        for (CActor* actor : standing) {
            // An actor of the right type with no hit points is passed over and the search goes on,
            // so a later one of that type can still be found.
            if (actor->GetStatus().type == type && actor->GetStatus().hitPoints > 0) {
                return actor;
            }
        }
        return nullptr;
    }
    void MakePlayer(CActor& actor) override { madePlayer.push_back(actor.GetStatus().type); }
    std::vector<CActor*> GetNonPlayers() const override { return nonPlayers; }
    void RemoveFromFloor(CActor& actor) override {
        removed.push_back(actor.GetStatus().type);
        // Just the pointer leaves the list; the actor itself lives on. GetNonPlayers returns a
        // copy, so a caller looping over that is not disturbed by the removal.
        std::erase(nonPlayers, &actor);
    }
    bool StandOnFloor(int type) override {
        // Notes the type and reports success, but puts nobody into standing, so FindStandingActor
        // does not find the actor because of this call.
        stood.push_back(type);
        return true;
    }

    // The actor pointers here and in the lists below are not owned; the test must keep the actors
    // alive while the menus use them.
    std::vector<CActor*> partners;
    GameData progress;
    bool shared = false;
    bool heads = true;
    std::vector<std::string> log;
    std::vector<int> stopped;
    std::vector<std::pair<int, int>> voices;
    std::vector<CActor*> standing;
    std::vector<int> madePlayer;
    std::vector<CActor*> nonPlayers;
    std::vector<int> removed;
    std::vector<int> stood;
};

// One frame of the menus with these buttons down.
// The inventory's world for the partner pages: no floor item, the display settings kept.
class FakeInventoryWorld : public IInventoryWorld {
public:
    IItemImpl* GetFloorItem(const CActor&) const override { return nullptr; }
    bool IsHeavyFloor() const override { return false; }
    std::vector<CActor*> GetLivingPartners() const override { return {}; }
    bool PushItemAction(const ItemActionRequest&) override { return false; }
    void StepOnTrap(CActor&) override {}
    void PickUp(CActor&) override {}
    std::vector<std::string> FindNamesByPrefix(int, std::string_view) const override { return {}; }
    InventorySettings GetSettings() const override { return settings; }
    void SaveDisplayToggles(bool sukima, bool orbs) override {
        // Written to the same settings that GetSettings returns, so a page opened later sees the
        // saved toggles.
        settings.showSukimaList = sukima;
        settings.showOrbDesc = orbs;
    }
    InventorySettings settings;
};

inline void RunFrame(FakeMenuScreen& screen, MenuManager& manager, std::set<int> down) {
    screen.device.down = std::move(down);
    // The keys are updated before the manager so that the menus see this frame's buttons, and even
    // with no menu open, so that a release is not missed. When Update reports the end, CloseAll
    // follows in the same frame.
    screen.keys.Update();
    if (manager.IsMenuOpen() && manager.Update(1.0f / 60)) {
        manager.CloseAll();
    }
}

// A button down for one frame, then let go.
inline void TapButton(FakeMenuScreen& screen, MenuManager& manager, int button) {
    RunFrame(screen, manager, {button});
    // The empty frame releases the button, so the next tap counts as a new press. One tap
    // therefore moves open menus on by two frames.
    RunFrame(screen, manager, {});
}
