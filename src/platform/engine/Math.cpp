#include "engine/Math.h"

namespace eng {

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  t = Clamp01(t);
  const float la = a.Length(), lb = b.Length();
  if (la == 0 || lb == 0) return Lerp(a, b, t);
  const Vec3 ua = a * (1 / la), ub = b * (1 / lb);
  // atan2 of the cross and dot products keeps small angles exact; acos of a
  // dot product rounded near 1 would turn two parallel vectors by a visible
  // fraction of a degree.
  const Vec3 normal = Cross(ua, ub);
  const float angle = std::atan2(normal.Length(), Dot(ua, ub));
  if (angle < 1e-6f) return Lerp(a, b, t);
  // Rotate ua towards ub inside their plane; for opposite vectors any
  // perpendicular plane will do, so pick one through z or y.
  Vec3 axisInPlane = Cross(normal, ua);
  if (axisInPlane.Length() < 1e-6f) {
    axisInPlane = std::abs(ua.z) < 0.9f ? Cross(ua, Vec3{0, 0, 1}) : Cross(ua, Vec3{0, 1, 0});
  }
  axisInPlane = axisInPlane * (1 / axisInPlane.Length());
  const float turn = angle * t;
  const Vec3 dir = ua * std::cos(turn) + axisInPlane * std::sin(turn);
  return dir * Lerp(la, lb, t);
}

Affine2 Affine2::FromTRS(Vec2 t, float degrees, Vec2 scale) {
  const float r = DegToRad(degrees);
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, t.x, t.y};
}

}  // namespace eng
