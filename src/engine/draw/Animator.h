#pragma once

#include "engine/Event.h"
#include "engine/draw/Graphic.h"

namespace seoga {

class ElementReader;

/// Plays one of the named keyframe animations that its template holds. While it is disabled nothing moves; switched on
/// again, it begins its first state anew, unless a state was played while it was off.
class Animator : public Component {
public:
    /// Starts the state from its beginning, and shows that at once when enabled. False when there is no such state.
    bool Play(std::string_view a_strState);
    /// The state last played.
    std::string_view CurrentState() const;
    bool IsPlaying() const { return m_bPlaying; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    friend Description<Animator>;

    struct Key {
        float fTime;
        Vec2 vtValue;
    };
    struct Track {
        Ref<Node> target;
        void (*pfnApply)(Node&, Vec2);
        float (*pfnEase)(float);
        std::vector<Key> ltKeys;

        Vec2 ValueAt(float a_fTime) const;
    };
    struct Cue {
        float fTime;
        Event<> event;
    };
    struct State {
        std::string strName;
        bool bLoop = false;
        float fLength = 0;
        std::vector<Track> ltTracks;
        std::vector<Cue> ltCues;
    };

    void ReadState(const ElementReader& a_element);
    static Track ReadTrack(const ElementReader& a_element);
    void Pose() const;

    std::vector<State> m_ltStates;
    /// Played whenever the node is switched on, unless another state is already waiting.
    std::string m_strFirstState;

    const State* m_pState = nullptr;
    float m_fTime = 0;
    std::uint64_t m_lPlayCount = 0;
    bool m_bPlaying = false;
    bool m_bJustStarted = false;
};

}  // namespace seoga
