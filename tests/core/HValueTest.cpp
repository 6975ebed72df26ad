/*
 * Checks single values, which are kept as text and read back as other types, and ordered lists of
 * named parameters, which keep their exact type.
 */
#include "core/CoreTest.h"
#include "core/HParams.h"

namespace seoga {
namespace {

using StoredValue = CoreTest;

TEST(HValue, KeepsTextAndReadsItTolerantly) {
    EXPECT_EQ(HValue::Create(true).Value(), "1");
    EXPECT_EQ(HValue::Create(true).Type(), typeid(bool));
    EXPECT_FALSE(HValue::Create("true").ValueBool());
    // Kept as "12.5", which is no whole number, so the int is 0 and not 12.
    EXPECT_EQ(HValue::Create(12.5).ValueInt(), 0);
    EXPECT_EQ(HValue::Create("12.5").ValueDouble(), 12.5);
    const DateTime date{2024, 2, 29, 13, 5, 9};
    EXPECT_EQ(HValue::Create(date).ValueDateTime(), date);
}

TEST_F(StoredValue, SurvivesARestart) {
    HValue::Create(42).Save("ANSWER");
    Restart();
    EXPECT_EQ(HValue().Load("ANSWER").ToInt(), 42);
}

TEST(HParams, KeepsPositionsAndTypes) {
    HParams params;
    // Setting "a" again replaces its value and keeps it in first place. The callback refers to the
    // list itself and adds a fourth entry when called.
    params.SetInt("a", 1).Set("b", "two").SetInt("a", 3).SetCallback<int>("c", [&](int a_n) {
        params.SetInt("d", a_n);
    });
    params.GetCallback<int>("c")(4);

    EXPECT_EQ(params[0].Key, "a");
    EXPECT_EQ(params.GetInt("a"), 3);
    EXPECT_EQ(params.GetString("b"), "two");
    EXPECT_EQ(params.GetInt("d"), 4);
    // The type must match exactly; an int is not widened to a long.
    EXPECT_THROW(params.GetLong("a"), std::bad_any_cast);
    EXPECT_THROW(params["a"]->Value(), std::bad_any_cast);

    params.RemoveAt(0);
    EXPECT_EQ(params.Count(), 3);
    EXPECT_EQ(params.GetInt("a"), 0);
    // A null pointer is stored as an entry without a type, which then reads as empty text instead
    // of throwing.
    params.Set("b", std::shared_ptr<int>());
    EXPECT_EQ(params[0].Type(), std::nullopt);
    EXPECT_EQ(params.GetString("b"), "");
}

}  // namespace
}  // namespace seoga
