#include <veladraw/platform/text.h>

#include <gtest/gtest.h>

#include <string>

namespace vela {
namespace {

TEST(CodePage, HangulTakesTwoBytesAndComesBack) {
    EXPECT_STREQ("매수"_kr, "\xB8\xC5\xBC\xF6");
    EXPECT_EQ(ToUtf8("매수 ▲ 똠"_kr), "매수 ▲ 똠");
    EXPECT_EQ(CString(L"a매수"), "a매수"_kr);
    EXPECT_EQ(DecodePair('\xB8', '\xC5'), U'매');

    std::string longText;
    for (int i = 0; i < 500; ++i)
        longText += "a가";
    EXPECT_EQ(ToUtf8(FromUtf8(longText)), longText);
}

TEST(CodePage, WhatCannotBeConvertedBecomesAQuestionMark) {
    EXPECT_EQ(FromUtf8("a😀b\xFF"), "a?b?");
    EXPECT_EQ(ToUtf8("a\xFF,\xB8"), "a?,?");
    EXPECT_EQ(ToUtf8(nullptr), "");
    EXPECT_EQ(DecodePair('\xB8', ' '), 0xFFFD);
}

TEST(Text, TwoByteCharactersAreNeverSplit) {
    CString text = "똠Cc"_kr;  // the first character's second byte is a 'c'
    EXPECT_EQ(text.Find('c'), 3);
    EXPECT_EQ(CutToWidth(text.View(), 1), "");
    EXPECT_EQ(CutToWidth(text.View(), 3), "똠C"_kr);
    EXPECT_EQ(text.Replace("c", "cc"), 1);
    EXPECT_EQ(text.MakeUpper(), "똠CCC"_kr);
}

TEST(Text, PositionsOutsideAreBroughtIntoRange) {
    const CString text = "price";
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(9), "price");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.GetAt(-1), '\0');
    EXPECT_EQ(CString(" \t").Trim(), "");
}

TEST(Text, FormatTakesItsOwnLongTextAsAnArgument) {
    CString text('x', 300);
    text.Format("%s%.1f", text.GetString(), 1.5);
    EXPECT_EQ(text, CString('x', 300) + "1.5");
}

}  // namespace
}  // namespace vela
