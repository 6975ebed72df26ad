/*
 * Shows the text and the picture and posts them when the user presses the button. The download's
 * callback keeps the picture's bytes, which the post needs, and the post's answer goes to the
 * caller before the popup closes.
 */
#include "screens/popups/UIPopupPostTwitter.h"

#include "app/Dialogs.h"
#include "app/SocialManager.h"
#include "core/HDownloadManager.h"
#include "core/HProcManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace seoga {
namespace {

constexpr int kImagePriority = 10;

}  // namespace

DESCRIBE(UIPopupPostTwitter, HPopup) {
    FIELD(m_textTwitterText);
    FIELD(m_imageUpload);
    HANDLER(OnBtnPostTwitter);
    HANDLER(OnBtnClose);
}

void UIPopupPostTwitter::OnInit() {
    // Now, so that the post does not wait for it.
    SocialManager::share().InitTwitter();
    m_textTwitterText->SetText(PostText);
    if (!UploadImageURL.empty())
        HDownloadManager::DownloadImageFromURL(UploadImageURL, *m_imageUpload,
                                               Guard(this, &UIPopupPostTwitter::OnPostImageDownloadEnd), 0, true, "",
                                               "", kImagePriority);
}

void UIPopupPostTwitter::OnPostImageDownloadEnd(const HFileItem& a_fileItem) {
    // Without bytes the picture does not count as arrived, so a press on the post button still
    // gets the wait message.
    if (!a_fileItem.bytes) return;
    m_uploadBytes = a_fileItem.bytes;
    HProcManager::RunOnMainThread(Guard(this, [this] { m_imageUpload->SetNativeSize(); }));
}

// With an address and no bytes yet the post is held back; with no address it goes out at once with
// empty bytes, as a text alone.
void UIPopupPostTwitter::OnBtnPostTwitter() {
    if (!UploadImageURL.empty() && !m_uploadBytes) return Dialogs::AlertKey("TWITTER_POST_POPUP_WAIT_MESSAGE");
    SocialManager::share().TwitterPostStatusUpdate(PostText, m_uploadBytes ? *m_uploadBytes : Bytes(),
                                                   Guard(this, &UIPopupPostTwitter::OnPostTwitterResult));
}

void UIPopupPostTwitter::OnPostTwitterResult(const std::string& a_strData) {
    // A copy, since the callback may replace it.
    if (const CallbackFuncResult callback = Callback) callback(a_strData, ObjArg);
    Close();
}

}  // namespace seoga
