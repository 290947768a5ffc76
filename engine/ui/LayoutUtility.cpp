/*
 * Answers size queries by scanning the layout elements listed on the rect transform, one getter at
 * a time, so one component may decide the minimum width while another decides the flexible height.
 * A null rect gives size 0 and counts as ignoring layout. Nothing is cached here, so each call
 * scans the list again.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {
template <class Getter>
float LayoutProperty(const RectTransform* rect, Getter get, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (const auto& part : rect->layoutParts().elements) {
        if (!part.active()) continue;
        const ILayoutElement* e = part.part;
        const int priority = e->layoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // A negative value means no opinion. The skip comes before best is raised, so such an
        // element can't hide one of lower priority: priority 2 giving -1 and priority 1 giving 30
        // yields 30.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = axis == 0 ? LayoutProperty(
                                       rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.f)
                                 : LayoutProperty(
                                       rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.f);
    // The preferred size never falls below the minimum: min 50 with preferred 30 gives 50.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect) return true;
    for (const auto& part : rect->layoutParts().ignorers)
        if (part.active() && part.part->ignoreLayout()) return true;
    return false;
}

}  // namespace engine
