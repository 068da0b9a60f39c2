#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <vector>

namespace Engine {
class Label;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// One page of a painter book: its texts and pictures, which fade in as it is shown and out as it is turned.
class PageManage : public OrlimGame::BaseObject {
public:
    std::vector<Engine::Ref<Engine::Label>> tmps;
    std::vector<Engine::Ref<Engine::UIImage>> images;
    /// Seconds of each fade.
    float tweenTime = 0.3f;

    /// Everything transparent.
    void Init();
    void Show();
    void Hide();

    static void Describe(Engine::TypeBuilder<PageManage>& type);

private:
    void FadeTo(float alpha);
};

} // namespace Quarrow
