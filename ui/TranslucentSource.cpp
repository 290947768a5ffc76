#include "ui/TranslucentSource.h"

#include "core/GameRefs.h"

void TranslucentSource::Awake() {
    GameRefs::translucentSource = this;
    source_ = GetComponent<BlurSource>();
}

void TranslucentSource::OnDestroy() {
    if (GameRefs::translucentSource.get() == this) GameRefs::translucentSource = nullptr;
}
