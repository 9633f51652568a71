/*
 * Holds a 4x4 transform, combines and applies it, and builds the usual affine and projection
 * matrices. Element access by row and column goes through Index, which checks the range and fixes
 * the storage order, while Diagonal is the starting point for the simpler builders. Affine
 * matrices can use MultiplyPoint3x4, but a Perspective result needs MultiplyPoint, because its
 * bottom row produces the divisor.
 */
#pragma once

#include <stdexcept>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace engine {

// Column-major 4x4 matrix acting on column vectors: element (row, col) is m[col * 4 + row].
struct Matrix4x4 {
    // Starts as all zeros, not as the identity, so builders must set the diagonal themselves. The
    // translation sits in m[12], m[13] and m[14]. Direct access to this array skips the range
    // check in Index.
    float m[16] = {};

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    constexpr float& operator()(int row, int col) { return m[Index(row, col)]; }
    constexpr float operator()(int row, int col) const { return m[Index(row, col)]; }

    constexpr Vector4 GetColumn(int col) const {
        return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr void SetColumn(int col, Vector4 v) {
        for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
    }
    constexpr void SetRow(int row, Vector4 v) {
        for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
    }

    // The right-hand matrix acts first: (a * b) * v equals a * (b * v) up to rounding. Each column
    // of the result is a applied to that column of b.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                r(row, col) =
                    a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }

    // Full transform with the perspective divide.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        // Points whose w comes out as 0, such as those at eye depth under Perspective, divide by
        // zero and give infinite or NaN components.
        Vector4 r = *this * Vector4(p, 1.0f);
        return {r.x / r.w, r.y / r.w, r.z / r.w};
    }
    // Affine transform: the bottom row is ignored.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        // Matches MultiplyPoint when the bottom row is 0, 0, 0, 1, and saves the divide.
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    // Direction: rotation and scale only.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        // The fourth column is left out, so translation has no effect. The length is not restored
        // after scaling.
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    // Negative when the transform mirrors, for example a scale with one negative factor.
    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
        return r;
    }
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& a) { return a.transpose(); }

    static constexpr Matrix4x4 Translate(Vector3 v) {
        Matrix4x4 r = Diagonal(1.0f, 1.0f, 1.0f);
        r(0, 3) = v.x;
        r(1, 3) = v.y;
        r(2, 3) = v.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(Vector3 v) { return Diagonal(v.x, v.y, v.z); }
    static constexpr Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
    // Translate * Rotate * Scale, built directly.
    static constexpr Matrix4x4 TRS(Vector3 position, Quaternion q, Vector3 scale) {
        // The same doubled products as in the Quaternion times Vector3 operator. q is used as it
        // is, so it must have unit length, or the result is no pure rotation.
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        Matrix4x4 r;
        // Each column is the image of one axis times that axis's scale, which is why scaling
        // happens before rotation. For 90 degrees about z, zz and wz are both 1, so the first
        // column is (0, scale.x, 0): x turns to y.
        r(0, 0) = (1.0f - (yy + zz)) * scale.x;
        r(1, 0) = (xy + wz) * scale.x;
        r(2, 0) = (xz - wy) * scale.x;
        r(0, 1) = (xy - wz) * scale.y;
        r(1, 1) = (1.0f - (xx + zz)) * scale.y;
        r(2, 1) = (yz + wx) * scale.y;
        r(0, 2) = (xz + wy) * scale.z;
        r(1, 2) = (yz - wx) * scale.z;
        r(2, 2) = (1.0f - (xx + yy)) * scale.z;
        r(0, 3) = position.x;
        r(1, 3) = position.y;
        r(2, 3) = position.z;
        r(3, 3) = 1.0f;
        return r;
    }

    // Projections to clip space with z from -w (near) to w (far), looking down -z.
    static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and
        // right 10 the factors are 0.2 and -1, taking x = 0 to -1 and x = 10 to 1. The z factor is
        // negative because the view looks down -z. The two limits of each pair must differ.
        Matrix4x4 r = Diagonal(2.0f / (right - left), 2.0f / (top - bottom), -2.0f / (zFar - zNear));
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    // fovDegrees is the full vertical field of view; aspect is width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

private:
    static constexpr int Index(int row, int col) {
        // Checked before the array is touched, as a column of -1 would otherwise form a negative
        // index. In constant evaluation the throw becomes a compile error.
        if (row < 0 || row > 3 || col < 0 || col > 3)
            throw std::out_of_range("Matrix4x4 row and column must be 0 to 3");
        return col * 4 + row;
    }
    static constexpr Matrix4x4 Diagonal(float a, float b, float c) {
        Matrix4x4 r;
        // Diagonal elements lie 5 apart in the array (4 for the column, 1 for the row). The last
        // one is 1 so that w passes through unchanged.
        r.m[0] = a;
        r.m[5] = b;
        r.m[10] = c;
        r.m[15] = 1.0f;
        return r;
    }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
// The identity is symmetric, so this flat list reads the same by rows or by columns; other
// matrices written this way must be listed column by column.
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

} // namespace engine
