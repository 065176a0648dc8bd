/*
 * Builds transform and projection matrices, combines and inverts them, and applies them to points
 * and directions. Elements are reached through operator()(row, column), so the arithmetic reads as
 * textbook row and column notation whatever the storage order. Vectors are columns on the right:
 * in a * b, b acts first. Apart from SetColumn and SetRow, which write in place, the functions
 * leave their operands alone and return a new value.
 */
#include "engine/base/Matrix4x4.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

// The column must be 0 to 3. For a matrix from TRS, columns 0 to 2 are the rotated and scaled axes
// and column 3 is the position.
Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)}; }

void Matrix4x4::SetColumn(int column, const Vector4& v) {
    for (int row = 0; row < 4; ++row) (*this)(row, column) = v[row];
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    for (int column = 0; column < 4; ++column) (*this)(row, column) = v[column];
}

// Expects a unit quaternion, since q is not normalised here and another length would distort the
// result. A quarter turn about z, q = (0, 0, 0.7071, 0.7071), gives zz = wz = 1, so r(0, 0) = 0
// and r(1, 0) = 1: the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = identity;
    r(0, 0) = 1.0f - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity;
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r = identity;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns of the rotation equals R * S without a full product, so scale acts along
    // the object's own axes before it turns. Scaling rows instead would give S * R.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

// The visible range lies along negative z. With zNear 1 and zFar 3, r(2, 2) = -1 and r(2, 3) = -2,
// so z = -1 maps to -1 and z = -3 to 1. The two bounds of each pair must differ, because their
// difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    // Starts from zero, not identity, because r(3, 3) must be 0: with r(3, 2) = -1 the resulting w
    // is exactly -z, and dividing by it shrinks distant points.
    Matrix4x4 r = zero;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product is gathered in a separate matrix, so a = a * b still reads the old elements of a
    // throughout.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

// No division by w happens here. Pass w = 1 for a point, or w = 0 to leave out the translation.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return r;
}

// Exact comparison without tolerance, which isIdentity inherits: a matrix times its inverse may
// miss identity by a rounding error.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m == b.m; }

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    }
    return r;
}

float Matrix4x4::determinant() const {
    // Laplace expansion along the first row with 3x3 minors.
    auto minor3 = [this](int skipColumn) {
        // The remaining columns must stay in ascending order, or the minor changes sign.
        int columns[3];
        int n = 0;
        for (int c = 0; c < 4; ++c) {
            if (c != skipColumn) columns[n++] = c;
        }
        const auto& a = *this;
        return a(1, columns[0]) * (a(2, columns[1]) * a(3, columns[2]) - a(2, columns[2]) * a(3, columns[1])) -
               a(1, columns[1]) * (a(2, columns[0]) * a(3, columns[2]) - a(2, columns[2]) * a(3, columns[0])) +
               a(1, columns[2]) * (a(2, columns[0]) * a(3, columns[1]) - a(2, columns[1]) * a(3, columns[0]));
    };
    const auto& a = *this;
    // Signs alternate along the row. For Scale(2, 3, 4) only the first term survives: 2 * (3 * 4 *
    // 1) = 24.
    return a(0, 0) * minor3(0) - a(0, 1) * minor3(1) + a(0, 2) * minor3(2) - a(0, 3) * minor3(3);
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double for accuracy.
    double work[4][8];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            work[row][column] = (*this)(row, column);
            // The right half starts as identity. Row operations that turn the left half into
            // identity turn this half into the inverse.
            work[row][column + 4] = row == column ? 1.0 : 0.0;
        }
    }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row) {
            if (std::fabs(work[row][column]) > std::fabs(work[pivot][column])) pivot = row;
        }
        // The largest remaining candidate is practically zero, so the matrix counts as singular.
        // The test looks at pivots, not the determinant: a uniform scale of 1e-10 still inverts,
        // though its determinant is 1e-30.
        if (std::fabs(work[pivot][column]) < 1e-30) return zero;
        if (pivot != column) {
            for (int k = 0; k < 8; ++k) std::swap(work[pivot][k], work[column][k]);
        }
        const double scale = 1.0 / work[column][column];
        for (int k = 0; k < 8; ++k) work[column][k] *= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == column) continue;
            // Copied before the loop, because the subtraction overwrites work[row][column] when k
            // reaches column.
            const double factor = work[row][column];
            if (factor == 0.0) continue;
            for (int k = 0; k < 8; ++k) work[row][k] -= factor * work[column][k];
        }
    }
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) r(row, column) = static_cast<float>(work[row][column + 4]);
    }
    return r;
}

bool Matrix4x4::isIdentity() const { return *this == identity; }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const auto& a = *this;
    const Vector3 r{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                    a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                    a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // A point with w = 0 has no finite image, so it is returned undivided. For affine matrices w
    // is 1 and the division changes nothing.
    if (w == 0.0f) return r;
    return r / w;
}

// Agrees with MultiplyPoint when the bottom row is 0, 0, 0, 1, and saves computing w. Projection
// matrices from Perspective need MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const auto& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const auto& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace engine
