// What the scene behaviours do to other objects, in the controller's terms: switches applied to a
// list of objects in list order, and the move and turn variants their flags pick. An empty entry in
// a list is a content error that stops the list where it is.
#pragma once

#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

using ObjectList = SceneList<Ref<GameObject>>;

void ShowEach(const ObjectList& objects);
void HideEach(const ObjectList& objects);
void ColliderOnEach(const ObjectList& objects);
void ColliderOffEach(const ObjectList& objects);

// Move_SmoothStep, else Move_SpeedUp, else the linear Move: smooth step wins when both flags are set.
Routine ChosenMove(Ref<GameObject> moveObject, float x, float y, float time, bool colliderOff, bool smoothStep,
                   bool speedUp);
// Rotate_SmoothStep or the linear Rotate, in their forms with and without a collider flag.
Routine ChosenRotate(Ref<GameObject> rotateObject, float x, float y, float z, float time, bool colliderOff,
                     bool smoothStep);
Routine ChosenRotate(Ref<GameObject> rotateObject, float x, float y, float z, float time, bool smoothStep);

