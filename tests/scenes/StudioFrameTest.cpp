// Offscreen frames of the studio with the host and both contestants, kept as
// reference pictures under tests/data/match (QS_UPDATE_REFERENCES=1 writes
// new ones after a deliberate change; look at them before keeping them).
#include <gtest/gtest.h>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Engine.h"
#include "match/Contester.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "match/Stand.h"
#include "scenes/StudioScene.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace match_test {
namespace {

class StudioFrameTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(360, 640);
        ASSERT_TRUE(backend);
        studio = scenes::BuildStudio();
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        MatchTest::TearDown();
        backend.reset();
    }

    void ExpectMatchesReference(const std::string& name) {
        testing_support::ExpectFrameMatchesReference(*backend, "match/" + name + ".png");
    }

    std::unique_ptr<engine::DesktopBackend> backend;
    scenes::Studio studio;
};

TEST_F(StudioFrameTest, HostAndContestantsStandIdle) {
    Run(0.5f);
    studio.stage->OnPlayerChange(true);
    studio.stage->IndicateTurn(true, false);
    Run(0.5f);
    ExpectMatchesReference("studio_idle");
}

TEST_F(StudioFrameTest, ContestantsCheerMidWay) {
    GameCore::save->scores.player_score = 2;
    GameCore::save->scores.opponent_score = 1;
    Run(0.2f);
    studio.stage->UpdateScore();
    studio.stage->OnPlayerChange(false);
    studio.stage->OnEndLevel(true, false);
    Run(0.5f);
    ExpectMatchesReference("studio_cheer");
}

}  // namespace
}  // namespace match_test
