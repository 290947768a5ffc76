// QS_ASSERT: a programmer's contract (a handle used after its target is gone,
// an index our own code computed out of range, a hook called out of order).
// When it does not hold, the expression, file and line go through the log and
// to the standard error stream, and the process aborts. On in every build but
// Release (CMake's QS_ASSERTS). Never for data from outside: a broken save or
// asset is logged and replaced by a fallback.
//
//   QS_ASSERT(index < count, "slot index out of range");
#pragma once

#ifndef QS_ASSERTS
#define QS_ASSERTS 0
#endif

namespace engine::assert_detail {
[[noreturn]] void Fail(const char* expression, const char* message, const char* file, int line);
}

#if QS_ASSERTS
#define QS_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::assert_detail::Fail(#condition, message, __FILE__, __LINE__))
#else
// Not evaluated, but still compiled, so that it cannot rot.
#define QS_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#endif
