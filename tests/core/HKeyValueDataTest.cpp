/*
 * Checks the key and value tree: reading JSON and XML into texts, moving nodes between trees,
 * editing, sorting, expiry and loading from an address. Children are reached by key and by place,
 * and many checks compare the tree written out as text.
 */
#include "core/CoreTest.h"
#include "core/HKeyValueData.h"
#include "support/RecordingListener.h"

namespace seoga {
namespace {

using KeyValueTree = CoreTest;

TEST(HKeyValueData, ReadsJsonAsTexts) {
    // Values become text, with True for true. In a list under a key a text loses its own quotes
    // unless nothing is between them; a list at the root keeps them. A lone value such as 5 gives
    // an empty tree.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"z":true,"n":10,"f":2.5,"a":null,"e":[]})", R"({"z":"True","n":"10","f":"2.5","a":"null","e":""})"},
        {R"({"l":["\"x\"","\"\"",{"k":"한"}]})", R"({"l":["x","\"\"",{"k":"한"}]})"},
        {R"(["\"x\""])", R"(["\"x\""])"},
        {"5", "{}"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(HKeyValueData::FromJsonString(read)->ToJsonString(), written);
    EXPECT_THROW(HKeyValueData::FromJsonString("{"), std::invalid_argument);
}

TEST(HKeyValueData, NodesMovedToAnotherTreeOutliveTheirSource) {
    HKeyValueData merged;
    {
        const auto config =
            HKeyValueData::FromJsonString(R"({"COMMON":{"A":1,"B":2,"S":{"x":1}},"TEST":{"B":3,"S":{"y":2}}})");
        // TEST comes second, so its B replaces 2 with 3, while S is merged and keeps x beside y.
        for (const char* section : {"COMMON", "TEST"})
            for (const auto& child : (*config)[section].Children()) merged.SetChild(child->Key(), child);
    }
    EXPECT_EQ(merged.ToJsonString(), R"({"A":"1","B":"3","S":{"x":"1","y":"2"}})");
    EXPECT_EQ(merged["A"].Parent(), &merged);

    // The source tree ends with this statement, so the node must have let go of its parent.
    const auto orphan = HKeyValueData::FromJsonString(R"({"k":1})")->Item(0);
    EXPECT_EQ(orphan->Parent(), nullptr);
}

TEST(HKeyValueData, EditsKeepListAndMapInStep) {
    const auto tree = HKeyValueData::FromJsonString(R"({"0":"a","2":"b"})");
    // Without a key it gets a free number, 3, as 2 is taken. InsertChild then replaces the old 2
    // and puts it first, and renaming 0 to 3 is refused because c holds that key.
    tree->AddChild(std::make_shared<HKeyValueDataNode>("", "c"));
    tree->InsertChild(0, "2", "B");
    tree->Item("0")->SetKey("3");
    tree->Item("0")->SetKey("zero");
    (*tree)["made"]["by reading"];
    EXPECT_EQ(tree->ToJsonString(), R"({"2":"B","zero":"a","3":"c","made":{"by reading":""}})");

    // Removing the empty inner value empties made, which then goes as well. Place 9 does not exist
    // and changes nothing.
    tree->RemoveEmptyValues();
    tree->RemoveKey("zero");
    tree->RemoveAt(9);
    EXPECT_EQ(tree->ToJsonString(), R"({"2":"B","3":"c"})");
    for (const char* gone : {"0", "zero", "made"}) EXPECT_FALSE(tree->ContainsKey(gone)) << gone;
    EXPECT_EQ(tree->Item(2), nullptr);
}

TEST(HKeyValueData, RepeatedXmlElementsBecomeAnArray) {
    constexpr std::string_view kXml = "<name>서가</name><list><i>1</i><i></i><i>3</i></list>";
    // The empty i keeps its place, so the text 3 is found under key 2.
    const auto tree = HKeyValueData::FromXmlString(kXml);
    EXPECT_EQ(tree->ToJsonString(), R"({"name":"서가","list":["1","","3"]})");
    EXPECT_EQ(tree->ToXmlString(), kXml);
    EXPECT_EQ((*tree)["list"]["2"].Value(), "3");

    (*tree)["list"].RemoveEmptyValues();
    EXPECT_EQ((*tree)["list"].ToXmlString(true), "<list>\n<i>1</i>\n<i>3</i>\n</list>\n");
    EXPECT_THROW(tree->SetXmlString("<a>"), std::invalid_argument);
    EXPECT_EQ(tree->Count(), 2);
}

TEST(HKeyValueData, SortsStably) {
    const auto tree =
        HKeyValueData::FromJsonString(R"({"p":{"s":"B","n":9},"q":{"s":"a","n":10},"r":{"s":"a","n":9}})");
    const auto order = [&] { return tree->Item(0)->Key() + tree->Item(1)->Key() + tree->Item(2)->Key(); };
    EXPECT_FALSE(tree->SortAsString("missing"));
    EXPECT_TRUE(tree->SortAsString("s"));
    // Case is ignored, so B follows a, and q stays before r. By number 9 comes before 10, and r
    // stays before p from the order just made, also when descending.
    EXPECT_EQ(order(), "qrp");
    EXPECT_TRUE(tree->SortAsDecimal("n"));
    EXPECT_EQ(order(), "rpq");
    EXPECT_TRUE(tree->SortAsDecimal("n", true));
    EXPECT_EQ(order(), "qrp");
}

TEST_F(KeyValueTree, AnExpiredChildReadsEmptyButKeepsItsKey) {
    HKeyValueData tree;
    tree.SetChild("k", "v")->SetExpireTime(Clock::Now());
    EXPECT_EQ(tree["k"].Value(), "v");
    Clock::Advance(2);
    // GetChild ignores the expiry; the brackets do not.
    EXPECT_EQ(tree.GetChild("k")->Value(), "v");
    EXPECT_EQ(tree["k"].Value(), "");
    EXPECT_TRUE(tree.ContainsKey("k"));
}

TEST_F(KeyValueTree, LoadsAnAddressOnceAndGivesNullAfterAFailure) {
    RecordingListener server;
    server.Serve("/a.json", R"({"k":1})");
    for (int i = 0; i < 2; ++i) {
        const auto tree = Await(HKeyValueData::LoadJsonStringFromUrlAsync(server.Address("/a.json")));
        ASSERT_TRUE(tree);
        EXPECT_EQ((*tree)["k"].Value(), "1");
    }
    EXPECT_EQ(server.Requests().size(), 1u);

    EXPECT_EQ(Await(HKeyValueData::LoadXmlStringFromUrlAsync(server.Address("/missing.xml"))), nullptr);
    EXPECT_EQ(Await(HKeyValueData::LoadXmlStringFromUrlAsync("no dot")), nullptr);
    // Malformed text gives null here, where the direct read throws.
    EXPECT_EQ(Await(HKeyValueData::FromJsonStringAsync("{")), nullptr);
}

}  // namespace
}  // namespace seoga
