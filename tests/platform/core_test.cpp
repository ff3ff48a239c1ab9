/*
 * Pins down the number, rotation, text and random helpers with worked values. The tests share no
 * fixture and run no frames. Most of the cases sit at edges: halves, infinities, broken bytes and
 * length limits.
 */
#include "platform/core/geometry.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "support/near.h"
#include "support/test_runtime.h"

#include <set>

namespace fangrove {
namespace {

using namespace testing;

TEST(Math, RoundsHalvesToEvenAndWrapsDownwards) {
    EXPECT_EQ(RoundToInt(16.5F), 16);
    EXPECT_EQ(RoundToInt(25.5F), 26);
    // Casting such a value straight to int is undefined in C++, so fixed results are promised: 0
    // for not a number, the largest int for infinity.
    EXPECT_EQ(RoundToInt(notANumber), 0);
    EXPECT_EQ(FloorToInt(infinity), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(Repeat(-0.25F, 1.0F), 0.75F);
    // Adding 1 to so small a negative float rounds to exactly 1, which would lie outside the
    // half-open range.
    EXPECT_LT(Repeat(-1e-10F, 1.0F), 1);
    EXPECT_EQ(Repeat(-1, 5), 4);
    EXPECT_EQ(Lerp(2, 4, infinity), 4);
    EXPECT_EQ(SmoothStep(2, 4, -infinity), 2);
    EXPECT_EQ(Normalize(Vec3(0)), Vec3(0));
}

TEST(Math, EulerAnglesApplyZThenXThenYAndComeBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * forwardAxis, IsNear(rightAxis));
    EXPECT_THAT(FromEuler({90, 0, 0}) * forwardAxis, IsNear(-upAxis));
    // Tells the order apart: Z takes right to up, X takes up to forward, and Y takes forward back
    // to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * rightAxis, IsNear(rightAxis));
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 5, 270), Vec3(90, 40, 0)})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01F));
    EXPECT_THAT(LookRotation({1, 0, 1}) * forwardAxis, IsNear(Normalize(Vec3(1, 0, 1))));
    // The direction is parallel to the up axis here, so the sideways axis cannot come from their
    // cross product.
    EXPECT_THAT(LookRotation(upAxis) * forwardAxis, IsNear(upAxis));
}

TEST(Text, FormatsNumbersAndFillsPlaceholders) {
    EXPECT_EQ(FormatThousands(1234567.5), "1,234,568");
    EXPECT_EQ(FormatThousands(-123456), "-123,456");
    EXPECT_EQ(FormatThousands(-0.2), "0");
    EXPECT_EQ(FormatOneDecimal(2), "2");
    EXPECT_EQ(FormatOneDecimal(0.1F), "0.1");
    // Inserted text is not scanned again, so the {0} inside the second argument survives.
    // Placeholders without an argument and a lone brace stay as written.
    EXPECT_EQ(FormatText("{1} {0:#,##0} {2:0.#} {3} {x} {", {12345, "a{0}", 1.25F}),
              "a{0} 12,345 1.2 {3} {x} {");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-7"), -7);
    for (const char* text : {"", "1.5", "1 2", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

// A cut-off sequence becomes one replacement character, not one per byte. The stray byte's literal
// is split because a following "a" would be read as part of the hex escape.
TEST(Text, DecodesUtf8AndSurvivesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("aé蛇🐍"), U"aé蛇🐍");
    EXPECT_EQ(EncodeUtf8(U"aé蛇🐍"), "aé蛇🐍");
    EXPECT_EQ(DecodeUtf8("\xFFx\xE8\x9B"), U"\uFFFDx\uFFFD");
    EXPECT_TRUE(IsUtf8("aé蛇🐍"));
    // Cut off, a stray continuation, an overlong slash.
    for (const char* broken : {"a\xE8\x9B",
                               "\x9B"
                               "a",
                               "\xC0\xAF"})
        EXPECT_FALSE(IsUtf8(broken)) << broken;
}

TEST(Text, QuotesOutsideInputAsShortPrintableAscii) {
    // Each byte outside printable ASCII gives its own question mark, so the three-byte character
    // gives three.
    EXPECT_EQ(Printable("key=\x1B[2J\xE8\x9B\x87 ok"), "key=?[2J??? ok");
    // The limit of 10 includes the three dots, which leaves seven letters.
    EXPECT_EQ(Printable(std::string(100, 'a'), 10), "aaaaaaa...");
    EXPECT_TRUE(IsPrintable("page one.png"));
    EXPECT_FALSE(IsPrintable("page\tone.png"));
    EXPECT_FALSE(IsPrintable("\xE8\x9B\x87.png"));
}

TEST(Text, ClipsWhatALogLineQuotesAndNeverSplitsACharacter) {
    // The three-byte character straddles the limit, so it is dropped whole; the total of 302 still
    // counts it.
    const std::string cut = std::string(longestClip - 1, 'a') + "\xE6\x97\xA5";
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1/x?a=%20", "http://127.0.0.1/x?a=%20"},
        {"a\nb\x7F\x01\xFF\xE6\x97\xA5", "a?b??\uFFFD\u65E5"},
        {std::string(4 << 20, 'u'), std::string(longestClip, 'u') + "... (4194304 bytes in all)"},
        {cut, std::string(longestClip - 1, 'a') + "... (302 bytes in all)"},
    };
    for (const auto& [text, clipped] : cases)
        EXPECT_EQ(Clip(text), clipped);
}

TEST(Random, ReplaysBySeedAndExcludesAWholeNumbersUpperBound) {
    const auto draw = [](std::uint32_t seed) {
        // Range is static and draws from the generator seeded here, so this object has to exist
        // before the first draw.
        const Random random(seed);
        std::vector<int> draws(100);
        std::ranges::generate(draws, [] { return Random::Range(-1, 2); });
        return draws;
    };
    const auto draws = draw(1);
    EXPECT_THAT(std::set(draws.begin(), draws.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(draw(1), draws);
    EXPECT_NE(draw(2), draws);
}

} // namespace
} // namespace fangrove
