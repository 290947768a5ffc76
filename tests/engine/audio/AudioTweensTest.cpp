/*
 * Runs tweens on a source's volume and on an exposed mixer parameter through engine frames,
 * checking the value reached, the object each tween is filed under and how it ends.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AudioTweensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

TEST_F(AudioTweensTest, FadeMovesTheVolumeAndDiesWithTheSource) {
    auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
    tween::Fade(source, 0, 0.5f).SetEase(Ease::Linear);
    // Half of the 0.5 s fade from full volume, so linear easing gives 0.5.
    runner->RunSeconds(0.25f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    EXPECT_TRUE(tween::IsTweening(source));
    GameObject::Destroy(source->gameObject());
    runner->RunSeconds(0.5f);  // no write to the dead source
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(AudioTweensTest, SetFloatMovesAnExposedParameter) {
    auto mixer = AudioMixer::Create("m");
    mixer->AddGroup("Music")->AddLowPass(22000);
    mixer->ExposeParameter("Cut", "Music", MixerProperty::LowPassCutoff);
    tween::SetFloat(mixer, "Cut", 2500, 0.25f);
    // The tween is filed under the mixer's raw address, hence the cast to an untyped pointer.
    EXPECT_TRUE(tween::IsTweening(static_cast<const void*>(mixer.get())));
    runner->RunSeconds(0.3f);
    float v = 0;
    mixer->GetFloat("Cut", v);
    EXPECT_FLOAT_EQ(v, 2500);
    // A null mixer yields an inactive tween handle, which can still be queried.
    EXPECT_FALSE(tween::SetFloat(nullptr, "Cut", 1, 1).IsActive());
}

}  // namespace
