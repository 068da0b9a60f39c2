#pragma once

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Resources;

/// Reads the tree of a skeleton file. Each fault adds a line "file:line: what was wrong" to `faults`, and the part
/// at fault is left out while the rest is read; only a file that is not a map at all gives nothing. Pictures are
/// named here and loaded by LoadSkeletonPictures, so that reading can run off the main thread.
std::shared_ptr<SkeletonData> ReadSkeleton(const Node& root, std::vector<std::string>& faults);

/// Loads the picture of every attachment and works out its size and texture coordinates. An attachment whose
/// picture is missing, or whose region lies outside it, is a fault and draws nothing.
void LoadSkeletonPictures(SkeletonData& data, Resources& resources, std::vector<std::string>& faults);

} // namespace Engine
