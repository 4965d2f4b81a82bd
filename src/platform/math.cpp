/*
 * Builds rotations and affine matrices, and applies, combines and inverts them. FromEuler makes a
 * quaternion from three AxisAngle turns and ToEuler reads the angles back for the same order; TRS
 * uses Rotate to turn a position, rotation and scale into a matrix. In quaternion and matrix
 * products alike the right-hand factor acts first.
 */
#include "platform/math.h"

#include <algorithm>

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
}  // namespace

// fmod keeps the sign of its input: -450 gives -90, and adding 360 makes it 270.
float NormalizeDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a = 0;  // fmod of a tiny negative can round up to 360
    return a;
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    // A zero axis names no direction, so the result is the identity. Other axes may have any
    // length, since dividing by `len` evens it out: 90° about {0, 0, 2} gives z = w ≈ 0.707.
    if (len == 0) return {};
    double half = degrees * kDegToRad * 0.5;
    double s = std::sin(half) / len;
    return {float(axis.x * s), float(axis.y * s), float(axis.z * s), float(std::cos(half))};
}

Quat Quat::FromEuler(Vec3 d) {
    // z is applied first, then x, then y: q = qy · qx · qz.
    Quat qx = AxisAngle({1, 0, 0}, d.x);
    Quat qy = AxisAngle({0, 1, 0}, d.y);
    Quat qz = AxisAngle({0, 0, 1}, d.z);
    return (qy * qx * qz).Normalized();
}

Quat Quat::Normalized() const {
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0) return {};
    return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = v + 2w(q × v) + 2 q × (q × v)
    Vec3 q{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // Holds only for a unit quaternion; t is the 2 (q × v) that both terms of the formula share.
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Vec3 Quat::ToEuler() const {
    // Rotation matrix of R = Ry · Rx · Rz; the entries used below are
    //   m12 = −sin x, m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z, m11 = cos x cos z.
    double qx = x, qy = y, qz = z, qw = w;
    double m12 = 2 * (qy * qz - qw * qx);
    double m02 = 2 * (qx * qz + qw * qy);
    double m22 = 1 - 2 * (qx * qx + qy * qy);
    double m10 = 2 * (qx * qy + qw * qz);
    double m11 = 1 - 2 * (qx * qx + qz * qz);
    double ex, ey, ez;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    double sx = std::clamp(-m12, -1.0, 1.0);
    if (std::abs(sx) < 0.9999995) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        double m00 = 1 - 2 * (qy * qy + qz * qz);
        double m20 = 2 * (qx * qz - qw * qy);
        ex = sx > 0 ? 3.14159265358979323846 / 2 : -3.14159265358979323846 / 2;
        // At the pole only one combined angle is left: y − z for sx near 1, y + z for sx near −1.
        // Angles of (90, 30, 10) read back as (90, 20, 0), the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {NormalizeDegrees(float(ex * kRadToDeg)), NormalizeDegrees(float(ey * kRadToDeg)),
            NormalizeDegrees(float(ez * kRadToDeg))};
}

Quat QuatLerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and −q are the same rotation, so b is negated when the dot product is negative; otherwise
    // the blend would take the long way round. At t = 1 the result may therefore be −b.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quat r{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
           a.w + (s * b.w - a.w) * t};
    return r.Normalized();
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    // Each column is where a unit axis ends up, scaled first and then rotated; the translation is
    // the fourth column.
    Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
    out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
    out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
    out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
    out.m[3][0] = t.x;  out.m[3][1] = t.y;  out.m[3][2] = t.z;  out.m[3][3] = 1;
    return out;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation, as fits a direction or an offset; scale still applies, so lengths
// can change.
Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += a.m[k][row] * b.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Mat4 Mat4::InverseAffine() const {
    // Invert the 3 × 3 part by cofactors, then the translation.
    double a = m[0][0], b = m[1][0], c = m[2][0];
    double d = m[0][1], e = m[1][1], f = m[2][1];
    double g = m[0][2], h = m[1][2], i = m[2][2];
    double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    double det = a * A + b * B + c * C;
    Mat4 r;
    // The limit is absolute: a uniform scale s has determinant s³, so scales below about 0.0001
    // count as singular. A new Mat4 is the identity, so its elements have to be cleared.
    if (std::abs(det) < 1e-12) {
        for (auto& col : r.m)
            for (float& v : col) v = 0;
        return r;
    }
    double inv = 1.0 / det;
    double n00 = A * inv, n01 = -(b * i - c * h) * inv, n02 = (b * f - c * e) * inv;
    double n10 = B * inv, n11 = (a * i - c * g) * inv, n12 = -(a * f - c * d) * inv;
    double n20 = C * inv, n21 = -(a * h - b * g) * inv, n22 = (a * e - b * d) * inv;
    // n_rc is row r, column c of the inverse.
    r.m[0][0] = float(n00); r.m[1][0] = float(n01); r.m[2][0] = float(n02);
    r.m[0][1] = float(n10); r.m[1][1] = float(n11); r.m[2][1] = float(n12);
    r.m[0][2] = float(n20); r.m[1][2] = float(n21); r.m[2][2] = float(n22);
    double tx = m[3][0], ty = m[3][1], tz = m[3][2];
    // The inverse moves by minus the inverted 3 × 3 part times t: for scale 2 and translation x =
    // 10, n00 is 0.5 and the new x is −5.
    r.m[3][0] = float(-(n00 * tx + n01 * ty + n02 * tz));
    r.m[3][1] = float(-(n10 * tx + n11 * ty + n12 * tz));
    r.m[3][2] = float(-(n20 * tx + n21 * ty + n22 * tz));
    r.m[0][3] = r.m[1][3] = r.m[2][3] = 0;
    r.m[3][3] = 1;
    return r;
}
