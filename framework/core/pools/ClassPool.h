#pragma once

#include "framework/core/pools/TemplatePool.h"

#include <concepts>
#include <memory>

namespace OrlimGame {

/// A pool of plain objects made with their parameterless constructor; a destroyed one is simply let go.
template <typename T>
    requires std::default_initializable<T>
class ClassPool : public TemplatePool<std::shared_ptr<T>> {
protected:
    std::shared_ptr<T> CreateInstance() override { return std::make_shared<T>(); }
    void DestroyInstance(std::shared_ptr<T> /*obj*/) override {}
};

} // namespace OrlimGame
