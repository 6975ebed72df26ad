/*
 * Puts a node's text, font and image into the current language. UpdateLanguage sets the text side
 * on creation, on enabling if asked, and through its handler. The image is instead checked at each
 * late update, since it may be given a new sprite at any time.
 */
#include "data/settings/HLanguageSelector.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "data/settings/Language.h"
#include "engine/Resources.h"
#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(HLanguageSelector, Component) {
    OPTIONAL_FIELD(TargetText);
    OPTIONAL_FIELD(TargetImage);
    FIELD(LanguageStrings);
    FIELD(LanguageStringName);
    FIELD(LanguageFont);
    FIELD(LanguageFontSize);
    FIELD(UpdateLanguageOnEnable);
    FIELD(LanguageImageCheckAndChangePrefix);
    FIELD(LanguageImageRelativePath);
    HANDLER(UpdateLanguage);
}

void HLanguageSelector::OnCreate() {
    if (!TargetText) TargetText = GetComponent<Text>();
    if (!TargetImage) TargetImage = GetComponent<Image>();
    UpdateLanguage();
    WatchImage();
}

void HLanguageSelector::OnEnable() {
    if (UpdateLanguageOnEnable) UpdateLanguage();
}

void HLanguageSelector::UpdateLanguage() {
    if (!TargetText) return;
    const auto language = std::size_t(Language::LANGUAGE_TYPE());

    // LanguageStrings wins over the string table. With one entry, type 0 shows that entry and type
    // 1 looks up LanguageStringName; without a name the text stays.
    if (language < LanguageStrings.size())
        TargetText->SetText(LanguageStrings[language]);
    else if (!LanguageStringName.empty())
        TargetText->SetText(Language::GetString(LanguageStringName));

    if (language < LanguageFont.size()) TargetText->SetFont(LanguageFont[language]);
    if (language < LanguageFontSize.size() && LanguageFontSize[language] > 0)
        TargetText->SetFontSize(LanguageFontSize[language]);
}

void HLanguageSelector::WatchImage() {
    if (!LanguageImageCheckAndChangePrefix || !TargetImage || TargetImage->GetSprite() == m_sprLastImage) return;

    if (const SpritePtr shown = TargetImage->GetSprite()) {
        const std::string path =
            fmt::format("Images/{}/{}/{}", Language::LANGUAGE_PREFIX(), LanguageImageRelativePath, shown->strName);
        if (SpritePtr local = Resources::LoadSprite(HString::Replace(path, "//", "/")))
            TargetImage->SetSprite(std::move(local));
    }
    // Remembers what is shown now, replaced or not, so an unchanged image costs no further lookup
    // and the localized sprite is not looked up in turn.
    m_sprLastImage = TargetImage->GetSprite();
}

}  // namespace seoga
