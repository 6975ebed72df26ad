/*
 * Checks helpers for digests, decryption, byte search, distances on the globe and picture sizes
 * against known results, and then those that need a running scene. The first kind are plain tests
 * on values. The second kind run on the engine fixture, which has to draw a frame before positions
 * and pixels can be read.
 */
#include "core/CoreTest.h"
#include "core/HUtil.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/Crypto.h"

namespace seoga {
namespace {

using SceneHelpers = CoreTest;

TEST(HUtil, DigestsAndDesAgreeWithOpenssl) {
    // printf TEXT | openssl md5
    EXPECT_EQ(HUtil::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HUtil::MD5("서가"), "d15dbddb66dea59c9e597bd92d0fb6dc");
    // A number is hashed as its decimal text, here "7".
    EXPECT_EQ(HUtil::MD5(7), "8f14e45fceea167a5a36dedd4bea2543");

    // printf '<a>목록</a>' | openssl enc -des-cbc -provider legacy -base64 -K 416263313233345a -iv 416263313233345a
    const Bytes data = Crypto::FromBase64("5iFlaX3Qu4vvcmtNSzznyw==").value();
    // The eight characters of the key serve as the starting block as well, as in the command
    // above.
    EXPECT_EQ(HUtil::DecryptBytes(data, "Abc1234Z"), ToBytes("<a>목록</a>"));
    // DES ignores the lowest bit of each key byte, so a wrong key must differ in another bit. X
    // and A do.
    for (const char* key : {"Xbc1234Z", "short", ""}) EXPECT_FALSE(HUtil::DecryptBytes(data, key)) << key;
    // Fifteen bytes are not a whole number of eight-byte blocks.
    EXPECT_FALSE(HUtil::DecryptBytes(ByteView(data).first(15), "Abc1234Z"));
}

TEST(HUtil, ReadsBytes) {
    // The high byte comes first: 1 * 256 + 2. The 9, a fifth byte in front, has no effect.
    EXPECT_EQ(HUtil::ByteToInt(Bytes{9, 0, 0, 1, 2}), 258);
    EXPECT_EQ(HUtil::FindBytesInBytes(Bytes{1, 0, 3}, Bytes{0, 3}, 99), 1);
    // The match starts at 1 and ends with byte 2. The limit of 2 cuts it off, as the whole pattern
    // must lie before it.
    EXPECT_EQ(HUtil::FindBytesInBytes(Bytes{1, 0, 3}, Bytes{0, 3}, 2), -1);
}

TEST(HUtil, MeasuresTheEarth) {
    // Along a meridian one pass is exact: the first degree is 110,574 m long, the first sixty 6,654,073 m.
    EXPECT_NEAR(HUtil::distance(0, 127, 1, 127), 110'574, 1);
    EXPECT_NEAR(HUtil::distance(-60, 0, 60, 0), 2 * 6'654'073, 5);
    EXPECT_NEAR(HUtil::distance(0, 0, 0, 1), 111'319, 400);
    EXPECT_EQ(HUtil::distance(37, 127, 37, 127), 0);
    // The true bearing is about 44.56 degrees and is cut, not rounded. To the west it is 360 -
    // 44.56, again cut to 315.
    EXPECT_EQ(HUtil::bearingP1toP2(0, 0, 10, 10), 44);
    EXPECT_EQ(HUtil::bearingP1toP2(0, 0, 10, -10), 315);
    EXPECT_EQ(HUtil::bearingP1toP2(37, 127, 38, 127), 0);
}

TEST(HUtil, ResizesKeepingTheShape) {
    const auto texture = [](Vec2 a_vtSize) {
        return std::make_shared<Texture>(Picture::Blank(int(a_vtSize.x), int(a_vtSize.y)));
    };
    // The tighter limit decides: 400 by 800 would need a half for the width and an eighth for the
    // height, so it becomes 50 by 100. A limit of 0 leaves that side free, a small picture is not
    // enlarged, and no side falls below 1.
    const struct {
        Vec2 size, limits, fitted;
    } cases[] = {
        {{400, 100}, {192, 192}, {192, 48}}, {{400, 800}, {200, 100}, {50, 100}}, {{100, 100}, {192, 192}, {100, 100}},
        {{400, 100}, {0, 50}, {200, 50}},    {{400, 1}, {10, 10}, {10, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HUtil::AutoResizeTexture(texture(c.size), c.limits.x, c.limits.y)->Size(), c.fitted);
    EXPECT_EQ(HUtil::ResizeTexture(texture({4, 2}), 0, 8)->Size(), Vec2(16, 8));
    // With neither side given there is nothing to scale to.
    EXPECT_EQ(HUtil::ResizeTexture(texture({4, 2})), nullptr);
}

TEST_F(SceneHelpers, PausingTwiceStillResumesAtTheOldScale) {
    Time::SetScale(2);
    HUtil::PauseGame();
    // If this second call stored the current scale again, it would store 0 and the game would stay
    // frozen.
    HUtil::PauseGame();
    EXPECT_EQ(Time::Scale(), 0);
    HUtil::ResumeGame();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(SceneHelpers, FindsAndCapturesARectangleOfACanvas) {
    const Ref<Node> canvas = Scene::CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<Node> box = canvas->CreateChild("Box");
    box->SetSize({200, 100});
    box->SetAnchoredPosition({100, 400});
    box->AddComponent<Image>()->SetColor({1, 0, 0});
    m_driver.Frames();

    const Vec2 centre = box->ScreenRect().Center();
    EXPECT_EQ(HUtil::RayToGUIObject(centre, canvas), box);
    EXPECT_FALSE(HUtil::RayToGUIObject(centre, Scene::CreateNode("Other")));

    const Picture shot = HUtil::CaptureRectTransform(*box, *canvas)->GetPicture();
    // The box measures 200 by 100 in canvas units, and two of them make a pixel here.
    ASSERT_EQ(Vec2(shot.nWidth, shot.nHeight), Vec2(100, 50));
    // One pixel in from two opposite corners. Both are red only if the capture is neither shifted
    // nor too large.
    for (const std::uint8_t* corner : {shot.At(1, 1), shot.At(98, 48)})
        EXPECT_THAT(Bytes(corner, corner + 3), testing::ElementsAre(255, 0, 0));
}

}  // namespace
}  // namespace seoga
