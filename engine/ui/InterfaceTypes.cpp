/*
 * Gives each interface component the name by which scene files and templates make it. The strings
 * are part of that file format: changing one breaks the data written with it, while a class can be
 * renamed freely. Bases stand ahead of the types described on top of them, as `Graphic` does
 * before `Label` and `LayoutGroup` before `GridLayout`.
 */
#include "engine/ui/InterfaceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Masks.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"

namespace Engine {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Register<RectTransform>("RectTransform");
    types.Register<Canvas>("Canvas");
    types.Register<CanvasScaler>("CanvasScaler");
    types.Register<CanvasGroup>("CanvasGroup");
    // `Graphic` has a pure virtual method, so it can't be made by itself; it is here as the
    // described base of types such as `Label`.
    types.Register<Graphic>("Graphic");
    // The name differs from the class, because `Image` in this namespace is already the type that
    // holds a picture's pixels.
    types.Register<UIImage>("Image");
    types.Register<RawImage>("RawImage");
    types.Register<Label>("Label");
    types.Register<RectMask>("RectMask");
    types.Register<Mask>("Mask");
    types.Register<LayoutElement>("LayoutElement");
    types.Register<ContentSizeFitter>("ContentSizeFitter");
    types.Register<LayoutGroup>("LayoutGroup");
    types.Register<LinearLayout>("LinearLayout");
    types.Register<HorizontalLayout>("HorizontalLayout");
    types.Register<VerticalLayout>("VerticalLayout");
    types.Register<GridLayout>("GridLayout");
    types.Register<Selectable>("Selectable");
    types.Register<Button>("Button");
    types.Register<ToggleGroup>("ToggleGroup");
    types.Register<Toggle>("Toggle");
    types.Register<Slider>("Slider");
    types.Register<ScrollView>("ScrollView");
    types.Register<TextField>("TextField");
    types.Register<Dropdown>("Dropdown");
    types.Register<EventTrigger>("EventTrigger");
}

} // namespace Engine
