#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "story/messenger/KaTalkMessage.h"

namespace seoga {

class AppData;
class ScrollView;

/// A chat in the style of a phone's messenger: the player's bubbles on one side, and those of others, with a face and
/// a name, on the other, in a list that keeps the newest in view. Main thread only.
class UIKatalk : public Component {
public:
    static inline bool DEBUG_MODE = false;

    /// Adds the message and scrolls to it, once the layout has sized it.
    Routine ShowMessage(KaTalkMessage m_dialog);

    /// The messages added so far.
    int n_index = 0;

private:
    friend Description<UIKatalk>;

    void OnCreate() override;
    /// A one-line bubble is as wide as its text.
    static void HugText(Node& a_text);

    AppData* m_appData = nullptr;
    Template PlayerObj;
    Template OtherObj;
    /// Holds the bubbles, within the scroll view.
    Ref<Node> Scroll;
    /// By sender; the first also stands for senders from 6 on.
    std::vector<SpritePtr> Icons;
};

}  // namespace seoga
