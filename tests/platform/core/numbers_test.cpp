/*
 * Pins down the conventions of the core helpers for rotations, rounding, text, curves and random
 * numbers, with cases picked at their edges. The tests share no state, and each can be read alone
 * as the contract that callers may rely on.
 */
#include <gmock/gmock.h>

#include <climits>
#include <regex>
#include <set>

#include "platform/core/curve.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/wall_clock.h"

namespace tumble {
namespace {

TEST(Rotations, AreLeftHandedAndAppliedZThenXThenY) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
  // Z turns right to up, X turns up to forward and Y turns forward to right, back where it began.
  // Another order would end elsewhere.
  EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
  EXPECT_LT(Distance(EulerAngles(Euler(-30, -90, 10)), {330, 270, 10}), 1e-3f);
  // With X at 90 the Y and Z turns share an axis and many angles give one rotation, so the
  // rotations are compared and not the angles.
  EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 40, 15))), Euler(90, 40, 15)), 0.05f);
}

TEST(Rotations, StayFiniteForDegenerateDirections) {
  EXPECT_EQ(LookRotation({}), Quat());
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
  EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), 1e-5f);
  EXPECT_NEAR(Slerp(kForward, -kForward, 0.5f).y, 0, 1e-5f) << "an about-turn stays level";
  // A length of 0.000009 already counts as zero, so it gives no direction, or the fallback given.
  EXPECT_EQ(Normalized(Vec3(0.000009f, 0, 0)), Vec3());
  EXPECT_EQ(NormalizedOr(Vec3(0.000009f, 0, 0), kForward), kForward);
  EXPECT_EQ(NormalizedOr(Vec3(0, 0.5f, 0), kForward), kUp);
}

TEST(Rounding, TakesHalvesToEvenAndSaturates) {
  // Converting a float that does not fit an int is undefined in C++, so the ends of the range and
  // NAN need results of their own.
  const std::pair<float, int> cases[] = {{12.5f, 12},     {37.5f, 38},      {-0.5f, 0},
                                         {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Text, FixedDecimalsRoundHalvesAwayFromZero) {
  // The float nearest 1.005 lies just below it, yet 1.01 is expected, so rounding goes by the
  // decimal as written. A value that rounds to zero loses its minus sign.
  const std::tuple<float, int, const char*> cases[] = {
      {0.125f, 2, "0.13"}, {1.005f, 2, "1.01"}, {-2.5f, 0, "-3"}, {999.999f, 2, "1000.00"}, {-0.001f, 1, "0.0"}};
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FixedText(value, decimals), text);
}

TEST(Text, ParsingRefusesWhatIsNotWhollyAValue) {
  EXPECT_EQ(ParseInteger(" -42 "), -42);
  for (const char* text : {"", "4x", "1.5", "99999999999999999999"}) EXPECT_FALSE(ParseInteger(text)) << text;
  EXPECT_FALSE(ParseFloat("nan"));
  EXPECT_FALSE(ParseFloat("12,5"));
  EXPECT_EQ(LocalTime::Parse("2028-02-29 23:59:59").value().ToText(), "2028-02-29 23:59:59");
  for (const char* text : {"", "2027-02-29 00:00:00", "01/02/2027 10:00:00"}) EXPECT_FALSE(LocalTime::Parse(text));
  // The two bytes are the start of a longer character that is cut off. They become one replacement
  // mark, and the "!" after them is kept.
  EXPECT_EQ(DecodeUtf8("aЯ🎈\xF0\x9F!"), U"aЯ🎈\uFFFD!");
}

TEST(Text, ADecimalReadsWithEitherMark) {
  const std::pair<const char*, float> read[] = {{"12.5", 12.5f}, {"12,5", 12.5f}, {" -0,25 ", -0.25f}, {"7", 7}};
  for (const auto& [text, value] : read) EXPECT_EQ(ParseDecimal(text), value) << text;
  // A mark is read as the decimal one only when it is the sole mark, so grouped thousands are
  // refused rather than guessed at.
  for (const char* text : {"1,000.5", "1,2,3", ",", "", "1e99"}) EXPECT_FALSE(ParseDecimal(text)) << text;
}

TEST(Curves, PassThroughTheirKeysWithoutOvershootAndHoldTheEnds) {
  const Curve curve{{0, 0}, {0.5f, 1.8f}, {1, 0.2f}};
  // A smooth curve through these keys could rise above 1.8 near the middle one.
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.8f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.8f);
  EXPECT_EQ(curve.Evaluate(1.2f), 0.2f);
  EXPECT_NEAR((Curve{{0, 0}, {2, 4}}.Evaluate(0.5f)), 1, 1e-5f);
}

TEST(RandomIntegers, ExcludeTheSecondEnd) {
  RandomStream random;
  const auto drawn = [&](int from, int to) {
    std::set<int> values;
    for (int i = 0; i < 200; ++i) values.insert(random.Int(from, to));
    return values;
  };
  EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
  // With the ends reversed the draw runs downwards: 5 is included and 3 is not. Equal ends give
  // that number. With 200 draws a possible value is practically never missed.
  EXPECT_EQ(drawn(5, 3), (std::set{4, 5}));
  EXPECT_EQ(drawn(3, 3), std::set{3});
}

TEST(RandomGuid, HasTheStandardFormAndDiffers) {
  RandomStream stream(7);
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string guid = stream.Guid();
    // The fixed 4 is the version of a random GUID, and 8, 9, a or b its variant.
    EXPECT_TRUE(
        std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace tumble
