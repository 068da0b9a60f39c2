/*
 * Keeps weak references to the enabled canvases, the focused control and the pixels read back from
 * textures, and ties them to the application's frame and pointer events. Dead entries are dropped
 * whenever a list is changed or searched, so nothing here keeps a canvas or a texture alive.
 */
#include "engine/ui/Interface.h"

#include "engine/core/Application.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceHitSource.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace Engine {

// The source refers back to this object, so whoever shares it must not ask it anything after the
// interface is gone.
Interface::Interface(glm::vec2 screenSize)
    : screenSize(screenSize), source(std::make_shared<InterfaceHitSource>(*this)) {}

Interface::~Interface() = default;

void Interface::Add(Canvas& canvas) {
    auto shared = std::static_pointer_cast<Canvas>(canvas.shared_from_this());
    // Adding a canvas again moves it to the end instead of listing it twice.
    std::erase_if(canvases, [&](const auto& weak) { return weak.expired() || weak.lock() == shared; });
    canvases.push_back(shared);
}

void Interface::Remove(Canvas& canvas) {
    std::erase_if(canvases, [&](const auto& weak) {
        // Expired entries go too, so a canvas whose last owner has already let go still leaves the
        // list.
        auto held = weak.lock();
        return !held || held.get() == &canvas;
    });
}

// The result is a snapshot, so canvases may join or leave while a caller walks it.
std::vector<Ref<Canvas>> Interface::Canvases() const {
    std::vector<Ref<Canvas>> result;
    for (const auto& weak : canvases) {
        if (auto canvas = weak.lock(); canvas && !canvas->IsDestroyed() && canvas->IsActiveAndEnabled()) {
            result.emplace_back(canvas);
        }
    }
    return result;
}

void Interface::LayOut() {
    for (const auto& canvas : Canvases()) {
        if (canvas) {
            canvas->LayOut();
        }
    }
}

void Interface::SetFocus(const Ref<Selectable>& control) {
    if (control == focus) {
        return;
    }
    // The new focus is stored before the old control is told, so a handler that looks at the focus
    // sees the new one, and one that moves it again isn't overwritten.
    Ref<Selectable> previous = focus;
    focus = control;
    if (auto* lost = previous.TryGet()) {
        lost->OnFocusLost();
    }
}

// Unlike `SetFocus`, this doesn't call `OnFocusLost`.
void Interface::ClearFocus(const Selectable& control) {
    if (focus.TryGet() == &control) {
        focus.Reset();
    }
}

std::shared_ptr<const Image> Interface::Pixels(const std::shared_ptr<Texture>& texture) {
    // Must come before the search: a dead entry locks to null and would otherwise match a null
    // `texture`.
    std::erase_if(pixels, [](const KeptPixels& kept) { return kept.texture.expired(); });
    for (const KeptPixels& kept : pixels) {
        if (kept.texture.lock() == texture) {
            return kept.pixels;
        }
    }
    Application* application = Application::Current();
    Renderer* renderer = application ? application->FindService<Renderer>() : nullptr;
    // This failure isn't remembered, so a later call tries again once there is a renderer.
    if (!renderer || !texture) {
        return nullptr;
    }
    auto read = renderer->ReadTexture(texture, {texture->Width(), texture->Height()});
    // A picture that can't be read is remembered as such, so that it is not asked for at every touch.
    auto kept = read ? std::make_shared<const Image>(std::move(*read)) : std::shared_ptr<const Image>();
    pixels.push_back({texture, kept});
    return kept;
}

Interface* Interface::OfRunningApplication() {
    Application* application = Application::Current();
    return application ? application->FindService<Interface>() : nullptr;
}

Interface& AddInterface(Application& app, glm::vec2 screenSize) {
    // A second call ignores its `screenSize` and adds no second layout step or hit source.
    if (Interface* existing = app.FindService<Interface>()) {
        return *existing;
    }
    auto& interface = app.AddService(std::make_shared<Interface>(screenSize));
    // The step holds a plain reference, so the service must outlive the application's frame steps.
    app.AddFrameStep(FramePhase::Layout, [&interface] { interface.LayOut(); });
    if (PointerSystem* pointers = app.FindService<PointerSystem>()) {
        pointers->AddSource(interface.Source());
    }
    return interface;
}

} // namespace Engine
