#include "mediapicture.h"

#include <QFile>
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

// A JPEG read in more than one scan (progressive, or components in scans of their own) is
// decoded from coefficients the decoder keeps for the whole picture at full size, however
// small it is decoded: 64 coefficients of 2 bytes for each 8 x 8 block of each component.
// Their size in bytes, 0 for a JPEG of one scan, -1 when the markers cannot be read. Reads
// the markers only, skipping the coded data (the file once, in the worker thread).
qint64 jpegCoefficientBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.read(qint64(64) * 1024 * 1024);
    const auto byteAt = [&data](int i) { return quint8(data.at(i)); };
    if (data.size() < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8)
        return -1;
    bool progressive = false;
    qint64 coefficients = 0;
    int scans = 0;
    int i = 2;
    while (i + 3 < data.size()) {
        if (byteAt(i) != 0xFF) {
            ++i; // coded data of a scan: up to the next marker
            continue;
        }
        const quint8 marker = byteAt(i + 1);
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2; // a coded 0xFF, or a marker without a length
            continue;
        }
        if (marker == 0xD9)
            break;
        const int length = (byteAt(i + 2) << 8) | byteAt(i + 3);
        if (length < 2 || i + 2 + length > data.size())
            break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length >= 8 && coefficients == 0) {
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            const qint64 height = (byteAt(i + 5) << 8) | byteAt(i + 6);
            const qint64 width = (byteAt(i + 7) << 8) | byteAt(i + 8);
            const int components = byteAt(i + 9);
            if (components < 1 || length < 8 + 3 * components)
                return -1;
            int maxH = 1;
            int maxV = 1;
            for (int c = 0; c < components; ++c) {
                maxH = qMax(maxH, byteAt(i + 11 + 3 * c) >> 4);
                maxV = qMax(maxV, byteAt(i + 11 + 3 * c) & 0x0F);
            }
            for (int c = 0; c < components; ++c) {
                const int h = qMax(1, byteAt(i + 11 + 3 * c) >> 4);
                const int v = qMax(1, byteAt(i + 11 + 3 * c) & 0x0F);
                const qint64 blocksWide = (width * h + 8 * maxH - 1) / (8 * maxH);
                const qint64 blocksHigh = (height * v + 8 * maxV - 1) / (8 * maxV);
                coefficients += blocksWide * blocksHigh * 128;
            }
        } else if (marker == 0xDA) {
            ++scans;
            if (progressive || scans > 1)
                return coefficients;
        }
        i += 2 + length;
    }
    return 0;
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
    qint64 cost = decodeCost(format, size, screen, scalable);
    if (format == "jpeg") {
        const qint64 coefficients = jpegCoefficientBytes(path);
        if (coefficients < 0) {
            result.error = QStringLiteral("the JPEG's markers cannot be read");
            return result;
        }
        cost += coefficients;
    }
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
