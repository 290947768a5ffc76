#include "ui/TranslucentSource.h"

#include "core/GameRefs.h"

void TranslucentSource::Awake() {
    GameRefs::translucentSource = this;
    source_ = GetComponent<BlurSource>();
}

void TranslucentSource::OnDestroy() {
    // Only its own entry: a source registered after it (the next scene's) stays,
    // or blurred panels would lose a source that is still there.
    if (GameRefs::translucentSource.get() == this) GameRefs::translucentSource = nullptr;
}
