/*
 * Gathers stateless helpers for hashing, byte reading, geometry and hit tests with a few that
 * change shared things. The texture resizers replace the picture inside the caller's own texture,
 * so every holder of that texture sees the new size. Sound and pausing share one Switches record
 * per run: the sound switch gates each way of playing an effect, and the saved time scale carries
 * the speed from PauseGame to ResumeGame.
 */
#include "core/HUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/HString.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/draw/HitBox.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Pointer.h"
#include "platform/Crypto.h"
#include "platform/Http.h"
#include "platform/Utf8.h"

namespace seoga::HUtil {
namespace {

// Both factors use pi cut to 3.141592, as 3.141592 / 180 and 180 / 3.141592. They differ from the
// exact ones by about two parts in ten million, so exchanging them can shift a truncated bearing
// by a degree.
constexpr double kRadiansPerDegree = 0.01745328888888889;
constexpr double kDegreesPerRadian = 57.29579143313326;

struct Switches {
    // 0 until the first pause, which ResumeGame takes as nothing to restore.
    float fPausedTimeScale = 0;
    bool bEffectSound = true;
};

TexturePtr ResizeInPlace(TexturePtr a_texture, Vec2 a_vtSize) {
    // Fractions are cut off, but a side keeps at least one pixel: 4000 by 1 shrunk to a width of
    // 1920 gives a height of 0.48, which becomes 1.
    a_texture->Replace(a_texture->GetPicture().Resized(std::max(int(a_vtSize.x), 1), std::max(int(a_vtSize.y), 1)));
    return a_texture;
}

// Rounding can carry a computed cosine just past 1 or -1, where acos would return NaN.
double ClampedAcos(double a_dCosine) {
    return std::acos(std::clamp(a_dCosine, -1.0, 1.0));
}

}  // namespace

bool IsConnectedInternet() {
    return Network::IsReachable();
}

std::string MD5(std::string_view a_strToEncrypt) {
    return Crypto::ToHex(Crypto::Md5(AsBytes(a_strToEncrypt)));
}

std::string MD5(int a_nValue) {
    return MD5(HString::ToItoa(a_nValue));
}

std::optional<Bytes> DecryptBytes(ByteView a_bytes, std::string_view a_strKey) {
    if (a_bytes.empty() || a_strKey.empty()) return std::nullopt;
    return Crypto::Decrypt(Crypto::Cipher::Des, a_bytes, AsBytes(a_strKey), AsBytes(a_strKey));
}

std::string EncryptAES256(std::string_view a_strString, std::string_view a_strKey) {
    return HString::EncryptAES256(a_strString, a_strKey);
}

std::string DecryptAES256(std::string_view a_strString, std::string_view a_strKey) {
    return HString::DecryptAES256(a_strString, a_strKey);
}

int FindBytesInBytes(ByteView a_byteDest, ByteView a_byteKeyword, int a_nDestLength) {
    const std::string_view data = AsText(a_byteDest);
    // A length beyond the data is harmless, since substr stops at the end.
    return HString::Find(a_nDestLength > 0 ? data.substr(0, a_nDestLength) : data, AsText(a_byteKeyword));
}

int ByteToInt(ByteView a_bytes) {
    std::uint32_t value = 0;
    // Unsigned, so older bytes drop out at the top without signed overflow. The bytes 1, 2 give 1
    // * 256 + 2 = 258, four bytes of 255 give -1, and no bytes give 0.
    for (const std::uint8_t byte : a_bytes) value = value << 8 | byte;
    return int(value);
}

std::string ByteToString(ByteView a_bytes) {
    return Utf8::Encode(Utf8::Decode(AsText(a_bytes)));
}

float GetDistance(Vec2 a_vtFrom, Vec2 a_vtTo) {
    return glm::distance(a_vtFrom, a_vtTo);
}

float GetDistance(float a_fFromX, float a_fFromY, float a_fToX, float a_fToY) {
    return GetDistance({a_fFromX, a_fFromY}, {a_fToX, a_fToY});
}

// One pass of Vincenty's inverse formula, in his notation.
double distance(double a_dLatitude1, double a_dLongitude1, double a_dLatitude2, double a_dLongitude2) {
    constexpr double kOneMinusFlattening = 0.9966471893;
    constexpr double kSemiMinorAxis = 6356752.31414091;
    // The difference of the squared axes over the square of the minor one, about 0.00674.
    constexpr double kSecondEccentricitySquared = 272331607433.1797 / 40408299983335.82;

    const double lambda = (a_dLongitude2 - a_dLongitude1) * kRadiansPerDegree;
    // Reduced latitudes move both places from the ellipsoid onto a sphere, where the angle between
    // them can be worked out.
    const double u1 = std::atan(kOneMinusFlattening * std::tan(a_dLatitude1 * kRadiansPerDegree));
    const double u2 = std::atan(kOneMinusFlattening * std::tan(a_dLatitude2 * kRadiansPerDegree));
    const double sinU1 = std::sin(u1), cosU1 = std::cos(u1), sinU2 = std::sin(u2), cosU2 = std::cos(u2);

    const double sinSigma = std::hypot(cosU2 * std::sin(lambda), cosU1 * sinU2 - sinU1 * cosU2 * std::cos(lambda));
    const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * std::cos(lambda);
    // The same place given twice ends here, before sinSigma becomes a divisor.
    if (sinSigma == 0) return 0;
    const double sigma = std::atan2(sinSigma, cosSigma);

    const double sinAlpha = cosU1 * cosU2 * std::sin(lambda) / sinSigma;
    const double cosSqAlpha = 1 - sinAlpha * sinAlpha;
    // Along the equator cosSqAlpha is 0 and the quotient would be 0 / 0. Any finite value serves,
    // because uSq and with it b are then 0 and the correction vanishes.
    const double cos2SigmaM = cosSqAlpha == 0 ? 0 : cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha;
    const double cosSq2SigmaM = cos2SigmaM * cos2SigmaM;

    const double uSq = cosSqAlpha * kSecondEccentricitySquared;
    // Two series in uSq, nested to save multiplications: a scales the arc to the ellipsoid, b
    // sizes the correction taken off sigma.
    const double a = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double b = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double thirdOrder = b / 6 * cos2SigmaM * (4 * sinSigma * sinSigma - 3) * (4 * cosSq2SigmaM - 3);
    const double deltaSigma = b * sinSigma * (cos2SigmaM + b / 4 * (cosSigma * (2 * cosSq2SigmaM - 1) - thirdOrder));
    return kSemiMinorAxis * a * (sigma - deltaSigma);
}

std::int16_t bearingP1toP2(double a_dLatitude1, double a_dLongitude1, double a_dLatitude2, double a_dLongitude2) {
    const double phi1 = a_dLatitude1 * kRadiansPerDegree;
    const double phi2 = a_dLatitude2 * kRadiansPerDegree;
    const double lambda = (a_dLongitude2 - a_dLongitude1) * kRadiansPerDegree;

    // The angle between the places on a sphere, by the law of cosines. It is needed first, as the
    // bearing divides by its sine.
    const double arc =
        ClampedAcos(std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(lambda));
    if (arc == 0) return 0;
    const double cosBearing = (std::sin(phi2) - std::sin(phi1) * std::cos(arc)) / (std::cos(phi1) * std::sin(arc));
    const double bearing = ClampedAcos(cosBearing) * kDegreesPerRadian;
    // acos covers only 0 to 180, so a westward course is mirrored: 90.5 becomes 269.5, and the
    // cast cuts it to 269. The sine also settles the date line: from longitude 170 to -170 lambda
    // is -340 degrees, whose sine is positive, hence east.
    return std::int16_t(std::sin(lambda) < 0 ? 360 - bearing : bearing);
}

SpritePtr GetEmptySprite() {
    return Texture2DToSprite(std::make_shared<Texture>(Picture::Blank(2, 2)));
}

SpritePtr Texture2DToSprite(TexturePtr a_texture) {
    return Sprite::Create(std::move(a_texture));
}

Vec2 GetResizedSizeApplyRatio(Vec2 a_vtOriginSize, float a_fNewWidth, float a_fNewHeight) {
    // Width is tried first, and height decides only if the result is too tall. Within 1920 by
    // 1920, 4000 by 3000 gives 1920 by 1440; 3000 by 4000 would be 2560 tall, so it becomes 1440
    // by 1920. The origin's sides are divisors and must not be 0.
    if (a_fNewWidth > 0) {
        const float height = a_vtOriginSize.y * a_fNewWidth / a_vtOriginSize.x;
        if (a_fNewHeight <= 0 || height <= a_fNewHeight) return {a_fNewWidth, height};
    }
    return a_fNewHeight > 0 ? Vec2(a_vtOriginSize.x * a_fNewHeight / a_vtOriginSize.y, a_fNewHeight) : Vec2();
}

TexturePtr AutoResizeTexture(TexturePtr a_pSource, float a_fMaxWidth, float a_fMaxHeight) {
    if (!a_pSource || (a_fMaxWidth == 0 && a_fMaxHeight == 0)) return nullptr;
    const Vec2 size = a_pSource->Size();
    // A texture within its limits comes back untouched; this never enlarges.
    const bool exceeds = (a_fMaxWidth > 0 && size.x > a_fMaxWidth) || (a_fMaxHeight > 0 && size.y > a_fMaxHeight);
    return exceeds ? ResizeInPlace(a_pSource, GetResizedSizeApplyRatio(size, a_fMaxWidth, a_fMaxHeight)) : a_pSource;
}

TexturePtr ResizeTexture(TexturePtr a_pSource, float a_fNewWidth, float a_fNewHeight) {
    if (!a_pSource || (a_fNewWidth == 0 && a_fNewHeight == 0)) return nullptr;
    // With both sides given the picture is stretched to them, and its shape is not kept.
    if (a_fNewWidth != 0 && a_fNewHeight != 0) return ResizeInPlace(a_pSource, {a_fNewWidth, a_fNewHeight});
    return ResizeInPlace(a_pSource, GetResizedSizeApplyRatio(a_pSource->Size(), a_fNewWidth, a_fNewHeight));
}

TexturePtr CaptureRectTransform(const Node& a_rt, const Node& a_canvasScaler) {
    const Vec2 size = a_rt.Size() * a_canvasScaler.WorldScale().x * Camera::WorldToScreen().Scale().x;
    // The position is the centre. It is flipped before half the size comes off, so that the
    // subtraction leads to the top edge and not the bottom one.
    const Vec2 topLeft = Camera::FlipScreenY(Camera::WorldToScreen(a_rt.WorldPosition())) - size / 2.0f;
    const auto pixels = [](float a_fLength) { return int(std::lround(a_fLength)); };
    return std::make_shared<Texture>(
        Engine::shared().Capture().Cropped(pixels(topLeft.x), pixels(topLeft.y), pixels(size.x), pixels(size.y)));
}

void SetEffectSoundOn(bool a_bEffectSoundOn) {
    PerRun<Switches>().bEffectSound = a_bEffectSoundOn;
}

void PlayClipAtPoint(AudioClipPtr a_clip, float a_fVolume) {
    if (PerRun<Switches>().bEffectSound && a_clip) Sound::PlayOnce(std::move(a_clip), a_fVolume);
}

void PlayClipAtPoint(AudioClipPtr a_clip, Vec2, float a_fVolume) {
    PlayClipAtPoint(std::move(a_clip), a_fVolume);
}

void PlaySoundInResource(std::string_view a_strFileName, float a_fVolume) {
    // Checked here as well as in PlayClipAtPoint, so that a muted effect does not load its clip.
    if (PerRun<Switches>().bEffectSound) PlayClipAtPoint(Resources::LoadAudioClip(a_strFileName), a_fVolume);
}

void PlaySoundInResource(std::string_view a_strFileName, Vec2, float a_fVolume) {
    PlaySoundInResource(a_strFileName, a_fVolume);
}

void PauseGame() {
    // A second pause must not overwrite the saved scale with 0. Pausing twice at 1.5 still resumes
    // at 1.5.
    if (Time::Scale() <= 0) return;
    PerRun<Switches>().fPausedTimeScale = Time::Scale();
    Time::SetScale(0);
}

void ResumeGame() {
    if (const float scale = PerRun<Switches>().fPausedTimeScale; scale > 0) Time::SetScale(scale);
}

Ref<Node> GetClickedObject() {
    return HitBox::Raycast(Input::PointerPosition());
}

std::vector<Ref<Node>> RayToGUIObjects(Vec2 a_vtPos, const Node* a_pCanvas) {
    if (!a_pCanvas) return {};
    std::vector<Ref<Node>> nodes = Pointer::Raycast(a_vtPos);
    // The raycast is not limited to one canvas. Filtering keeps its order, on which RayToGUIObject
    // relies when it takes the first node.
    std::erase_if(nodes, [&](const Ref<Node>& a_node) { return !a_node->IsAtOrBelow(a_pCanvas); });
    return nodes;
}

Ref<Node> RayToGUIObject(Vec2 a_vtPos, const Node* a_pCanvas) {
    const std::vector<Ref<Node>> nodes = RayToGUIObjects(a_vtPos, a_pCanvas);
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace seoga::HUtil
