// BuildScope: objects made while one is open (scene builders, templates,
// set-up code) wake together when it closes, after their fields are set.
#pragma once

namespace engine {

namespace build_scope_detail {
void Begin();
void End();
}  // namespace build_scope_detail

struct BuildScope {
    BuildScope() { build_scope_detail::Begin(); }
    ~BuildScope() { build_scope_detail::End(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
