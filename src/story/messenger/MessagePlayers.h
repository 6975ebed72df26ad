#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "story/messenger/KaTalkMessage.h"

namespace seoga {

class Image;
class Slider;
class SoundChannel;
class Text;

/// A picture sent in the messenger: one of two.
class MeassgeAnimManager : public Component {
public:
    /// 1 shows the first picture, any other number the second.
    void SetImage(int a_nImage);

private:
    friend Description<MeassgeAnimManager>;

    Ref<Image> MsgImage;
    std::array<SpritePtr, 2> MsgImages;
};

/// A voice message in the messenger, with its play and pause buttons. Main thread only.
class MessageVoiceItem : public Component {
public:
    void SetVoice(KaTalkMessage a_message);
    void Play();
    void Pause();
    /// Voice messages are not sold.
    void BuyVoice() {}

    KaTalkMessage message;
    /// The voice channel, once a voice has played.
    SoundChannel* audio = nullptr;
    bool isPause = false;
    float time = 0;

private:
    friend Description<MessageVoiceItem>;

    /// Which of the two buttons a tap reaches.
    void ShowPlayButton(bool a_bPlay);

    Ref<Slider> Voiceslider;
    Ref<Text> Namelabel;
    Ref<Node> PlayBtn;
    Ref<Node> PauseBtn;
};

}  // namespace seoga
