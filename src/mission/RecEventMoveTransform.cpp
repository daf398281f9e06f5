/*
 * Keeps a Ref to the transform's owning object and copies the new position.
 */
#include "mission/RecEventMoveTransform.h"

RecEventMoveTransform::RecEventMoveTransform(engine::Transform& movingTransform, engine::Vector3 newPos) : movingTransform(movingTransform.gameObject()), newPos(newPos) {}
