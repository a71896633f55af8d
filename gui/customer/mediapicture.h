#ifndef MEDIAPICTURE_H
#define MEDIAPICTURE_H

#include <QImage>
#include <QLoggingCategory>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QVector>

// A picture of the SD card decoded for the external display: its frames at most at the
// screen's size (one for a still picture), each with the time it stays on (ms).
struct PreparedPicture
{
    QVector<QImage> frames;
    QVector<int> delaysMs;
    QString error; // why there are no frames
};

namespace MediaPicture {

// What a decode may need at once, in bytes. A JPEG is decoded scaled down by the decoder
// itself, so it costs about its size on the screen; a PNG or GIF is decoded at its full size
// first. 128 MiB is an 8192 x 4096 picture at 4 bytes a pixel, the largest the display takes
// at full size; a frame header claiming more is refused before anything is decoded.
constexpr qint64 MaxDecodeBytes = 8192LL * 4096 * 4;
// All frames of an animated picture are kept decoded at the screen's size; together they
// stay below this (frames are made smaller when there are many), and at most MaxFrames of
// them are shown.
constexpr qint64 MaxFramesBytes = 64LL * 1024 * 1024;
constexpr int MaxFrames = 400;

// Decodes the picture at path once, at most at the size of `screen` (keeping its aspect
// ratio). Never call it on the GUI thread: a large picture takes seconds.
PreparedPicture decode(const QString &path, const QSize &screen);

// The memory the decode of a picture of this format and size needs, in bytes.
qint64 decodeCost(const QByteArray &format, const QSize &size, const QSize &screen, bool scalable);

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
