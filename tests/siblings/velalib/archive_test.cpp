/*
 * Fills archives through typed setters or field lists, writes them to a file in a temporary
 * folder, loads them into a second array and compares. The tests cover exact values, arbitrary
 * bytes, fallbacks for unusable values, damaged files and structures whose one field list serves
 * storing, loading and resetting.
 */
#include <veladraw/platform/files.h>
#include <veladraw/velalib/archive.h>

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <random>

namespace vela {
namespace {

using testing::ElementsAre;

class Archives : public testing::Test {
protected:
    // The archive as it comes back from a file.
    CLmArchive Reloaded() {
        CLmArchiveArray loaded;
        // Loading is tried once storing has succeeded; slot 0 is the archive that the fixture
        // added.
        EXPECT_TRUE(array.Store(path) && loaded.Load(path));
        return loaded[0];
    }

    TemporaryFolder folder;
    const CString path = folder.Path() + "panel";
    CLmArchiveArray array;
    // Refers to slot 0 of the array, so what a test sets here is what array.Store writes.
    CLmArchive& archive = array[array.Add()];
};

TEST_F(Archives, DoublesComeBackExactly) {
    // 0.1 + 0.2 differs from 0.3 in the 17th digit, so a shorter decimal text would not bring it
    // back.
    const double values[] = {0.1 + 0.2, 20240131090100.01, -DBL_MAX, DBL_MIN, 1.0 / 3};
    for (int i = 0; i < std::ssize(values); ++i)
        archive.SetDbl(SString(i), values[i]);
    const CLmArchive loaded = Reloaded();
    for (int i = 0; i < std::ssize(values); ++i)
        EXPECT_EQ(loaded.GetDbl(SString(i)), values[i]);
}

TEST_F(Archives, AnyBytesServeAsCategoryKeyAndValue) {
    // These texts look like section heads, comments, assignments and escapes. The random ones add
    // zero bytes and line ends, which is why the comparison uses Std() and not C strings, which
    // end at a zero byte.
    std::vector<CString> texts = {"", " a ", "[[end of file]]", "; x", "a=b", "c:\\new\\x41\\", "매수"_kr, "/소리.wav"};
    std::mt19937 random(1);
    for (int i = 0; i < 500; ++i) {
        std::string bytes(random() % 6, 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        texts.emplace_back(bytes);
    }
    for (const CString& text : texts) {
        archive.SetCategory(text);
        archive.SetStr(text, text);
    }

    CLmArchive loaded = Reloaded();
    for (const CString& text : texts) {
        loaded.SetCategory(text);
        EXPECT_EQ(loaded.GetStr(text, "absent").Std(), text.Std());
    }
    // Korean text stands readable in the file, not escaped.
    EXPECT_THAT(*ReadWholeFile(path), testing::HasSubstr("\n매수=매수\n"));
}

// A number followed by other characters, as in 12abc, is no number here and gives the fallback
// instead of 12.
TEST_F(Archives, UnusableValuesGiveTheFallback) {
    archive.SetDbl("nan", NAN);
    archive.SetDbl("infinite", INFINITY);
    archive.SetStr("huge", "1e999");
    archive.SetStr("word", "12abc");
    const CLmArchive loaded = Reloaded();
    for (const char* key : {"nan", "infinite", "huge", "word", "absent"}) {
        EXPECT_EQ(loaded.GetInt(key, 7), 7) << key;
        EXPECT_EQ(loaded.GetDbl(key, 7), 7) << key;
    }
}

TEST_F(Archives, EmptyArchivesKeepTheirSlots) {
    array.Add();
    array[array.Add()].SetInt("n", 3);
    // There is no slot 9: the write is lost, the size stays at 3 and a later read finds an empty
    // archive.
    array[9].SetInt("n", 9);
    CLmArchiveArray loaded;
    ASSERT_TRUE(array.Store(path) && loaded.Load(path));
    EXPECT_EQ(loaded.GetSize(), 3);
    EXPECT_EQ(loaded[2].GetInt("n"), 3);
    EXPECT_TRUE(array[9].IsEmpty());
}

TEST_F(Archives, FileCutAnywhereIsRefusedAndChangesNothing) {
    archive.SetInt("n", 1);
    array.Add();
    ASSERT_TRUE(array.Store(path));
    const std::string whole = *ReadWholeFile(path);
    // The file holds 1 and memory 2, so a refused load that had still changed the array would
    // show.
    archive.SetInt("n", 2);
    // Stops before the cut that would drop just the final byte.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        ASSERT_TRUE(RemoveFile(path) && AppendToFile(path, whole.substr(0, length)));
        EXPECT_FALSE(array.Load(path)) << length;
    }
    EXPECT_EQ(array[0].GetInt("n"), 2);
    EXPECT_FALSE(array.Store(folder.Path() + "missing/panel"));
}

enum class Shape { Dot, Cross };

struct Pen {
    COLORREF colour = 0;
    void ListFields(FieldList& field) { field("Colour", colour, kRed); }
    bool operator==(const Pen&) const = default;
};

// Uses each kind of field entry once or more. Most start values differ from the listed defaults,
// so a default that is not applied shows.
struct Style {
    int width = 0;
    bool filled = false;
    Shape shape = Shape::Dot;
    double levels[2] = {};
    SString title;
    Pen pens[2];
    CArray<int> marks;

    void ListFields(FieldList& field) {
        field("Width", width, 1);
        field("Filled", filled);
        field.Within("Shape", shape, Shape::Dot, Shape::Cross);
        field.Each("Level", levels, 0.5);
        field("Title", title, "untitled");
        field.EachNested("Pen", pens);
        field.List("Mark", marks);
    }
    bool operator==(const Style&) const = default;
};

TEST_F(Archives, OneFieldListStoresLoadsAndResets) {
    const Style stored = {3, true, Shape::Cross, {0.1, 0.2}, "a\nb", {{0xFFFFFFFF}, {kBlue}}, {4, 5, 6}};
    StoreFields(archive, stored);
    CLmArchive loaded = Reloaded();
    Style style;
    LoadFields(loaded, style);
    EXPECT_EQ(style, stored);
    EXPECT_EQ(loaded.GetInt("Pen1.Colour"), static_cast<int>(kBlue));

    // Filled and Shape are listed without a default, so a reset leaves them as they were, while
    // the list of marks is emptied.
    const Style defaults = {1, true, Shape::Cross, {0.5, 0.5}, "untitled", {{kRed}, {kRed}}, {}};
    ResetFields(style);
    EXPECT_EQ(style, defaults);

    style = stored;
    // The new category holds no values, so loading from it has to give the same result as a reset.
    loaded.SetCategory("Other", 1);
    LoadFields(loaded, style);
    EXPECT_EQ(style, defaults);
}

// Code 99 lies outside Dot to Cross and is not taken over. The claimed length of INT_MAX is cut to
// 3, which is also the number of values set above, and the marks without a value are 0.
TEST_F(Archives, FieldListDistrustsCodesAndLengths) {
    archive.SetInt("Shape", 99);
    archive.SetInt("Mark.size", INT_MAX);
    archive.SetInt("Mark0", 4);
    Style style;
    LoadFields(archive, style);
    EXPECT_EQ(style.shape, Shape::Dot);
    EXPECT_THAT(style.marks, ElementsAre(4, 0, 0));
}

}  // namespace
}  // namespace vela
