#pragma once

namespace Engine {

class Resources;
class TypeRegistry;

/// Describes the task bases, the built-in tasks and the BehaviourTree component. Call it after RegisterSceneTypes
/// and before the types of any game task, whose bases these are. Built-in tasks take short names: Sequence,
/// Selector, RandomSelector, Parallel, Inverter, Repeater, Wait and Idle.
void RegisterBehaviourTypes(TypeRegistry& types);
/// Lets the pack load tree files, `NAME.tree.yaml`, as BehaviourTreeAsset by their path without extension.
void RegisterBehaviourTreeLoader(Resources& resources, const TypeRegistry& types);

} // namespace Engine
