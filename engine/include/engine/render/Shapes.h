#pragma once
// Outlines of simple shapes as point lists, for backends and for widgets that
// draw rotated panels with Renderer::FillFan.

#include <vector>

#include "engine/Math.h"

namespace engine {

/// Steps per quarter circle that keep a corner of `radius` units smooth.
int CornerSegments(float radius);

/// Replaces `out` with the outline of `rect` with corners rounded by `radius`
/// (clamped to half the shorter side): 4 × (segments + 1) points, counter-
/// clockwise from the bottom of the right edge. Outlines of the same `segments`
/// correspond point by point, so rings between two of them are easy to build.
void RoundedRectRim(const Rect& rect, float radius, int segments, std::vector<Vector2>& out);

}  // namespace engine
