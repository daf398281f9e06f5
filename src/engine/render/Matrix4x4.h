#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Vector4.h"

namespace engine {

class Transform;

// A 4x4 float matrix stored column by column (m[column * 4 + row]), the layout OpenGL takes as is.
// Points are column vectors: (A * B) * p applies B first.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Zero();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
    // OpenGL-style projections: the eye looks down -z and depth maps to [-1, 1].
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The object's local-to-world matrix through its parent chain.
    static Matrix4x4 LocalToWorld(const Transform& transform);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (the bottom row is taken to be 0 0 0 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    // The inverse; the zero matrix when singular.
    Matrix4x4 inverse() const;
};

}  // namespace engine
