#pragma once

// The families of the engine's value types. Those of the game's own types stand beside them.

#include "channels/families/declare_family.h"

TAVIK_DECLARE_FAMILY(Bool, bool);
TAVIK_DECLARE_FAMILY(Int, int);
TAVIK_DECLARE_FAMILY(Float, float);
TAVIK_DECLARE_FAMILY(String, TavikData::Text);
TAVIK_DECLARE_FAMILY(Vector2, engine::Vector2);
TAVIK_DECLARE_FAMILY(Vector3, engine::Vector3);
TAVIK_DECLARE_FAMILY(SceneReference, engine::SceneReference);
TAVIK_DECLARE_FAMILY(SceneObject, engine::Ref<engine::SceneObject>);
TAVIK_DECLARE_FAMILY(Transform, engine::Ref<engine::Transform>);
