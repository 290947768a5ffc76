#include <gtest/gtest.h>

#include "engine/tween/TweenCore.h"

namespace {

// Our own code reaching a slot that was never handed out is a bug, not a
// stale handle (those read as no tween at all).
TEST(TweenSlotDeathTest, ASlotIndexPastThePoolAborts) {
#if QS_ASSERTS
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(engine::tween_detail::At(1u << 30), "tween slot index out of range");
#else
    GTEST_SKIP() << "QS_ASSERT is off in this build";
#endif
}

}  // namespace
