#include <algorithm>

#include "engine/math/FloatMath.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0;
    return std::acos(std::clamp(Dot(from, to) / d, -1.0f, 1.0f)) * FloatMath::Rad2Deg;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0;
    return std::acos(std::clamp(Dot(from, to) / d, -1.0f, 1.0f)) * FloatMath::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * FloatMath::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // z first, then x, then y: q = qy * qx * qz
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * FloatMath::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = FloatMath::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation matrix of qy*qx*qz, then read back x, y, z.
    float sinx = 2 * (w * x - y * z);
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * FloatMath::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * FloatMath::Rad2Deg;
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * FloatMath::Rad2Deg;
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * FloatMath::Rad2Deg;
    }
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        if (a >= 360.0f - 1e-4f) a = 0;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1) {
        // Most objects stand unturned; no turn gives the scaled axes exactly as below.
        out.m = {s.x, 0, 0, 0, 0, s.y, 0, 0, 0, 0, s.z, 0, t.x, t.y, t.z, 1};
        return out;
    }
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // A column at a time, its four rows side by side: each sum runs in the same order as
    // element by element, so the values are the same, and the rows fit vector lanes.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        float sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const float b = o.m[col * 4 + k];
            for (int row = 0; row < 4; ++row) sum[row] += m[k * 4 + row] * b;
        }
        for (int row = 0; row < 4; ++row) r.m[col * 4 + row] = sum[row];
    }
    return r;
}

Matrix4x4 Matrix4x4::Translated(Vector3 t) const {
    // The product's sums start at zero and add exact zeros beside each unit column, so
    // its first three columns are these plus zero (which makes a negative zero positive).
    Matrix4x4 r;
    for (int i = 0; i < 12; ++i) r.m[i] = 0.0f + m[i];
    for (int row = 0; row < 4; ++row) {
        float sum = 0;
        sum += m[row] * t.x;
        sum += m[4 + row] * t.y;
        sum += m[8 + row] * t.z;
        sum += m[12 + row];
        r.m[12 + row] = sum;
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Matrix4x4& a = *this;
    Vector3 v = MultiplyPoint3x4(p);
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    return w != 0 ? v / w : v;
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace engine
