#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace seoga {

struct IllustItem;

/// The small illustration of a scene's end, on the child "Image" of the story screen's MiniIllu. It puts the
/// illustration into the album, and a tap hides it once it has been shown for its delay. Main thread only.
class IllustManager : public Component {
public:
    /// Illustrations count from 1, as their pictures are named; 1000 and above are item pictures, which never hide.
    void SetIllust(int a_sprIllust);
    void UnShowIllust();

    float delayTime = 2;
    bool isShow = false;
    std::shared_ptr<const IllustItem> sprIllust;

private:
    friend Description<IllustManager>;

    Routine SetShow();
};

}  // namespace seoga
