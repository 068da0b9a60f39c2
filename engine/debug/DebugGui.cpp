#include "engine/debug/DebugGui.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/debug/DebugGuiFont.h"
#include "engine/debug/DebugGuiState.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace Engine {
namespace {

// The library refuses a frame that took no time.
constexpr float shortestFrame = 1e-4f;
constexpr int buttons = 3;

void LogRecovery(void*, const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    Log::Error("the debug GUI closed what a panel left open: {}", line);
}

} // namespace

void DebugGui::State::ContextEnd::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

void ButtonFeed::Push(bool state) {
    // A backlog this long is a stall: only where it ends matters.
    if (count == states.size()) {
        count = 0;
    }
    states[count++] = state;
}

void ButtonFeed::Add(bool wasHeld, bool down, bool up, bool held) {
    if (down && up) {
        // Both edges in one frame: released and pressed again, or pressed and let go.
        Push(!wasHeld);
        Push(wasHeld);
        if (held != wasHeld) {
            Push(held);
        }
    } else if (down || up) {
        Push(held);
    }
}

bool ButtonFeed::Take(bool held) {
    if (count == 0) {
        return held;
    }
    const bool state = states[0];
    std::move(states.begin() + 1, states.begin() + static_cast<std::ptrdiff_t>(count), states.begin());
    --count;
    return state;
}

DebugGui::DebugGui(const Time& time, Input& input, Renderer& renderer, World& world,
                   const std::filesystem::path& fontFile)
    : state(std::make_unique<State>(time, input, renderer, world, fontFile)) {
    State& s = *state;
    s.context.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(s.context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written to the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "engine input";
    io.BackendRendererName = "engine screen pass";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    auto object = world.CreateObject("Debug GUI", world.KeptScene());
    auto layer = object->AddComponent<DebugGuiLayer>();
    layer->drawing = s.drawing;
    layer->SetSortOrder(std::numeric_limits<int>::max());
    s.layer = layer;
}

DebugGui::~DebugGui() {
    for (int button = 0; button < buttons; ++button) {
        state->input.SetCaptured(button, false);
    }
    if (auto layer = state->layer.TryGet()) {
        state->world.Destroy(layer->OwnerRef());
    }
}

void DebugGui::BeginFrame() {
    State& s = *state;
    if (s.ending) {
        Log::Error("the debug GUI's frame can't begin inside its own pass");
        return;
    }
    ImGui::SetCurrentContext(s.context.get());
    if (s.frameOpen) {
        // The last frame was never ended: it is dropped unseen.
        ImGui::EndFrame();
        s.frameOpen = false;
    }
    ImGuiIO& io = ImGui::GetIO();
    if (!s.drawing->font) {
        // The atlas of a few thousand glyphs takes a large part of a start: it waits for the first frame that has a
        // panel. Until then there is no GUI frame, so nothing is drawn and no press is the GUI's.
        if (onGui.Empty()) {
            return;
        }
        s.drawing->font = s.font.Build(*io.Fonts);
    } else if (s.font.Grown()) {
        s.drawing->font = s.font.Build(*io.Fonts);
        if (auto layer = s.layer.TryGet()) {
            layer->MarkChanged();
        }
    }
    s.placement = GuiPlacement::Of(s.renderer.Mapping());
    io.DisplaySize = {s.placement.size.x, s.placement.size.y};
    io.DeltaTime = std::max(s.time.UnscaledDeltaTime(), shortestFrame);

    // The input as it is: captures are decided again below.
    Input& input = s.input;
    std::array<bool, buttons> down{}, up{}, held{};
    for (int b = 0; b < buttons; ++b) {
        input.SetCaptured(b, false);
        down[b] = input.GetMouseButtonDown(b);
        up[b] = input.GetMouseButtonUp(b);
        held[b] = input.GetMouseButton(b);
        s.feeds[b].Add(s.wasHeld[b], down[b], up[b], held[b]);
        io.MouseDown[b] = s.feeds[b].Take(held[b]);
        s.wasHeld[b] = held[b];
    }
    const glm::vec2 pointer = s.placement.FromScreen(input.MousePosition());
    io.MousePos = {pointer.x, pointer.y};

    ImGui::NewFrame();
    s.frameOpen = true;
    ++s.frame;
    s.scopes.assign(1, State::Scope{});

    // A press is the GUI's when it begins over a GUI window, and stays so until it is released; the game keeps
    // its own presses even when they end over the GUI.
    for (int b = 0; b < buttons; ++b) {
        if (down[b]) {
            s.owned[b] = io.WantCaptureMouse;
        }
        input.SetCaptured(b, s.owned[b] && (down[b] || up[b] || held[b]));
    }
}

void DebugGui::EndFrame() {
    State& s = *state;
    if (!s.frameOpen || s.ending) {
        return;
    }
    {
        FlagScope ending(s.ending);
        ImGui::SetCurrentContext(s.context.get());
        onGui.CallEach([](const std::exception& error) { Log::Error("a debug GUI panel failed: {}", error.what()); });
        ImGui::SetCurrentContext(s.context.get());
        s.scopes.clear();
        ImGui::ErrorCheckEndFrameRecover(LogRecovery, nullptr);
        ImGui::Render();
        s.frameOpen = false;
    }
    s.windows.Prune(s.frame);
    s.scrolls.Prune(s.frame);

    GuiDrawing& drawing = *s.drawing;
    drawing.next.Convert(*ImGui::GetDrawData(), s.placement);
    if (!drawing.next.SameAs(drawing.shown)) {
        std::swap(drawing.next, drawing.shown);
        if (auto layer = s.layer.TryGet()) {
            layer->MarkChanged();
        }
    }
}

glm::vec2 DebugGui::DisplaySize() const {
    return GuiPlacement::Of(state->renderer.Mapping()).size;
}

DebugGui& AddDebugGui(Application& app, Input& input, Renderer& renderer) {
    auto& gui = app.AddService(std::make_shared<DebugGui>(app.GetTime(), input, renderer, app.GetWorld()));
    app.AddFrameStep(FramePhase::Early, [&gui] { gui.BeginFrame(); });
    app.AddFrameStep(FramePhase::Layout, [&gui] { gui.EndFrame(); });
    return gui;
}

} // namespace Engine
