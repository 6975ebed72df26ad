#pragma once

#include "engine/draw/Sprite.h"
#include "ui/HView.h"

namespace seoga {

class Button;
class Image;
class Text;
struct IllustItem;

/// The story game's heroes looked back on: a title page with a button for each hero, and a hero's profile page with
/// his profile, his five illustrations (locked until seen) and his voice lines.
class UIAlbum : public HView {
public:
    static inline Current<UIAlbum> current;

    /// Heroes count from 1.
    void Selecthero(int a_heroNum);
    /// From 0, a button of the profile page.
    void PlayVoice(int a_num);
    /// Back to the title page, or closes the album from it.
    void OnBackBtn();
    void ShowImage(std::shared_ptr<IllustItem> a_imageNum);

private:
    friend Description<UIAlbum>;

    void OnViewCreate() override;
    void OnStart() override;
    void SetProfile(int a_nHeroNo);
    void SetThumbnails(int a_nHeroNo);

    Ref<Node> Title;
    Ref<Image> CharaImage;
    Ref<Text> NameText;
    Ref<Text> AgeText;
    Ref<Text> AnswerText;
    Ref<Text> LikeText;
    Ref<Text> CVText;
    Ref<Text> DiscText;
    std::vector<Ref<Button>> CGBtns;
    /// Five a hero, in hero order.
    std::vector<SpritePtr> AlbumSumnail;
    std::vector<SpritePtr> AlbumSumnailLock;
    int photoCount = 5;
    Ref<Button> HiddenBtn;
    /// Locked, then open.
    std::vector<SpritePtr> HiddenSprites;
    Ref<Image> BG;

    int m_nSelHeroNo = 0;
};

}  // namespace seoga
