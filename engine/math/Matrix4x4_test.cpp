#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m.data(), b.m.data(), sizeof a.m) == 0; }

// World matrices of unturned, unscaled children take the short product: a battle must
// come out the same either way, so the values must match bit for bit.
TEST(Matrix4x4, TranslatedGivesTheFullProductsBits) {
    Matrix4x4 negativeZeros = Matrix4x4::TRS({-0.0f, 1, -0.0f}, Quaternion::identity(), {1, -0.0f, 1});
    negativeZeros.m[1] = -0.0f;
    const Matrix4x4 parents[] = {
        Matrix4x4{},
        Matrix4x4::TRS({3.25f, -7.5f, 0.1f}, Quaternion::identity(), {1, 1, 1}),
        Matrix4x4::TRS({0.3f, 0.7f, -2}, Quaternion::Euler({10, 20, 33.3f}), {0.01f, 0.01f, 1}),
        Matrix4x4::TRS({1e6f, -1e-6f, 5}, Quaternion::Euler({0, 0, 90}), {-2, 3, 0.5f}),
        negativeZeros,
    };
    const Vector3 steps[] = {{0, 0, 0}, {0.1f, 0.2f, 0.3f}, {-1e7f, 3e-8f, -0.0f}, {2.5f, -0.7f, 0}};
    for (const Matrix4x4& parent : parents)
        for (const Vector3& t : steps)
            EXPECT_TRUE(SameBits(parent.Translated(t), parent * Matrix4x4::TRS(t, Quaternion::identity(), {1, 1, 1})))
                << t.x << "," << t.y << "," << t.z;
}

}  // namespace
}  // namespace engine
