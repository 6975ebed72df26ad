/*
 * Shows the messenger's pictures and plays its voice messages. Play and Pause swap the two buttons
 * and share isPause, which decides whether the next Play resumes the channel or starts the clip
 * from its beginning.
 */
#include "story/messenger/MessagePlayers.h"

#include "data/content/ResManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace seoga {
namespace {

/// The one voice that the messenger has.
constexpr std::string_view kVoice = "voice_b630";

}  // namespace

DESCRIBE(MeassgeAnimManager, Component) {
    FIELD(MsgImage);
    FIELD(MsgImages);
    HANDLER(SetImage);
}

void MeassgeAnimManager::SetImage(int a_nImage) {
    MsgImage->SetSprite(MsgImages[a_nImage == 1 ? 0 : 1]);
}

DESCRIBE(MessageVoiceItem, Component) {
    FIELD(Voiceslider);
    FIELD(Namelabel);
    FIELD(PlayBtn);
    FIELD(PauseBtn);
    HANDLER(Play);
    HANDLER(Pause);
    HANDLER(BuyVoice);
}

void MessageVoiceItem::SetVoice(KaTalkMessage a_message) {
    message = std::move(a_message);
    Namelabel->SetText(message.strName);
    // Replaces whatever url the message came with, in line with Play, which starts this same clip
    // for every message.
    message.url = kVoice;
}

void MessageVoiceItem::ShowPlayButton(bool a_bPlay) {
    PlayBtn->SetActive(a_bPlay);
    PauseBtn->SetActive(!a_bPlay);
}

void MessageVoiceItem::Play() {
    ShowPlayButton(false);
    SoundManager* sounds = SoundManager::current;
    if (!sounds) return;
    // Borrowed from the sound manager, not owned; Pause reaches the channel through it, and finds
    // null until a Play has come this far.
    audio = &sounds->Voice;
    if (isPause) {
        isPause = false;
        audio->Resume();
        return;
    }
    time = 0;
    Voiceslider->SetValue(0);
    ResManager::shared().PlayAudioClipVoice(kVoice, 0);
}

void MessageVoiceItem::Pause() {
    ShowPlayButton(true);
    if (audio) audio->Pause();
    isPause = true;
}

}  // namespace seoga
