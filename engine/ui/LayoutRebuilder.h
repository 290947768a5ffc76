// LayoutRebuilder: runs the layout of a tree in four passes: sizes asked for
// along x (children before parents), x placed (parents before children),
// then the same along y, since a text's height depends on the width it got.
//
// Canvases lay out only what changed. A change that can move a layout (a
// rect's size, anchors or pivot, a child added, removed, reordered, shown or
// hidden, a layout property, a text that measures differently...) marks its
// layout root: the highest object of the chain of layout groups above it.
// Each canvas update rebuilds the marked roots that are on an active canvas,
// parents before children, so that a root resized by an outer layout is laid
// out after it in the same update. A root whose pass left a rect elsewhere
// is looked at again at the next update, as a layout may need two passes to
// settle;
// roots that are hidden or off every active canvas wait until they are shown.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the whole active tree under root now.
    static void Rebuild(RectTransform* root);
    // The same, named as callers expect when they need a layout at once.
    static void ForceRebuildLayoutImmediate(RectTransform* root) { Rebuild(root); }

    // Queues the layout root above rect (nothing when no layout reaches it).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the queued roots that lie under these root canvases.
    static void Update(const std::vector<Canvas*>& rootCanvases);
    // Something was shown, moved or a canvas enabled: waiting roots may be due.
    static void Wake();
    // Layout roots rebuilt by Update so far (for tests and benchmarks).
    static std::uint64_t rebuildCount();
    // Forgets the queue (engine reset).
    static void Reset();
};

}  // namespace engine
