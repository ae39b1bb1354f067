#pragma once

// The engine's everyday names, so that game code can use them without a prefix.

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace vaultrix {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

using engine::kDown;
using engine::kForward;
using engine::kNoRotation;
using engine::kRight;
using engine::kUp;

using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using engine::SceneReference;
using engine::Template;
using engine::Transform;

using engine::EndOfFrame;
using engine::Finished;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::Seconds;
using engine::Until;

}  // namespace vaultrix
