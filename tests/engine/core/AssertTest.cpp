#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include "engine/core/BuildScope.h"
#include "engine/core/Object.h"

namespace {

struct Thing : engine::Object {
    int value = 7;
};

// A broken contract stops the process and says what, where and why.
TEST(AssertDeathTest, ABrokenContractNamesItsExpressionFileAndLineAndAborts) {
#if QS_ASSERTS
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(QS_ASSERT(1 + 1 == 3, "arithmetic"),
                 "assertion failed: 1 \\+ 1 == 3 \\(arithmetic\\) at .*AssertTest\\.cpp:[0-9]+");
    Thing thing;
    engine::Ref<Thing> ref(&thing);
    EXPECT_EQ(ref->value, 7);
    thing.MarkDestroyed();
    EXPECT_DEATH((void)ref->value, "Ref used after its target was destroyed");
    EXPECT_DEATH((void)(*ref).value, "Ref used after its target was destroyed");
    EXPECT_DEATH(engine::build_scope_detail::End(), "a build scope ended that was never begun");
#else
    GTEST_SKIP() << "QS_ASSERT is off in this build";
#endif
}

// A contract that holds costs one evaluation; with the checks off, none.
TEST(AssertTest, TheConditionIsEvaluatedOnlyWhenTheChecksAreOn) {
    int evaluated = 0;
    QS_ASSERT(++evaluated > 0, "counts");
    EXPECT_EQ(evaluated, QS_ASSERTS ? 1 : 0);
}

}  // namespace
