/*
 * Runs a dropdown by moving its authored list and copying the list's item for each option. Show
 * builds the rows, remembers where the list belongs and lifts it to the top of the canvas; Hide
 * undoes all of that, so the two must stay mirror images. Choices, option changes and direct
 * assignments go through Set, which clamps the index, refreshes the caption and decides whether
 * listeners hear of it. An open list is closed by a choice, a click on the dropdown, a press
 * elsewhere or disabling.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerSystem.h"
#include "engine/resources/ObjectReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Notify.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {
namespace {

// The path from `ancestor` down to `object`, for finding the same object in a copy.
std::string PathBelow(const SceneObject& object, const SceneObject& ancestor) {
    std::string path;
    for (const SceneObject* at = &object; at && at != &ancestor; at = at->Parent().TryGet()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

} // namespace

void DropdownOption::Describe(TypeBuilder<DropdownOption>& type) {
    type.Field("text", &DropdownOption::text);
}

// The index is kept, not the text: with value 3 and two new options it is clamped to 1 and
// listeners are told.
void Dropdown::SetOptions(std::vector<DropdownOption> given) {
    options = std::move(given);
    Set(value, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        options.push_back({text});
    }
    Set(value, true);
}

void Dropdown::ClearOptions() {
    options.clear();
    Set(0, true);
}

void Dropdown::SetValue(int given) {
    Set(given, true);
}

void Dropdown::SetValueWithoutNotify(int given) {
    Set(given, false);
}

// An empty list gives 0. The caption is refreshed even when the index stays, since the text at
// that index may be new. Value and caption are both set before the listeners run.
void Dropdown::Set(int given, bool notify) {
    const int next = options.empty() ? 0 : std::clamp(given, 0, static_cast<int>(options.size()) - 1);
    const bool changed = next != value;
    value = next;
    RefreshShownValue();
    if (changed && notify) {
        Notify(onValueChanged, *this, "onValueChanged", value);
    }
}

void Dropdown::SetCaptionText(Ref<Engine::Label> given) {
    captionText = std::move(given);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (auto* caption = captionText.TryGet()) {
        caption->SetText(value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)].text : "");
    }
}

bool Dropdown::IsExpanded() const {
    return static_cast<bool>(list);
}

void Dropdown::Show() {
    Application* application = Application::Current();
    RectTransform* authored = listTemplate.TryGet();
    Toggle* prototype = item.TryGet();
    if (IsExpanded() || !application || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (!authored || !prototype || !prototype->Owner().IsChildOf(authored->Owner())) {
        Log::Error("{}: a dropdown needs a list and, inside it, an item with a toggle", Owner().Path());
        return;
    }
    SceneObject& listObject = authored->Owner();
    SceneObject& itemObject = prototype->Owner();
    const std::string labelPath = itemText ? PathBelow(itemText->Owner(), itemObject) : std::string();
    // The item is only a pattern: switched off, it doesn't appear among the rows, and each copy is
    // switched on by itself.
    itemObject.SetActive(false);
    auto itemParent = itemObject.Parent();
    World& world = application->GetWorld();
    for (size_t i = 0; i < options.size(); ++i) {
        auto copy = CloneTree(itemObject, application->Types());
        copy->SetName(itemObject.Name() + " " + std::to_string(i) + ": " + options[i].text);
        copy->SetActive(true);
        world.Place(copy, itemParent, {});
        Ref<SceneObject> placed(copy);
        items.push_back(placed);
        if (!labelPath.empty()) {
            if (auto found = copy->Find(labelPath)) {
                if (auto label = found->GetComponent<Engine::Label>()) {
                    label->SetText(options[i].text);
                }
            }
        } else if (itemText) {
            if (auto label = copy->GetComponent<Engine::Label>()) {
                label->SetText(options[i].text);
            }
        }
        if (auto toggle = copy->GetComponent<Toggle>()) {
            // Taken out of any group and set without notifying, so that marking the current row
            // neither changes other toggles nor counts as a choice.
            toggle->SetGroup({});
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value);
            const int index = static_cast<int>(i);
            Ref<Dropdown> self(*this);
            // The new state is ignored: clicking the row already chosen turns its toggle off but
            // still closes the list, and Set then finds no change. The dropdown is held by a Ref
            // and looked up at the call, as it may be gone by then.
            toggle->onValueChanged += [self, index](bool) {
                if (auto* dropdown = self.TryGet()) {
                    dropdown->Choose(index);
                }
            };
        }
    }
    // Over everything else on the canvas: the last child of its root while it shows, anchored at a point there so
    // that it keeps its size and place whatever its anchors were.
    listParent = listObject.Parent();
    listIndex = listObject.SiblingIndex();
    authoredPlace = {authored->AnchorMin(), authored->AnchorMax(), authored->SizeDelta(), authored->AnchoredPosition()};
    if (auto canvas = Canvas::Of(Owner())) {
        // Read before the move, because the new parent and anchors would alter them; both are
        // written back afterwards.
        const glm::vec3 pivot = listObject.Position();
        const glm::vec2 size = authored->Size();
        listObject.SetParent(canvas->OwnerRef(), true);
        listObject.SetAsLastSibling();
        authored->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        authored->SetSizeDelta(size);
        listObject.SetPosition(pivot);
        authored->Refresh();
    }
    listObject.SetActive(true);
    list = Ref<SceneObject>(listObject);
    // Update skips this frame, so that the input that opened the list can't close it at once.
    shownFrame = application->FrameCount();
}

void Dropdown::Hide() {
    SceneObject* shown = list.TryGet();
    if (!shown) {
        list.Reset();
        return;
    }
    Application* application = Application::Current();
    for (const auto& copy : items) {
        if (copy && application) {
            copy->SetActive(false);
            application->GetWorld().Destroy(copy);
        }
    }
    items.clear();
    shown->SetActive(false);
    // Parent first, then the index, which counts among that parent's children, then the four
    // placement values in the order Show stored them.
    if (listParent) {
        shown->SetParent(listParent, true);
        shown->SetSiblingIndex(listIndex);
        if (auto rect = RectTransform::Of(*shown)) {
            rect->SetAnchors(authoredPlace[0], authoredPlace[1]);
            rect->SetSizeDelta(authoredPlace[2]);
            rect->SetAnchoredPosition(authoredPlace[3]);
        }
    }
    list.Reset();
}

// The list is closed before the value is set, so listeners already find the dropdown collapsed.
// The index comes by value and doesn't depend on the row, which Hide destroys.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (event.button != 0 || !IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Update() {
    Selectable::Update();
    SceneObject* shown = list.TryGet();
    Application* application = Application::Current();
    if (!shown || !application || application->FrameCount() == shownFrame) {
        return;
    }
    Input* input = application->FindService<Input>();
    PointerSystem* pointers = application->FindService<PointerSystem>();
    if (!input || !input->GetMouseButtonDown(0)) {
        return;
    }
    // A press on the list chooses through its items; one on the dropdown itself toggles it by its click.
    SceneObject* pressed = pointers ? pointers->Pointer(0).rawPressed.TryGet() : nullptr;
    // A press on nothing closes the list too. One on the dropdown is left alone: if it hid the
    // list here, the click that follows would find it closed and open it again.
    if (!pressed ||
        !(pressed->IsChildOf(*shown) || pressed == shown || pressed->IsChildOf(Owner()) || pressed == &Owner())) {
        Hide();
    }
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (auto* authored = listTemplate.TryGet()) {
        authored->Owner().SetActive(false);
    }
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // Puts the list back and removes the rows before the base class is disabled; with no list open
    // it does nothing to the scene.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("template", &Dropdown::listTemplate)
        .Field("item", &Dropdown::item)
        .Field("itemText", &Dropdown::itemText)
        .Field("captionText", &Dropdown::captionText)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

} // namespace Engine
