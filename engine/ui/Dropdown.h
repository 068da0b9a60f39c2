#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Label;
class RectTransform;
class SceneObject;
class Toggle;

/// One choice of a dropdown.
struct DropdownOption {
    std::string text;

    static void Describe(TypeBuilder<DropdownOption>& type);
};

/// A control that shows its chosen option and, when clicked, a list of all of them over everything else on its
/// canvas; a click on an option chooses it and closes the list, a press elsewhere closes it. The list is authored
/// inactive under the dropdown and holds one item, a toggle with a label, which is copied for each option.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    const std::vector<DropdownOption>& Options() const { return options; }
    void SetOptions(std::vector<DropdownOption> value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// The chosen option's index.
    int Value() const { return value; }
    /// Clamped to the options; tells the listeners only when the choice changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The list shown when it opens, authored inactive below the dropdown.
    const Ref<RectTransform>& Template() const { return listTemplate; }
    void SetTemplate(Ref<RectTransform> value) { listTemplate = std::move(value); }
    /// The row of the list that is copied for each option.
    const Ref<Toggle>& Item() const { return item; }
    void SetItem(Ref<Toggle> value) { item = std::move(value); }
    /// The label inside the item that shows an option's text.
    const Ref<Engine::Label>& ItemText() const { return itemText; }
    void SetItemText(Ref<Engine::Label> value) { itemText = std::move(value); }
    const Ref<Engine::Label>& CaptionText() const { return captionText; }
    void SetCaptionText(Ref<Engine::Label> value);

    bool IsExpanded() const;
    void Show();
    void Hide();
    /// Shows the chosen option's text in the caption.
    void RefreshShownValue();

    /// The chosen index, after each change.
    Chain<int> onValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Dropdown>& type);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);

    Ref<RectTransform> listTemplate;
    Ref<Toggle> item;
    Ref<Engine::Label> itemText;
    Ref<Engine::Label> captionText;
    std::vector<DropdownOption> options;
    int value = 0;

    /// While shown: the list, where it came from, and the copies of the item.
    Ref<SceneObject> list;
    Ref<SceneObject> listParent;
    int listIndex = 0;
    /// The list's anchors, size and position as authored: anchor min, anchor max, size delta, anchored position.
    std::array<glm::vec2, 4> authoredPlace{};
    std::vector<Ref<SceneObject>> items;
    int64_t shownFrame = -1;
};

} // namespace Engine
