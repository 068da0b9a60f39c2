#pragma once

namespace Engine {

class RectTransform;
class SceneObject;

/// The size that layouts give `object` along `axis` (0 across, 1 up) when they control it: a layout element's, else
/// its layout's, else the largest its graphics want; negative when nothing says.
float PreferredSize(const SceneObject& object, int axis);
/// The size a layout counts `child` as taking along `axis`: its preferred size when the layout controls it or a
/// fitter will give it that, else its size now.
float LayoutSize(const RectTransform& child, int axis, bool controlled);

/// Runs the layouts and fitters under `root`, all widths first and then the heights: sizes wanted from the children
/// up, fitters from the children up, then places from the top down. Nested canvases are left to themselves.
void RunLayouts(SceneObject& root);
/// Runs the layouts of `rect`'s object and below at once, for a size that must be right within the frame.
void RebuildLayout(RectTransform& rect);

} // namespace Engine
