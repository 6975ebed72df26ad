#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "platform/Sound.h"

/// Helpers that every layer shares.
namespace seoga::HUtil {

inline constexpr float kEffectVolume = 0.15f;
inline constexpr float kMaxTextureSide = 1920;

// ---- Any thread

/// Whether there is a network, not whether a server answers.
bool IsConnectedInternet();

/// 32 lowercase hexadecimal digits.
std::string MD5(std::string_view a_strToEncrypt);
std::string MD5(int a_nValue);
/// DES-CBC with the key's eight characters as both key and vector. None for missing input, a wrong key or damaged data.
std::optional<Bytes> DecryptBytes(ByteView a_bytes, std::string_view a_strKey);
std::string EncryptAES256(std::string_view a_strString, std::string_view a_strKey);
std::string DecryptAES256(std::string_view a_strString, std::string_view a_strKey);

/// Within the first a_nDestLength bytes, when that is above 0. -1 when there is no match.
int FindBytesInBytes(ByteView a_byteDest, ByteView a_byteKeyword, int a_nDestLength = -1);
/// Big-endian; only the last four bytes count.
int ByteToInt(ByteView a_bytes);
/// What is not UTF-8 becomes U+FFFD.
std::string ByteToString(ByteView a_bytes);

float GetDistance(Vec2 a_vtFrom, Vec2 a_vtTo);
float GetDistance(float a_fFromX, float a_fFromY, float a_fToX, float a_fToY);
/// Metres over the Earth's ellipsoid between two places given in degrees.
double distance(double a_dLatitude1, double a_dLongitude1, double a_dLatitude2, double a_dLongitude2);
/// The initial bearing in whole degrees, clockwise from north.
std::int16_t bearingP1toP2(double a_dLatitude1, double a_dLongitude1, double a_dLatitude2, double a_dLongitude2);

/// A new, transparent sprite of 2 by 2 pixels.
SpritePtr GetEmptySprite();
/// Null for a null texture.
SpritePtr Texture2DToSprite(TexturePtr a_texture);
/// The largest size of the origin's shape within the sides that are above 0; zero when neither is.
Vec2 GetResizedSizeApplyRatio(Vec2 a_vtOriginSize, float a_fNewWidth = 0, float a_fNewHeight = 0);

// ---- Main thread only

/// Shrinks the texture in place to fit the limits that are above 0, and returns it. Null when both are 0.
TexturePtr AutoResizeTexture(TexturePtr a_pSource, float a_fMaxWidth = kMaxTextureSide,
                             float a_fMaxHeight = kMaxTextureSide);
/// Resizes the texture in place and returns it; a side of 0 follows from the other. Null when both are 0.
TexturePtr ResizeTexture(TexturePtr a_pSource, float a_fNewWidth = 0, float a_fNewHeight = 0);
/// The last frame's pixels within the rectangle's size at the canvas's scale, centred on its position.
TexturePtr CaptureRectTransform(const Node& a_rt, const Node& a_canvasScaler);

/// Sound has no direction in this app, so a position makes no difference.
void SetEffectSoundOn(bool a_bEffectSoundOn);
void PlayClipAtPoint(AudioClipPtr a_clip, float a_fVolume = kEffectVolume);
void PlayClipAtPoint(AudioClipPtr a_clip, Vec2 a_vtPosition, float a_fVolume = kEffectVolume);
void PlaySoundInResource(std::string_view a_strFileName, float a_fVolume = kEffectVolume);
void PlaySoundInResource(std::string_view a_strFileName, Vec2 a_vtPosition, float a_fVolume = kEffectVolume);

/// Stop game time, and let it go on at the scale that it had.
void PauseGame();
void ResumeGame();

/// The front-most node with a hit box under the pointer.
Ref<Node> GetClickedObject();
/// The canvas's nodes under the screen position, front-most first.
std::vector<Ref<Node>> RayToGUIObjects(Vec2 a_vtPos, const Node* a_pCanvas);
Ref<Node> RayToGUIObject(Vec2 a_vtPos, const Node* a_pCanvas);

}  // namespace seoga::HUtil
