#pragma once

namespace engine {

class PointerDispatch;

// Registers the pointer raycasters of the colliders: 2D colliders at kRaycaster2DPriority and 3D
// colliders at kRaycaster3DPriority. Both look through the main camera as it is at each cast,
// within its viewport, its far plane and its culling mask.
void AddColliderRaycasters(PointerDispatch& dispatch);

}  // namespace engine
