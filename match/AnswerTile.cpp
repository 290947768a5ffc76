#include "match/AnswerTile.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

bool AnswerTile::FacesViewer() const {
    // The front looks along -z; turned by more than 90 degrees it looks away.
    const engine::Vec3 normal = transform()->rotation() * engine::Vec3(0, 0, -1);
    return normal.z < 0;
}

void AnswerTile::LateUpdate() {
    if (engine::Graphic* g = letter.get()) {
        const bool show = FacesViewer();
        if (g->enabled() != show) g->SetEnabled(show);
    }
}
