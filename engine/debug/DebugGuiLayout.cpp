/*
 * Implements the layout and widget calls on top of ImGui. Each call first asks Usable, and all but
 * windows then take their place through Place, which pushes an ID that the caller must pop. A
 * stack of scopes records whether items run across or down and how many came before; containers
 * push a scope, run their content and close through a guard, so an exception from a panel leaves
 * the library's stacks balanced. Windows and scroll views also remember what they last returned,
 * to tell a caller's new value from one merely handed back.
 */
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/DebugGuiState.h"

#include <fmt/core.h>
#include <imgui.h>

#include <algorithm>

namespace Engine {
namespace {

// Window sets the size anew on each call, so resizing by hand would not last.
constexpr ImGuiWindowFlags windowFlags =
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;

ImVec4 ToImGui(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

ImVec2 operator+(ImVec2 a, ImVec2 b) {
    return {a.x + b.x, a.y + b.y};
}
ImVec2 operator-(ImVec2 a, ImVec2 b) {
    return {a.x - b.x, a.y - b.y};
}

/// Draws with a text colour of its own for the length of a scope.
class TextColor {
public:
    explicit TextColor(const Color& color) { ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color)); }
    ~TextColor() { ImGui::PopStyleColor(); }
    // A copy would pop a colour it never pushed.
    TextColor(const TextColor&) = delete;
    TextColor& operator=(const TextColor&) = delete;
};

} // namespace

// BeginFrame puts in the root scope and EndFrame clears it once the panels have run, so an empty
// stack means no place to draw. The context is selected again because other code may have changed
// it.
bool DebugGui::State::Usable(const char* what) {
    if (frameOpen && !scopes.empty()) {
        ImGui::SetCurrentContext(context.get());
        return true;
    }
    Log::Error("the debug GUI's {} was called outside its frame and draws nothing", what);
    return false;
}

// An item's ID is its position in its scope, so two buttons with the same text don't clash. The
// third item of a row finds items at 2: it goes on the same line, gets ID 2 and leaves 3. An item
// added or left out earlier shifts the IDs of those after it.
void DebugGui::State::Place() {
    Scope& scope = scopes.back();
    if (scope.horizontal && scope.items > 0) {
        ImGui::SameLine();
    }
    ImGui::PushID(scope.items++);
}

void DebugGui::State::Group(bool horizontal, const std::function<void()>& content) {
    Place();
    ImGui::BeginGroup();
    scopes.push_back({horizontal, 0});
    // Undoes the steps above in reverse, also when content throws.
    ScopeGuard end([this] {
        scopes.pop_back();
        ImGui::EndGroup();
        ImGui::PopID();
    });
    if (content) {
        content();
    }
}

// The result points into the shared text buffer and holds only until the next call, so pass it
// straight to the library.
const char* DebugGui::State::Terminated(std::string_view value) {
    Shown(value);
    text.assign(value);
    return text.c_str();
}

// Characters the font lacks are noted now and can appear only after a later BeginFrame rebuilds
// the atlas.
void DebugGui::State::Shown(std::string_view value) {
    font.Note(value, *ImGui::GetFont());
}

glm::vec4 DebugGui::Window(int id, const glm::vec4& rect, std::string_view title,
                           const std::function<void()>& content) {
    State& s = *state;
    if (!s.Usable("Window")) {
        return rect;
    }
    // The part after "###" names the window, so that its title may change from frame to frame.
    s.Shown(title);
    const std::string name = fmt::format("{}###window{}", title, id);
    // Moving the window only on a new rect lets dragging work. If it was dragged from x 10 to 50,
    // the caller got 50; passing 50 back leaves it alone, while passing 10 again pulls it back.
    const glm::vec4* last = s.windows.Find(id);
    if (!last || *last != rect) {
        ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Always);
    }
    ImGui::SetNextWindowSize({rect.z, rect.w}, ImGuiCond_Always);
    const bool open = ImGui::Begin(name.c_str(), nullptr, windowFlags);
    glm::vec4 result = rect;
    {
        s.scopes.push_back({});
        // The library wants End even when Begin returned false, so the guard doesn't look at open.
        ScopeGuard end([&s] {
            s.scopes.pop_back();
            ImGui::End();
        });
        if (open && content) {
            content();
        }
        const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        result = {position.x, position.y, size.x, size.y};
    }
    s.windows.Keep(id, result, s.frame);
    return result;
}

void DebugGui::Row(const std::function<void()>& content) {
    if (state->Usable("Row")) {
        state->Group(true, content);
    }
}

void DebugGui::Column(const std::function<void()>& content) {
    if (state->Usable("Column")) {
        state->Group(false, content);
    }
}

void DebugGui::Box(const std::function<void()>& content) {
    State& s = *state;
    if (!s.Usable("Box")) {
        return;
    }
    s.Place();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 padding{style.FramePadding.x * 2, style.FramePadding.y * 2};
    // The content goes to the upper channel as it is drawn; the frame, once its size is known, beneath it.
    ImDrawListSplitter splitter;
    // A splitter of its own, rather than the draw list's shared one, lets boxes nest.
    splitter.Split(&list, 2);
    splitter.SetCurrentChannel(&list, 1);
    ImGui::BeginGroup();
    ImGui::SetCursorScreenPos(ImGui::GetCursorScreenPos() + padding);
    ImGui::BeginGroup();
    s.scopes.push_back({});
    // Tells the guard whether the inner group is still open. If content throws, it closes both
    // groups; otherwise only the outer one is left to it.
    bool inner = true;
    ScopeGuard end([&] {
        if (inner) {
            s.scopes.pop_back();
            ImGui::EndGroup();
        }
        ImGui::EndGroup();
        splitter.Merge(&list);
        ImGui::PopID();
    });
    if (content) {
        content();
    }
    s.scopes.pop_back();
    ImGui::EndGroup();
    inner = false;
    // The last item is now the inner group, so this must be read before the Dummy below replaces
    // it. With a frame padding of 4 by 3, padding is 8 by 6, and content of 100 by 20 gets a frame
    // of 116 by 32.
    const ImVec2 low = ImGui::GetItemRectMin() - padding, high = ImGui::GetItemRectMax() + padding;
    // Reaches the group's end out to the padding.
    ImGui::SetCursorScreenPos(high);
    ImGui::Dummy({0, 0});
    splitter.SetCurrentChannel(&list, 0);
    list.AddRectFilled(low, high, ImGui::GetColorU32(ImGuiCol_FrameBg), style.FrameRounding);
    list.AddRect(low, high, ImGui::GetColorU32(ImGuiCol_Border), style.FrameRounding);
}

glm::vec2 DebugGui::ScrollView(glm::vec2 scroll, float height, const std::function<void()>& content) {
    State& s = *state;
    if (!s.Usable("ScrollView")) {
        return scroll;
    }
    s.Place();
    // Taken after Place has pushed the item's ID, so the same word gives each scroll view an ID of
    // its own.
    const ImGuiID id = ImGui::GetID("scroll");
    const glm::vec2* last = s.scrolls.Find(id);
    glm::vec2 result = scroll;
    {
        // Declared before the other guard so that it runs after it: the child ends first, then the
        // ID is popped.
        ScopeGuard popId([] { ImGui::PopID(); });
        // A negative size would mean a distance from the far edge to the library, so -50 is raised
        // to 0.
        const bool open =
            ImGui::BeginChild(id, {0, std::max(height, 0.0f)}, true, ImGuiWindowFlags_HorizontalScrollbar);
        s.scopes.push_back({});
        ScopeGuard end([&s] {
            s.scopes.pop_back();
            ImGui::EndChild();
        });
        // A new offset shows from the next frame; until then the caller's value is the answer.
        const bool moved = !last || *last != scroll;
        // True on the first call too, which applies the caller's starting offset. If 0 was
        // returned last and 120 comes in, 120 is set and returned; when 120 comes back next frame,
        // the library's actual offset is returned, perhaps 80 if the content ends there.
        if (moved) {
            ImGui::SetScrollX(scroll.x);
            ImGui::SetScrollY(scroll.y);
        }
        if (open && content) {
            content();
        }
        if (!moved) {
            result = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        }
    }
    s.scrolls.Keep(id, result, s.frame);
    return result;
}

void DebugGui::Space(float pixels) {
    State& s = *state;
    if (!s.Usable("Space")) {
        return;
    }
    const bool horizontal = s.scopes.back().horizontal;
    s.Place();
    ImGui::Dummy(horizontal ? ImVec2(pixels, 0) : ImVec2(0, pixels));
    ImGui::PopID();
}

void DebugGui::Label(std::string_view text) {
    State& s = *state;
    if (!s.Usable("Label")) {
        return;
    }
    s.Place();
    s.Shown(text);
    // Never a format: the text shows as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopID();
}

void DebugGui::Label(std::string_view text, const Color& color) {
    // Checked before the colour is pushed, since that already needs the right context; the plain
    // Label then checks again.
    if (!state->Usable("Label")) {
        return;
    }
    TextColor colored(color);
    Label(text);
}

bool DebugGui::Button(std::string_view text) {
    State& s = *state;
    if (!s.Usable("Button")) {
        return false;
    }
    s.Place();
    const bool pressed = ImGui::Button(s.Terminated(text));
    ImGui::PopID();
    return pressed;
}

bool DebugGui::Button(std::string_view text, const Color& textColor) {
    if (!state->Usable("Button")) {
        return false;
    }
    TextColor colored(textColor);
    return Button(text);
}

bool DebugGui::Toggle(std::string_view text, bool on) {
    State& s = *state;
    if (!s.Usable("Toggle")) {
        return on;
    }
    s.Place();
    // Flips only the local copy, so the caller has to store the returned state and pass it in next
    // frame.
    ImGui::Checkbox(s.Terminated(text), &on);
    ImGui::PopID();
    return on;
}

} // namespace Engine
