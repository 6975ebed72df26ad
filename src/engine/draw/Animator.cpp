/*
 * Moves node properties along keyframes and calls events at set times. Loading turns each State
 * element of the template into tracks and cues; Play picks a state and restarts the clock, and
 * OnUpdate advances it, poses the targets and then invokes the cues it has passed. m_bJustStarted
 * tells the next update that the very start is still due. m_pState points into m_ltStates, so no
 * state may be added once one has been played.
 */
#include "engine/draw/Animator.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/Time.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

using Apply = void (*)(Node&, Vec2);
using Ease = float (*)(float);

Apply ReadProperty(const FieldSource& a_source) {
    return ReadChoice<Apply>(a_source,
                             {{"pos", [](Node& a_node, Vec2 a_vtValue) { a_node.SetAnchoredPosition(a_vtValue); }},
                              {"size", [](Node& a_node, Vec2 a_vtValue) { a_node.SetSizeDelta(a_vtValue); }},
                              {"scale", [](Node& a_node, Vec2 a_vtValue) { a_node.SetLocalScale(a_vtValue); }},
                              {"rotation", [](Node& a_node, Vec2 a_vtValue) { a_node.SetRotation(a_vtValue.x); }},
                              {"alpha", [](Node& a_node, Vec2 a_vtValue) { a_node.SetAlpha(a_vtValue.x); }},
                              {"active", [](Node& a_node, Vec2 a_vtValue) { a_node.SetActive(a_vtValue.x > 0); }}});
}

float Linear(float a_fShare) {
    return a_fShare;
}

// Runs past the goal and comes back: 0 gives 0, 0.5 gives 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875,
// and 1 gives 1.
float Overshoot(float a_fShare) {
    constexpr float kSwing = 1.7f;
    const float left = a_fShare - 1;
    return 1 + left * left * ((kSwing + 1) * left + kSwing);
}

}  // namespace

// An ease bends the share of the way between two keys. With "step" it stays 0, so the earlier
// key's value holds until the time of the next.
void ReadField(const FieldSource& a_source, Ease& a_pfnEase) {
    a_pfnEase =
        ReadChoice<Ease>(a_source, {{"linear", Linear},
                                    {"in", [](float a_fShare) { return a_fShare * a_fShare; }},
                                    {"out", [](float a_fShare) { return a_fShare * (2 - a_fShare); }},
                                    {"smooth", [](float a_fShare) { return glm::smoothstep(0.0f, 1.0f, a_fShare); }},
                                    {"overshoot", Overshoot},
                                    {"step", [](float) { return 0.0f; }}});
}

DESCRIBE(Animator, Component) {
    a_schema.Field("play", &Self::m_strFirstState);
    a_schema.Elements("State", &Self::ReadState);
    HANDLER(Play);
}

void Animator::ReadState(const ElementReader& a_element) {
    a_element.Allow({"name", "loop"});
    State& state = m_ltStates.emplace_back(State{a_element.Get<std::string>("name")});
    a_element.Read("loop", state.bLoop);

    for (const ElementReader& child : a_element.Children()) {
        if (child.Tag() == "Track") {
            state.ltTracks.push_back(ReadTrack(child));
            // The last key is the track's latest, as ReadTrack has checked; the state lasts until
            // its latest key or event.
            state.fLength = std::max(state.fLength, state.ltTracks.back().ltKeys.back().fTime);
        } else if (child.Tag() == "Event") {
            child.Allow({"time", "call"});
            state.ltCues.push_back({child.Get<float>("time"), child.Get<Event<>>("call")});
            state.fLength = std::max(state.fLength, state.ltCues.back().fTime);
        } else {
            child.Fail("is neither a Track nor an Event");
        }
    }
}

Animator::Track Animator::ReadTrack(const ElementReader& a_element) {
    a_element.Allow({"target", "property", "ease", "keys"});
    const FieldSource keys = a_element.Source("keys");
    Track track{&keys.owner, ReadProperty(a_element.Source("property")), Linear};
    a_element.Read("target", track.target);
    a_element.Read("ease", track.pfnEase);

    for (const FieldSource& text : keys.Split(',')) {
        const std::vector<FieldSource> halves = text.Split(':');
        if (halves.size() != 2) text.Fail("is not \"time: value\"");
        Key& key = track.ltKeys.emplace_back();
        ReadField(halves[0], key.fTime);
        ReadField(halves[1], key.vtValue);
    }
    // ValueAt needs at least one key and times that do not fall. Equal times are allowed and make
    // a jump.
    if (track.ltKeys.empty() || !std::ranges::is_sorted(track.ltKeys, {}, &Key::fTime)) keys.Fail("are not in order");
    return track;
}

Vec2 Animator::Track::ValueAt(float a_fTime) const {
    // Finds the first key that is later than the time. The key before it is not later, so the two
    // times differ and the division below is not by zero. Between a 10 at time 0 and a 20 at time
    // 2, the linear ease at time 0.5 gets the share 0.25 and gives 12.5.
    const auto next = std::ranges::upper_bound(ltKeys, a_fTime, {}, &Key::fTime);
    if (next == ltKeys.begin()) return next->vtValue;
    const Key& last = *std::prev(next);
    if (next == ltKeys.end()) return last.vtValue;
    return glm::mix(last.vtValue, next->vtValue, pfnEase((a_fTime - last.fTime) / (next->fTime - last.fTime)));
}

bool Animator::Play(std::string_view a_strState) {
    const auto state = std::ranges::find(m_ltStates, a_strState, &State::strName);
    if (state == m_ltStates.end()) return false;
    m_pState = &*state;
    // Counts a replay of the same state too, which m_pState alone would not show; OnUpdate relies
    // on it to stop the old run's cues.
    ++m_lPlayCount;
    m_fTime = 0;
    m_bPlaying = m_bJustStarted = true;
    if (IsEnabled()) Pose();
    return true;
}

std::string_view Animator::CurrentState() const {
    return m_pState ? m_pState->strName : std::string_view();
}

void Animator::OnEnable() {
    if (!m_bJustStarted) Play(m_strFirstState);
}

void Animator::OnUpdate() {
    if (!m_bPlaying) return;
    const State& state = *m_pState;
    // A fresh start counts from -1, so that a cue at time 0 is passed too.
    const float from = std::exchange(m_bJustStarted, false) ? -1 : m_fTime;
    const float to = m_fTime += Time::Delta();
    if (to >= state.fLength) {
        // The flag is set again for a loop. With length 2, a step from 1.9 to 2.2 calls the cues
        // up to the end and leaves the time at 0.2; the next update then calls those from 0 on. A
        // state of length 0 ends even when it loops, since fmod by 0 gives no number.
        m_bPlaying = m_bJustStarted = state.bLoop && state.fLength > 0;
        if (m_bPlaying) m_fTime = std::fmod(to, state.fLength);
    }
    Pose();

    // Last, since a cue may play another state, which ends this one's cues.
    const std::uint64_t played = m_lPlayCount;
    for (const Cue& cue : state.ltCues)
        if (cue.fTime > from && cue.fTime <= to && m_lPlayCount == played) cue.event.Invoke();
}

void Animator::Pose() const {
    for (const Track& track : m_pState->ltTracks)
        if (track.target) track.pfnApply(*track.target, track.ValueAt(m_fTime));
}

}  // namespace seoga
