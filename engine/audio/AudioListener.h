// AudioListener: the ears of 3D sound. The listener enabled last is the one
// that hears; without one, spatial sources are heard from the world origin
// facing +z.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The listener in use, or none.
    static AudioListener* active();
};

}  // namespace engine
