/*
 * Checks the scene stack of TaSceneController by the exact order of the calls it makes.
 * ScriptedFactory makes TracedScene objects that append a word to the factory's trace at each
 * call, and as a listener it also notes when a scene has been created. A test makes a request,
 * runs an update and compares the trace. Requests are only recorded when made; Update carries them
 * out, and its result tells whether the frame loop goes on. TerminateAll is the exception and acts
 * at once.
 */
#include "talos/SceneController/SceneController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using Talos::SceneController::ITalosSceneEventListener;
using Talos::SceneController::ITalosSceneFactory;
using Talos::SceneController::SceneRequest;
using Talos::SceneController::TaSceneBase;
using Talos::SceneController::TaSceneController;

namespace {

// How a scene of an id behaves; every call leaves a word in the trace.
struct Script {
    bool init = true;
    bool terminate = true;
    std::function<void(TaSceneController&)> onUpdate;  // requests made during its update
};

class TracedScene : public TaSceneBase {
public:
    // The script is copied, so later changes to the factory's scripts reach only scenes created
    // afterwards. The trace is held by reference, so the factory has to outlive its scenes.
    TracedScene(int id, const Script& script, std::string& trace) : id_(id), script_(script), trace_(trace) {}
    bool Init() override { return Note("init", script_.init); }
    bool Update(float) override {
        if (script_.onUpdate) {
            // The callback runs before the update word is written and gets the controller from the
            // scene, so the controller must have been set by then.
            script_.onUpdate(*GetController());
        }
        return Note("update", true);
    }
    bool Terminate() override { return Note("term", script_.terminate); }
    bool Resume(std::int32_t previous) override {
        // The word holds the id of the scene that was left, then the id of this one: "resume3-2"
        // means that scene 2 comes back after scene 3.
        return Note("resume" + std::to_string(previous) + "-", true);
    }

private:
    bool Note(const std::string& word, bool result) {
        trace_ += word + std::to_string(id_) + " ";
        return result;
    }
    int id_;
    Script script_;
    std::string& trace_;
};

class ScriptedFactory : public ITalosSceneFactory, public ITalosSceneEventListener {
public:
    std::shared_ptr<TaSceneBase> Create(std::int32_t id) override {
        auto known = scripts.find(id);
        // An id without a script yields null, which stands for a scene the factory does not know.
        return known == scripts.end() ? nullptr : std::make_shared<TracedScene>(id, known->second, trace);
    }
    void OnSceneCreated(const std::shared_ptr<TaSceneBase>&) override { trace += "created "; }

    std::map<int, Script> scripts;
    std::string trace;
};

class SceneControllerTest : public ::testing::Test {
protected:
    SceneControllerTest() {
        for (int id : {1, 2, 3, 4}) {
            // Indexing the map is enough to insert a default script, which makes the id known and
            // lets its Init and Terminate succeed.
            factory->scripts[id];
        }
        controller.SetFactory(factory);
        controller.AddListener(factory.get());
    }
    // The trace of one update, cleared after.
    std::string Frame(bool expected = true) {
        // Cleared first, so words written by direct calls between two frames do not leak into this
        // one.
        factory->trace.clear();
        EXPECT_EQ(controller.Update(0.016f), expected);
        return factory->trace;
    }
    int TopId() const { return controller.GetTopScene() ? controller.GetTopScene()->id : -1; }

    // Declared before the controller and so destroyed after it, which keeps the trace and the
    // listener alive while the controller is torn down.
    std::shared_ptr<ScriptedFactory> factory = std::make_shared<ScriptedFactory>();
    TaSceneController controller;
};

}  // namespace

TEST_F(SceneControllerTest, AChangeIsCarriedOutAtTheStartOfTheNextUpdateAndTheLastRequestWins) {
    controller.ChangeScene(1);
    EXPECT_EQ(controller.GetPreviousSceneId(), -1);  // empty stack
    EXPECT_EQ(controller.GetSceneCount(), 0U);
    EXPECT_EQ(Frame(), "init1 created update1 ");

    controller.ChangeScene(2);
    controller.ChangeScene(3);
    // The previous id is that of the scene on top when the request was made. Scene 2, asked for
    // and then replaced by 3, was never created and leaves no word in the trace.
    EXPECT_EQ(controller.GetPreviousSceneId(), 1);
    EXPECT_EQ(Frame(), "term1 init3 created update3 ");
    EXPECT_EQ(controller.GetSceneCount(), 1U);
    EXPECT_EQ(TopId(), 3);
    EXPECT_EQ(controller.GetTopScene()->scene->GetController(), &controller);

    // A change asked for during an update waits for the next frame.
    factory->scripts[4].onUpdate = [](TaSceneController& c) { c.ChangeScene(1); };
    controller.ChangeScene(4);
    EXPECT_EQ(Frame(), "term3 init4 created update4 ");
    EXPECT_EQ(controller.GetPendingRequest(), SceneRequest::Change);
    EXPECT_EQ(Frame(), "term4 init1 created update1 ");
}

TEST_F(SceneControllerTest, PushedAndParkedScenesComeBackByPopAndAreResumed) {
    controller.ChangeScene(1);
    Frame();
    controller.PushScene(2);
    EXPECT_EQ(Frame(), "init2 created update2 ");
    EXPECT_EQ(controller.GetSceneCount(), 2U);

    // Parking terminates the covered scene but keeps its place in the stack, so the count still
    // rises to 3. A push, as above, leaves the covered scene alive.
    controller.ParkScene(3);
    EXPECT_EQ(Frame(), "term2 init3 created update3 ");
    EXPECT_EQ(controller.GetSceneCount(), 3U);

    controller.PopScene();  // the parked scene 2 is made anew
    EXPECT_EQ(Frame(), "term3 init2 created resume3-2 update2 ");
    controller.PopScene();
    // Scene 1 was only covered by a push, so it is resumed without a second init.
    EXPECT_EQ(Frame(), "term2 resume2-1 update1 ");
    EXPECT_EQ(controller.GetSceneCount(), 1U);

    controller.PopScene();  // popping the last scene stops the loop
    EXPECT_EQ(Frame(false), "term1 ");
    EXPECT_EQ(controller.GetSceneCount(), 0U);
}

TEST_F(SceneControllerTest, RequestsOtherThanAChangeMadeDuringAnUpdateAreCarriedOutInTheSameCall) {
    factory->scripts[1].onUpdate = [](TaSceneController& c) {
        // The count is 1 only while scene 1 is alone, so it asks for the push just once.
        if (c.GetSceneCount() == 1) {
            c.PushScene(2);
        }
    };
    controller.ChangeScene(1);
    EXPECT_EQ(Frame(), "init1 created update1 init2 created update2 ");
    EXPECT_EQ(TopId(), 2);
}

TEST_F(SceneControllerTest, FailuresStopTheFrameLoop) {
    const struct {
        const char* what;
        std::function<void(ScriptedFactory&)> arrange;
        std::string trace;
        std::size_t left;
    } cases[] = {
        {"unknown id", [](ScriptedFactory&) {}, "term1 ", 0},
        {"failed init", [](ScriptedFactory& f) { f.scripts[9].init = false; }, "term1 init9 ", 0},
        {"failed terminate", [](ScriptedFactory& f) { f.scripts[1].terminate = false; }, "term1 ", 1},
    };
    for (const auto& c : cases) {
        auto factory = std::make_shared<ScriptedFactory>();
        factory->scripts[1];
        TaSceneController controller;
        controller.SetFactory(factory);
        // Arranged before scene 1 is created, because a scene copies its script when it is made. A
        // failing Terminate set later would not reach it.
        c.arrange(*factory);
        controller.ChangeScene(1);
        ASSERT_TRUE(controller.Update(0));
        factory->trace.clear();
        controller.ChangeScene(9);
        // The old scene is terminated before the new one is made, so an unknown id or a failed
        // init leaves an empty stack. If terminating fails, scene 9 is not tried and scene 1 stays
        // in the stack.
        EXPECT_FALSE(controller.Update(0)) << c.what;
        EXPECT_EQ(factory->trace, c.trace) << c.what;
        EXPECT_EQ(controller.GetSceneCount(), c.left) << c.what;
    }
}

TEST_F(SceneControllerTest, EndAndTerminateAllTerminateEverySceneTopFirst) {
    controller.ChangeScene(1);
    Frame();
    controller.PushScene(2);
    Frame();
    controller.EndScenes();
    EXPECT_EQ(Frame(false), "term2 term1 ");
    EXPECT_EQ(controller.GetSceneCount(), 0U);

    // After EndScenes the controller can still be used: the factory is kept and a new change
    // starts a scene.
    controller.ChangeScene(3);
    Frame();
    controller.PushScene(4);
    Frame();
    controller.ChangeScene(1);  // left pending
    factory->trace.clear();
    // Works without an Update, and the pending change to scene 1 is dropped rather than carried
    // out.
    controller.TerminateAll();
    EXPECT_EQ(factory->trace, "term4 term3 ");
    EXPECT_EQ(controller.GetPendingRequest(), SceneRequest::None);
    EXPECT_EQ(controller.GetRequestedSceneId(), -1);
    EXPECT_EQ(controller.GetTopScene(), nullptr);
    controller.ChangeScene(1);
    EXPECT_FALSE(controller.Update(0));  // the factory is gone
}
