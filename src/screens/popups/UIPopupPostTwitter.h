#pragma once

#include <any>

#include "core/HFileItem.h"
#include "screens/Navigator.h"
#include "ui/HView.h"

namespace seoga {

class Image;
class Text;

/// Shows a text and a picture and posts both to Twitter. The caller's callback gets the post's answer and its own
/// argument, and the popup closes; closed by the user, it calls nobody.
class UIPopupPostTwitter : public HPopup {
public:
    using CallbackFuncResult = Navigator::CallbackFuncPostResult;

    static inline Current<UIPopupPostTwitter> current;

    /// Set by the factory before the push. An empty address posts no picture.
    std::string UploadImageURL;
    std::string PostText;
    std::any ObjArg;
    CallbackFuncResult Callback;

private:
    friend Description<UIPopupPostTwitter>;

    void OnStart() override { OnInit(); }
    void OnInit();
    void OnPostImageDownloadEnd(const HFileItem& a_fileItem);
    void OnBtnPostTwitter();
    void OnPostTwitterResult(const std::string& a_strData);
    void OnBtnClose() { Close(); }

    Ref<Text> m_textTwitterText;
    Ref<Image> m_imageUpload;
    /// Set once the picture has arrived with its bytes.
    std::shared_ptr<const Bytes> m_uploadBytes;
};

}  // namespace seoga
