#pragma once

// Included only by this folder's sources.

#include "engine/core/Ref.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/DebugGuiDrawing.h"
#include "engine/debug/DebugGuiFont.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ImGuiContext;

namespace Engine {

/// Values that the GUI handed back to a caller, by the key of what they belong to, kept while it is drawn.
template <typename Key, typename Value>
class GuiRecords {
public:
    const Value* Find(Key key) const {
        for (const Entry& entry : entries) {
            if (entry.key == key) {
                return &entry.value;
            }
        }
        return nullptr;
    }
    void Keep(Key key, Value value, int64_t frame) {
        for (Entry& entry : entries) {
            if (entry.key == key) {
                entry.value = value;
                entry.frame = frame;
                return;
            }
        }
        entries.push_back({key, value, frame});
    }
    /// Forgets what was not drawn in `frame`.
    void Prune(int64_t frame) {
        std::erase_if(entries, [frame](const Entry& entry) { return entry.frame != frame; });
    }

private:
    struct Entry {
        Key key;
        Value value;
        int64_t frame;
    };
    std::vector<Entry> entries;
};

/// The states a mouse button went through, handed to the library one a frame: a press and a release within one
/// frame would otherwise never reach it.
class ButtonFeed {
public:
    /// Adds what this frame's edges say, given the state at the end of the last frame and now.
    void Add(bool wasHeld, bool down, bool up, bool held);
    /// The state to show the library this frame.
    bool Take(bool held);

private:
    void Push(bool state);

    std::array<bool, 8> states{};
    size_t count = 0;
};

/// Everything of one debug GUI, the library's context included; the library's types stay in the sources.
struct DebugGui::State {
    struct ContextEnd {
        void operator()(ImGuiContext* context) const;
    };
    /// A level of layout: a window, a row, a column, a box or a scroll view, and how many items it holds so far.
    struct Scope {
        bool horizontal = false;
        int items = 0;
    };

    State(const Time& time, Input& input, Renderer& renderer, World& world, const std::filesystem::path& fontFile)
        : time(time), input(input), renderer(renderer), world(world), font(fontFile, fontPixels) {}

    /// Makes the context current and says whether widgets may be drawn now; logs when not.
    bool Usable(const char* what);
    /// Places the next item in the current scope: beside the last one in a row. Pushes the item's place as its id,
    /// so that equal texts don't share one; the caller pops it.
    void Place();
    void Group(bool horizontal, const std::function<void()>& content);
    /// `text` with an end, for the library's calls that want one.
    const char* Terminated(std::string_view text);
    /// Asks the font for the characters of `text` that it lacks: they show from a later frame.
    void Shown(std::string_view text);

    const Time& time;
    Input& input;
    Renderer& renderer;
    World& world;
    std::unique_ptr<ImGuiContext, ContextEnd> context;
    GuiFont font;
    std::shared_ptr<GuiDrawing> drawing = std::make_shared<GuiDrawing>();
    Ref<DebugGuiLayer> layer;
    GuiPlacement placement;
    std::vector<Scope> scopes;
    GuiRecords<int, glm::vec4> windows;
    GuiRecords<unsigned int, glm::vec2> scrolls;
    std::array<ButtonFeed, 3> feeds;
    std::array<bool, 3> wasHeld{};
    /// Whether the press of each button began over the GUI.
    std::array<bool, 3> owned{};
    std::string text;
    int64_t frame = 0;
    bool frameOpen = false;
    bool ending = false;
};

} // namespace Engine
