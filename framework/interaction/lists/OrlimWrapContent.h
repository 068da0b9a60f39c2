#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/BaseObject.h"

#include <vector>

namespace OrlimGame {

class OrlimWrapView;

/// The items of an endless list under a wrap view, laid out in a row or a column at a fixed pitch. When the view
/// moves, items that fell more than half the list's length behind the window go to the other end and are told their
/// new place in the endless list; items outside the window are hidden.
class OrlimWrapContent : public BaseObject {
public:
    /// The item's object, its place among the items, and its place in the endless list.
    using OnInitializeItem = Engine::Chain<Engine::Ref<Engine::SceneObject>, int, int>;

    float itemSize = 1;
    bool cullContent = true;
    /// Leave children inactive in the hierarchy out of the items.
    bool hideInactive = false;
    /// A row along x; else a column along -y.
    bool isHorizontal = false;
    Engine::Ref<Engine::SceneObject> mTrans;
    Engine::Ref<OrlimWrapView> mWrapView;
    /// The first wrap, which tells every item, has not run yet.
    bool mFirstTime = true;
    std::vector<Engine::Ref<Engine::SceneObject>> mChildren;
    OnInitializeItem onInitializeItem;

    virtual void OnMove(OrlimWrapView& view);
    virtual void SortBasedOnWrapViewMovement();
    virtual void SortAlphabetically();
    virtual void ResetChildPositions();
    virtual void WrapContent();

    static void Describe(Engine::TypeBuilder<OrlimWrapContent>& type);

protected:
    virtual void UpdateItem(const Engine::Ref<Engine::SceneObject>& item, int wrapIndex);
    void OnStart() override;

private:
    /// Finds the view and refills the items; false without a view.
    bool CollectChildren();
};

} // namespace OrlimGame
