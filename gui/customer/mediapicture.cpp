#include "mediapicture.h"

#include <QImageReader>
#include <QtMath>

#include "mediafilescontroller.h"

Q_LOGGING_CATEGORY(kx30Media, "kx30.media", QtInfoMsg)

namespace {

// Frames of an animated picture with no delay of their own, or one too short to be meant
// (as browsers take them).
constexpr int DefaultFrameDelayMs = 100;
constexpr int ShortestFrameDelayMs = 20;

// The picture's size on the screen: never larger than the picture, never larger than the
// screen, the aspect ratio kept.
QSize shownSize(const QSize &size, const QSize &screen)
{
    if (size.width() <= screen.width() && size.height() <= screen.height())
        return size;
    return size.scaled(screen, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// 32-bit pixels the screen draws without a conversion.
QImage forDrawing(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

namespace MediaPicture {

qint64 decodeCost(const QByteArray &format, const QSize &size, const QSize &screen, bool scalable)
{
    const QSize target = shownSize(size, screen);
    if (scalable && format == "jpeg" && target != size) {
        // The decoder scales by n/8 (n from 1 to 8), the smallest n that still covers the
        // target; that result is then scaled to the target (a small picture more).
        const double factor = qMin(double(size.width()) / target.width(), double(size.height()) / target.height());
        const int n = qBound(1, qCeil(8 / factor), 8);
        const qint64 width = (qint64(size.width()) * n + 7) / 8;
        const qint64 height = (qint64(size.height()) * n + 7) / 8;
        return width * height * 4;
    }
    // Decoded at full size, then scaled down.
    return qint64(size.width()) * size.height() * 4;
}

PreparedPicture decode(const QString &path, const QSize &screen)
{
    PreparedPicture result;
    QImageReader reader(path);
    if (!reader.canRead()) {
        result.error = QStringLiteral("no picture format known: %1").arg(reader.errorString());
        return result;
    }
    // The size comes from the header alone: without one there is nothing to bound, and a
    // picture whose decode would need more than the bound is never decoded at all.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        result.error = QStringLiteral("no size in the picture's header");
        return result;
    }
    const QByteArray format = reader.format();
    const bool scalable = reader.supportsOption(QImageIOHandler::ScaledSize);
    const qint64 cost = decodeCost(format, size, screen, scalable);
    if (cost > MaxDecodeBytes) {
        result.error = QStringLiteral("%1 x %2 pixels (%3) would need %4 MiB to decode, more than %5 MiB")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(QString::fromLatin1(format))
                           .arg(cost / (1024 * 1024))
                           .arg(MaxDecodeBytes / (1024 * 1024));
        return result;
    }

    QSize target = shownSize(size, screen);
    const bool animated = reader.supportsAnimation() && reader.imageCount() > 1;
    if (animated) {
        // All frames are kept: many frames are made smaller so that together they fit.
        const int count = qMin(reader.imageCount(), MaxFrames);
        const qint64 all = qint64(target.width()) * target.height() * 4 * count;
        if (all > MaxFramesBytes) {
            const double factor = std::sqrt(double(MaxFramesBytes) / double(all));
            target = QSize(qMax(1, int(target.width() * factor)), qMax(1, int(target.height() * factor)));
        }
    }
    qCDebug(kx30Media) << "Decoding picture" << path << size << "to" << target;
    if (target != size)
        reader.setScaledSize(target);

    do {
        const QImage frame = reader.read();
        if (frame.isNull()) {
            // A frame after the first that does not decode ends the animation there.
            if (result.frames.isEmpty())
                result.error = QStringLiteral("the picture does not decode: %1").arg(reader.errorString());
            break;
        }
        result.frames.append(forDrawing(frame));
        const int delay = reader.nextImageDelay();
        result.delaysMs.append(delay < ShortestFrameDelayMs ? DefaultFrameDelayMs : delay);
    } while (animated && result.frames.size() < MaxFrames && reader.canRead());
    qCDebug(kx30Media) << "Decoded picture" << path << result.frames.size() << "frames";
    return result;
}

} // namespace MediaPicture

MediumImageProvider::MediumImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage MediumImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize)
    const QStringList parts = id.split(QLatin1Char('/'));
    bool serialOk = false;
    bool frameOk = false;
    const int serial = parts.value(0).toInt(&serialOk);
    const int frame = parts.value(1).toInt(&frameOk);
    QImage image;
    if (parts.size() == 2 && serialOk && frameOk)
        image = MediaFilesController::getInstance()->pictureFrame(serial, frame);
    if (image.isNull()) {
        // The frames were released (a newer picture, a stop) while a view still asked:
        // a black pixel rather than an error line for a picture nobody sees any more.
        qCDebug(kx30Media) << "No prepared frame" << id;
        image = QImage(1, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    if (size)
        *size = image.size();
    return image;
}
