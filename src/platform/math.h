// Vectors, unit quaternions, affine matrices and colours for the scene graph.
// World units: one screen is 3840 × 2160; y points up; the camera looks along +z.
#pragma once

#include <cmath>

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

// A rotation. Always kept unit length by the operations that make one.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // Euler angles in degrees, applied z first, then x, then y.
    static Quat FromEuler(Vec3 degrees);
    static Quat AxisAngle(Vec3 axis, float degrees);
    // Each angle read back lies in [0, 360).
    Vec3 ToEuler() const;
    Quat Normalized() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;
    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat, Quat) = default;
};

// Linear blend of two unit quaternions along the shorter arc, renormalised; t is clamped to [0, 1].
Quat QuatLerp(Quat a, Quat b, float t);

// Column-major 4 × 4 affine matrix: m[column][row].
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Vec3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Inverse of an affine matrix; a singular one yields all zeros.
    Mat4 InverseAffine() const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

// Degrees into [0, 360).
float NormalizeDegrees(float degrees);

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// The ease-in-out curve 3p² − 2p³ on [0, 1]; 1 above, 0 below.
inline float EaseInOut(float p) { return p <= 0 ? 0 : (p >= 1 ? 1 : p * p * (3 - 2 * p)); }
