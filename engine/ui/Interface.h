#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Application;
class Canvas;
class HitSource;
class Selectable;
class Texture;
struct Image;

/// The canvases of a run: it lays them out at each frame's end, lets the pointer system touch their graphics in
/// drawing order among the colliders, and keeps the keyboard's focus on one control at a time. A service of the
/// application.
class Interface {
public:
    /// `screenSize` is the screen's fixed size in design pixels.
    explicit Interface(glm::vec2 screenSize);
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    glm::vec2 ScreenSize() const { return screenSize; }

    /// Canvases join while they are enabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The enabled canvases, in the order they were enabled.
    std::vector<Ref<Canvas>> Canvases() const;
    /// Lays every canvas out; the application runs it in the layout phase.
    void LayOut();

    /// The source that the pointer system asks about the canvases' graphics.
    const std::shared_ptr<HitSource>& Source() const { return source; }

    /// The control that has the keyboard, or none.
    Ref<Selectable> Focus() const { return focus; }
    /// Gives the keyboard to `control`, taking it from the one that had it, which is told so.
    void SetFocus(const Ref<Selectable>& control);
    /// Takes the keyboard from `control` when it has it.
    void ClearFocus(const Selectable& control);

    /// The pixels of `texture`, read back from the display once and kept while the texture lives: for pictures that
    /// take touches by their alpha. Null without a renderer, or when they can't be read (logged).
    std::shared_ptr<const Image> Pixels(const std::shared_ptr<Texture>& texture);

    /// The interface of the running application, or null.
    static Interface* OfRunningApplication();

private:
    glm::vec2 screenSize;
    std::vector<std::weak_ptr<Canvas>> canvases;
    std::shared_ptr<HitSource> source;
    Ref<Selectable> focus;
    struct KeptPixels {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<const Image> pixels;
    };
    std::vector<KeptPixels> pixels;
};

/// Adds the interface as a service: its layout in the layout phase of each frame, and its graphics as a source of
/// the pointer system when there is one (so add it after the pointer events). Gives the one there is when called
/// again.
Interface& AddInterface(Application& app, glm::vec2 screenSize);

} // namespace Engine
