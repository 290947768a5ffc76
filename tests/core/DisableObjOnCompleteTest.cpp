/*
 * Checks that an object is switched off when its tween completes, without losing a completion
 * callback set earlier. The tween is built first, then handed over with the object, and the runner
 * advances time past its end.
 */
#include <gtest/gtest.h>

#include "core/MathUtils.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DisableObjOnCompleteTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

TEST_F(DisableObjOnCompleteTest, RunsTheEarlierCallbackFirstThenDeactivates) {
    GameObject* card = GameObject::Create("card");
    std::vector<std::string> order;
    bool activeWhenCalled = false;
    auto t = tween::Scale(card->transform(), 0.f, 0.25f).OnComplete([&] {
        order.push_back("earlier");
        activeWhenCalled = card->activeSelf();
    });
    MathUtils::DisableObjOnComplete(t, card);
    // After 0.1 of 0.25 seconds the tween is still running, so the object must still be active.
    runner->RunSeconds(0.1f);
    EXPECT_TRUE(card->activeSelf());
    runner->RunSeconds(0.3f);
    EXPECT_EQ(order, std::vector<std::string>{"earlier"});
    // The earlier callback saw the object active, so deactivation came after it.
    EXPECT_TRUE(activeWhenCalled);
    EXPECT_FALSE(card->activeSelf());
}

TEST_F(DisableObjOnCompleteTest, WithoutAnEarlierCallbackOrObjectNothingBreaks) {
    GameObject* button = GameObject::Create("button");
    MathUtils::DisableObjOnComplete(tween::Scale(button->transform(), 0.f, 0.1f), button);
    GameObject* other = GameObject::Create("other");
    // A null object leaves nothing to switch off, and the tween's own target stays active.
    MathUtils::DisableObjOnComplete(tween::Scale(other->transform(), 2.f, 0.1f), nullptr);
    runner->RunSeconds(0.2f);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}

}  // namespace
