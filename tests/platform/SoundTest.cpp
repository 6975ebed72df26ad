/*
 * Plays generated tones and measures how loud each one is in the mixed output. With loopback
 * output sound moves on when Render is called, so a test steps through time by the seconds it
 * renders, without waiting. Each measure is a share of m_fFull, taken from a tone at full volume
 * when the fixture is built. Without a device the Clock takes Render's place.
 */
#include <complex>
#include <numbers>

#include "PlatformTest.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "support/Media.h"

namespace seoga {
namespace {

using Media::SoundFormat;
using Media::Tone;

// Both tones make a whole number of cycles in each span given to Hears, for example 80 and 200 in
// 0.2 seconds, so neither adds noticeably to the measure of the other.
constexpr float kLow = 400;
constexpr float kHigh = 1000;
constexpr float kTolerance = 0.05f;

/// How loud the two tones are, as shares of a tone at full volume.
struct Heard {
    float fLow = 0;
    float fHigh = 0;
};

// Takes one frequency out of the samples, as a Fourier transform does: each is multiplied by a
// unit vector turning at a_fHertz, so that this tone adds up and others cancel. A sine of height 1
// gives about 0.5, hence the division by m_fFull.
float Amplitude(const std::vector<float>& a_samples, float a_fHertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < a_samples.size(); ++i)
        sum += double(a_samples[i]) * std::polar(1.0, 2 * std::numbers::pi * a_fHertz * i / Sound::kSampleRate);
    return float(std::abs(sum) / a_samples.size());
}

class Mix : public PlatformTest {
protected:
    Mix() {
        // The base class has already started a Platform, so the new output takes effect with the
        // Restart.
        m_options.soundOutput = SoundOutput::Loopback;
        Restart();
        // Lives as long as the constructor, so the unplayed half of its tone must not be heard in
        // the tests.
        SoundChannel channel;
        channel.Play(AudioClip::Decode(Tone(1, kLow)));
        m_fFull = Amplitude(Render(0.5f), kLow);
    }

    static std::vector<float> Render(float a_fSeconds) { return Sound::Render(int(a_fSeconds * Sound::kSampleRate)); }

    testing::AssertionResult Hears(float a_fSeconds, Heard a_expected) const {
        // Measuring also uses up a_fSeconds of what is playing, so the order and length of these
        // calls decide where each clip stands.
        const std::vector<float> samples = Render(a_fSeconds);
        const Heard heard{Amplitude(samples, kLow) / m_fFull, Amplitude(samples, kHigh) / m_fFull};
        if (std::abs(heard.fLow - a_expected.fLow) < kTolerance &&
            std::abs(heard.fHigh - a_expected.fHigh) < kTolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "low " << heard.fLow << ", high " << heard.fHigh;
    }

    float m_fFull = 0;
};

TEST_F(Mix, TwoChannelsAtOnceOnePausedOneLooped) {
    SoundChannel music, voice;
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play(AudioClip::Decode(Tone(0.25f, kLow, SoundFormat::Ogg)));
    voice.Play(AudioClip::Decode(Tone(3, kHigh, SoundFormat::Mp3)));
    EXPECT_TRUE(Hears(1, {0.5f, 1}));

    voice.Pause();
    // The voice stopped 1 second into its 3. Another 3 pass here, and none of them may count for
    // it.
    EXPECT_TRUE(Hears(3, {0.5f, 0}));
    EXPECT_FALSE(voice.IsPlaying());

    voice.Resume();
    // Goes on from 1 second to 2.9, just short of the end; the 0.2 rendered next go past it.
    EXPECT_TRUE(Hears(1.9f, {0.5f, 1}));
    EXPECT_TRUE(voice.IsPlaying());
    Render(0.2f);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(Hears(1, {0.5f, 0}));

    music.Stop();
    EXPECT_TRUE(Hears(1, {0, 0}));
}

TEST_F(Mix, ALoopCanBeginAndEndInTheMiddleOfAClip) {
    SoundChannel channel;
    channel.Play(AudioClip::Decode(Tone(0.5f, kLow)));
    Render(0.25f);
    channel.SetLoop(true);
    // Looping starts at 0.25 of 0.5 seconds, and four rounds lead back to 0.25. From there 0.2
    // more reach 0.45 without a loop, and the last 0.1 pass the end.
    EXPECT_TRUE(Hears(2, {1, 0}));

    channel.SetLoop(false);
    EXPECT_TRUE(Hears(0.2f, {1, 0}));
    Render(0.1f);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(Mix, AClipPlayedOnceIsHeardAndThenLetGo) {
    const AudioClipPtr clip = AudioClip::Decode(Tone(0.5f, kHigh));
    Sound::PlayOnce(clip, 0.3f);
    EXPECT_TRUE(Hears(0.5f, {0, 0.3f}));
    EXPECT_TRUE(Hears(0.5f, {0, 0}));
    // Whatever played the clip must have dropped its reference, leaving the test's own.
    EXPECT_EQ(clip.use_count(), 1);
}

using Silence = PlatformTest;

TEST_F(Silence, WithoutADeviceClipsTakeTheirTimeByTheClock) {
    // Names a driver that OpenAL Soft doesn't have, so no device opens. It must be set before the
    // Restart that looks for one.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    m_options.soundOutput = SoundOutput::Device;
    Restart();
    SoundChannel channel;
    const auto isPlayingAfter = [&](double a_dSeconds) {
        Clock::Advance(a_dSeconds);
        return channel.IsPlaying();
    };

    channel.Play(AudioClip::Decode(Tone(1)));
    EXPECT_TRUE(isPlayingAfter(0.5));
    channel.Pause();
    EXPECT_FALSE(isPlayingAfter(10));
    channel.Resume();
    channel.SetLoop(true);
    // Ten rounds of a one-second clip lead from 0.5 back to 0.5. Then 0.4 reach 0.9, and 0.2 more
    // pass the end.
    EXPECT_TRUE(isPlayingAfter(10));
    channel.SetLoop(false);
    EXPECT_TRUE(isPlayingAfter(0.4));
    EXPECT_FALSE(isPlayingAfter(0.2));
    // Looping set after the end must not start the clip again.
    channel.SetLoop(true);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(Mix, AClipKnowsItsLengthAndADamagedOneIsRefusedOrEnds) {
    EXPECT_EQ(AudioClip::Decode({}), nullptr);
    EXPECT_EQ(AudioClip::Decode(ToBytes("<html>Not found</html>")), nullptr);
    for (const SoundFormat format : {SoundFormat::Wav, SoundFormat::Ogg, SoundFormat::Mp3}) {
        const Bytes whole = Tone(1.5f, kLow, format);
        EXPECT_NEAR(AudioClip::Decode(whole)->Seconds(), 1.5f, 0.001f);
        for (const std::size_t size : {std::size_t(20), whole.size() / 2, whole.size() - 50}) {
            SoundChannel channel;
            channel.Play(AudioClip::Decode({whole.begin(), whole.begin() + std::ptrdiff_t(size)}));
            // Two seconds are longer than the whole clip, so it must be silent by now, whether
            // Decode refused the cut file or played what was left.
            Render(2);
            EXPECT_FALSE(channel.IsPlaying());
        }
    }
}

}  // namespace
}  // namespace seoga
