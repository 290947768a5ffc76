// The first run's gender choice as it looks once its intro has played: the
// contestant under the spotlight between the title and the choices (kept in
// tests/data/screens; QS_UPDATE_REFERENCES=1 writes a new picture after a
// deliberate change).
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace {

class GenderSelectionFrameTest : public scenes_test::GameSceneTest {};

TEST_F(GenderSelectionFrameTest, TheContestantStandsInTheSpotlightBetweenTitleAndChoices) {
    auto backend = testing_support::OpenOffscreenBackend(270, 480);
    ASSERT_TRUE(backend);
    LoadGame(false);  // a first run: the menu waits behind the choice
    runner->RunSeconds(2.5f);
    EXPECT_EQ(GameCore::save->characterId, 0);
    testing_support::ExpectFrameMatchesReference(*backend, "screens/gender_selection.png");
    engine::Engine::SetBackend(nullptr);
}

}  // namespace
