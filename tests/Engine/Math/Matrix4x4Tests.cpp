/*
 * Pins the matrix conventions that callers depend on: storage order, order of multiplication, how
 * TRS is composed and which clip space the two projections produce. Results are compared element
 * by element or through the points they transform. Both projections are given camera points at the
 * corners of their volume, with near and far passed as positive distances.
 */
#include "Engine/Math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "Engine/Math/MathTestUtil.h"

namespace {

using namespace engine;
using engine::test::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    // The negated <= makes a NaN element count as a mismatch, which a plain > would let pass. The
    // index in the message is flat: the column is index / 4, the row index % 4.
    for (int i = 0; i < 16; ++i)
        if (!(Mathf::Abs(a.m[i] - b.m[i]) <= tolerance))
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, IsColumnMajorWithRowColumnAccess) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) is stored at m[row + 4 * column], so the translation in column 3 fills
    // 12, 13 and 14.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_TRUE(t.GetColumn(3) == Vector4(1, 2, 3, 1));
    EXPECT_TRUE(t.GetRow(0) == Vector4(1, 0, 0, 1));
    EXPECT_TRUE(t.transpose().GetRow(3) == Vector4(1, 2, 3, 1));
    Matrix4x4 s;
    s.SetRow(2, {1, 2, 3, 4});
    EXPECT_EQ(s(2, 3), 4.0f);
    // Row 4 of column 0 would still land inside the array, on m[4], so the row has to be checked
    // by itself and not just the flat index.
    EXPECT_THROW(t(4, 0), std::out_of_range);
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenTranslate) {
    // Unequal scales with a negative one make a wrong order of scale and rotation, or a lost
    // mirroring, visible in the result.
    Vector3 position(1, -2, 3), scale(2, 0.5f, -1);
    Quaternion rotation = Quaternion::Euler(20, 40, 60);
    Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    Vector3 p(0.5f, 1.5f, -2);
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p), 1e-5f));
    // MultiplyPoint divides by w, which is 1 for a matrix without perspective, so both calls must
    // agree here.
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p), 1e-5f));
    // A vector is a direction: it is scaled and rotated but takes no translation.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-5f));
    EXPECT_TRUE(
        NearMatrix(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));
}

TEST(Matrix4x4, Inverse) {
    // The perspective matrix does not have (0, 0, 0, 1) as its last row, so an inverse that
    // handles only rotation, scale and translation would fail on it.
    const Matrix4x4 cases[] = {
        Matrix4x4::identity,
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(20, 40, 60), {2, 0.5f, 4}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 1000),
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(m) * m, Matrix4x4::identity, 1e-4f));
    }
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    // A matrix with determinant 0 has no inverse and yields the zero matrix; tolerance 0 demands
    // exact zeros.
    EXPECT_TRUE(NearMatrix(flat.inverse(), Matrix4x4::zero, 0.0f));
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, ProductAppliesRightOperandFirst) {
    Matrix4x4 a = Matrix4x4::Translate({5, 0, 0}), b = Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90));
    // a * b turns (1, 0, 0) to (0, 1, 0) and then shifts it to (5, 1, 0); b * a shifts first, to
    // (6, 0, 0), and then turns that to (0, 6, 0).
    EXPECT_TRUE(Near((a * b).MultiplyPoint(Vector3::right), Vector3(5, 1, 0)));
    EXPECT_TRUE(Near((b * a).MultiplyPoint(Vector3::right), Vector3(0, 6, 0)));
    Vector4 v(1, 2, 3, 1);
    EXPECT_TRUE((a * b) * v == a * (b * v));
}

// Camera space looks down -z; clip z runs from -w at the near plane to w at the far plane.
TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
    Matrix4x4 ortho = Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 1000);
    struct Case {
        Vector3 camera, clip;
    };
    // Depth is linear here: 500.15 is halfway between 0.3 and 1000 and so maps to 0.
    const Case cases[] = {
        {{8, 4.5f, -0.3f}, {1, 1, -1}},
        {{-8, -4.5f, -1000}, {-1, -1, 1}},
        {{0, 0, -500.15f}, {0, 0, 0}},
        {{4, -2.25f, -0.3f}, {0.5f, -0.5f, -1}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(ortho.MultiplyPoint(c.camera), c.clip, 1e-4f));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToTheClipCube) {
    float aspect = 2.0f, near = 0.5f, far = 100.0f;
    Matrix4x4 perspective = Matrix4x4::Perspective(90, aspect, near, far);
    struct Case {
        Vector3 camera, clip;
    };
    // With a 90 degree field the half height at depth d is d.
    const Case cases[] = {
        {{0, 0, -near}, {0, 0, -1}},
        {{0, 0, -far}, {0, 0, 1}},
        {{2 * near, near, -near}, {1, 1, -1}},
        {{-20, -10, -10}, {-1, -1, 0.9095477f}},
    };
    // In the last case the depth is 10, so the half height is 10 and the half width 20. Clip z
    // there is 100.5 / 99.5 - 100 / (99.5 * 10) = 0.90955: depth is not linear and crowds towards
    // 1.
    for (const Case& c : cases) EXPECT_TRUE(Near(perspective.MultiplyPoint(c.camera), c.clip, 1e-4f));
    // This row copies -z into w, so the division by w is a division by the depth.
    EXPECT_EQ(perspective(3, 2), -1.0f);
    EXPECT_EQ(perspective(3, 3), 0.0f);
}

} // namespace
