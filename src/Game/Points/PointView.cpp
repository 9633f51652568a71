/*
 * Copies a PointView by copying its component base and its path base.
 */
#include "Game/Points/PointView.h"

namespace Game {

PointView::PointView(const PointView& other) : ComponentOf(other), PointPath(other) {}

} // namespace Game
