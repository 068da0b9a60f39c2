/*
 * Turns the polled state of Input into pointer events for scene objects. Each run of Process asks
 * the hit sources once what lies under the pointer, sorts it by drawing order and gives the top
 * hit to the record of each button. Hover then sends exits and enters, and Button takes each
 * record through Press, Drag and Release, with holding telling whether a press is under way. A
 * record carries what the press found on to the release, so the order in which these steps fill
 * and clear it decides what handlers see.
 */
#include "engine/input/PointerSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A handler on an inactive or disabled component does not count, so the search in FindHandler goes
// on to the parent.
template <typename H>
bool Handles(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get())) {
            return true;
        }
    }
    return false;
}

/// The object itself or its nearest parent with an enabled handler of the kind.
template <typename H>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start) {
    for (Ref<SceneObject> at = start; at; at = at->Parent()) {
        if (Handles<H>(*at)) {
            return at;
        }
    }
    return {};
}

/// Calls every enabled handler of the kind on the object; one that raises is logged and the others still run.
template <typename H, typename F>
void Execute(const Ref<SceneObject>& target, const char* hook, F&& call) {
    auto object = target.Pin();
    if (!target) {
        return;
    }
    // The loop runs over a copy, so a handler may add or remove components. Whether a component is
    // enabled is asked at its turn: one that an earlier handler disabled is skipped.
    const auto components = object->Components();
    for (const auto& component : components) {
        auto* handler = dynamic_cast<H*>(component.get());
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error("{} in {}: {}", component->Label(), hook, error.what());
        } catch (...) {
            Log::Error("{} in {}: an unknown error", component->Label(), hook);
        }
    }
}

template <typename H, typename F>
Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& start, const char* hook, F&& call) {
    Ref<SceneObject> target = FindHandler<H>(start);
    Execute<H>(target, hook, call);
    return target;
}

std::vector<Ref<SceneObject>> Ancestry(const Ref<SceneObject>& start) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> at = start; at; at = at->Parent()) {
        chain.push_back(at);
    }
    return chain;
}

bool Holds(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

} // namespace

PointerSystem::PointerSystem(Input& input, const Time& time) : input(input), time(time) {
    for (int i = 0; i < buttons; ++i) {
        pointers[static_cast<size_t>(i)].pointerId = i;
        pointers[static_cast<size_t>(i)].button = i;
    }
}

void PointerSystem::AddSource(std::shared_ptr<HitSource> source) {
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) {
        sources.push_back(std::move(source));
    }
}

void PointerSystem::RemoveSource(const std::shared_ptr<HitSource>& source) {
    std::erase(sources, source);
}

std::vector<PointerHit> PointerSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<PointerHit> hits;
    // A copy, so a source that is added or removed during a hit test does not upset the loop.
    const auto asked = sources;
    for (const auto& source : asked) {
        // A source that fails loses its own hits only.
        const size_t before = hits.size();
        try {
            source->HitTest(screenPoint, hits);
        } catch (const std::exception& error) {
            Log::Error("a hit test failed: {}", error.what());
            hits.resize(before);
        }
    }
    std::erase_if(hits, [](const PointerHit& hit) { return !hit.object; });
    // A key that is not a number would break the sort; it counts as 0.
    for (PointerHit& hit : hits) {
        for (float* key : {&hit.order.camera, &hit.order.z}) {
            if (std::isnan(*key)) {
                *key = 0;
            }
        }
    }
    // Equal keys keep the order the sources gave.
    std::vector<size_t> order(hits.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // std::sort may reorder equals, so the index settles ties. With z of 2, 1 and 2 and all other
    // keys equal, the indices come out as 1, 0, 2.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (IsAbove(hits[a].order, hits[b].order) || IsAbove(hits[b].order, hits[a].order)) {
            return IsAbove(hits[a].order, hits[b].order);
        }
        return a < b;
    });
    std::vector<PointerHit> sorted;
    sorted.reserve(hits.size());
    for (size_t index : order) {
        sorted.push_back(std::move(hits[index]));
    }
    return sorted;
}

std::optional<PointerHit> PointerSystem::TopHit(glm::vec2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<HitTarget> PointerSystem::Targets() const {
    std::vector<HitTarget> targets;
    const auto asked = sources;
    for (const auto& source : asked) {
        const size_t before = targets.size();
        try {
            source->Targets(targets);
        } catch (const std::exception& error) {
            Log::Error("listing what can be touched failed: {}", error.what());
            targets.resize(before);
        }
    }
    return targets;
}

// A call from inside a handler returns at once, since the records are only partly updated then.
void PointerSystem::Process() {
    if (processing) {
        return;
    }
    FlagScope guard(processing);
    const glm::vec2 position = input.MousePosition();
    const auto hits = RaycastAll(position);
    const PointerHit top = hits.empty() ? PointerHit{} : hits.front();
    for (PointerEvent& event : pointers) {
        event.delta = position - event.position;
        event.position = position;
        event.hit = top;
        event.scrollDelta = glm::vec2(0);
    }
    Hover(top.object);
    for (int button = 0; button < buttons; ++button) {
        Button(button);
    }
    PointerEvent& left = pointers[0];
    // Set after the buttons are done, so press and drag handlers see no scroll; only the left
    // button's record gets one.
    left.scrollDelta = input.ScrollDelta();
    if (left.scrollDelta != glm::vec2(0)) {
        ExecuteHierarchy<ScrollHandler>(top.object, "OnScroll", [&](ScrollHandler& h) { h.OnScroll(left); });
    }
}

void PointerSystem::Hover(const Ref<SceneObject>& target) {
    std::vector<Ref<SceneObject>> now = Ancestry(target);
    const std::vector<Ref<SceneObject>> before = std::move(hovered);
    hovered = now;
    // Exits go up from what the pointer left, enters up from what it reached, each stopping at what both share.
    for (const auto& object : before) {
        // A parent of both the old and the new object hears nothing: when the pointer goes from
        // one child to its sibling, the first gets the exit and the second the enter.
        if (!Holds(now, object)) {
            Execute<PointerExitHandler>(object, "OnPointerExit",
                                        [&](PointerExitHandler& h) { h.OnPointerExit(pointers[0]); });
        }
    }
    // Changed between the two loops, so exit handlers still see the object that was entered
    // before.
    for (PointerEvent& event : pointers) {
        event.entered = target;
    }
    for (const auto& object : now) {
        if (!Holds(before, object)) {
            Execute<PointerEnterHandler>(object, "OnPointerEnter",
                                         [&](PointerEnterHandler& h) { h.OnPointerEnter(pointers[0]); });
        }
    }
}

void PointerSystem::Button(int button) {
    const size_t index = static_cast<size_t>(button);
    PointerEvent& event = pointers[index];
    const bool down = input.GetMouseButtonDown(button), up = input.GetMouseButtonUp(button);
    const bool held = input.GetMouseButton(button);
    // A release and a new press can fall within one frame, and so can a press and its release. The held state
    // also counts, so that a press whose edge went unseen still begins and a lost release still ends.
    if (holding[index] && up && down) {
        // The old press ends first, which clears holding, so the next test can begin the new one
        // within this call.
        Release(event);
    }
    bool pressedNow = false;
    if (!holding[index] && (down || held)) {
        Press(event);
        pressedNow = true;
    }
    // A captured button reads as not held, so a capture in mid-press also ends the press here. A
    // press and release within one frame goes through Press above and then Release here.
    if (holding[index] && !held) {
        Release(event);
    } else if (holding[index] && !pressedNow) {
        Drag(event);
        if (button == 0) {
            Execute<MouseHandler>(mousePressed, "OnMouseDrag", [](MouseHandler& h) { h.OnMouseDrag(); });
        }
    }
}

// Press compares lastPressed to count clicks. Release empties pressed through this method, which
// moves the object into lastPressed; clearing pressed directly would lose it.
void PointerSystem::SetPressed(PointerEvent& event, const Ref<SceneObject>& object) {
    if (!(event.pressed == object)) {
        event.lastPressed = event.pressed;
        event.pressed = object;
    }
}

void PointerSystem::Press(PointerEvent& event) {
    holding[static_cast<size_t>(event.button)] = true;
    event.eligibleForClick = true;
    event.delta = glm::vec2(0);
    event.dragging = false;
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    const Ref<SceneObject> target = event.hit.object;
    if (event.button == 0) {
        mousePressed = {};
        // A hit on anything but a collider leaves mousePressed empty, so the later drag and up
        // callbacks go nowhere.
        if (event.hit.component.As<Collider>()) {
            mousePressed = target;
            Execute<MouseHandler>(target, "OnMouseDown", [](MouseHandler& h) { h.OnMouseDown(); });
        }
    }

    // Runs before the click count and the pressed object are set: a down handler sees clickCount
    // as the previous press left it.
    Ref<SceneObject> taken = ExecuteHierarchy<PointerDownHandler>(
        target, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    const Ref<SceneObject> click = FindHandler<PointerClickHandler>(target);
    if (!taken) {
        taken = click;
    }
    const double now = time.UnscaledNow();
    // A first press gives 1, and a second of the same object less than clickInterval later gives
    // 2. The time runs from press to press, as clickTime is renewed each time.
    if (taken == event.lastPressed && now - event.clickTime < clickInterval) {
        ++event.clickCount;
    } else {
        event.clickCount = 1;
    }
    event.clickTime = now;
    SetPressed(event, taken);
    event.rawPressed = target;
    event.clickTarget = click;
    event.dragged = FindHandler<DragHandler>(target);
    Execute<InitializePotentialDragHandler>(
        event.dragged, "OnInitializePotentialDrag",
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
}

void PointerSystem::Release(PointerEvent& event) {
    holding[static_cast<size_t>(event.button)] = false;
    if (event.button == 0) {
        const Ref<SceneObject> pressedCollider = mousePressed;
        mousePressed = {};
        Execute<MouseHandler>(pressedCollider, "OnMouseUp", [](MouseHandler& h) { h.OnMouseUp(); });
    }
    const Ref<SceneObject> target = event.hit.object;
    Execute<PointerUpHandler>(event.pressed, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    const Ref<SceneObject> clickUnder = FindHandler<PointerClickHandler>(target);
    // The nearest click handler under the pointer must be the one found at the press, so a release
    // over another child of the same clickable object still clicks.
    if (event.eligibleForClick && event.clickTarget && event.clickTarget == clickUnder) {
        Execute<PointerClickHandler>(event.clickTarget, "OnPointerClick",
                                     [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    const bool dragged = event.dragged && event.dragging;
    if (dragged) {
        ExecuteHierarchy<DropHandler>(target, "OnDrop", [&](DropHandler& h) { h.OnDrop(event); });
    }
    event.eligibleForClick = false;
    SetPressed(event, {});
    event.rawPressed = {};
    event.clickTarget = {};
    if (dragged) {
        // The end of the drag comes after up, click and drop, with pressed already empty but
        // dragged and dragging still set.
        Execute<EndDragHandler>(event.dragged, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(event); });
    }
    event.dragging = false;
    event.dragged = {};
}

void PointerSystem::Drag(PointerEvent& event) {
    if (!event.IsMoving() || !event.dragged) {
        return;
    }
    // The distance is from the press point, not from the last frame, so slow moves add up: (100,
    // 100) to (103, 104) is 5, enough when dragThreshold is 5 or less. Once begun, a drag goes on
    // even back at the press point.
    if (!event.dragging && glm::length(event.position - event.pressPosition) >= dragThreshold) {
        Execute<BeginDragHandler>(event.dragged, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
        event.dragging = true;
    }
    if (!event.dragging) {
        return;
    }
    // A press that another object drags is given up: that object never gets its click.
    if (!(event.pressed == event.dragged)) {
        // As pressed is emptied after this, the up in Release goes nowhere and the object hears
        // only one. When the same object is pressed and dragged, this branch is skipped and it can
        // still get its click.
        Execute<PointerUpHandler>(event.pressed, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        event.eligibleForClick = false;
        SetPressed(event, {});
        event.rawPressed = {};
    }
    Execute<DragHandler>(event.dragged, "OnDrag", [&](DragHandler& h) { h.OnDrag(event); });
}

PointerSystem& AddPointerSystem(Application& app, Input& input) {
    if (PointerSystem* existing = app.FindService<PointerSystem>()) {
        // A second call must not add the step again: Process would run twice a frame, and the
        // second run would find no movement. The input given is ignored here.
        return *existing;
    }
    auto& pointer = app.AddService(std::make_shared<PointerSystem>(input, app.GetTime()));
    app.AddFrameStep(FramePhase::Pointer, [&pointer] { pointer.Process(); });
    return pointer;
}

} // namespace Engine
