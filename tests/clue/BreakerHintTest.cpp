/*
 * Drives a breaker clue through the clue base in simulated seconds and checks how chunks leave its
 * cube, how the model is hidden inside and when the tutorial shows. SetUp registers the templates
 * and the hint map entry first, because CreateClue builds the clue from them by name; a test fills
 * in the record before that call. Progress shows in two places: a struck chunk leaves the cube's
 * list at once, while its pieces count as released only when their bodies stop being kinematic.
 * The last test checks the tutorial hand's swipe by itself.
 */
#include "clue/BreakerHint.h"

#include <gtest/gtest.h>

#include "clue/BreakerHandMove.h"
#include "clue/MiningCube.h"
#include "core/GameCore.h"
#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/SaveData.h"
#include "core/WordsData.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIRotatingElement.h"
#include "ui/screens/UITutorialControl.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec3;

// The tests need at least 4 here: the largest opening case takes three chunks and a later
// appearance takes one more.
constexpr int kChunks = 5;

// A card with a cube of five chunks of two pieces each, the drag area and the dust.
void BuildTestBreaker(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({800, 700});
    auto* hint = root.AddComponent<BreakerHint>();
    auto* area = RectTransform::Create("View", root.transform());
    hint->cubeRotator = area->gameObject()->AddComponent<UIRotatingElement>();
    // As in the game, the cube stands in a 3D set of its own, not in the interface.
    auto* cubeObject = GameObject::Create("Cube");
    // Far from the origin, so a chunk centre or dust position given in the wrong space would miss
    // the expected world point by about 100 units.
    cubeObject->transform()->SetPosition({100, 0, 0});
    auto* cube = cubeObject->AddComponent<MiningCube>();
    for (int c = 0; c < kChunks; ++c) {
        MiningChunk chunk;
        for (int p = 0; p < 2; ++p) {
            auto* piece = GameObject::Create("Piece", cubeObject->transform());
            // Chunks stand 0.2 apart from x = -0.4 to 0.4. The two pieces of a chunk lie at y =
            // -0.25 and 0.25, so their mean height is the cube's own. The shared z of -0.25 gives
            // even the middle chunk, at x = 0, a direction out of the cube.
            piece->transform()->SetLocalPosition({-0.4f + 0.2f * c, p ? 0.25f : -0.25f, -0.25f});
            auto* body = piece->AddComponent<engine::Rigidbody>();
            // PiecesReleased counts bodies that are not kinematic, so every piece has to start out
            // held.
            body->isKinematic = true;
            chunk.pieces.emplace_back(body);
        }
        cube->chunks.push_back(chunk);
    }
    hint->miningCube = cube;
    // Must match the name SetUp registers for the dust template.
    hint->dustFx = {"Test_Dust"};
}

class BreakerHintTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        UseSilentSounds();
        engine::DataFolder::UseForTests("");
        // A fresh save for each test: a tutorial passed in one would otherwise keep it from
        // showing in the next.
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        engine::Templates::Register("Test_Dust", [](GameObject& root) {
            // Not zero, so the configuring test can tell that this offset survives the move under
            // the cube.
            root.transform()->SetLocalPosition({0, 0, -0.5f});
            // With this off, isPlaying after a blow shows that the clue itself started the dust.
            root.AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
        });
        engine::Templates::Register("Clue_TestBreaker", BuildTestBreaker);
        words.hintMap[HintMode::Breaker] = {"Breaker", nullptr, engine::Template{"Clue_TestBreaker"}, ""};
        tutorial = Make<UITutorialControl>([](UITutorialControl& c) {
            c.breakerTutorial = RectTransform::Create("BreakerTutorial", c.transform())->gameObject();
            c.breakerTutorial->SetActive(false);
        });
        spot = RectTransform::Create("HintSpot", canvas->transform());
        record.answer = "VASE";
    }
    void TearDown() override {
        GameCore::save.reset();
        UITest::TearDown();
    }

    // Uses the record as it stands, so the mesh has to be set before the call. The cast gives null
    // if the clue made is of another kind.
    BreakerHint* CreateClue() {
        return dynamic_cast<BreakerHint*>(Hint::Create(words, HintMode::Breaker, spot, record));
    }
    int ChunksLeft() const { return static_cast<int>(hint->miningCube->chunks.size()); }
    // Pieces blown off: released from their hold.
    int PiecesReleased() const {
        int n = 0;
        // Searches the cube's hierarchy and not its chunk list, since a struck chunk is no longer
        // listed. Inactive pieces are included because a piece is switched off once it has shrunk
        // away.
        for (auto* body : hint->miningCube->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
            n += !body->isKinematic;
        return n;
    }
    bool TutorialShown() const { return tutorial->shownTutorial.get() != nullptr; }

    WordsData words;
    RectTransform* spot = nullptr;
    ModelHintData record;
    UITutorialControl* tutorial = nullptr;
    BreakerHint* hint = nullptr;
};

TEST_F(BreakerHintTest, ConfiguringHidesTheModelFittedInTheCubeAndPlacesTheDustUnderIt) {
    auto flat = std::make_shared<engine::Mesh>("Plate");
    // The plate measures 4 by 0.2 by 2. Fitting by another side, or each axis by itself, would
    // give a scale other than 0.95 / 4 = 0.2375.
    flat->SetVertices({{-2, -0.1f, -1}, {2, 0.1f, 1}, {0, 0, 0}});
    flat->SetTriangles({0, 1, 2});
    record.mesh = flat;
    hint = CreateClue();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Plays("modeBreakerAppear"), 1);
    GameObject* model = hint->hiddenObject.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "HiddenObject");
    EXPECT_EQ(model->transform()->parent(), hint->miningCube->transform());
    EXPECT_EQ(model->GetComponent<engine::MeshFilter>()->sharedMesh(), flat);
    // Fitted by its largest side (4 wide): 0.95 / 4 on every axis, so it stays flat.
    EXPECT_NEAR(model->transform()->localScale().x, 0.95f / 4, 1e-5f);
    EXPECT_NEAR(model->transform()->localScale().y, 0.95f / 4, 1e-5f);
    EXPECT_NEAR(glm::distance(model->transform()->position(), hint->miningCube->transform()->position()), 0, 1e-3f);
    ASSERT_NE(hint->dust(), nullptr);
    EXPECT_EQ(hint->dust()->transform()->parent(), hint->miningCube->transform());
    EXPECT_NEAR(hint->dust()->transform()->localPosition().z, -0.5f, 1e-6f);  // local placement kept
    EXPECT_EQ(ChunksLeft(), kChunks);  // nothing falls before the card has appeared
}

TEST_F(BreakerHintTest, AWrongRecordIsLoggedAndTheCubeStillWorks) {
    // A text record carries no mesh, so the clue logs the answer, leaves hiddenObject empty and
    // still lets its chunks be struck.
    TextHintData text;
    text.answer = "VASE";
    hint = dynamic_cast<BreakerHint*>(Hint::Create(words, HintMode::Breaker, spot, text));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(Logged("no model for \"VASE\""));
    EXPECT_FALSE(hint->hiddenObject);
    hint->NextHint();
    EXPECT_EQ(ChunksLeft(), kChunks - 1);
}

TEST_F(BreakerHintTest, TheFirstAppearanceTakesTheOpeningChunksAndEachLaterOneChunk) {
    record.mesh = engine::Primitives::Cube();
    struct Case {
        int initialRemove, afterFirst;
    };
    // With 3 the five chunks go to 2 and then 1. With 0 or -2 the first appearance takes none but
    // still clears firstAppear, so the second call takes one and leaves 4.
    for (const Case c : {Case{3, kChunks - 3}, Case{1, kChunks - 1}, Case{0, kChunks}, Case{-2, kChunks}}) {
        RemoteConfig::OverrideForTests().breaker_chunks_initial_remove = c.initialRemove;
        hint = CreateClue();
        hint->AnimateAppear();
        EXPECT_EQ(ChunksLeft(), c.afterFirst) << c.initialRemove;
        EXPECT_FALSE(hint->firstAppear);
        hint->AnimateAppear();
        EXPECT_EQ(ChunksLeft(), c.afterFirst - 1) << c.initialRemove;
    }
}

TEST_F(BreakerHintTest, EachStepStrikesOneChunkThatShrinksAwayAndStepsBeyondTheLastDoNothing) {
    record.mesh = engine::Primitives::Cube();
    hint = CreateClue();
    // Taken before the step, because the chunk leaves the list when struck and its piece could not
    // be reached through it afterwards.
    engine::Ref<engine::Rigidbody> first = hint->miningCube->chunks[0].pieces[0];
    const Vec3 centre = hint->miningCube->GetChunkCenter(hint->miningCube->chunks[0]);
    EXPECT_NEAR(centre.y, hint->miningCube->transform()->position().y, 1e-3f);  // the mean of its two pieces
    hint->NextHint();
    EXPECT_EQ(ChunksLeft(), kChunks - 1);
    EXPECT_EQ(Plays("modeBreakerHit"), 1);
    Seconds(0.1f);
    EXPECT_EQ(PiecesReleased(), 0);  // the blow lands 0.125 s after the swing
    // Brings the time since the step to 0.15 s, just past the blow at 0.125 s; the check before it
    // stood at 0.1 s.
    Seconds(0.05f);
    EXPECT_EQ(PiecesReleased(), 2);
    EXPECT_TRUE(hint->dust()->isPlaying());
    // The dust sits at the struck chunk's centre, facing out of the cube.
    EXPECT_NEAR(glm::distance(hint->dust()->transform()->position(), centre), 0, 1e-3f);
    // The dust's own z axis turned into world space. A dot product above 0.999 with the outward
    // direction allows an error of less than 3 degrees.
    const Vec3 facing = hint->dust()->transform()->rotation() * Vec3(0, 0, 1);
    EXPECT_GT(glm::dot(facing, glm::normalize(centre - hint->miningCube->transform()->position())), 0.999f);
    const Vec3 start = first->transform()->position();
    Seconds(0.5f);
    EXPECT_GT(first->transform()->position().y, start.y);  // blown up and away
    EXPECT_LT(first->transform()->localScale().x, 1.f);
    Seconds(0.7f);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    // Seven steps for the four chunks left: the last three find nothing, so the hit sound stays at
    // five plays, one per chunk.
    for (int i = 0; i < kChunks + 2; ++i) hint->NextHint();
    EXPECT_EQ(ChunksLeft(), 0);
    EXPECT_EQ(Plays("modeBreakerHit"), kChunks);
    Seconds(1.5f);
    EXPECT_EQ(PiecesReleased(), 2 * kChunks);
}

TEST_F(BreakerHintTest, TheRevealBlowsOffEveryChunkLeftAndKeepsThemListed) {
    record.mesh = engine::Primitives::Cube();
    hint = CreateClue();
    hint->NextHint();
    hint->NextHint();
    host->StartCoroutine(hint->FinalReveal());
    EXPECT_TRUE(hint->IsRevealed);
    EXPECT_EQ(Plays("modeBreakerHit"), kChunks);
    // Two steps and three chunks of the reveal make the five hits above, yet the list still holds
    // three. After a reveal, only the bodies tell what has been blown off.
    EXPECT_EQ(ChunksLeft(), kChunks - 2);
    Seconds(1.5f);
    EXPECT_EQ(PiecesReleased(), 2 * kChunks);
    for (auto* body : hint->miningCube->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        EXPECT_FALSE(body->gameObject()->activeSelf());
}

TEST_F(BreakerHintTest, TheTutorialShowsUntilTheFirstDragOfTheCube) {
    record.mesh = engine::Primitives::Cube();
    hint = CreateClue();
    hint->AnimateAppear();
    EXPECT_TRUE(TutorialShown());
    // One drag does both: it stores the pass in the save and takes the tutorial down.
    hint->cubeRotator->BeginDrag();
    EXPECT_TRUE(GameCore::save->progress.breaker_tutorial_passed);
    EXPECT_FALSE(TutorialShown());

    // The next breaker stage shows no tutorial.
    hint = CreateClue();
    Seconds(0.1f);
    hint->AnimateAppear();
    EXPECT_FALSE(TutorialShown());
}

TEST_F(BreakerHintTest, ADragBeforeAnyTutorialStillPassesItAndADisabledClueStopsListening) {
    record.mesh = engine::Primitives::Cube();
    hint = CreateClue();
    // Disabling has to drop the listener on the rotator and enabling has to restore it; the two
    // drags check one half each.
    hint->SetEnabled(false);
    hint->cubeRotator->BeginDrag();
    EXPECT_FALSE(GameCore::save->progress.breaker_tutorial_passed);
    hint->SetEnabled(true);
    hint->cubeRotator->BeginDrag();
    EXPECT_TRUE(GameCore::save->progress.breaker_tutorial_passed);
}


}  // namespace

namespace {

class BreakerHandMoveTest : public ui_test::UITest {};

TEST_F(BreakerHandMoveTest, TheHandSwipesAcrossDippingOnceAndSwipesBack) {
    MakeCanvas();
    auto* hand = Make<BreakerHandMove>([](BreakerHandMove& h) {
        static_cast<RectTransform*>(h.transform())->SetAnchoredPosition({0, 10});
        // One second is one crossing: the checks fall at the start, at 0.5 s in the middle of the
        // dip, at 1 s at the far end and at 2 s back at the start.
        h.duration = 1;
    });
    auto* rect = static_cast<RectTransform*>(hand->transform());
    Seconds(0.02f);
    EXPECT_NEAR(rect->anchoredPosition().x, BreakerHandMove::kStartX, 2);
    Seconds(0.48f);
    EXPECT_NEAR(rect->anchoredPosition().x, (BreakerHandMove::kStartX + BreakerHandMove::kEndX) / 2, 8);
    EXPECT_NEAR(rect->anchoredPosition().y, BreakerHandMove::kDipY, 2);
    Seconds(0.5f);
    EXPECT_NEAR(rect->anchoredPosition().x, BreakerHandMove::kEndX, 3);
    EXPECT_NEAR(rect->anchoredPosition().y, 10, 2);
    Seconds(1);  // and back
    EXPECT_NEAR(rect->anchoredPosition().x, BreakerHandMove::kStartX, 3);
    // Still active after a full round trip, so coming back does not end the swipe.
    EXPECT_TRUE(hand->swipe().IsActive());
}

}  // namespace
