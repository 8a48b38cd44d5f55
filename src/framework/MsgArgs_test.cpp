/*
 * Checks how message arguments are read back: by index, by exact type, when missing and after the
 * array is dropped. Missing values read as null or empty for pointer-like types and strings, and
 * throw for other values.
 */
#include "framework/MsgArgs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum class Side { Left, Right };
struct Character {
    int hp = 0;
};

TEST(MsgArgs, GetAnswersNullOutsideTheArrayAndWhenItIsAbsent) {
    MsgArgs args(MsgArgs::Array{1, 2});
    // With two elements, index 2 is the first one past the end.
    for (int i : {-1, 2, 100}) EXPECT_EQ(args.Get(i), nullptr) << i;
    ASSERT_NE(args.Get(1), nullptr);
    EXPECT_EQ(std::any_cast<int>(*args.Get(1)), 2);

    EXPECT_EQ(MsgArgs().Get(0), nullptr);
    EXPECT_EQ(MsgArgs(std::shared_ptr<MsgArgs::Array>()).Get(0), nullptr);
    args.Dispose();
    EXPECT_EQ(args.Get(0), nullptr);
}

TEST(MsgArgs, TypedGetReadsExactTypesAndRejectsOthers) {
    Character hero{7};
    auto shared = std::make_shared<Character>(Character{3});
    // The id is wrapped in std::string because a bare literal would be stored as a const char*,
    // and reading it as a string would throw.
    MsgArgs args(MsgArgs::Array{5, 1.5f, std::string("id"), Side::Right, &hero, shared, std::any{}});
    EXPECT_EQ(args.Get<int>(0), 5);
    EXPECT_EQ(args.Get<float>(1), 1.5f);
    EXPECT_EQ(args.Get<std::string>(2), "id");
    EXPECT_EQ(args.Get<Side>(3), Side::Right);
    EXPECT_EQ(args.Get<Character*>(4), &hero);
    EXPECT_EQ(args.Get<std::shared_ptr<Character>>(5), shared);

    EXPECT_THROW(args.Get<double>(1), std::bad_any_cast) << "no numeric conversion";
    EXPECT_THROW(args.Get<int>(3), std::bad_any_cast) << "an enum reads only as its own type";
    EXPECT_THROW(args.Get<std::string>(4), std::bad_any_cast);
}

TEST(MsgArgs, MissingElementsAreNullForReferencesAndAnErrorForValues) {
    MsgArgs args(MsgArgs::Array{std::any{}});
    // Index 0 exists but holds an empty any, while 1 and -1 lie outside the array; all three must
    // count as missing.
    for (int i : {0, 1, -1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(args.Get<Character*>(i), nullptr);
        EXPECT_EQ(args.Get<std::shared_ptr<Character>>(i), nullptr);
        EXPECT_EQ(args.Get<std::string>(i), "");
        EXPECT_THROW(args.Get<int>(i), MsgArgsMissingValue);
        EXPECT_THROW(args.Get<Side>(i), MsgArgsMissingValue);
    }
    MsgArgs dropped(MsgArgs::Array{std::string("id")});
    dropped.Dispose();
    EXPECT_EQ(dropped.Get<std::string>(0), "") << "a dropped payload reads as absent";
}

TEST(MsgArgs, RefersToTheGivenArray) {
    auto array = std::make_shared<MsgArgs::Array>(MsgArgs::Array{1});
    MsgArgs args(array);
    // Added after args was built, so reading it back shows that the array is shared and not
    // copied.
    array->push_back(2);
    EXPECT_EQ(args.Get<int>(1), 2);
    args.Dispose();
    EXPECT_EQ(array->size(), 2u) << "dropping the reference leaves the sender's array";
}

}  // namespace
