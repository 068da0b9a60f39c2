#include "PackCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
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

/// The object a screen's references store under `key`, or null.
const SceneObject* Referenced(const SceneObject& holder, const std::string& key) {
    auto references = holder.GetComponent<OrlimGame::ReferenceCollector>();
    auto object = references ? references->GetObject(key).As<SceneObject>() : Ref<SceneObject>();
    return object.TryGet();
}

/// Whether a graphic of the object, or below it, takes touches.
bool CatchesTouches(const SceneObject& object) {
    bool catches = false;
    for (const auto& graphic : object.GetComponents<Graphic>()) {
        catches = catches || (graphic->RaycastTarget() && graphic->Enabled());
    }
    for (const auto& child : object.Children()) {
        catches = catches || CatchesTouches(*child.TryGet());
    }
    return catches;
}

/// The prop bar lays its cards out on the grid it names "PropParent", and the held prop's "hand" lets taps through
/// to the card beneath.
void PropBarParts(const LoadedPack& pack, Breaches& breaches) {
    const ObjectFile* view = Template(pack, "UI/MainView");
    if (!view) {
        return;
    }
    ForEachObject(view->roots, [&](const SceneObject& object) {
        if (const SceneObject* parent = Referenced(object, "PropParent");
            parent && !parent->GetComponent<GridLayout>()) {
            breaches.push_back(At(*view, *parent, "the prop bar's \"PropParent\" has no GridLayout"));
        }
        if (const SceneObject* hand = Referenced(object, "hand"); hand && CatchesTouches(*hand)) {
            breaches.push_back(At(*view, *hand, "the prop bar's \"hand\" takes touches"));
        }
    });
}

/// The effect windows place "clickAnim" from the lower left, in design units.
void EffectsAnchoredBottomLeft(const LoadedPack& pack, Breaches& breaches) {
    for (const char* path : {"UI/PropPickEffectHandleWindow", "UI/PropUseEffectHandleWindow"}) {
        const ObjectFile* window = Template(pack, path);
        const SceneObject* anim =
            window && !window->roots.empty() ? Referenced(*window->roots.front(), "clickAnim") : nullptr;
        auto rect = anim ? anim->GetComponent<RectTransform>() : Ref<RectTransform>();
        if (window && (!rect || rect->AnchorMin() != glm::vec2(0) || rect->AnchorMax() != glm::vec2(0))) {
            breaches.push_back(window->file.Name() + ": \"clickAnim\" is not anchored at the lower left");
        }
    }
}

/// The mask window exists to catch every touch while it is open.
void MaskCatchesTouches(const LoadedPack& pack, Breaches& breaches) {
    const ObjectFile* mask = Template(pack, "UI/MaskWindow");
    if (!mask || mask->roots.empty()) {
        return;
    }
    const SceneObject& root = *mask->roots.front();
    bool catches = false;
    for (const auto& graphic : root.GetComponents<Graphic>()) {
        catches = catches || (graphic->RaycastTarget() && graphic->Enabled());
    }
    if (!catches || !TakesTouches(root) || !CoversScreen(root)) {
        breaches.push_back(mask->file.Name() + ": the root does not catch touches over the whole screen");
    }
}

} // namespace

std::vector<Check> ScreenChecks() {
    return {{"screens' roots", ScreenRoots},
            {"the main view lets touches through", MainViewLetsTouchesThrough},
            {"the menu", MenuRules},
            {"the prop bar", PropBarParts},
            {"the effect windows' clickAnim", EffectsAnchoredBottomLeft},
            {"the mask window catches touches", MaskCatchesTouches}};
}

} // namespace Quarrow::PackCheck
