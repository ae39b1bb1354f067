#pragma once

// Boxes and arrows drawn as debug lines, for use while developing.

#include "flow/engine_names.h"

namespace vaultrix {
inline namespace PlixUtilities {
namespace PlixDebug {

/// A turned box. Its front is its −z side.
struct Box {
  Box(Vector3 centre, Vector3 halfExtents, Quaternion orientation = kNoRotation);

  /// Turns it about its origin.
  void Rotate(Quaternion orientation);

  Vector3 localBackTopLeft() const { return -localFrontBottomRight; }
  Vector3 localBackTopRight() const { return -localFrontBottomLeft; }
  Vector3 localBackBottomLeft() const { return -localFrontTopRight; }
  Vector3 localBackBottomRight() const { return -localFrontTopLeft; }

  Vector3 frontTopLeft() const { return origin + localFrontTopLeft; }
  Vector3 frontTopRight() const { return origin + localFrontTopRight; }
  Vector3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
  Vector3 frontBottomRight() const { return origin + localFrontBottomRight; }
  Vector3 backTopLeft() const { return origin + localBackTopLeft(); }
  Vector3 backTopRight() const { return origin + localBackTopRight(); }
  Vector3 backBottomLeft() const { return origin + localBackBottomLeft(); }
  Vector3 backBottomRight() const { return origin + localBackBottomRight(); }

  Vector3 localFrontTopLeft;
  Vector3 localFrontTopRight;
  Vector3 localFrontBottomLeft;
  Vector3 localFrontBottomRight;
  Vector3 origin;
};

/// True in a development build, the only one that shows debug lines.
bool IsEnable(const engine::Engine& engine);

Vector3 CastCenterOnCollision(Vector3 origin, Vector3 direction, float hitInfoDistance);
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation);

void DrawBox(engine::Engine& engine, const Box& box, Color color);
void DrawBox(engine::Engine& engine, Vector3 origin, Vector3 halfExtents, Quaternion orientation,
             Color color);
/// The box at both ends of a sweep, with their corners joined.
void DrawBoxCast(engine::Engine& engine, Vector3 origin, Vector3 halfExtents,
                 Quaternion orientation, Vector3 direction, float distance, Color color);
/// The box where a sweep ended.
void DrawBoxCastOnHit(engine::Engine& engine, Vector3 origin, Vector3 halfExtents,
                      Quaternion orientation, Vector3 direction, float hitInfoDistance,
                      Color color);

/// An arrow from `pos` to `pos + direction`, with its head at the tip.
void DrawArrow(engine::Engine& engine, Vector3 pos, Vector3 direction, Color color,
               float arrowHeadLength, float arrowHeadAngle);
/// There is no separate overlay: these are debug lines too, white unless a colour is given.
void DrawArrowGizmo(engine::Engine& engine, Vector3 pos, Vector3 direction, Color color,
                    float arrowHeadLength, float arrowHeadAngle);
/// With the head at the fraction `arrowPosition` of its length.
void DrawArrowGizmo(engine::Engine& engine, Vector3 pos, Vector3 direction, float arrowHeadLength,
                    float arrowHeadAngle, float arrowPosition);
/// With a head about every `arrowUnit` units along it; 0 stands for half its length.
void DrawArrowGizmo(engine::Engine& engine, Vector3 pos, Vector3 direction, float arrowHeadLength,
                    float arrowHeadAngle, int arrowUnit);

}  // namespace PlixDebug
}  // namespace PlixUtilities
}  // namespace vaultrix
