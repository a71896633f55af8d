#include "mediapicture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QtMath>

#include <cstring>
#include <limits>

#include "mediafilescontroller.h"

Q_LOGGING_CATEGORY(kx30Media, "kx30.media", QtInfoMsg)

namespace {

// Frames of an animated picture with no delay of their own, or one too short to be meant
// (as browsers take them).
constexpr int DefaultFrameDelayMs = 100;
constexpr int ShortestFrameDelayMs = 20;
// The JPEG decoder reads the file in pieces of at most this size: a stop or the time limit
// is noticed after at most this many bytes (a JPEG of many empty scans does a whole pass
// over the picture for every few bytes). Qt's PNG reader takes only whole reads.
constexpr qint64 JpegReadPieceBytes = 256;

// Whether a decode goes on, and why it stopped.
class DecodeControl
{
public:
    DecodeControl(const MediaPicture::StillWanted &stillWanted, int timeLimitMs)
        : m_stillWanted(stillWanted)
        , m_deadline(timeLimitMs)
        , m_timeLimitMs(timeLimitMs)
    {
    }

    bool goOn()
    {
        if (m_stop == None) {
            if (m_stillWanted && !m_stillWanted())
                m_stop = Unwanted;
            else if (m_deadline.hasExpired())
                m_stop = TooLong;
        }
        return m_stop == None;
    }

    bool stopped() const { return m_stop != None; }
    bool unwanted() const { return m_stop == Unwanted; }
    QString why() const
    {
        return m_stop == Unwanted ? QStringLiteral("no longer wanted")
                                  : QStringLiteral("the decode took longer than %1 s").arg(m_timeLimitMs / 1000.0);
    }

private:
    enum Stop { None, Unwanted, TooLong };
    MediaPicture::StillWanted m_stillWanted;
    QDeadlineTimer m_deadline;
    int m_timeLimitMs;
    Stop m_stop = None;
};

// The file as the decoders see it: in small pieces, and failing once the decode is no longer
// wanted or has taken too long, so that a decoder busy with a file ends at its next read.
class GuardedFile : public QIODevice
{
public:
    GuardedFile(const QString &path, DecodeControl *control)
        : m_file(path)
        , m_control(control)
    {
    }

    void setLargestRead(qint64 bytes) { m_largestRead = bytes; }

    bool openFile()
    {
        return m_file.open(QIODevice::ReadOnly) && open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }

    bool seek(qint64 pos) override
    {
        if (!m_control->goOn() || !m_file.seek(pos))
            return false;
        return QIODevice::seek(pos);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!m_control->goOn())
            return -1;
        return m_file.read(data, qMin(maxSize, m_largestRead));
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    DecodeControl *m_control;
    qint64 m_largestRead = std::numeric_limits<qint64>::max();
};

// Reads a file's structure byte by byte, in buffered pieces, from its start.
class ByteReader
{
public:
    explicit ByteReader(QIODevice *device)
        : m_device(device)
    {
    }

    int get()
    {
        if (m_at >= m_buffer.size() && !fill())
            return -1;
        return quint8(m_buffer.at(m_at++));
    }

    bool read(QByteArray *out, int count)
    {
        out->clear();
        while (out->size() < count) {
            if (m_at >= m_buffer.size() && !fill())
                return false;
            const int take = qMin(count - out->size(), m_buffer.size() - m_at);
            out->append(m_buffer.constData() + m_at, take);
            m_at += take;
        }
        return true;
    }

    bool skip(qint64 count)
    {
        const qint64 inBuffer = m_buffer.size() - m_at;
        if (count <= inBuffer) {
            m_at += int(count);
            return true;
        }
        const qint64 target = m_device->pos() + (count - inBuffer);
        m_buffer.clear();
        m_at = 0;
        return target <= m_device->size() && m_device->seek(target);
    }

    // Up to the next byte of this value (not taken), through any number of others.
    bool skipTo(char byte)
    {
        for (;;) {
            if (m_at >= m_buffer.size() && !fill())
                return false;
            const char *begin = m_buffer.constData() + m_at;
            const void *found = memchr(begin, byte, size_t(m_buffer.size() - m_at));
            if (found) {
                m_at += int(static_cast<const char *>(found) - begin);
                return true;
            }
            m_at = m_buffer.size();
        }
    }

private:
    bool fill()
    {
        m_buffer.resize(64 * 1024);
        qint64 got = 0;
        // The guarded file gives small pieces: a buffer's worth is gathered from several.
        while (got < m_buffer.size()) {
            const qint64 n = m_device->read(m_buffer.data() + got, m_buffer.size() - got);
            if (n <= 0)
                break;
            got += n;
        }
        m_buffer.resize(int(got));
        m_at = 0;
        return got > 0;
    }

    QIODevice *m_device;
    QByteArray m_buffer;
    int m_at = 0;
};

// The picture's size on the screen: never larger than the picture, never larger than the
// screen, the aspect ratio kept.
QSize shownSize(const QSize &size, const QSize &screen)
{
    if (size.width() <= screen.width() && size.height() <= screen.height())
        return size;
    return size.scaled(screen, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// What a JPEG's markers say, read through the whole file as far as needed: a JPEG read in
// more than one scan (progressive, or components in scans of their own) is decoded from
// coefficients the decoder keeps for the whole picture at full size, however small it is
// decoded: 64 coefficients of 2 bytes for each 8 x 8 block of each component. Their size in
// bytes, 0 for a JPEG of one scan, -1 when no frame header can be read (what cannot be
// counted is not decoded).
// The orientation of an Exif segment ("Exif", then a TIFF header and its first directory),
// as a turn for QImage; 0 when it holds none.
int exifOrientation(const QByteArray &segment)
{
    if (!segment.startsWith(QByteArray("Exif\0\0", 6)) || segment.size() < 14)
        return 0;
    const QByteArray tiff = segment.mid(6);
    const bool big = tiff.startsWith("MM");
    if (!big && !tiff.startsWith("II"))
        return 0;
    const auto u16 = [&tiff, big](int i) {
        const int a = quint8(tiff.at(i)), b = quint8(tiff.at(i + 1));
        return big ? (a << 8) | b : (b << 8) | a;
    };
    const auto u32 = [&u16, big](int i) {
        return big ? (quint32(u16(i)) << 16) | quint32(u16(i + 2)) : (quint32(u16(i + 2)) << 16) | quint32(u16(i));
    };
    const quint32 directory = u32(4);
    if (directory > quint32(tiff.size() - 2))
        return 0;
    const int entries = u16(int(directory));
    for (int e = 0; e < entries; ++e) {
        const qint64 at = qint64(directory) + 2 + 12 * e;
        if (at + 12 > tiff.size())
            return 0;
        if (u16(int(at)) == 0x0112 && u16(int(at) + 2) == 3) {
            const int value = u16(int(at) + 8);
            return value >= 1 && value <= 8 ? value : 0;
        }
    }
    return 0;
}

QImageIOHandler::Transformations turnOf(int exif)
{
    switch (exif) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
    }
}

// Also the orientation of the first Exif segment before the first scan (Qt's reader finds it
// only in the first segment of its kind, not after an XMP segment as cameras write them).
qint64 jpegCoefficientBytes(ByteReader &in, int *orientation)
{
    if (in.get() != 0xFF || in.get() != 0xD8)
        return -1;
    bool haveFrame = false;
    bool progressive = false;
    qint64 coefficients = 0;
    int scans = 0;
    for (;;) {
        // Coded data of a scan, or bytes between segments: up to the next marker.
        if (!in.skipTo(char(0xFF)))
            break;
        in.get();
        int marker = in.get();
        while (marker == 0xFF)
            marker = in.get(); // fill bytes
        if (marker < 0 || marker == 0xD9)
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // a coded 0xFF, or a marker without a length
        const int high = in.get();
        const int low = in.get();
        if (low < 0)
            break;
        const int length = (high << 8) | low;
        if (length < 2)
            return -1;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && !haveFrame) {
            QByteArray header;
            if (length < 8 || !in.read(&header, length - 2))
                return -1;
            const auto byteAt = [&header](int i) { return int(quint8(header.at(i))); };
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            const qint64 height = (byteAt(1) << 8) | byteAt(2);
            const qint64 width = (byteAt(3) << 8) | byteAt(4);
            const int components = byteAt(5);
            if (components < 1 || length < 8 + 3 * components)
                return -1;
            int maxH = 1;
            int maxV = 1;
            for (int c = 0; c < components; ++c) {
                maxH = qMax(maxH, byteAt(7 + 3 * c) >> 4);
                maxV = qMax(maxV, byteAt(7 + 3 * c) & 0x0F);
            }
            for (int c = 0; c < components; ++c) {
                const int h = qMax(1, byteAt(7 + 3 * c) >> 4);
                const int v = qMax(1, byteAt(7 + 3 * c) & 0x0F);
                const qint64 blocksWide = (width * h + 8 * maxH - 1) / (8 * maxH);
                const qint64 blocksHigh = (height * v + 8 * maxV - 1) / (8 * maxV);
                coefficients += blocksWide * blocksHigh * 128;
            }
            haveFrame = true;
            if (progressive)
                return coefficients;
            continue;
        }
        if (marker == 0xE1 && *orientation == 0 && scans == 0) {
            QByteArray segment;
            if (!in.read(&segment, length - 2))
                break;
            *orientation = exifOrientation(segment);
            continue;
        }
        if (marker == 0xDA) {
            if (!haveFrame)
                return -1;
            if (++scans > 1)
                return coefficients;
        }
        if (!in.skip(length - 2))
            break;
    }
    return haveFrame ? 0 : -1;
}

// What a GIF's blocks say: its canvas (the logical screen), the area its frames cover, how
// many frames it has, and whether a frame needs a second canvas (transparency, or the
// previous picture restored).
struct GifFacts
{
    QSize canvas;
    QRect covered;
    int frames = 0;
    bool secondCanvas = false;
};

bool skipSubBlocks(ByteReader &in)
{
    for (;;) {
        const int size = in.get();
        if (size < 0)
            return false;
        if (size == 0)
            return true;
        if (!in.skip(size))
            return false;
    }
}

bool readGifFacts(ByteReader &in, GifFacts *facts)
{
    QByteArray header;
    if (!in.read(&header, 13) || !header.startsWith("GIF"))
        return false;
    const auto u16 = [](const QByteArray &b, int i) { return int(quint8(b.at(i))) | (int(quint8(b.at(i + 1))) << 8); };
    facts->canvas = QSize(u16(header, 6), u16(header, 8));
    facts->covered = QRect(QPoint(0, 0), facts->canvas);
    const int flags = quint8(header.at(10));
    if ((flags & 0x80) && !in.skip(3 << ((flags & 7) + 1)))
        return false;
    for (;;) {
        const int block = in.get();
        if (block == 0x21) {
            const int label = in.get();
            if (label == 0xF9) {
                QByteArray control;
                if (!in.read(&control, 2))
                    return true;
                const int packed = quint8(control.at(1));
                if ((packed & 1) || ((packed >> 2) & 7) == 3)
                    facts->secondCanvas = true;
                if (!in.skip(quint8(control.at(0)) - 1))
                    return true;
            }
            if (label < 0 || !skipSubBlocks(in))
                return true;
        } else if (block == 0x2C) {
            QByteArray descriptor;
            if (!in.read(&descriptor, 9))
                return true;
            const QRect frame(u16(descriptor, 0), u16(descriptor, 2), u16(descriptor, 4), u16(descriptor, 6));
            const int packed = quint8(descriptor.at(8));
            if ((packed & 0x80) && !in.skip(3 << ((packed & 7) + 1)))
                return true;
            ++facts->frames;
            facts->covered |= frame;
            // The code size, then the coded picture.
            if (in.get() < 0 || !skipSubBlocks(in))
                return true;
        } else {
            return true; // the trailer, or the file ends: the decoder stops there too
        }
    }
}

// What a PNG's header (IHDR) says: its size and the bytes a pixel the decoder makes of it
// (16 bits a channel: 8 bytes, or 2 for grey; else at least 1).
bool readPngHeader(ByteReader &in, QSize *size, int *bytesPerPixel)
{
    QByteArray header;
    if (!in.read(&header, 26) || !header.startsWith("\x89PNG\r\n\x1a\n") || header.mid(12, 4) != "IHDR")
        return false;
    const auto u32 = [&header](int i) {
        return (quint32(quint8(header.at(i))) << 24) | (quint32(quint8(header.at(i + 1))) << 16)
               | (quint32(quint8(header.at(i + 2))) << 8) | quint32(quint8(header.at(i + 3)));
    };
    const quint32 width = u32(16);
    const quint32 height = u32(20);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return false;
    *size = QSize(int(width), int(height));
    const int depth = quint8(header.at(24));
    const int colourType = quint8(header.at(25));
    *bytesPerPixel = depth == 16 ? (colourType == 0 ? 2 : 8) : 1;
    return true;
}

int bytesPerPixel(QImage::Format format)
{
    return format == QImage::Format_Invalid ? 0 : (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
}

// Formats the smooth scaling takes as they are, or after a conversion in place.
bool scalesInPlace(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The picture scaled down to `size`, without a second full-size copy where the format allows.
QImage scaledDown(QImage image, const QSize &size)
{
    if (image.size() == size)
        return image;
    if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    else if (image.format() == QImage::Format_RGBA64)
        image.convertTo(QImage::Format_RGBA64_Premultiplied);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// 32-bit pixels the screen draws without a conversion.
QImage forDrawing(QImage image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

// The picture turned as its orientation tag says (mirrored first, then turned by 90 degrees).
QImage upright(const QImage &image, QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone)
        return image;
    QImage turned = image.mirrored(transformation & QImageIOHandler::TransformationMirror,
                                   transformation & QImageIOHandler::TransformationFlip);
    if (transformation & QImageIOHandler::TransformationRotate90)
        turned = turned.transformed(QTransform().rotate(90));
    return turned;
}

QString refusal(const QSize &size, const QByteArray &format, qint64 cost)
{
    return QStringLiteral("%1 x %2 pixels (%3) would need %4 MiB to decode, more than %5 MiB")
        .arg(size.width())
        .arg(size.height())
        .arg(QString::fromLatin1(format))
        .arg(MediaPicture::mebibytesRoundedUp(cost))
        .arg(MediaPicture::mebibytesRoundedUp(MediaPicture::MaxDecodeBytes));
}

} // namespace

namespace MediaPicture {

QString mebibytesRoundedUp(qint64 bytes)
{
    constexpr qint64 mib = 1024 * 1024;
    // In hundredths of a MiB, rounded up; whole numbers without decimals.
    const qint64 hundredths = (bytes * 100 + mib - 1) / mib;
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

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

PreparedPicture decode(const QString &path, const QSize &screen, const StillWanted &stillWanted, int timeLimitMs)
{
    PreparedPicture result;
    DecodeControl control(stillWanted, timeLimitMs);
    const auto stop = [&result, &control] {
        result.frames.clear();
        result.delaysMs.clear();
        result.abandoned = control.unwanted();
        result.error = control.why();
        return result;
    };
    GuardedFile device(path, &control);
    if (!device.openFile()) {
        result.error = QStringLiteral("the file cannot be opened");
        return result;
    }
    QImageReader reader(&device);
    // Turned here, once the picture is scaled down: the reader would turn it at full size.
    reader.setAutoTransform(false);
    if (!reader.canRead()) {
        if (control.stopped())
            return stop();
        result.error = QStringLiteral("no picture format known: %1").arg(reader.errorString());
        return result;
    }
    const QByteArray format = reader.format();
    if (format == "jpeg")
        device.setLargestRead(JpegReadPieceBytes);

    // The size and the cost come from the headers alone: without them there is nothing to
    // bound, and a picture whose decode would need more than the bound is never decoded.
    QSize size = reader.size();
    qint64 cost = -1;
    GifFacts gif;
    int exif = 0;
    if (format == "gif" || format == "png" || format == "jpeg") {
        GuardedFile structure(path, &control);
        if (!structure.openFile()) {
            result.error = QStringLiteral("the file cannot be opened");
            return result;
        }
        ByteReader in(&structure);
        if (format == "gif") {
            // Every frame the decoder returns is the whole canvas, whatever the first frame's
            // size (which the reader gives as the picture's size).
            if (!readGifFacts(in, &gif)) {
                if (control.stopped())
                    return stop();
                result.error = QStringLiteral("the GIF's header cannot be read");
                return result;
            }
            size = gif.covered.size();
            cost = qint64(size.width()) * size.height() * 4 * (gif.secondCanvas ? 2 : 1);
        } else if (format == "png") {
            int headerBytes = 0;
            if (!readPngHeader(in, &size, &headerBytes)) {
                if (control.stopped())
                    return stop();
                result.error = QStringLiteral("the PNG's header cannot be read");
                return result;
            }
            // The format the decoder makes, at least what the file's bit depth needs; a
            // conversion for the scaling that cannot be made in place is another copy.
            const QImage::Format decoded = reader.imageFormat();
            const qint64 pixels = qint64(size.width()) * size.height();
            cost = pixels * qMax(bytesPerPixel(decoded), headerBytes);
            if (!scalesInPlace(decoded) || headerBytes > bytesPerPixel(decoded))
                cost += pixels * 4;
        } else {
            const qint64 coefficients = jpegCoefficientBytes(in, &exif);
            if (coefficients < 0) {
                if (control.stopped())
                    return stop();
                result.error = QStringLiteral("the JPEG's markers cannot be read");
                return result;
            }
            cost = coefficients; // the picture itself is added once its scale is known
        }
    }
    if (control.stopped())
        return stop();
    if (!size.isValid() || size.isEmpty()) {
        result.error = QStringLiteral("no size in the picture's header");
        return result;
    }

    // A picture tagged as turned is shown upright: it is bounded and scaled by its size as
    // shown, and turned once it is small.
    const QImageIOHandler::Transformations transformation = exif ? turnOf(exif) : reader.transformation();
    const bool turned = transformation & QImageIOHandler::TransformationRotate90;
    const QSize fileScreen = turned ? screen.transposed() : screen;

    const bool scalable = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (format == "jpeg")
        cost += decodeCost(format, size, fileScreen, scalable);
    else if (cost < 0)
        cost = decodeCost(format, size, fileScreen, scalable);
    if (cost > MaxDecodeBytes) {
        result.error = refusal(size, format, cost);
        return result;
    }

    QSize target = shownSize(size, fileScreen);
    const int frameCount = format == "gif" ? gif.frames : reader.imageCount();
    const bool animated = reader.supportsAnimation() && frameCount > 1;
    if (animated) {
        // All frames are kept: many frames are made smaller so that together they fit.
        const int count = qMin(frameCount, MaxFrames);
        const qint64 all = qint64(target.width()) * target.height() * 4 * count;
        if (all > MaxFramesBytes) {
            const double factor = std::sqrt(double(MaxFramesBytes) / double(all));
            target = QSize(qMax(1, int(target.width() * factor)), qMax(1, int(target.height() * factor)));
        }
    }
    qCDebug(kx30Media) << "Decoding picture" << path << size << "to" << target;
    // A decoder that scales (JPEG, PNG) does it as it reads, at less cost and in less time;
    // every other picture comes at full size and is scaled here.
    if (scalable && target != size)
        reader.setScaledSize(target);
    // What one read may really make: more is a header that lied.
    const qint64 readBound = format == "jpeg" ? cost : qMax(cost, qint64(size.width()) * size.height() * 4);

    qint64 kept = 0;
    for (;;) {
        if (!control.goOn())
            return stop();
        QImage frame = reader.read();
        // A read cut short by a stop can still give a picture: it is not the file's.
        if (control.stopped())
            return stop();
        if (frame.isNull()) {
            // A frame after the first that does not decode ends the animation there.
            if (result.frames.isEmpty())
                result.error = QStringLiteral("the picture does not decode: %1").arg(reader.errorString());
            break;
        }
        if (qint64(frame.sizeInBytes()) > readBound) {
            result.frames.clear();
            result.delaysMs.clear();
            result.error = QStringLiteral("a frame of %1 x %2 pixels is larger than the picture's header says")
                               .arg(frame.width())
                               .arg(frame.height());
            return result;
        }
        // Never larger than the screen, whatever size the decoder gave.
        const QSize frameTarget = frame.size() == size ? target : shownSize(frame.size(), target);
        QImage shown = forDrawing(upright(scaledDown(std::move(frame), frameTarget), transformation));
        frame = QImage();
        // The frames kept, counted as they are: the animation ends where the next would pass
        // the bound.
        if (!result.frames.isEmpty() && kept + qint64(shown.sizeInBytes()) > MaxFramesBytes)
            break;
        kept += shown.sizeInBytes();
        result.frames.append(shown);
        const int delay = reader.nextImageDelay();
        result.delaysMs.append(delay < ShortestFrameDelayMs ? DefaultFrameDelayMs : delay);
        if (!animated || result.frames.size() >= MaxFrames || !reader.canRead())
            break;
    }
    if (control.stopped())
        return stop();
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
    qCDebug(kx30Media) << "Frame handed to a view:" << id;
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
