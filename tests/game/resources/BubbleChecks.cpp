/*
 * Finds the template UI/DialogueWindow among the loaded objects and tests its speech bubble. The
 * bubble and its parts are looked up by key through ReferenceCollector components, first on the
 * window and then on the bubble itself, and the whole window is then walked for graphics that take
 * raycasts. The rule reports nothing when the window's type is not registered or the template was
 * not loaded, so an overlay pack without that window passes.
 */
#include "PackCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/localization/LocalizationLabel.h"

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

const char* const windowPath = "UI/DialogueWindow";

// Null covers a holder without a collector as well as a key that yields no scene object, so
// callers report both as the same missing part.
const SceneObject* Part(const SceneObject& holder, const std::string& key) {
    auto references = holder.GetComponent<OrlimGame::ReferenceCollector>();
    auto object = references ? references->GetObject(key).As<SceneObject>() : Ref<SceneObject>();
    return object.TryGet();
}

// One breach for an object is enough, however many graphics it has, but the walk still goes on
// into its children.
void TouchTakers(const ObjectFile& file, const SceneObject& object, Breaches& breaches) {
    for (const auto& graphic : object.GetComponents<Graphic>()) {
        if (graphic->RaycastTarget()) {
            breaches.push_back(At(file, object, "takes touches, and a bubble is not to be tapped"));
            break;
        }
    }
    for (const auto& child : object.Children()) {
        TouchTakers(file, *child.TryGet(), breaches);
    }
}

/// The window of the speech bubbles: the bubble it copies has its three parts, and nothing of it takes a touch.
void BubbleParts(const LoadedPack& pack, Breaches& breaches) {
    if (!HasType("Quarrow.DialogueWindow")) {
        return;
    }
    const ObjectFile* window = nullptr;
    for (const auto& file : pack.objects) {
        if (!file.scene && file.file.path == windowPath) {
            window = &file;
        }
    }
    if (!window || window->roots.empty()) {
        return;
    }
    const SceneObject& root = *window->roots.front();
    if (!ComponentOf(root, "Quarrow.DialogueWindow")) {
        breaches.push_back(At(*window, root, "has no Quarrow.DialogueWindow"));
    }
    const SceneObject* bubble = Part(root, "DialogueBar");
    if (!bubble) {
        breaches.push_back(At(*window, root, "has no bubble \"DialogueBar\""));
        // Without the bubble there is no holder for the part lookups, so the rule ends here and
        // the touch test is not run either.
        return;
    }
    const SceneObject* content = Part(*bubble, "content");
    if (!content || !content->GetComponent<OrlimGame::LocalizationLabel>()) {
        breaches.push_back(At(*window, *bubble, "the bubble's \"content\" is no localized label"));
    }
    for (const char* key : {"arrowImg", "bg"}) {
        const SceneObject* part = Part(*bubble, key);
        if (!part || !part->GetComponent<Graphic>()) {
            breaches.push_back(At(*window, *bubble, std::string("the bubble has no picture \"") + key + "\""));
        }
    }
    // The walk starts at the window's root and not at the bubble, so a graphic beside the bubble
    // counts too.
    TouchTakers(*window, root, breaches);
}

} // namespace

std::vector<Check> BubbleChecks() {
    return {{"the speech bubbles", BubbleParts}};
}

} // namespace Quarrow::PackCheck
