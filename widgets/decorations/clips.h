// The catalogue of the program's animation clips, each under its number: the main window's
// sun and moon, the twelve animals of the year cycle and the eleven zodiac pictures.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <optional>
#include <vector>

namespace tarvex::deco {

inline constexpr int kMainWindowClip = 198;

inline constexpr int kRatClip = 231;
inline constexpr int kOxClip = 238;
inline constexpr int kLeopardClip = 241;
inline constexpr int kRabbitClip = 226;
inline constexpr int kWhaleClip = 216;
inline constexpr int kSnakeClip = 227;
inline constexpr int kHorseClip = 279;
inline constexpr int kSheepClip = 207;
inline constexpr int kMonkeyClip = 278;
inline constexpr int kHenClip = 235;
inline constexpr int kDogClip = 211;
inline constexpr int kPigClip = 224;

inline constexpr int kAriesClip = 255;
inline constexpr int kAquariusClip = 256;
inline constexpr int kCancerClip = 257;
inline constexpr int kGeminiClip = 258;
inline constexpr int kLeoClip = 259;
inline constexpr int kPiscesClip = 260;
inline constexpr int kSagittariusClip = 261;
inline constexpr int kLibraScorpiusClip = 262;
inline constexpr int kTaurusClip = 263;
inline constexpr int kVirgoClip = 264;
inline constexpr int kCapricornusClip = 265;

struct ClipFormat {
    QSize size;  // natural size in device-independent pixels
    int frameCount = 0;
    int frameMs = 0;  // how long each frame stays
};

// The format of clip number, or nothing when the program has no such clip.
std::optional<ClipFormat> clipFormat(int clip);
// Every clip number, in ascending order.
std::vector<int> clipNumbers();
// Draws frame (0 to frameCount - 1) of clip into area, scaled to fit and centred. The drawing
// is vector work, so it is sharp at any size and pixel density. Unknown clips draw nothing.
void drawClipFrame(QPainter& painter, int clip, int frame, const QRectF& area);

}  // namespace tarvex::deco
