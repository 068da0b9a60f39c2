#pragma once

namespace OrlimGame {

/// What a caller hands to a screen when it is shown: the framework passes it through without looking inside.
class IUIParam {
public:
    virtual ~IUIParam() = default;
};

} // namespace OrlimGame
