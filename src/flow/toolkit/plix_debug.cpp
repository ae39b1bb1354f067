/*
 * Draws boxes, box sweeps and arrows out of single debug lines on the engine's picture. The box
 * functions reduce to corners: a sweep is two boxes, the second placed by CastCenterOnCollision,
 * with matching corners joined. The arrow functions each fill an Arrow, draw its shaft once and
 * differ in where they put heads. Nothing is kept between calls, so a shape has to be passed in
 * full each time.
 */
#include "flow/toolkit/plix_debug.h"

#include <array>

#include "engine/picture/picture.h"

namespace vaultrix {
inline namespace PlixUtilities {
namespace PlixDebug {
namespace {

/// Draws the parts of one arrow.
struct Arrow {
  void DrawShaft() const { picture.DrawDebugLine(pos, pos + direction, color); }

  /// `along` is a fraction of its length.
  void DrawHead(float along) const {
    const Vector3 tip = pos + direction * along;
    // Each side of the head points backwards, turned off the reverse direction by headAngle: an
    // angle of 20 gives turns of 200 and 160 degrees.
    for (const float angle : {180 + headAngle, 180 - headAngle}) {
      // The right-hand turn applies first: the side is swung about the up axis in the arrow's own
      // frame, and the result is then aimed along the direction.
      const Quaternion turn = engine::LookAlong(direction) * engine::TurnAbout(kUp, angle);
      picture.DrawDebugLine(tip, tip + engine::Rotate(turn, kForward) * headLength, color);
    }
  }

  engine::Picture& picture;
  Vector3 pos;
  Vector3 direction;
  float headLength;
  float headAngle;
  Color color = engine::kWhite;
};

}  // namespace

// Only the four front corners are stored. A box is symmetric about its centre, so each back corner
// is the negative of the opposite front one: half extents (1, 2, 3) give front top left (-1, 2,
// -3) and back bottom right (1, -2, 3).
Box::Box(Vector3 centre, Vector3 halfExtents, Quaternion orientation)
    : localFrontTopLeft(halfExtents * Vector3(-1, 1, -1)),
      localFrontTopRight(halfExtents * Vector3(1, 1, -1)),
      localFrontBottomLeft(halfExtents * Vector3(-1, -1, -1)),
      localFrontBottomRight(halfExtents * Vector3(1, -1, -1)),
      origin(centre) {
  Rotate(orientation);
}

// The corners are relative to the origin, so turning them about zero leaves the box in place.
// Repeated calls add up, as each starts from the corners already turned.
void Box::Rotate(Quaternion orientation) {
  for (Vector3* corner :
       {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
    *corner = RotatePointAroundPivot(*corner, Vector3(0), orientation);
  }
}

bool IsEnable(const engine::Engine& engine) { return engine.developmentBuild(); }

// The direction is normalised, so its length has no effect and the distance is in world units.
Vector3 CastCenterOnCollision(Vector3 origin, Vector3 direction, float hitInfoDistance) {
  return origin + engine::Normalized(direction) * hitInfoDistance;
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
  return pivot + engine::Rotate(rotation, point - pivot);
}

void DrawBox(engine::Engine& engine, const Box& box, Color color) {
  if (!IsEnable(engine)) return;
  // Listed in order round the face, so that neighbours in the array share an edge. The back uses
  // the same order, which lets equal indices be joined.
  const std::array front{box.frontTopLeft(), box.frontTopRight(), box.frontBottomRight(),
                         box.frontBottomLeft()};
  const std::array back{box.backTopLeft(), box.backTopRight(), box.backBottomRight(),
                        box.backBottomLeft()};
  engine::Picture& picture = engine.picture();
  for (const auto& face : {front, back}) {
    for (size_t i = 0; i < face.size(); ++i) {
      // The modulo closes the outline by joining the last corner to the first.
      picture.DrawDebugLine(face[i], face[(i + 1) % face.size()], color);
    }
  }
  for (size_t i = 0; i < front.size(); ++i) picture.DrawDebugLine(front[i], back[i], color);
}

void DrawBox(engine::Engine& engine, Vector3 origin, Vector3 halfExtents, Quaternion orientation,
             Color color) {
  DrawBox(engine, Box(origin, halfExtents, orientation), color);
}

void DrawBoxCast(engine::Engine& engine, Vector3 origin, Vector3 halfExtents,
                 Quaternion orientation, Vector3 direction, float distance, Color color) {
  // Tested here as well as in DrawBox, because the joining lines go straight to the picture.
  if (!IsEnable(engine)) return;
  const Box first(origin, halfExtents, orientation);
  const Box last(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
  // Pointers to the corner functions let the same corner be read from both boxes, giving eight
  // joining lines.
  for (const auto corner :
       {&Box::backBottomLeft, &Box::backBottomRight, &Box::backTopLeft, &Box::backTopRight,
        &Box::frontTopLeft, &Box::frontTopRight, &Box::frontBottomLeft, &Box::frontBottomRight}) {
    engine.picture().DrawDebugLine((first.*corner)(), (last.*corner)(), color);
  }
  DrawBox(engine, first, color);
  DrawBox(engine, last, color);
}

void DrawBoxCastOnHit(engine::Engine& engine, Vector3 origin, Vector3 halfExtents,
                      Quaternion orientation, Vector3 direction, float hitInfoDistance,
                      Color color) {
  DrawBox(engine, CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents,
          orientation, color);
}

void DrawArrow(engine::Engine& engine, Vector3 pos, Vector3 direction, Color color,
               float arrowHeadLength, float arrowHeadAngle) {
  const Arrow arrow{engine.picture(), pos, direction, arrowHeadLength, arrowHeadAngle, color};
  arrow.DrawShaft();
  arrow.DrawHead(1);
}

void DrawArrowGizmo(engine::Engine& engine, Vector3 pos, Vector3 direction, Color color,
                    float arrowHeadLength, float arrowHeadAngle) {
  DrawArrow(engine, pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

void DrawArrowGizmo(engine::Engine& engine, Vector3 pos, Vector3 direction, float arrowHeadLength,
                    float arrowHeadAngle, float arrowPosition) {
  const Arrow arrow{engine.picture(), pos, direction, arrowHeadLength, arrowHeadAngle};
  arrow.DrawShaft();
  arrow.DrawHead(arrowPosition);
}

// The type of the last argument alone tells this overload from the one above: 1 means a spacing of
// one unit, while 1.0f means one head at the tip.
void DrawArrowGizmo(engine::Engine& engine, Vector3 pos, Vector3 direction, float arrowHeadLength,
                    float arrowHeadAngle, int arrowUnit) {
  const Arrow arrow{engine.picture(), pos, direction, arrowHeadLength, arrowHeadAngle};
  arrow.DrawShaft();

  const float length = glm::length(direction);
  // A length of 10 gives a unit of 5 and a single head halfway. Below a length of 2 the unit
  // truncates to 0 and only the shaft is drawn, which also avoids dividing by zero.
  if (arrowUnit == 0) arrowUnit = static_cast<int>(length / 2);
  if (arrowUnit == 0) return;
  // The count is cut to a whole number and the heads are spread evenly, so the spacing can exceed
  // the unit: length 10 with unit 3 gives 3 parts and heads at 1/3 and 2/3. Neither end gets one,
  // and a count of 1 or less draws none.
  const int count = static_cast<int>(length / static_cast<float>(arrowUnit));
  for (int i = 1; i < count; ++i) arrow.DrawHead(static_cast<float>(i) / static_cast<float>(count));
}

}  // namespace PlixDebug
}  // namespace PlixUtilities
}  // namespace vaultrix
