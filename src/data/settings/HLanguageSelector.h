#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace seoga {

/// Gives a text and an image their forms in the current language. The lists are indexed by language.
class HLanguageSelector : public Component {
public:
    void UpdateLanguage();

    /// By default those of the same node.
    Ref<Text> TargetText;
    Ref<Image> TargetImage;

    std::vector<std::string> LanguageStrings;
    /// The key in the string table, for a language that LanguageStrings lacks.
    std::string LanguageStringName;
    std::vector<FontFace> LanguageFont;
    /// 0 leaves the size as it is.
    std::vector<float> LanguageFontSize;
    bool UpdateLanguageOnEnable = false;

    /// Replaces each sprite that the image is given by Images/<language>/<relative path>/<its name>, if that exists.
    bool LanguageImageCheckAndChangePrefix = false;
    std::string LanguageImageRelativePath;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override { WatchImage(); }
    void WatchImage();

    SpritePtr m_sprLastImage;
};

}  // namespace seoga
