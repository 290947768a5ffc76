/*
 * Process takes the frame's pointer events in order, refreshes that pointer's stored position and
 * raycast hit, and hands it to Press, Move or Release. Press picks the click and drag targets and
 * leaves them in the pointer's data, where Move and Release find them in later events or frames.
 * ExitAndEnter keeps the hover chain in the same data. All of it lives in one function-local
 * State, which Reset returns to its defaults.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Compared with the unscaled time between two presses, not between releases.
constexpr float kDoubleClickSeconds = 0.3f;

struct PointerState {
    PointerEventData data;
    bool pressed = false;
};

struct State {
    bool enabled = true;
    float dragThreshold = 10.f;
    // Keyed by pointer id. A touch entry lasts from its first event until the lift, while the
    // mouse entry stays so that hovering carries over between presses.
    std::map<int, PointerState> pointers;
    Ref<GameObject> selected;
    Event<> back;
};
State& S() {
    static State s;
    return s;
}

// The nearest object that is a or b itself or a parent of both; null when either is null or they
// share no parent.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parentObject())
        for (GameObject* y = b; y; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}

// Moves the hover from the old object to newEnter, telling only the objects whose state changes.
// The hovered list holds the entered objects, parents included, so that a null newEnter can send
// an exit to each of them.
void ExitAndEnter(PointerEventData& e, GameObject* newEnter) {
    if (!newEnter || !e.pointerEnter) {
        for (const Ref<GameObject>& h : e.hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        e.hovered.clear();
        if (!newEnter) {
            e.pointerEnter.reset();
            return;
        }
    }
    if (e.pointerEnter.get() == newEnter) return;
    // Parents shared by both objects stay hovered and hear nothing: going from button A to button
    // B in the same panel, A exits and B enters. With no old object the root is null, so the whole
    // parent chain of newEnter is entered.
    GameObject* root = CommonRoot(e.pointerEnter.get(), newEnter);
    for (GameObject* t = e.pointerEnter.get(); t && t != root; t = t->parentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        e.hovered.erase(std::remove_if(e.hovered.begin(), e.hovered.end(),
                                       [t](const Ref<GameObject>& h) { return !h || h.get() == t; }),
                        e.hovered.end());
    }
    e.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != root; t = t->parentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        e.hovered.emplace_back(t);
    }
}

void Press(PointerState& s) {
    PointerEventData& e = s.data;
    GameObject* current = e.pointerCurrentRaycast.gameObject.get();
    s.pressed = true;
    e.eligibleForClick = true;
    e.delta = {0, 0};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    // This is null when nothing was hit or no select handler lies above the hit, so a press on
    // empty space clears the selection.
    GameObject* select = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (select != EventSystem::currentSelectedGameObject()) EventSystem::SetSelectedGameObject(select);
    // An unpressed touch does not hover, so its enter events are sent here; a mouse gets them from
    // Move.
    if (e.touch) ExitAndEnter(e, current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) {
        h.OnPointerDown(e);
    });
    // Release clicks only if pointerPress is also the click handler found under the pointer.
    // Without a down handler, the click handler itself must therefore be stored as the pressed
    // object.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::unscaledTime();
    // The gap runs from the previous press, which need not be the first: presses on one object at
    // 1.0, 1.2 and 1.6 seconds count 1, 2 and 1.
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < kDoubleClickSeconds)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = current;
    e.lastPress = pressed;

    // Looked up apart from the press target, so a button can take the press while a parent of it
    // takes the drag. The early call reaches the handler before any movement, while it can still
    // clear useDragThreshold, which Move reads.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    e.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(e);
        });
}

void Move(PointerState& s) {
    PointerEventData& e = s.data;
    if (!e.touch || s.pressed) ExitAndEnter(e, e.pointerCurrentRaycast.gameObject.get());
    if (!s.pressed || !e.pointerDrag) return;
    if (!e.dragging) {
        const float threshold = S().dragThreshold;
        // Measured in a straight line from the press, not along the path. With a threshold of 10,
        // a press at (100, 100) starts dragging at (106, 108), exactly 10 pixels away.
        if (e.useDragThreshold && glm::length(e.position - e.pressPosition) < threshold) return;
        // The flag is set after the callback, so OnBeginDrag still sees dragging as false. The
        // same movement then goes on to OnDrag below.
        ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // A drag that began on another object than the press cancels the click.
    if (e.pointerPress && e.pointerPress != e.pointerDrag) {
        // The pressed object gets its up event now, and clearing pointerPress keeps Release from
        // sending it a second one.
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.reset();
        e.rawPointerPress.reset();
    }
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

// Ends a press in a fixed order: up, then click or drop, then end of drag. A cancelled press still
// gets its up and end-drag events, but neither click nor drop.
void Release(PointerState& s, bool cancelled) {
    PointerEventData& e = s.data;
    GameObject* current = e.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // An object that is both press and drag target stays eligible, so it is clicked even after a
    // drag if released over itself; that release is then no drop.
    if (!cancelled && e.pointerPress && e.pointerPress.get() == clickHandler && e.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(e.pointerPress.get(),
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    } else if (!cancelled && e.dragging && current) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(e); });
    }
    e.eligibleForClick = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    // Runs after the drop, so that a drop handler can still read pointerDrag.
    if (e.dragging && e.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.reset();
    s.pressed = false;
    if (e.touch) ExitAndEnter(e, nullptr);
}
}  // namespace

bool EventSystem::enabled() { return S().enabled; }
void EventSystem::SetEnabled(bool on) { S().enabled = on; }
float EventSystem::dragThreshold() { return S().dragThreshold; }
// With a threshold of 0, the first movement after a press begins the drag.
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = std::max(0.f, pixels); }
Event<>& EventSystem::backKeyPressed() {
    UISystem::Install();  // the key is read even with no canvas about
    return S().back;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vec2& screen) { return UIRaycaster::RaycastAll(screen); }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && it->second.data.pointerCurrentRaycast.isValid();
}

// The address survives other pointers coming and going, but not the lift of this touch or a Reset,
// which erase the entry.
const PointerEventData* EventSystem::pointer(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second.data;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    State& s = S();
    if (s.selected.get() == go) return;
    GameObject* old = s.selected.get();
    // Stored before the callbacks, so that a handler asking for the selected object gets the new
    // one.
    s.selected = go;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    State& s = S();
    // While disabled, finger callbacks and the back key stop too, and tracked pointers keep their
    // last state.
    if (!s.enabled) return;
    for (const PointerEvent& ev : Input::pointerEvents()) {
        PointerState& p = s.pointers[ev.id];
        PointerEventData& e = p.data;
        e.pointerId = ev.id;
        e.touch = ev.touch;
        // On a press the stored position belongs to an earlier event or is unset, so the
        // difference would be a false jump.
        e.delta = ev.phase == PointerPhase::Down ? Vec2(0, 0) : ev.position - e.position;
        e.position = ev.position;
        e.pointerCurrentRaycast = UIRaycaster::Raycast(ev.position);
        e.used = false;
        switch (ev.phase) {
            case PointerPhase::Down:
                // A repeated press is ignored, as is a release without a press below, so each
                // Press is matched by at most one Release.
                if (!p.pressed) Press(p);
                break;
            case PointerPhase::Move: Move(p); break;
            case PointerPhase::Up:
            case PointerPhase::Cancel:
                if (p.pressed) Release(p, ev.phase == PointerPhase::Cancel);
                break;
        }
        Fingers::Feed(ev, e.pointerCurrentRaycast.isValid());
        // A lifted finger is gone; the mouse stays to hover.
        if (ev.touch && !p.pressed) s.pointers.erase(ev.id);
    }
    // Outside the loop because held fingers get an update every frame, even one without pointer
    // events.
    Fingers::EndFrame();
    if (Input::GetKeyDown(KeyCode::Escape)) s.back.Invoke();
}

// Drops pointers and selection silently, with no up, exit, end-drag or deselect events, and
// removes the back key's listeners.
void EventSystem::Reset() {
    State& s = S();
    s.enabled = true;
    s.dragThreshold = 10.f;
    s.pointers.clear();
    s.selected.reset();
    s.back.Clear();
}

}  // namespace engine
