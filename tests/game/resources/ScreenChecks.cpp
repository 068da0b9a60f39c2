#include "PackCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "game/core/flow/CardDataId.h"

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

/// A screen is a template directly in "UI/", bound to its class by name. The fade and the modal backdrop lie there
/// too but are no screens: the launcher makes them itself.
bool IsScreen(const ObjectFile& file) {
    const std::string& path = file.file.path;
    return !file.scene && path.starts_with("UI/") && path.find('/', 3) == std::string::npos &&
           path != "UI/CameraFade" && path != "UI/DarkModal";
}

const ObjectFile* Template(const LoadedPack& pack, std::string_view path) {
    for (const auto& file : pack.objects) {
        if (!file.scene && file.file.path == path) {
            return &file;
        }
    }
    return nullptr;
}

/// The screen manager binds a screen through the root's references, fades it with its group and places it by
/// its centre.
void ScreenRoots(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        if (!IsScreen(file) || file.roots.empty()) {
            continue;
        }
        const SceneObject& root = *file.roots.front();
        if (!root.GetComponent<OrlimGame::ReferenceCollector>()) {
            breaches.push_back(file.file.Name() + ": the root has no ReferenceCollector");
        }
        if (!root.GetComponent<CanvasGroup>()) {
            breaches.push_back(file.file.Name() + ": the root has no CanvasGroup");
        }
        auto rect = root.GetComponent<RectTransform>();
        if (!rect || rect->Pivot() != glm::vec2(0.5f, 0.5f)) {
            breaches.push_back(file.file.Name() + ": the root's pivot is not the centre [0.5, 0.5]");
        }
    }
}

/// Whether the object, with every object above it, spans the whole of its parent.
bool CoversScreen(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().TryGet()) {
        auto rect = at->GetComponent<RectTransform>();
        if (!rect || rect->AnchorMin().x > 0 || rect->AnchorMin().y > 0 || rect->AnchorMax().x < 1 ||
            rect->AnchorMax().y < 1 || rect->SizeDelta().x < 0 || rect->SizeDelta().y < 0) {
            return false;
        }
    }
    return true;
}

/// Whether touches can reach the object as authored: it and everything above it active, and no group above it
/// letting them through.
bool TakesTouches(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().TryGet()) {
        auto group = at->GetComponent<CanvasGroup>();
        if (!at->ActiveSelf() || (group && !group->BlocksRaycasts())) {
            return false;
        }
    }
    return true;
}

/// The main view lies over the scene the player taps: only its controls may take touches.
void MainViewLetsTouchesThrough(const LoadedPack& pack, Breaches& breaches) {
    const ObjectFile* view = Template(pack, "UI/MainView");
    if (!view) {
        return;
    }
    ForEachObject(view->roots, [&](const SceneObject& object) {
        for (const auto& graphic : object.GetComponents<Graphic>()) {
            if (graphic->RaycastTarget() && graphic->Enabled() && CoversScreen(object) && TakesTouches(object)) {
                breaches.push_back(At(*view, object, "covers the scene with a ray-cast target"));
            }
        }
    });
}

/// The menu hides the button that wipes data unasked, and its carousel holds the four chapters with the first
/// chapter last, which is drawn in front.
void MenuRules(const LoadedPack& pack, Breaches& breaches) {
    const ObjectFile* menu = Template(pack, "UI/MenuView");
    if (!menu) {
        return;
    }
    ForEachObject(menu->roots, [&](const SceneObject& object) {
        if (object.Name() == "CleanJigsawGameDataBtn" && TakesTouches(object)) {
            breaches.push_back(At(*menu, object, "is shown; it wipes data unasked and must be hidden"));
        }
        // The carousel is the card manager's object, tested once its class exists.
        if (!ComponentOf(object, "Quarrow.CardManage")) {
            return;
        }
        if (object.ChildCount() != 4) {
            breaches.push_back(
                At(*menu, object, "the carousel has " + std::to_string(object.ChildCount()) + " children, not four"));
        } else if (const Component* last = ComponentOf(*object.Child(3).TryGet(), "Quarrow.CardDragAndScale")) {
            const std::string first(CardDataIdName(CardDataId::amberveil));
            // A described enumeration may be written by its name or its number.
            const std::string id = FieldText(*last, "cardDataId").value_or("");
            if (id != first && id != std::to_string(static_cast<int>(CardDataId::amberveil))) {
                breaches.push_back(At(*menu, object, "the carousel's last card is not the first chapter, " + first));
            }
        }
    });
}

} // namespace

std::vector<Check> ScreenChecks() {
    return {{"screens' roots", ScreenRoots},
            {"the main view lets touches through", MainViewLetsTouchesThrough},
            {"the menu", MenuRules}};
}

} // namespace Quarrow::PackCheck
