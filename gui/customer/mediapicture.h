#ifndef MEDIAPICTURE_H
#define MEDIAPICTURE_H

#include <QImage>
#include <QLoggingCategory>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

// A picture of the SD card decoded for the external display: its frames at most at the
// screen's size (one for a still picture), each with the time it stays on (ms).
struct PreparedPicture
{
    QVector<QImage> frames;
    QVector<int> delaysMs;
    QString error; // why there are no frames
    bool abandoned = false; // ended because it was no longer wanted
};

namespace MediaPicture {

// What a decode may need at once, in bytes: what the decoder really makes (the picture at
// full size in the format it decodes to, or a JPEG scaled down by the decoder itself, plus
// the coefficients of a JPEG read in several scans, plus a copy a conversion makes). 128 MiB
// is an 8192 x 4096 picture at 4 bytes a pixel; a header claiming more is refused before
// anything is decoded.
constexpr qint64 MaxDecodeBytes = 8192LL * 4096 * 4;
// All frames of an animated picture are kept decoded at the screen's size; together they
// stay below this (frames are made smaller when there are many, and the frames after the
// bound are left out), and at most MaxFrames of them are shown. While they are decoded the
// decoder's canvas (up to MaxDecodeBytes) is there too, and once they are shown the window
// holds a texture of each: both together stay below 200 MB.
constexpr qint64 MaxFramesBytes = 48LL * 1024 * 1024;
constexpr int MaxFrames = 400;
// Longer than this, a decode is given up (a file crafted to keep the decoder busy).
constexpr int DecodeTimeLimitMs = 15000;

// True while the decode is still wanted; asked at every read of the file and between frames.
using StillWanted = std::function<bool()>;

// Decodes the picture at path once, at most at the size of `screen` (keeping its aspect
// ratio, upright as its orientation tag says). Never call it on the GUI thread: a large
// picture takes seconds. It ends soon after `stillWanted` turns false, or after timeLimitMs.
PreparedPicture decode(const QString &path, const QSize &screen, const StillWanted &stillWanted = StillWanted(),
                       int timeLimitMs = DecodeTimeLimitMs);

// The memory the decode of a picture of this format and size needs, in bytes, when the
// decoder makes 4 bytes a pixel.
qint64 decodeCost(const QByteArray &format, const QSize &size, const QSize &screen, bool scalable);

// A number of bytes in MiB for a refusal line, rounded up to two decimals: never less than
// it is.
QString mebibytesRoundedUp(qint64 bytes);

} // namespace MediaPicture

// The decode's progress lines ("kx30.media"): off unless turned on.
Q_DECLARE_LOGGING_CATEGORY(kx30Media)

// Hands the external display the frames the media library prepared:
// "image://medium/<serial>/<frame>". Nothing is decoded here.
class MediumImageProvider : public QQuickImageProvider
{
public:
    MediumImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

#endif // MEDIAPICTURE_H
