/*
 * Feeds key events in before a frame and checks, frame by frame, what the game reads as held, down
 * and up, with Input's shared state reset around each case.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

namespace {
struct Frame {
    bool held, down, up;
};

Frame Read(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }
}  // namespace

// A quick tap lands between two frames: the game must still see one press and one release, in order.
TEST(InputTest, KeyPressesAreSeenEvenWhenPressAndReleaseShareAFrame) {
    struct Case {
        const char* name;
        std::vector<bool> events;  // down/up injected before the first frame
        std::vector<Frame> frames;
    };
    // Down and up are each true for one frame. Two taps make four events and are spread over four
    // frames, one change per frame; a release with no press before it reports nothing.
    const std::vector<Case> cases = {
        {"held across frames", {true}, {{true, true, false}, {true, false, false}}},
        {"tap inside one frame", {true, false}, {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"two taps inside one frame",
         {true, false, true, false},
         {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}}},
        {"release without press", {false}, {{false, false, false}}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        for (bool down : c.events) Input::InjectKey(KeyCode::F5, down);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Each BeginFrame lets at most one waiting change of the key through, so the rows are
            // read in order.
            Input::BeginFrame();
            const Frame got = Read(KeyCode::F5);
            EXPECT_EQ(got.held, c.frames[i].held) << c.name << ", frame " << i;
            EXPECT_EQ(got.down, c.frames[i].down) << c.name << ", frame " << i;
            EXPECT_EQ(got.up, c.frames[i].up) << c.name << ", frame " << i;
        }
    }
    Input::Reset();
}
