// TranslucentSource: the scene's holder of the blur source. It registers
// itself in GameRefs at creation and clears the entry when destroyed, so
// blurred panels can switch the source on and off.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/BlurSource.h"

class TranslucentSource : public engine::Component {
public:
    BlurSource* Src() const { return source_.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<BlurSource> source_;
};
