/*
 * Covers the text helpers: number formatting, joined cells, string lists, fixed-width packets and
 * the label tables in two languages. Positions or codes out of range are expected to leave
 * contents alone and read as empty text.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/packet.h>
#include <veladraw/foundation/string.h>

#include <gmock/gmock.h>

#include <climits>

#include "tests/support/scoped_language.h"

namespace vela {
namespace {

TEST(Strings, NumbersBecomeText) {
    // Unsigned values pass through a signed 32-bit number: 3000000000 - 4294967296 = -1294967296.
    // A negative count of decimals gives the shortest form, "1.5".
    const std::pair<SString, const char*> cases[] = {
        {-5, "-5"},      {0, "0"},      {3000000000U, "-1294967296"},      {3000000000UL, "-1294967296"},    {0.0, "0"},
        {1e-7, "1e-07"}, {2.5F, "2.5"}, {SString().dtos(1.5, 3), "1.500"}, {SString().dtos(1.5, -1), "1.5"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_STREQ(text, expected);
}

TEST(Strings, SubStringsAreJoined) {
    SString row;
    for (const char* cell : {"a", "", "b"})
        row.AddSubString(cell, '|');
    EXPECT_STREQ(row, "a||b");
}

TEST(Strings, HangulBytes) {
    // Where char is signed these bytes are negative, so the bounds hold only when compared as
    // unsigned values.
    EXPECT_TRUE(isHangul('\xA1') && isHangul('\xFE'));
    EXPECT_FALSE(isHangul('\xA0') || isHangul('\xFF') || isHangul('A'));
}

TEST(StringLists, PositionsOutsideAreHarmless) {
    SAnsiStringList list = {"a", "b"};
    for (const int position : {-1, 2, INT_MAX}) {
        list[position] = "lost";
        list.Delete(position);
        EXPECT_STREQ(list[position], "");
    }
    EXPECT_THAT(list, testing::ElementsAre("a", "b"));
}

TEST(Packets, FieldsKeepTheirWidthAndWholeCharacters) {
    CPacket packet;
    packet.AddString("1", 1);
    packet.AddString("ab", 4);
    // Each of these characters takes two bytes, so a width of 5 holds two of them and a space,
    // never half a character.
    packet.AddString("매수청산"_kr, 5);
    packet.AddString("dropped", -1);
    packet.AddChar('|');
    packet.AddChar(0);
    packet.SetString(0, "2", 1);
    packet.SetString(10, "past the end", 3);
    // Position plus width does not fit an int here, so the bounds check has to work without that
    // sum.
    packet.SetString(INT_MAX, "x", INT_MAX);

    EXPECT_STREQ(packet.GetContents(), "2ab  매수 |"_kr);
    // The widths 1 + 4 + 5 and two single characters make 12; the zero byte counts, though it ends
    // the text for EXPECT_STREQ.
    EXPECT_EQ(packet.GetLength(), 12U);
}

TEST(Labels, FollowTheLanguageAtEveryUse) {
    const ScopedLanguage language(kKorean);
    const char* const korean = ChartTypeNameTable[6];
    SetLangType(kEnglish);
    // 7 is no language, so English stays in force. The pointer taken earlier keeps its Korean text
    // and can still be looked up.
    SetLangType(7);

    EXPECT_STREQ(ChartTypeNameTable[6], "Three line break");
    EXPECT_STREQ(SRLineNameTable[9], "limit-low");
    EXPECT_STREQ(korean, "삼선전환도"_kr);
    EXPECT_EQ(ChartTypeNameTable.Find(korean), 6);
}

TEST(Labels, CodesWithoutANameReadAsEmpty) {
    for (const LangText text :
         {ChartTypeNameTable[18], SRLineNameTable[31], CorpActionNameTable[7], SRLineNameTable[-1]})
        EXPECT_STREQ(CString(text[kKorean]) + text[kEnglish], "");
    // Unnamed codes read as empty, but a search for empty text must not return one of them.
    EXPECT_EQ(ChartTypeNameTable.Find(""), -1);
}

}  // namespace
}  // namespace vela
