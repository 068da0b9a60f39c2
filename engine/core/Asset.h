#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Engine {

/// Something loaded from the pack by path: a picture, a clip, a template, a text. One path, one asset.
class Asset : public Object {
public:
    const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }
    std::string Label() const override { return path; }
    /// After a data asset's fields were read from its file.
    virtual void OnLoaded() {}

private:
    std::string path;
};

} // namespace Engine
