/*
 * Checks the maths helpers for vectors, signs, matrices and statistics against small results that
 * can be worked out by hand. Some of the functions also print their working, so tests capture
 * standard output around those calls and compare parts of it. Empty lists, sizes that don't fit
 * and a zero length have fixed results here rather than exceptions.
 */
#include "framework/core/tools/MathEx.h"
#include "framework/core/tools/MathUtility.h"
#include "framework/core/tools/MatrixEx.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

TEST(MathUtilityTest, VectorsSignsAndApproximateOrder) {
    std::vector<glm::vec3> points{{1, 5, 3}, {2, 0, 4}};
    // The minimum is taken per component, so the result (1, 0, 3) is neither of the two points.
    EXPECT_EQ(MathUtility::Min(points), glm::vec3(1, 0, 3));
    EXPECT_EQ(MathUtility::Max(points), glm::vec3(2, 5, 4));
    EXPECT_EQ(MathUtility::Max(std::vector<glm::vec2>{}), glm::vec2(0));
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2. Since -0 equals 0, the sign needs
    // its own check.
    glm::vec4 rounded = MathUtility::Round(glm::vec4(0.5f, 1.5f, -0.5f, 2.5f));
    EXPECT_EQ(rounded, glm::vec4(0, 2, 0, 2));
    EXPECT_TRUE(std::signbit(rounded.z)) << "-0.5 rounds to -0";
    // The remainder takes the sign of the dividend, so -7 by 3 gives -1, unlike LoopIndex, which
    // wraps to a valid index.
    EXPECT_EQ(MathUtility::Modulo(glm::vec2(-7, 7), glm::vec2(3, 3)), glm::vec2(-1, 1));
    EXPECT_EQ(MathUtility::Normalized(-7), -1);
    EXPECT_EQ(MathUtility::Normalized(0), 0);
    EXPECT_EQ(MathUtility::Normalized(-0.25f), -1);
    EXPECT_EQ(MathUtility::Normalized(0.0f), 0);
    EXPECT_TRUE(MathUtility::LessThanOrApproximately(1, 1.0000001f));
    EXPECT_FALSE(MathUtility::LessThanOrApproximately(2, 1));
    EXPECT_TRUE(MathUtility::GreaterThanOrApproximately(1, 1.0000001f));
    EXPECT_EQ(MathUtility::NegativeFallback(-2, 9), 9);
    EXPECT_FALSE(MathUtility::NegativeNull(-1));
    EXPECT_EQ(MathUtility::NegativeNull(0), 0);
    // The dot product 6 over the squared length 4 gives 1.5 times (2, 0), which is (3, 0).
    EXPECT_EQ(MathUtility::Project({3, 4}, {2, 0}), glm::vec2(3, 0)) << "onto the line, whatever b's length";
    EXPECT_EQ(MathUtility::Project({3, 4}, {0, 1e-6f}), glm::vec2(0));
}

TEST(MatrixExTest, InversionsDeterminantsAndTransposition) {
    // Two pairs are out of order: 3 before 1 and 3 before 2.
    EXPECT_EQ(MatrixEx::InversionNumber(std::vector<int>{3, 1, 2}), 2);
    EXPECT_EQ(MatrixEx::InversionNumber(std::vector<float>{1, 2, 3}), 0);
    EXPECT_EQ(MatrixEx::Determinant(Matrix{{1, 2}, {3, 4}}), -2);
    EXPECT_EQ(MatrixEx::Determinant(Matrix{{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}), 24);
    EXPECT_EQ(MatrixEx::Determinant(Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}), -3);
    EXPECT_EQ(MatrixEx::Determinant(Matrix{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}), 1);
    // For this banded matrix each size follows from the two before, 2 * d(n-1) - d(n-2), giving 2,
    // 3, 4 and 5.
    EXPECT_FLOAT_EQ(MatrixEx::Determinant(Matrix{{2, 1, 0, 0}, {1, 2, 1, 0}, {0, 1, 2, 1}, {0, 0, 1, 2}}), 5);
    EXPECT_EQ(MatrixEx::Determinant(Matrix{{7}}), 7);
    Array2D<int> wide{{1, 2, 3}, {4, 5, 6}};
    Array2D<int> tall = MatrixEx::TransposedMatrix(wide);
    EXPECT_EQ(MatrixEx::GetRowCount(tall), 3);
    EXPECT_EQ(MatrixEx::GetColumnCount(tall), 2);
    EXPECT_EQ(tall(2, 0), 3);
    EXPECT_EQ(MatrixEx::GetLog(Matrix{{1, 2.5f}, {3, 4}}), "[1,2.5]\n[3,4]\n");
}

TEST(MatrixExTest, MultiplyPrintsItsWork) {
    testing::internal::CaptureStdout();
    Matrix product = MatrixEx::Multiply(Matrix{{1, 2}, {3, 4}, {5, 6}}, Matrix{{1, 0, 2}, {0, 1, 3}});
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(product, (Matrix{{1, 2, 8}, {3, 4, 18}, {5, 6, 28}}));
    EXPECT_THAT(printed, testing::StartsWith("新矩阵大小:3x3\n[1,2]\n"));
    EXPECT_THAT(printed, testing::HasSubstr("(1 * 1) + (2 * 0) _______ (1 * 0) + (2 * 1)"));
    // Two columns on the left can't meet one row on the right, so the result is an empty matrix.
    EXPECT_EQ(MatrixEx::Multiply(Matrix{{1, 2}}, Matrix{{1, 2}}), Matrix()) << "sizes that don't fit";
}

TEST(MathExTest, Statistics) {
    testing::internal::CaptureStdout();
    std::vector<float> numbers{1, 2, 3, 4};
    // The mean is 2.5 and the squared deviations 2.25, 0.25, 0.25 and 2.25 add up to 5; dividing
    // by all 4 numbers gives 1.25.
    EXPECT_EQ(MathEx::Variance(numbers), 1.25f);
    EXPECT_NEAR(MathEx::StandardDeviation(numbers), 1.118f, 1e-3f);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_THAT(printed, testing::StartsWith("平均数:2.5\n1: 2.25\n"));
    EXPECT_THAT(printed, testing::HasSubstr("总和: 5\n方差: 1.25\n"));
    std::vector<MathEx::Vec2> points{{1, 2}, {2, 4}, {3, 6}};
    // Deviations from the means 2 and 4 give products 2, 0 and 2, divided by the 3 points.
    EXPECT_FLOAT_EQ(MathEx::Covariance(points), 4.0f / 3);
    Matrix covariance = MathEx::CovarianceMatrix(points);
    EXPECT_FLOAT_EQ(covariance(0, 0), 2.0f / 3);
    EXPECT_FLOAT_EQ(covariance(1, 0), 4.0f / 3);
    EXPECT_FLOAT_EQ(covariance(1, 1), 8.0f / 3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MathEx::CovarianceMatrix(Matrix{{1, 2}, {2, 4}, {3, 6}}), covariance);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MathEx::Covariance(5, numbers, numbers), 0) << "more pairs than numbers";
    EXPECT_EQ(MathEx::Summation(std::vector<int>{1, 2, 3}), 6);
    EXPECT_EQ(MathEx::Factorial(5), 120);
    EXPECT_EQ(MathEx::Factorial(0), 1);
    EXPECT_EQ(MathEx::Factorial(-3), 1);
    // 13! is 6227020800; taking away 2^32 leaves 1932053504.
    EXPECT_EQ(MathEx::Factorial(13), 1932053504) << "wraps in 32 bits";
    EXPECT_EQ(MathEx::LoopIndex(-1, 4), 3);
    EXPECT_EQ(MathEx::LoopIndex(9, 4), 1);
    EXPECT_EQ(MathEx::LoopIndex(2, 0), 0);
}

} // namespace
