/*
 * Opens the window and its renderer, answers questions about them and turns SDL events into
 * PlatformEvents. Open fills a Native step by step, and Native's destructor undoes whatever was
 * reached, so later failures can simply return. Afterwards PumpEvents drains SDL's queue, keeps
 * the minimised flag and the version up to date and passes converted events to the listener
 * through Deliver.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr int maximumSide = 16384;

// SDL_CreateRenderer takes a driver by index, and the order differs between platforms, so the
// index is looked up by name. The -1 for an unknown name makes SDL pick the first driver that
// supports the requested flags.
int DriverIndex(std::string_view name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) {
            return i;
        }
    }
    return -1;
}

PlatformEvent Pointer(PlatformEvent::Kind kind, int x, int y) {
    PlatformEvent event;
    event.kind = kind;
    event.position = {static_cast<float>(x), static_cast<float>(y)};
    return event;
}

} // namespace

std::optional<glm::ivec2> WindowOptions::ParseSize(std::string_view text) {
    // Splits at the first x: "640x480x2" leaves "480x2" as the second part, where the number ends
    // before the text does, so it is refused.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    glm::ivec2 size;
    std::string_view parts[2] = {text.substr(0, cross), text.substr(cross + 1)};
    for (int i = 0; i < 2; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        auto [stop, failure] = std::from_chars(parts[i].data(), end, size[i]);
        // The order matters: size[i] is only written by a successful parse, so its range is tested
        // last. Numbers too large for an int already show up as a failure.
        if (parts[i].empty() || failure != std::errc() || stop != end || size[i] < 1 || size[i] > maximumSide) {
            return std::nullopt;
        }
    }
    return size;
}

Window::Native::~Native() {
    // Textures belong to the renderer and go with it, so handles still held elsewhere are emptied
    // first; otherwise they would point at destroyed textures. The renderer then goes before its
    // window.
    for (auto& weak : textures) {
        if (auto handle = weak.lock()) {
            handle->Release();
        }
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    // Pairs with the SDL_InitSubSystem in Open, so it runs even when the window or renderer was
    // never made.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::shared_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing.
    if (!(asked && *asked) && !(x11 && *x11) && !(wayland && *wayland)) {
        // Asking the display drivers would only have each print its own complaint.
        error = "no display to open the window on";
        return nullptr;
    }
    // Long compositions arrive whole rather than cut to a fixed length.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display to open the window on: {}", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that draw nowhere; only a run that asks for one by name gets it.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        // No Native exists yet to do this, so this return has to balance the initialisation
        // itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open the window on";
        return nullptr;
    }
    // The constructor is private, which std::make_shared can't reach.
    auto made = std::shared_ptr<Window>(new Window());
    // Made only once the video subsystem is running, because its destructor shuts that down again.
    made->native = std::make_unique<Native>();
    Native& native = *made->native;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    native.window =
        SDL_CreateWindow("Quarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::clamp(options.size.x, 1, maximumSide), std::clamp(options.size.y, 1, maximumSide), flags);
    if (!native.window) {
        error = fmt::format("can't open the window: {}", SDL_GetError());
        return nullptr;
    }
    // A missing OpenGL driver and a failed creation both leave the renderer null and lead to the
    // software one. Both attempts ask for target textures, which camera surfaces and reading
    // pixels back depend on.
    if (int opengl = DriverIndex("opengl"); opengl >= 0) {
        native.renderer = SDL_CreateRenderer(
            native.window, opengl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!native.renderer) {
        native.renderer = SDL_CreateRenderer(native.window, DriverIndex("software"),
                                             SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        native.software = true;
    }
    if (!native.renderer) {
        error = fmt::format("can't draw into the window: {}", SDL_GetError());
        return nullptr;
    }
    // The window may start out minimised, and PumpEvents only announces Restored when this flag
    // was set.
    made->minimised = (SDL_GetWindowFlags(native.window) & SDL_WINDOW_MINIMIZED) != 0;
    return made;
}

Window::~Window() = default;

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(native->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    // SDL also gives 0 here when the display doesn't state its rate.
    return mode.refresh_rate;
}

bool Window::SetVSync(bool on) {
    return SDL_RenderSetVSync(native->renderer, on ? 1 : 0) == 0;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(native->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size(0);
    // Falls back to the size in points, which equals the pixel size on a display of normal
    // density.
    if (SDL_GetRendererOutputSize(native->renderer, &size.x, &size.y) != 0) {
        return Size();
    }
    return size;
}

bool Window::IsSoftware() const {
    return native->software;
}

void Window::StartTextInput(glm::vec4 area) {
    // Rounds to the nearest point, where a plain cast would cut 10.6 down to 10. The area is set
    // before input starts, so the input method knows it from the beginning.
    SDL_Rect rect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                  static_cast<int>(std::lround(area.z)), static_cast<int>(std::lround(area.w))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    SDL_StopTextInput();
}

std::string Window::ClipboardText() const {
    char* text = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
    std::string copied = text ? text : "";
    // SDL allocates the text for the caller, so it is freed once copied. SDL_free accepts null,
    // which lets the empty case share this path.
    SDL_free(text);
    return copied;
}

bool Window::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error("the clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Window::Deliver(const PlatformEvent& event) {
    if (!listener) {
        return;
    }
    // An exception ends here, so one failed event doesn't keep the rest of the queue from being
    // handled.
    try {
        listener(event);
    } catch (const std::exception& failure) {
        Log::Error("the window's event listener failed: {}", failure.what());
    } catch (...) {
        Log::Error("the window's event listener failed");
    }
}

void Window::PumpEvents() {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
        // Made afresh for each SDL event, so no text, key or button carries over from the one
        // before.
        PlatformEvent event;
        switch (sdl.type) {
        // Goes out with the kind a new PlatformEvent has, so changing that default would change
        // what a quit request sends.
        case SDL_QUIT: Deliver(event); break;
        case SDL_WINDOWEVENT:
            switch (sdl.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Raised before delivery, so a listener that reads Version() already sees the new
                // number.
                ++version;
                event.kind = PlatformEvent::Kind::Resized;
                Deliver(event);
                break;
            case SDL_WINDOWEVENT_EXPOSED: ++version; break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                event.kind = PlatformEvent::Kind::Minimised;
                Deliver(event);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Maximising a window that wasn't minimised still asks for a redraw, but sends no
                // Restored.
                ++version;
                if (minimised) {
                    minimised = false;
                    event.kind = PlatformEvent::Kind::Restored;
                    Deliver(event);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                event.kind = PlatformEvent::Kind::FocusGained;
                Deliver(event);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                event.kind = PlatformEvent::Kind::FocusLost;
                Deliver(event);
                break;
            default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        // The listener hears nothing of a reset; the raised version alone calls for a new frame.
        case SDL_RENDER_DEVICE_RESET: ++version; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.kind = sdl.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
            // Named from the key symbol, which follows the keyboard layout, and not from the key's
            // physical position.
            event.key = SDL_GetKeyName(sdl.key.keysym.sym);
            event.repeat = sdl.key.repeat != 0;
            Deliver(event);
            break;
        case SDL_TEXTINPUT:
            event.kind = PlatformEvent::Kind::Text;
            event.text = sdl.text.text;
            Deliver(event);
            break;
        case SDL_TEXTEDITING:
            event.kind = PlatformEvent::Kind::Composition;
            event.text = sdl.edit.text;
            event.cursor = sdl.edit.start;
            event.selection = sdl.edit.length;
            Deliver(event);
            break;
        // The form that long compositions take because of the hint set in Open.
        case SDL_TEXTEDITING_EXT:
            event.kind = PlatformEvent::Kind::Composition;
            event.text = sdl.editExt.text ? sdl.editExt.text : "";
            event.cursor = sdl.editExt.start;
            event.selection = sdl.editExt.length;
            // SDL leaves this text to whoever polls the event, so it would leak without this; the
            // plain editing event above holds its text inside itself.
            SDL_free(sdl.editExt.text);
            Deliver(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event = Pointer(sdl.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::PointerDown
                                                            : PlatformEvent::Kind::PointerUp,
                            sdl.button.x, sdl.button.y);
            event.button = sdl.button.button;
            Deliver(event);
            break;
        case SDL_MOUSEMOTION: Deliver(Pointer(PlatformEvent::Kind::PointerMove, sdl.motion.x, sdl.motion.y)); break;
        case SDL_MOUSEWHEEL: {
            // Undoes a reversed scrolling direction, so a flipped 1.5 is delivered as -1.5.
            const float sign = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            event = Pointer(PlatformEvent::Kind::Wheel, sdl.wheel.mouseX, sdl.wheel.mouseY);
            event.wheel = glm::vec2(sdl.wheel.preciseX, sdl.wheel.preciseY) * sign;
            Deliver(event);
            break;
        }
        default: break;
        }
    }
}

} // namespace Engine
