/*
 * Draws a tree of interface objects and watches it for changes, both through one recursive walk.
 * Visit carries a CanvasStep down the hierarchy and folds in group values; Append turns the steps
 * into sink calls, and Signature hashes them. LayOut has a fixed order: placing the root settles
 * the scale, then the rectangles are refreshed, the layouts run, and the signature is taken last
 * so that it sees their result. The point conversions go through the camera's target rectangle
 * when there is a camera and leave the point as it is otherwise.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Masks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <cmath>
#include <cstring>

namespace Engine {
namespace {

bool On(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDestroyed();
}

// Alpha multiplies, while the two flags can only be turned off: a group of 0.5 inside another of
// 0.5 gives 0.25. A group that ignores its parents replaces all three values, so nothing folded
// before it counts any more.
void Fold(CanvasStep& state, const CanvasGroup& group) {
    if (group.IgnoreParentGroups()) {
        state.alpha = group.Alpha();
        state.interactable = group.Interactable();
        state.blocksRaycasts = group.BlocksRaycasts();
    } else {
        state.alpha *= group.Alpha();
        state.interactable = state.interactable && group.Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
    }
}

// `state` comes by value, so what one subtree folds in never reaches its siblings. The components
// are gone through twice: the first pass settles the groups and the clip, so a group listed after
// a graphic on the same object still fades it. The object's own graphics are visited before its
// clip starts, so a mask cuts its children and not itself.
void Visit(SceneObject& object, CanvasStep state, bool root, const std::function<void(const CanvasStep&)>& visit) {
    if (!object.ActiveSelf()) {
        return;
    }
    const auto& components = object.Components();
    Component* clip = nullptr;
    for (const auto& component : components) {
        if (!On(*component)) {
            continue;
        }
        // The walk's own canvas sits on the root and must not end it, hence the flag. A disabled
        // nested canvas was skipped just above, so its tree is drawn as part of this one.
        if (!root && dynamic_cast<Canvas*>(component.get())) {
            // A nested canvas draws its own tree.
            return;
        }
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            // The first enabled mask of either type is kept; another on the same object is
            // ignored.
            Fold(state, *group);
        } else if (!clip && (dynamic_cast<RectMask*>(component.get()) || dynamic_cast<Mask*>(component.get()))) {
            clip = component.get();
        }
    }
    state.object = &object;
    state.rect = RectTransform::Of(object).TryGet();
    // An object without a rect transform neither draws nor clips, but its children are still
    // visited.
    if (state.rect) {
        for (const auto& component : components) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && On(*graphic)) {
                state.kind = CanvasStep::Draw;
                state.graphic = graphic;
                visit(state);
            }
        }
    }
    state.graphic = nullptr;
    if (clip && state.rect) {
        state.kind = CanvasStep::Clip;
        state.clip = clip;
        visit(state);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(*object.Child(i), state, false, visit);
    }
    // The same test as for the start of the clip, so that each Clip gets its EndClip and the
    // sink's pushes and pops match.
    if (clip && state.rect) {
        state.object = &object;
        state.kind = CanvasStep::EndClip;
        visit(state);
    }
}

// The groups from the canvas down to `object`, outermost first, so that a group ignoring its parents starts afresh.
void FoldUp(const SceneObject& object, CanvasStep& state) {
    // The climb ends at the first active canvas, whose own groups still count. This agrees with
    // Walk, which starts a nested canvas from default values and lets nothing in from the outer
    // tree.
    bool canvas = false;
    for (const auto& component : object.Components()) {
        canvas = canvas || (dynamic_cast<const Canvas*>(component.get()) && On(*component));
    }
    if (auto parent = object.Parent(); parent && !canvas) {
        FoldUp(*parent, state);
    }
    for (const auto& component : object.Components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && On(*group)) {
            Fold(state, *group);
        }
    }
}

// The result depends on the order of the calls, so that two siblings changing places normally
// gives another hash.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// Takes the exact bit pattern; a cast to an integer would turn both 0.25 and 0.75 into 0 and hide
// the change.
uint64_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

Canvas::RenderMode Canvas::Mode() const {
    return GetCamera() ? RenderMode::Camera : RenderMode::Overlay;
}

glm::vec2 Canvas::Size() const {
    return ScreenSize() / scaleFactor;
}

glm::vec2 Canvas::ScreenSize() {
    if (Interface* interface = Interface::OfRunningApplication()) {
        return interface->ScreenSize();
    }
    return Renderer::designSize;
}

// With a camera, the part of the screen it covers is stretched to the whole canvas. On a 3840x2160
// screen with a view at (1920, 0) sized 1920x2160, the point (2880, 1080) becomes (960, 1080)
// within the view and then (1920, 1080). The far edges are exclusive, and an empty view gives
// nothing, which also keeps the division from zero.
std::optional<glm::vec2> Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    Camera* camera = GetCamera().TryGet();
    if (!camera) {
        return screenPoint;
    }
    const glm::vec2 screen = ScreenSize();
    const glm::vec4 view = camera->TargetRect(screen);
    if (view.z <= 0 || view.w <= 0 || screenPoint.x < view.x || screenPoint.y < view.y ||
        screenPoint.x >= view.x + view.z || screenPoint.y >= view.y + view.w) {
        return std::nullopt;
    }
    return (screenPoint - glm::vec2(view)) * screen / glm::vec2(view.z, view.w);
}

// The inverse of ScreenToCanvas but without its bounds test: a canvas point off the screen gives a
// point outside the view.
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    Camera* camera = GetCamera().TryGet();
    if (!camera) {
        return canvasPoint;
    }
    const glm::vec2 screen = ScreenSize();
    const glm::vec4 view = camera->TargetRect(screen);
    return glm::vec2(view) + canvasPoint * glm::vec2(view.z, view.w) / screen;
}

std::optional<glm::vec2> Canvas::ScreenToLocal(const SceneObject& object, glm::vec2 screenPoint) const {
    const auto canvasPoint = ScreenToCanvas(screenPoint);
    if (!canvasPoint) {
        return std::nullopt;
    }
    return WorldToLocal2D(object, *canvasPoint);
}

void Canvas::Walk(const std::function<void(const CanvasStep&)>& visit) const {
    if (auto owner = OwnerRef()) {
        Visit(*owner, CanvasStep{}, true, visit);
    }
}

CanvasStep Canvas::GroupsAt(const SceneObject& object) {
    CanvasStep state;
    FoldUp(object, state);
    return state;
}

void Canvas::PlaceRoot() {
    SceneObject& object = Owner();
    // A canvas inside another is placed by its rect transform like any object there, at the outer one's scale; it
    // only draws its tree on its own, by its own sort order.
    if (auto parent = object.Parent()) {
        if (auto outer = Canvas::Of(*parent)) {
            // This is the outer scale as of its last placement, so a new one arrives here only
            // once the outer canvas has been placed.
            scaleFactor = outer->ScaleFactor();
            if (auto rect = RectTransform::Of(object)) {
                rect->SetDrivenByCanvas(false);
            }
            return;
        }
    }
    const glm::vec2 screen = ScreenSize();
    float scale = 1;
    if (auto scaler = object.GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        scale = scaler->ScaleFor(screen);
    }
    scaleFactor = scale;
    // The middle of the screen, (1920, 1080) for 3840x2160. Position, scale and rotation are each
    // written only when they differ.
    const glm::vec3 position(screen * 0.5f, 0);
    if (object.LocalPosition() != position) {
        object.SetLocalPosition(position);
    }
    if (object.LocalScale() != glm::vec3(scale, scale, 1)) {
        object.SetLocalScale({scale, scale, 1});
    }
    if (object.LocalRotation() != glm::quat(1, 0, 0, 0)) {
        object.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (auto rect = RectTransform::Of(object)) {
        rect->SetDrivenByCanvas(true);
        rect->SetPivot({0.5f, 0.5f});
        // Dividing by the scale undoes the object's own scaling, so the rectangle spans the
        // screen: at scale 0.5, 3840x2160 becomes 7680x4320 canvas units. ScaleFor never gives
        // zero, so the division holds.
        rect->SetSizeDelta(screen / scale);
    }
}

void Canvas::LayOut() {
    if (!OwnerRef()) {
        return;
    }
    PlaceRoot();
    SceneObject& object = Owner();
    if (auto rect = RectTransform::Of(object)) {
        rect->Refresh();
    }
    RunLayouts(object);
    // The renderer is told only when the hash differs from the last one, so an unchanged canvas
    // costs a walk but no MarkChanged.
    if (const uint64_t signature = Signature(); signature != shownSignature) {
        shownSignature = signature;
        MarkChanged();
    }
}

// Covers what affects the picture: transforms, rectangles, graphics, clips and alpha. The
// interactable and blocksRaycasts values are left out because they change only the response to
// touches. A graphic's own changes are noticed through its Version alone.
uint64_t Canvas::Signature() const {
    uint64_t hash = Mix(Bits(scaleFactor), Owner().TransformVersion());
    Walk([&hash](const CanvasStep& step) {
        hash = Mix(hash, step.kind);
        hash = Mix(hash, reinterpret_cast<uintptr_t>(step.object));
        hash = Mix(hash, step.object->TransformVersion());
        hash = Mix(hash, step.rect ? step.rect->Version() : 0);
        hash = Mix(hash, Bits(step.alpha));
        if (step.graphic) {
            hash = Mix(hash, reinterpret_cast<uintptr_t>(step.graphic));
            hash = Mix(hash, step.graphic->Version());
        }
        if (step.clip) {
            hash = Mix(hash, reinterpret_cast<uintptr_t>(step.clip));
        }
    });
    return hash;
}

void Canvas::Append(DrawSink& sink) {
    Walk([&sink](const CanvasStep& step) {
        switch (step.kind) {
        case CanvasStep::Draw:
            sink.SetTransform(step.object->LocalToWorld());
            // Caught for each graphic, so that one failing to draw is logged while the walk goes
            // on to the others and to the pending PopClip calls.
            try {
                step.graphic->Append(sink, step.rect->Rect(), step.alpha);
            } catch (const std::exception& error) {
                Log::Error("{}: can't draw: {}", step.object->Path(), error.what());
            }
            break;
        case CanvasStep::Clip: {
            sink.SetTransform(step.object->LocalToWorld());
            const glm::vec4 rect = step.rect->Rect();
            std::shared_ptr<Sprite> sprite;
            // Only a Mask with a sprite on its object's image cuts by picture; a RectMask, or a
            // Mask without one, cuts by the rectangle.
            if (dynamic_cast<Mask*>(step.clip)) {
                if (auto image = step.object->GetComponent<UIImage>()) {
                    sprite = image->GetSprite();
                }
            }
            if (sprite) {
                sink.PushMask(sprite, rect);
            } else {
                sink.PushClipRect(rect);
            }
            break;
        }
        case CanvasStep::EndClip: sink.PopClip(); break;
        }
    });
}

// Disabled canvases are passed over, so the search can end at one further up.
Ref<Canvas> Canvas::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().TryGet()) {
        if (auto canvas = at->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            return canvas;
        }
    }
    return {};
}

void Canvas::Awake() {
    SceneObject& object = Owner();
    if (!RectTransform::Of(object)) {
        object.AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    ScreenLayer::OnEnable();
    if (Interface* interface = Interface::OfRunningApplication()) {
        interface->Add(*this);
    }
    // Laid out at once, so that scale and rectangles are set without waiting for the interface's
    // next pass.
    LayOut();
}

void Canvas::OnDisable() {
    ScreenLayer::OnDisable();
    if (Interface* interface = Interface::OfRunningApplication()) {
        interface->Remove(*this);
    }
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<ScreenLayer>();
}

} // namespace Engine
