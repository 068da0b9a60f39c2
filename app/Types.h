#pragma once

namespace Engine {
class Application;
}

namespace Quarrow {

/// Describes every type that scene files may name, in an order where each base comes before what derives from it.
void RegisterTypes(Engine::Application& app);

} // namespace Quarrow
