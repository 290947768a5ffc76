// The people's content: every look and dress the catalogues name resolves to a
// real mesh, material or template, and the animator controllers take every
// parameter the code fires, with clips that move only bones that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/render/Animator.h"
#include "engine/core/Templates.h"
#include "people/Character.h"
#include "match/Participant.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/TempPath.h"

namespace match_test {
namespace {

// Adds nothing to MatchTest but a suite name. The test in the reopened namespace at the end uses
// this same class, since both blocks are in one source file.
class PeopleContentTest : public MatchTest {};

TEST_F(PeopleContentTest, EveryCatalogueEntryResolves) {
    PeopleLibrary& library = PeopleLibrary::Get();
    // The ASSERT inside leaves only this lambda, so a look without a body mesh is reported and the
    // loops below go on to the next one. The trace names the body, which tells which look failed.
    auto expectLook = [&](const CharacterData::ModelInfo& m) {
        SCOPED_TRACE(m.body);
        EXPECT_TRUE(library.HasMesh(m.head)) << m.head;
        EXPECT_TRUE(library.HasMesh(m.body)) << m.body;
        for (const auto& n : m.mats) EXPECT_TRUE(library.HasMaterial(n)) << n;
        for (const auto& n : m.headMat) EXPECT_TRUE(library.HasMaterial(n)) << n;
        ASSERT_NE(library.FindMesh(m.body), nullptr);
        std::string why;
        EXPECT_TRUE(library.FindMesh(m.body)->Validate(&why)) << why;
        EXPECT_GT(library.FindMesh(m.head)->vertexCount(), 0u);
    };
    for (const auto& m : resources->characters->models) expectLook(m);
    for (const auto* outfits :
         {resources->maleRewards.get(), resources->femaleRewards.get(), resources->presenterRewards.get()})
        for (const auto& r : outfits->rewards) expectLook(r.model);
    // An accessory or mask entry may hold no template, which stands for wearing none, and passes.
    // Hair has no such exception: every entry must name a registered template.
    for (const auto* dress : {resources->accessoryMale.get(), resources->accessoryFemale.get()}) {
        for (const auto& a : dress->accessories)
            EXPECT_TRUE(!a.accessory || engine::Templates::Exists(a.accessory.name)) << a.accessory.name;
        for (const auto& m : dress->masks)
            EXPECT_TRUE(!m.mask || engine::Templates::Exists(m.mask.name)) << m.mask.name;
        for (const auto& h : dress->hairList) EXPECT_TRUE(engine::Templates::Exists(h.hair.name)) << h.hair.name;
    }
    EXPECT_TRUE(engine::Templates::Exists("Suitcase"));
    // Also catches complaints that were only logged. The message after << is evaluated only on
    // failure, so front() is never called on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(PeopleContentTest, LooksAreTellableApartAtAGlance) {
    // Two outfits of one catalogue never share a body mesh, and the bodies differ in shape or colour.
    PeopleLibrary& library = PeopleLibrary::Get();
    for (const auto* outfits :
         {resources->maleRewards.get(), resources->femaleRewards.get(), resources->presenterRewards.get()}) {
        // Starting j at i + 1 compares each pair once: three outfits give (0,1), (0,2) and (1,2).
        // Outfits of different catalogues are not compared.
        for (std::size_t i = 0; i < outfits->rewards.size(); ++i)
            for (std::size_t j = i + 1; j < outfits->rewards.size(); ++j) {
                auto a = library.FindMesh(outfits->rewards[i].model.body);
                auto b = library.FindMesh(outfits->rewards[j].model.body);
                EXPECT_NE(a, b);
                // Distinct mesh objects aren't enough, as two could hold the same data. Equal
                // vertex counts are accepted only if the texture coordinates differ.
                EXPECT_TRUE(a->vertexCount() != b->vertexCount() || a->uv() != b->uv())
                    << a->name() << " " << b->name();
            }
    }
}

TEST_F(PeopleContentTest, ControllersTakeEveryParameterTheGameFires) {
    struct Case {
        const char* file;
        std::vector<const char*> extra;
    };
    // Only the triggers particular to each controller are listed; the ones common to all are added
    // in the loop.
    const Case cases[] = {
        {"data/people/host.json", {"Suitcase", "Dressup", "Gift", "Gift_End"}},
        {"data/people/contestant_player.json",
         {"Win", "Lose", "Level_Completed", "DressUp", "Select", "Change", "Gift", "Gift_End", "Accessory_Appear"}},
        {"data/people/contestant_opponent.json", {"Win", "Lose", "Level_Completed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto* go = engine::GameObject::Create("Person");
        // BuildPerson puts the Character on the object, so it comes before the Participant, whose
        // Character() is used right away.
        PeopleLibrary::Get().BuildPerson(*go, c.file);
        auto* person = go->AddComponent<Participant>();
        ASSERT_NE(person->Character()->Animator()->controller(), nullptr);
        // Four common triggers, four guesses (player or opponent, right or wrong) and the extras:
        // 4 + 4 + 4 = 12 for the host, 17 for the player and 11 for the opponent.
        std::vector<std::string> triggers = {"Game_Start", "Step_Left", "Step_Right", "Stage_End"};
        for (bool player : {true, false})
            for (bool correct : {true, false}) triggers.push_back(Participant::GuessTrigger(player, correct));
        for (const char* e : c.extra) triggers.push_back(e);
        for (const std::string& t : triggers) {
            person->SetTrigger(t);
            // The parity of the name's length merely mixes both turn values into the run: "Win"
            // gives false, "Lose" gives true.
            person->OnTurn(t.size() % 2 == 0);
            Run(0.5f);
        }
        if (std::string(c.file).find("player") != std::string::npos) person->Character()->SetBool("Man", true);
        // Lets the last clips play on, so that their events and any complaints reach the log
        // before the person is destroyed.
        Run(3.f);
        engine::GameObject::Destroy(go);
    }
    // Walk and suitcase events found no receiver on a plain participant: those are the host's.
    for (const std::string& line : logLines())
        EXPECT_NE(line.find("has no receiver"), std::string::npos) << "[" << line << "]";
}

TEST_F(PeopleContentTest, PeopleVaryTheirIdleAtRandomAndReactAtOnceFromAVariation) {
    // A fixed seed makes the draws repeat, so the bounds on their number can't fail by chance on
    // some runs.
    engine::Random::InitState(11);
    for (const char* file :
         {"data/people/host.json", "data/people/contestant_player.json", "data/people/contestant_opponent.json"}) {
        SCOPED_TRACE(file);
        auto* go = engine::GameObject::Create("Person");
        PeopleLibrary::Get().BuildPerson(*go, file);
        auto* person = go->AddComponent<Participant>();
        engine::Animator* animator = person->Character()->Animator();
        ASSERT_NE(animator, nullptr);
        // Each entry into Idle draws a new number, so two minutes of standing about show
        // both variations, each returning to Idle.
        std::set<std::string> seen;
        std::set<float> draws;
        // 2 * 60 * 60 = 7200 single frames, or 120 s. Sampling each frame means that no state or
        // draw lasting at least a frame is missed.
        for (int frame = 0; frame < 2 * 60 * 60; ++frame) {
            Run(1.f / 60);
            seen.insert(animator->GetCurrentAnimatorStateInfo(0).name);
            draws.insert(animator->GetFloat("Random_Float"));
        }
        std::string states;
        for (const std::string& n : seen) states += n + " ";
        EXPECT_TRUE(seen.count("Idle_Look") && seen.count("Idle_Shift") && seen.count("Idle_Again")) << states;
        // At one draw per three seconds, 120 s give about 40, well inside the bounds. A number
        // drawn every frame would go far over 80, and one never redrawn would stay at 1.
        EXPECT_GT(draws.size(), 20u);  // about one draw per three-second loop
        EXPECT_LT(draws.size(), 80u);
        // A guess cuts into a variation (once blended in) instead of waiting for it to end.
        auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0); };
        // Leaves a variation that is already under way, so that the next loop catches a fresh
        // entry. One caught near its end could be over before the half second below has passed.
        // The limit of 3600 frames keeps either loop from hanging.
        for (int frame = 0; frame < 60 * 60 && state().IsName("Idle_Look"); ++frame) Run(1.f / 60);
        for (int frame = 0; frame < 60 * 60 && !state().IsName("Idle_Look"); ++frame) Run(1.f / 60);
        Run(0.5f);
        ASSERT_TRUE(state().IsName("Idle_Look")) << state().name;
        person->SetTrigger(Participant::GuessTrigger(true, true));
        Run(0.1f);
        // Six frames after the trigger no idle state will do, so moving on to Idle_Shift or
        // Idle_Again doesn't count as a reaction.
        EXPECT_FALSE(state().name.starts_with("Idle")) << state().name;
        engine::GameObject::Destroy(go);
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

TEST_F(PeopleContentTest, ABrokenPeopleFileIsNamedAndPeopleStandEmptyWithoutACrash) {
    const auto dir = testing_support::OwnTempPath("qs-people-test");
    std::filesystem::create_directories(dir / "data" / "people");
    // The JSON breaks off in the middle of a value. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before the library reads it.
    std::ofstream(dir / "data" / "people" / "people.json") << "{\"bones\": [ {\"name\": ";
    engine::Settings::Set("assets-dir", dir.string());
    // Drops the library that SetUp filled from the real assets; the next Get() then has to load
    // again, now from the directory just set.
    PeopleLibrary::Unload();
    auto* go = engine::GameObject::Create("Person");
    PeopleLibrary::Get().BuildPerson(*go, "data/people/host.json");
    Character* c = go->GetComponent<Character>();
    // The catalogues were loaded in SetUp, so the model still names real meshes such as Host_Head,
    // which the empty library can't find.
    c->LoadModel(resources->GetPresenterModel());
    Run(0.5f);
    EXPECT_TRUE(Logged("Data asset data/people/people.json can't be read"));
    EXPECT_TRUE(Logged("No character mesh named 'Host_Head'"));
    EXPECT_EQ(c->Part(CharacterPart::Body)->sharedMesh(), nullptr);
    // The setting is cleared before the library is dropped, so a later load reads the normal
    // assets and not the directory removed below. The checks above are all EXPECT, which lets a
    // failed one still reach this cleanup.
    engine::Settings::Clear();
    PeopleLibrary::Unload();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace match_test
