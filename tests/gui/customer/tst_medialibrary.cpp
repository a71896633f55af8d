// The media library: the scans of the SD card into the three models, the row cap, the
// lookups, the selected medium, the maker-media test, signature paths, the re-scan on a
// language change and the guarded deletion.
#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include "../app/gifwriter.h"
#include "../app/pngwriter.h"
#include "applicationcontroller.h"
#include "mediafilescontroller.h"
#include "mediatestsupport.h"
#include "translationcontroller.h"

namespace {

struct Row
{
    QString name;
    int number;
    bool video;
    bool operator==(const Row &o) const { return name == o.name && number == o.number && video == o.video; }
};

QList<Row> rowsOf(const MediaModelPsm *model)
{
    QList<Row> rows;
    for (const MediaFilePsm &f : model->mediaFiles())
        rows.append({f.fileName, f.mediumNumber, f.isVideoFile});
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.name < b.name; });
    return rows;
}

char *describe(const QList<Row> &rows)
{
    QStringList parts;
    for (const Row &r : rows)
        parts << QStringLiteral("%1/%2/%3").arg(r.name).arg(r.number).arg(r.video ? "video" : "picture");
    return qstrdup(qPrintable(parts.join(QStringLiteral(", "))));
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG written progressively (several scans).
QByteArray progressiveJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}


// A JPEG with an Exif segment whose first directory holds the orientation tag (0x0112),
// in either byte order.
QByteArray withOrientation(const QByteArray &jpeg, int orientation, bool bigEndian, bool afterXmp = false)
{
    QByteArray tiff;
    const auto put16 = [&](int v) {
        const char a = char(v >> 8), b = char(v & 0xFF);
        tiff.append(bigEndian ? a : b);
        tiff.append(bigEndian ? b : a);
    };
    const auto put32 = [&](quint32 v) {
        put16(bigEndian ? int(v >> 16) : int(v & 0xFFFF));
        put16(bigEndian ? int(v & 0xFFFF) : int(v >> 16));
    };
    tiff.append(bigEndian ? "MM" : "II");
    put16(42);
    put32(8); // the first directory follows the header
    put16(1); // one entry: orientation, SHORT, one value
    put16(0x0112);
    put16(3);
    put32(1);
    put16(orientation);
    put16(0);
    put32(0); // no next directory
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((exif.size() + 2) >> 8));
    segment.append(char((exif.size() + 2) & 0xFF));
    // Cameras and editors often write an XMP segment (also APP1) first.
    QByteArray xmp("\xFF\xE1", 2);
    const QByteArray packet = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + QByteArray(100, ' ');
    xmp.append(char((packet.size() + 2) >> 8));
    xmp.append(char((packet.size() + 2) & 0xFF));
    return jpeg.left(2) + (afterXmp ? xmp + packet : QByteArray()) + segment + exif + jpeg.mid(2);
}

// A progressive JPEG of 4000 x 3000 followed by `scans` empty refinement scans of its first
// component: each is a pass over the whole picture for its 10 bytes (above 1 ms each here,
// so 50,000 of them keep a decoder busy for about a minute).
QByteArray jpegOfManyScans(int scans)
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg = progressiveJpeg(picture);
    const QByteArray emptyScan = QByteArray::fromHex("FFDA0008010100013F10");
    jpeg.insert(jpeg.size() - 2, emptyScan.repeated(scans));
    return jpeg;
}

// The decode's start ("Decoding picture <path>", kx30.media at debug level), seen from the worker.
QtMessageHandler g_handlerBeforeStarts = nullptr;
QStringList g_decodeStarts;
QMutex g_decodeStartsMutex;

void noteDecodeStarts(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "kx30.media") == 0 && message.startsWith(QLatin1String("Decoding picture"))) {
        const QMutexLocker lock(&g_decodeStartsMutex);
        g_decodeStarts.append(message);
    }
    g_handlerBeforeStarts(type, context, message);
}

bool decodeStarted(const QString &path)
{
    const QMutexLocker lock(&g_decodeStartsMutex);
    for (const QString &line : qAsConst(g_decodeStarts)) {
        if (line.contains(path))
            return true;
    }
    return false;
}

} // namespace

namespace QTest {
template <> char *toString(const QList<Row> &rows)
{
    return describe(rows);
}
} // namespace QTest

class MediaLibraryTest : public QObject
{
    Q_OBJECT

    MediaFilesController *media = nullptr;

    void setLanguage(uint8_t language)
    {
        // The way the main control's report reaches the translation controller, which
        // applies it once the event loop is free.
        ApplicationController::getInstance()->setLanguage(language);
        QTRY_VERIFY(!TranslationController::getInstance()->languageChangePending());
        QCOMPARE(TranslationController::getInstance()->language(), language);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("KX30_SYSROOT"));
        TranslationController::getInstance()->setCatalogueDirectory(QStringLiteral(":/none"));
        wipeSdCard();
        media = MediaFilesController::getInstance();
        setLanguage(0);
    }

    void init()
    {
        wipeSdCard();
        setLanguage(0);
        media->setSelectedMediaFile(0);
    }

    void sdRootIsBelowThePlatformRoot()
    {
        QCOMPARE(media->sdCardRootPath(), QDir::cleanPath(qEnvironmentVariable("KX30_SYSROOT") + "/media/sd_card"));
        QCOMPARE(media->languageFolder(), media->sdCardRootPath() + "/de_de");
    }

    void scanTable()
    {
        const QString root = sdRoot();
        for (const char *name : {"0001clip.MP4", "0002pic.JpG", "0003a.png", "0004b.GIF", "0005c.jpeg",
                                 "0006d.mP4", "0007e.Mp4", "0008f.mp4", "notes.txt", "0009e.avi", "0010.mp4.txt"})
            QVERIFY(makeFile(root + "/" + name));
        QVERIFY(QDir().mkpath(root + "/0011folder.mp4"));      // a folder, not a file
        QVERIFY(makeFile(root + "/sub/0012deep.mp4"));          // subfolders are not scanned
        QVERIFY(makeFile(root + "/clip.png"));                  // matching name without a number
        for (const char *name : {"1001_a.mp4", "1099_b.jpg", "2001_c.MP4", "2099_d.png", "1100_x.mp4",
                                 "2000_x.mp4", "0001_x.mp4", "1000_x.jpg", "10a1.jpg", "1050_t.txt"})
            QVERIFY(makeFile(root + "/de_de/" + name));
        QVERIFY(makeFile(root + "/nl_nl/1002_other.mp4"));
        QVERIFY(makeFile(root + "/de_de/sub/1003_deep.mp4"));

        QSignalSpy custom(media, &MediaFilesController::mediaModelCustomChanged);
        QSignalSpy orvane(media, &MediaFilesController::mediaModelOrvaneChanged);
        media->updateMediaModels();
        QCOMPARE(custom.count(), 1);
        QCOMPARE(orvane.count(), 1);

        const QList<Row> expectedCustom = {
            {"0001clip.MP4", 1, true}, {"0002pic.JpG", 2, false}, {"0003a.png", 3, false},
            {"0004b.GIF", 4, false},   {"0005c.jpeg", 5, false},  {"0006d.mP4", 6, true},
            {"0007e.Mp4", 7, true},    {"0008f.mp4", 8, true},    {"clip.png", 0, false}};
        QCOMPARE(rowsOf(media->mediaModelCustom()), expectedCustom);
        QCOMPARE(rowsOf(media->mediaModelOrvane()), (QList<Row>{{"1001_a.mp4", 1001, true}, {"1099_b.jpg", 1099, false}}));
        QCOMPARE(rowsOf(media->mediaModel2000()), (QList<Row>{{"2001_c.MP4", 2001, true}, {"2099_d.png", 2099, false}}));

        // Roles as the lists read them.
        MediaModelPsm *model = media->mediaModelOrvane();
        QCOMPARE(model->roleNames().value(257), QByteArray("fileName"));
        QCOMPARE(model->roleNames().value(258), QByteArray("absoluteFilePath"));
        QCOMPARE(model->roleNames().value(259), QByteArray("mediumNumber"));
        QCOMPARE(model->roleNames().value(260), QByteArray("isVideoFile"));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            const QString name = index.data(257).toString();
            QCOMPARE(index.data(258).toString(), root + "/de_de/" + name);
            QCOMPARE(index.data(259).toInt(), name.left(4).toInt());
            QCOMPARE(index.data(260).toBool(), name.endsWith(".mp4"));
            QVERIFY(!index.data(261).isValid());
        }
        QVERIFY(!model->data(model->index(0).sibling(5, 0), 257).isValid());
    }

    void missingCardGivesEmptyModels()
    {
        QDir(sdRoot()).removeRecursively();
        media->updateMediaModels();
        QCOMPARE(media->mediaModelCustom()->rowCount(), 0);
        QCOMPARE(media->mediaModelOrvane()->rowCount(), 0);
        media->setSelectedMediaFile(1);
        QCOMPARE(media->selectedMediaFile(), QString());
        QVERIFY(!media->selectedMediaExists());
    }

    void rowCapKeepsLookups()
    {
        MediaModelPsm *model = media->mediaModelCustom();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        for (int i = 1; i <= 12; ++i)
            QVERIFY(makeFile(sdRoot() + QStringLiteral("/%1file.jpg").arg(i, 4, 10, QLatin1Char('0'))));
        media->updateMediaModels();
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->mediaFiles().size(), 12);
        QCOMPARE(inserted.count(), 10);
        for (int i = 1; i <= 12; ++i) {
            QVERIFY2(media->customModelContains(i), qPrintable(QString::number(i)));
            QCOMPARE(model->fileName(ushort(i)), QStringLiteral("%1file.jpg").arg(i, 4, 10, QLatin1Char('0')));
        }
        media->setSelectedMediaFile(12);
        QCOMPARE(media->selectedMediaFile(), sdRoot() + "/0012file.jpg");
        QVERIFY(media->selectedMediaExists());
        // A second scan resets and fills again under the tester's eye.
        media->updateMediaModels();
        QCOMPARE(model->rowCount(), 10);
        model->clearAll();
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(!model->contains(12));
    }

    void lastRowWithANumberWins()
    {
        MediaModelPsm model;
        model.addMediaFile(42, "/a/0042first.mp4", "0042first.mp4", true);
        model.addMediaFile(42, "/a/0042second.jpg", "0042second.jpg", false);
        QCOMPARE(model.fileName(42), QStringLiteral("0042second.jpg"));
        QCOMPARE(model.absoluteFilePath(42), QStringLiteral("/a/0042second.jpg"));
        QVERIFY(!model.isVideoFile(42));
        QCOMPARE(model.fileName(43), QString());
        QVERIFY(!model.isVideoFile(43));

        // On the card: the lookup gives the one the scan met last.
        QVERIFY(makeFile(sdRoot() + "/0042first.mp4"));
        QVERIFY(makeFile(sdRoot() + "/0042second.jpg"));
        media->updateMediaModels();
        const QList<MediaFilePsm> scanned = media->mediaModelCustom()->mediaFiles();
        QCOMPARE(scanned.size(), 2);
        media->setSelectedMediaFile(42);
        QCOMPARE(media->selectedMediaFile(), scanned.last().absoluteFilePath);
        QCOMPARE(media->isSelectedMediaVideo(), scanned.last().isVideoFile);
    }

    void selection_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("file");   // relative to the SD root, empty: none
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("video");

        QTest::newRow("custom video") << 0 << 1 << "0001clip.mp4" << true << true;
        QTest::newRow("custom picture") << 0 << 2 << "0002pic.jpg" << true << false;
        QTest::newRow("custom 1001 beats the language folder") << 0 << 1001 << "1001studio.jpg" << true << false;
        QTest::newRow("maker 1002 video") << 0 << 1002 << "de_de/1002_intro.mp4" << true << true;
        QTest::newRow("maker 1099 picture") << 0 << 1099 << "de_de/1099_pic.png" << true << false;
        QTest::newRow("maker 2001 video") << 0 << 2001 << "de_de/2001_cool.MP4" << true << true;
        QTest::newRow("maker 2099 picture") << 0 << 2099 << "de_de/2099_cool.gif" << true << false;
        QTest::newRow("other number") << 0 << 1500 << "" << false << false;
        QTest::newRow("unused custom number") << 0 << 3 << "" << false << false;
        QTest::newRow("number 0") << 0 << 0 << "" << false << false;
        QTest::newRow("Dutch 1002") << 9 << 1002 << "nl_nl/1002_nl.jpg" << true << false;
        QTest::newRow("Dutch has no 2001") << 9 << 2001 << "" << false << false;
        QTest::newRow("no language") << 63 << 1002 << "" << false << false;
        QTest::newRow("no language, custom file") << 63 << 1 << "0001clip.mp4" << true << true;
        QTest::newRow("Finnish folder fi_fi") << 5 << 1002 << "fi_fi/1002_fi.mp4" << true << true;
        QTest::newRow("Estonian folder et_et") << 6 << 2001 << "et_et/2001_et.jpg" << true << false;
    }

    void selection()
    {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(QString, file);
        QFETCH(bool, exists);
        QFETCH(bool, video);

        const QString root = sdRoot();
        for (const char *name : {"0001clip.mp4", "0002pic.jpg", "1001studio.jpg", "de_de/1002_intro.mp4",
                                 "de_de/1099_pic.png", "de_de/2001_cool.MP4", "de_de/2099_cool.gif",
                                 "nl_nl/1002_nl.jpg", "fi_fi/1002_fi.mp4", "et_et/2001_et.jpg", "ee_ee/2001_ee.mp4"})
            QVERIFY(makeFile(root + "/" + name));
        setLanguage(uint8_t(language));
        media->updateMediaModels();

        QSignalSpy changed(media, &MediaFilesController::selectedMediaFileChanged);
        media->setSelectedMediaFile(number);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(media->selectedMediumNumber(), number);
        QCOMPARE(media->selectedMediaFile(), file.isEmpty() ? QString() : root + "/" + file);
        QCOMPARE(media->selectedMediaExists(), exists);
        QCOMPARE(media->isSelectedMediaVideo(), video);
        QCOMPARE(media->property("selectedMediaFile").toString(), media->selectedMediaFile());
        // The same number again still tells QML.
        media->setSelectedMediaFile(number);
        QCOMPARE(changed.count(), 2);
    }

    void selectionNeedsTheCurrentFolderAndTheFile()
    {
        QVERIFY(makeFile(sdRoot() + "/de_de/2005_x.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/1005_y.jpg"));
        media->updateMediaModels();

        // A row of another language's folder is never selected.
        media->mediaModel2000()->addMediaFile(2010, sdRoot() + "/nl_nl/2010_x.mp4", "2010_x.mp4", true);
        QVERIFY(makeFile(sdRoot() + "/nl_nl/2010_x.mp4"));
        media->setSelectedMediaFile(2010);
        QCOMPARE(media->selectedMediaFile(), QString());
        QVERIFY(!media->selectedMediaExists());
        // Neither is a folder whose name only begins like the language folder.
        media->mediaModelOrvane()->addMediaFile(1010, sdRoot() + "/de_de_old/1010_x.mp4", "1010_x.mp4", true);
        QVERIFY(makeFile(sdRoot() + "/de_de_old/1010_x.mp4"));
        media->setSelectedMediaFile(1010);
        QCOMPARE(media->selectedMediaFile(), QString());

        // A file that went after the scan is named but does not exist.
        media->setSelectedMediaFile(2005);
        QCOMPARE(media->selectedMediaFile(), sdRoot() + "/de_de/2005_x.mp4");
        QVERIFY(media->selectedMediaExists());
        QVERIFY(QFile::remove(sdRoot() + "/de_de/2005_x.mp4"));
        QVERIFY(!media->selectedMediaExists());
        media->setSelectedMediaFile(1005);
        QVERIFY(media->selectedMediaExists());
    }

    void noLanguageListsNoMakerMedia()
    {
        // Without a language the card's root is no language folder: studio files
        // numbered like maker media stay the studio's.
        QVERIFY(makeFile(sdRoot() + "/1001studio.mp4"));
        setLanguage(63);
        QCOMPARE(media->languageFolder(), QString());
        QCOMPARE(media->mediaModelOrvane()->mediaFiles().size(), 0);
        QVERIFY(media->customModelContains(1001));
    }

    void systemContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("system");
        QTest::newRow("2099 in a path") << "/media/sd_card/de_de/2099_x.mp4" << true;
        QTest::newRow("studio file") << "/media/sd_card/0001clip.mp4" << false;
        QTest::newRow("letter in the number") << "10a1.mp4" << false;
        QTest::newRow("1001") << "1001_intro.mp4" << true;
        QTest::newRow("1099") << "1099x.jpg" << true;
        QTest::newRow("2001") << "2001.png" << true;
        QTest::newRow("1000") << "1000_x.mp4" << false;
        QTest::newRow("1100") << "1100_x.mp4" << false;
        QTest::newRow("2000") << "2000_x.mp4" << false;
        QTest::newRow("2100") << "2100_x.mp4" << false;
        QTest::newRow("bare number") << "1050" << true;
        QTest::newRow("short digits") << "105" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("digits only in the folder") << "/x/1001/clip.mp4" << false;
        QTest::newRow("sign") << "+101_x.mp4" << false;
        QTest::newRow("space") << " 1001.mp4" << false;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x90\xef\xbc\x90\xef\xbc\x91.mp4") << false;
    }

    void systemContent()
    {
        QFETCH(QString, name);
        QFETCH(bool, system);
        QCOMPARE(media->isSystemContent(name), system);
    }

    void signaturePath_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("signature");
        QTest::newRow("maker video") << "/media/sd_card/de_de/1001_intro.mp4" << "/media/sd_card/de_de/1001_intro.sha256";
        QTest::newRow("dot in a folder") << "/srv/card.v2/de_de/1001_intro.mp4" << "/srv/card.v2/de_de/1001_intro.sha256";
        QTest::newRow("two dots in the name") << "/m/1001.part.mp4" << "/m/1001.sha256";
        QTest::newRow("no dot") << "/media/sd_card/de_de/1001_intro" << "";
        QTest::newRow("no dot, dotted folder") << "/a.b/1001" << "";
    }

    void signaturePath()
    {
        QFETCH(QString, file);
        QFETCH(QString, signature);
        QCOMPARE(MediaFilesController::signaturePathFor(file), signature);
    }

    void publicKeyIsASettingBelowTheRoot()
    {
        const QString root = QDir::cleanPath(qEnvironmentVariable("KX30_SYSROOT"));
        QCOMPARE(MediaFilesController::mediaPublicKeyPath(), root + "/usr/share/keys/media/public.pem");
        const QString settings = root + "/etc/xdg/kx30/media.conf";
        QVERIFY(makeFile(settings, "[signature]\npublicKey=/opt/keys/studio.pem\n"));
        QCOMPARE(MediaFilesController::mediaPublicKeyPath(), root + "/opt/keys/studio.pem");
        QVERIFY(QFile::remove(settings));
    }

    void languageChangeRescansAndKeepsTheNumber()
    {
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_de.mp4"));
        QVERIFY(makeFile(sdRoot() + "/nl_nl/1001_nl.jpg"));
        QVERIFY(makeFile(sdRoot() + "/nl_nl/2002_nl.mp4"));
        media->updateMediaModels();
        media->setSelectedMediaFile(1001);
        QCOMPARE(media->selectedMediaFile(), sdRoot() + "/de_de/1001_de.mp4");
        QVERIFY(media->isSelectedMediaVideo());

        QSignalSpy orvane(media, &MediaFilesController::mediaModelOrvaneChanged);
        setLanguage(9);
        QCOMPARE(orvane.count(), 1);
        QCOMPARE(media->selectedMediumNumber(), 1001);
        QCOMPARE(media->selectedMediaFile(), sdRoot() + "/nl_nl/1001_nl.jpg");
        QVERIFY(!media->isSelectedMediaVideo());
        QCOMPARE(rowsOf(media->mediaModel2000()), (QList<Row>{{"2002_nl.mp4", 2002, true}}));
        // The same language again changes nothing and scans nothing.
        setLanguage(9);
        QCOMPARE(orvane.count(), 1);
    }

    void deleteFile_data()
    {
        QTest::addColumn<QString>("target");   // relative to the SD root
        QTest::addColumn<bool>("isDir");
        QTest::addColumn<bool>("removed");
        QTest::newRow("file inside") << "0001clip.mp4" << false << true;
        QTest::newRow("folder inside") << "de_de" << true << true;
        QTest::newRow("parent by ..") << "../outside.mp4" << false << false;
        QTest::newRow("out and back in by ..") << "de_de/../../sd_card/0001clip.mp4" << false << true;
        QTest::newRow("folder outside by ..") << ".." << true << false;
        QTest::newRow("the SD root itself") << "." << true << false;
        QTest::newRow("through a linked folder") << "outlink/outside.mp4" << false << false;
        QTest::newRow("a folder as a file") << "de_de" << false << false;
        QTest::newRow("a file as a folder") << "0001clip.mp4" << true << false;
    }

    void deleteFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, isDir);
        QFETCH(bool, removed);

        const QString outside = QFileInfo(sdRoot()).absolutePath() + "/outside.mp4";
        QVERIFY(makeFile(outside));
        QVERIFY(makeFile(sdRoot() + "/0001clip.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_x.mp4"));
        QVERIFY(QFile::link(QFileInfo(sdRoot()).absolutePath(), sdRoot() + "/outlink"));

        const QString path = sdRoot() + "/" + target;
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!removed && (target.startsWith("..") || target.startsWith("outlink") || target == "."))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refused to delete a path outside the SD card"));
        QCOMPARE(media->deleteFile(path, isDir), removed);
        QCOMPARE(QFileInfo::exists(canonical), !removed);
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo::exists(sdRoot()));
        QFile::remove(outside);
    }

    void deleteRemovesALinkNotItsTarget()
    {
        const QString outsideFolder = QFileInfo(sdRoot()).absolutePath() + "/keep";
        QVERIFY(makeFile(outsideFolder + "/precious.mp4"));
        QVERIFY(QFile::link(outsideFolder, sdRoot() + "/de_de"));
        QVERIFY(media->deleteFile(sdRoot() + "/de_de", true));
        QVERIFY(!QFileInfo(sdRoot() + "/de_de").isSymLink());
        QVERIFY(QFileInfo::exists(outsideFolder + "/precious.mp4"));
    }

    void fileUrlKeepsSpecialCharacters()
    {
        QCOMPARE(media->fileUrl("/media/sd_card/0001a #1?.mp4"), QUrl("file:///media/sd_card/0001a%20%231%3F.mp4"));
        QCOMPARE(media->fileUrl("/media/sd_card/0001a #1?.mp4").toLocalFile(), QStringLiteral("/media/sd_card/0001a #1?.mp4"));
        QVERIFY(media->fileUrl(QString()).isEmpty());
        QVERIFY(makeFile(sdRoot() + "/0007 50% off.jpg"));
        media->updateMediaModels();
        media->setSelectedMediaFile(7);
        QCOMPARE(media->property("selectedMediaFileUrl").toUrl().toLocalFile(), sdRoot() + "/0007 50% off.jpg");
    }

    void pictureReadable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");

        QImage small(64, 40, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        const QByteArray jpeg = encoded(small, "JPEG");
        // Larger than the screen: decoded scaled down, still a picture.
        QImage large(3000, 2000, QImage::Format_RGB32);
        large.fill(Qt::darkRed);
        // The frame header (SOF0) of the small JPEG claiming 60000 x 60000 pixels over
        // the body of 64 x 40: decoding it would need gigabytes.
        QByteArray huge = jpeg;
        const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        huge[sof + 5] = char(0xEA); // height, big endian: 0xEA60 = 60000
        huge[sof + 6] = char(0x60);
        huge[sof + 7] = char(0xEA); // width
        huge[sof + 8] = char(0x60);
        QBuffer hugeBuffer(&huge);
        QCOMPARE(QImageReader(&hugeBuffer).size(), QSize(60000, 60000));

        QTest::newRow("png") << encoded(small, "PNG") << true;
        QTest::newRow("jpeg") << jpeg << true;
        QTest::newRow("jpeg larger than the screen") << encoded(large, "JPEG") << true;
        QTest::newRow("png larger than the screen") << encoded(large, "PNG") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("this is no picture at all, only some text") << false;
        // The header reads, the body does not decode.
        QTest::newRow("jpeg start marker, then text")
            << QByteArray("\xFF\xD8\xFF\xE0 this is no picture at all, only some text") << false;
        QTest::newRow("jpeg cut inside its header") << jpeg.left(100) << false;
        QTest::newRow("png cut after its header") << encoded(small, "PNG").left(40) << false;
        QTest::newRow("jpeg header claiming 60000 x 60000") << huge << false;
        // A camera photo: decoded scaled down, it costs little.
        QImage photo(8000, 6000, QImage::Format_RGB888);
        photo.fill(Qt::darkYellow);
        QTest::newRow("jpeg 8000 x 6000") << encoded(photo, "JPEG") << true;
        // Read in several scans, a JPEG is decoded from coefficients kept for the whole
        // picture, 128 bytes for each 8 x 8 block of each component (the chroma at half
        // width and height): 8000 x 6000 needs 1000 * 750 * 128 + 2 * 500 * 375 * 128 =
        // 144000000 bytes, beyond the bound; 4000 x 3000 needs 36032000 (188 rows of chroma
        // blocks) and the picture decoded at 3/8, 1500 x 1125 x 4.
        QTest::newRow("progressive jpeg 8000 x 6000") << progressiveJpeg(photo) << false;
        QTest::newRow("progressive jpeg 4000 x 3000") << progressiveJpeg(photo.scaled(4000, 3000)) << true;
        // A PNG of 16 bits a channel is decoded at 8 bytes a pixel: 4100 x 4100 x 8 =
        // 134480000 bytes, beyond the bound (at 8 bits, 4 bytes a pixel, half of it).
        QTest::newRow("png 4100 x 4100, 16 bits a channel") << PngWriter::black(4100, 4100, 16, 2) << false;
        QTest::newRow("png 4100 x 4100, 16 bits grey and alpha") << PngWriter::black(4100, 4100, 16, 4) << false;
        QTest::newRow("png 4100 x 4100, 8 bits a channel") << PngWriter::black(4100, 4100, 8, 2) << true;
        QTest::newRow("png 2000 x 1500, 16 bits a channel") << PngWriter::black(2000, 1500, 16, 6) << true;
    }

    // A picture counts as readable only once it has been decoded.
    void pictureReadable()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        const QString path = sdRoot() + "/0009_picture.jpg";
        QVERIFY(makeFile(path, content.isNull() ? QByteArray("") : content));
        QCOMPARE(media->isPictureReadable(path), readable);
    }

    // What a decode needs: a JPEG decoded scaled (by n/8, the smallest n that covers the
    // screen), any other picture at its full size, 4 bytes a pixel.
    void pictureDecodeCost_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scalable");
        QTest::addColumn<qint64>("cost");
        QTest::addColumn<bool>("withinBound");
        // 8000 x 6000 shows as 1066 x 800; 8 / 7.5 rounds up to 2: 2000 x 1500.
        QTest::newRow("jpeg 8000 x 6000") << QByteArray("jpeg") << QSize(8000, 6000) << true << qint64(2000 * 1500 * 4) << true;
        // 60000 x 60000 shows as 800 x 800; 8 / 75 rounds up to 1: 7500 x 7500.
        QTest::newRow("jpeg 60000 x 60000") << QByteArray("jpeg") << QSize(60000, 60000) << true << qint64(7500LL * 7500 * 4) << false;
        QTest::newRow("jpeg smaller than the screen") << QByteArray("jpeg") << QSize(640, 400) << true << qint64(640 * 400 * 4) << true;
        QTest::newRow("png 8192 x 4096") << QByteArray("png") << QSize(8192, 4096) << false << qint64(134217728) << true;
        QTest::newRow("png 8193 x 4096") << QByteArray("png") << QSize(8193, 4096) << false << qint64(8193LL * 4096 * 4) << false;
        QTest::newRow("gif 4096 x 2048") << QByteArray("gif") << QSize(4096, 2048) << false << qint64(4096 * 2048 * 4) << true;
    }

    void pictureDecodeCost()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, scalable);
        QFETCH(qint64, cost);
        QFETCH(bool, withinBound);
        QCOMPARE(MediaPicture::decodeCost(format, size, QSize(1280, 800), scalable), cost);
        QCOMPARE(cost <= MediaPicture::MaxDecodeBytes, withinBound);
    }

    void animatedPictureFrames_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("delayCs");
        QTest::addColumn<QSize>("shown");
        // Fits 1280 x 800 at 1280 / 4096.
        QTest::newRow("4096 x 2048, 6 frames of 40 ms") << QSize(4096, 2048) << 6 << 4 << QSize(1280, 640);
        // 30 frames at 1280 x 800 would take 122880000 bytes; at most 48 MiB (50331648):
        // both sides times sqrt(50331648 / 122880000) = 0.640000.
        QTest::newRow("1280 x 800, 30 frames of 100 ms") << QSize(1280, 800) << 30 << 10 << QSize(819, 512);
        // Delays below 20 ms are taken as 100 ms.
        QTest::newRow("64 x 40, 3 frames without delay") << QSize(64, 40) << 3 << 0 << QSize(64, 40);
    }

    // An animation is decoded once, every frame at most at the screen's size, with its own
    // delay; all frames together stay within their bound.
    void animatedPictureFrames()
    {
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QFETCH(int, delayCs);
        QFETCH(QSize, shown);
        const QString path = sdRoot() + "/0010_animation.gif";
        QDir().mkpath(sdRoot());
        QVERIFY(GifWriter::writeBands(path, size.width(), size.height(), frames, delayCs));
        const PreparedPicture picture = MediaPicture::decode(path, QSize(1280, 800));
        QCOMPARE(picture.error, QString());
        QCOMPARE(picture.frames.size(), frames);
        QCOMPARE(picture.delaysMs.size(), frames);
        for (int i = 0; i < frames; ++i) {
            QCOMPARE(picture.frames.at(i).size(), shown);
            QCOMPARE(picture.delaysMs.at(i), delayCs == 0 ? 100 : delayCs * 10);
        }
        // Frames differ: the bands move.
        QVERIFY(picture.frames.at(0) != picture.frames.at(1));
    }

    // The preparation in the worker thread answers the newest request only, once.
    void preparationAnswersTheNewestRequest()
    {
        QDir().mkpath(sdRoot());
        QImage small(64, 40, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        const QString first = sdRoot() + "/0011_first.png";
        const QString second = sdRoot() + "/0012_second.png";
        const QString broken = sdRoot() + "/0013_broken.png";
        QVERIFY(small.save(first));
        small.fill(Qt::darkRed);
        QVERIFY(small.save(second));
        QVERIFY(makeFile(broken, "no picture"));
        QSignalSpy prepared(media, &MediaFilesController::picturePrepared);
        media->preparePicture(first);
        media->preparePicture(second);
        QTRY_COMPARE(prepared.count(), 1);
        QTest::qWait(100);
        QCOMPARE(prepared.count(), 1);
        QCOMPARE(prepared.at(0), (QVariantList { second, true }));
        QCOMPARE(media->pictureFrameCount(), 1);
        const QUrl url = media->pictureFrameUrl(0);
        QCOMPARE(url.scheme(), QStringLiteral("image"));
        QCOMPARE(url.host(), QStringLiteral("medium"));
        const QStringList id = url.path().mid(1).split('/');
        QCOMPARE(media->pictureFrame(id.value(0).toInt(), 1), QImage());
        QCOMPARE(media->pictureFrame(id.value(0).toInt(), 0).pixel(0, 0), QColor(Qt::darkRed).rgb());
        // A picture that does not decode: answered as such, the old frames stay until a cancel.
        media->preparePicture(broken);
        QTRY_COMPARE(prepared.count(), 2);
        QCOMPARE(prepared.at(1), (QVariantList { broken, false }));
        // A cancelled request is never answered, and the frames are gone.
        media->preparePicture(first);
        media->cancelPicture();
        QCOMPARE(media->pictureFrameCount(), 0);
        QTest::qWait(300);
        QCOMPARE(prepared.count(), 2);
    }

    // Every frame a GIF's decoder returns is its whole canvas, whatever the size of the frame
    // in the file: the frames are bounded and scaled by the canvas (4096 x 2048 fits the
    // 1280 x 800 screen at 1280 / 4096: 1280 x 640), never kept larger than the screen.
    void gifFramesBoundByTheirCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QList<QSize>>("frames");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("4096 x 2048 canvas, frames of 1 x 1")
            << QSize(4096, 2048) << QList<QSize>{QSize(1, 1), QSize(1, 1), QSize(1, 1)} << 3 << QSize(1280, 640);
        QTest::newRow("4096 x 2048 canvas, a small first frame, then whole ones")
            << QSize(4096, 2048) << QList<QSize>{QSize(16, 16), QSize(4096, 2048), QSize(4096, 2048), QSize(4096, 2048)}
            << 4 << QSize(1280, 640);
        // 30 frames of 1280 x 640 would take 98304000 bytes; at most 48 MiB (50331648): both
        // sides times sqrt(50331648 / 98304000) = 0.715542: 915 x 457.
        QList<QSize> thirty{QSize(64, 32)};
        for (int i = 1; i < 30; ++i)
            thirty.append(QSize(4096, 2048));
        QTest::newRow("4096 x 2048 canvas, 30 frames, the first small") << QSize(4096, 2048) << thirty << 30 << QSize(915, 457);
    }

    void gifFramesBoundByTheirCanvas()
    {
        QFETCH(QSize, canvas);
        QFETCH(QList<QSize>, frames);
        QFETCH(int, kept);
        QFETCH(QSize, shown);
        const QString path = sdRoot() + "/0014_optimised.gif";
        std::vector<std::pair<int, int>> sizes;
        for (const QSize &f : qAsConst(frames))
            sizes.emplace_back(f.width(), f.height());
        QVERIFY(GifWriter::writeFrames(path, canvas.width(), canvas.height(), sizes, 4));
        const PreparedPicture picture = MediaPicture::decode(path, QSize(1280, 800));
        QCOMPARE(picture.error, QString());
        QCOMPARE(picture.frames.size(), kept);
        qint64 bytes = 0;
        for (const QImage &frame : picture.frames) {
            QCOMPARE(frame.size(), shown);
            bytes += frame.sizeInBytes();
        }
        QVERIFY2(bytes <= MediaPicture::MaxFramesBytes, qPrintable(QString::number(bytes)));
    }

    // A refusal says how much more the decode would need, never less than it would: 8193 x
    // 4096 x 4 = 134234112 bytes = 128.015625 MiB.
    void refusalLineRoundsUp()
    {
        const QString path = sdRoot() + "/0015_wide.png";
        QVERIFY(PngWriter::writeBlack(path, 8193, 4096, 8, 2));
        const PreparedPicture picture = MediaPicture::decode(path, QSize(1280, 800));
        QVERIFY(picture.frames.isEmpty());
        QCOMPARE(picture.error, QStringLiteral("8193 x 4096 pixels (png) would need 128.02 MiB to decode, more than 128 MiB"));
    }

    void mebibytesRoundedUp_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0";
        QTest::newRow("one byte") << qint64(1) << "0.01";
        QTest::newRow("128 MiB") << qint64(134217728) << "128";
        QTest::newRow("a byte more") << qint64(134217729) << "128.01";
        QTest::newRow("a little less than 128.03 MiB") << qint64(134249185) << "128.03";
        QTest::newRow("a little more than 128.03 MiB") << qint64(134249186) << "128.04";
        QTest::newRow("1.5 MiB") << qint64(1572864) << "1.50";
    }

    void mebibytesRoundedUp()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(MediaPicture::mebibytesRoundedUp(bytes), text);
    }

    // A photo tagged as turned (Exif orientation, in either byte order, also after an XMP
    // segment) is shown upright, as picture viewers show it. The 400 x 300 picture has a blue corner at its top left as stored; where the tag
    // puts it (Exif 2.3: 2 mirrored, 3 turned by 180 degrees, 4 flipped, 5 transposed, 6 turned
    // by 90 degrees clockwise, 7 transversed, 8 turned by 270 degrees).
    void turnedPhotoShownUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("corner");
        const struct { int tag; bool upright; const char *corner; } cases[] = {
            { 1, true, "top left" }, { 2, true, "top right" }, { 3, true, "bottom right" }, { 4, true, "bottom left" },
            { 5, false, "top left" }, { 6, false, "top right" }, { 7, false, "bottom right" }, { 8, false, "bottom left" } };
        for (const auto &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("orientation %1").arg(c.tag)))
                << c.tag << (c.upright ? QSize(400, 300) : QSize(300, 400)) << QString::fromLatin1(c.corner);
        }
    }

    void turnedPhotoShownUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        QFETCH(QString, corner);
        QImage stored(400, 300, QImage::Format_RGB32);
        stored.fill(Qt::red);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                stored.setPixel(x, y, qRgb(0, 0, 255));
        }
        const QByteArray jpeg = encoded(stored, "JPEG");
        for (const int variant : { 0, 1, 2 }) {
            const bool bigEndian = variant == 1;
            const QString path = sdRoot() + "/0016_photo.jpg";
            QVERIFY(makeFile(path, withOrientation(jpeg, orientation, bigEndian, variant == 2)));
            const PreparedPicture picture = MediaPicture::decode(path, QSize(1280, 800));
            QCOMPARE(picture.error, QString());
            QCOMPARE(picture.frames.size(), 1);
            const QImage &frame = picture.frames.first();
            QCOMPARE(frame.size(), shown);
            const QPoint at(corner.endsWith("left") ? 20 : frame.width() - 20, corner.startsWith("top") ? 20 : frame.height() - 20);
            QVERIFY2(qBlue(frame.pixel(at)) > 200 && qRed(frame.pixel(at)) < 60,
                     qPrintable(QStringLiteral("%1: no blue at the %2")
                                    .arg(variant == 0 ? "little endian" : variant == 1 ? "big endian" : "after XMP", corner)));
        }
        // A camera photo turned by 90 degrees is bounded and scaled as shown: 3000 x 4000
        // fits the screen at 800 / 4000: 600 x 800.
        if (orientation == 6) {
            QImage photo(4000, 3000, QImage::Format_RGB32);
            photo.fill(Qt::darkYellow);
            const QString path = sdRoot() + "/0017_portrait.jpg";
            QVERIFY(makeFile(path, withOrientation(encoded(photo, "JPEG"), 6, false)));
            const PreparedPicture picture = MediaPicture::decode(path, QSize(1280, 800));
            QCOMPARE(picture.frames.size(), 1);
            QCOMPARE(picture.frames.first().size(), QSize(600, 800));
        }
    }

    // The frame header is read wherever it lies: a JPEG whose frame header comes after 64 MiB
    // of bytes between its segments (skipped by the decoder) is bounded like any other. The
    // progressive one claims 7000 x 7000 pixels over a small body: its coefficients take
    // 875 * 875 * 128 + 2 * 438 * 438 * 128 = 147112064 bytes, beyond the bound. The padding
    // is a hole in the file: it takes no room on the disk.
    void paddedJpegFrameHeaderIsRead_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("readable");
        QTest::newRow("progressive, claiming 7000 x 7000") << true << false;
        QTest::newRow("baseline 64 x 40") << false << true;
    }

    void paddedJpegFrameHeaderIsRead()
    {
        QFETCH(bool, progressive);
        QFETCH(bool, readable);
        QImage small(64, 40, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        QByteArray jpeg = progressive ? progressiveJpeg(small) : encoded(small, "JPEG");
        if (progressive) {
            const int frame = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
            QVERIFY(frame > 0);
            jpeg.replace(frame + 5, 4, QByteArray("\x1B\x58\x1B\x58", 4)); // 7000 x 7000
        }
        const QString path = sdRoot() + "/0018_padded.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(jpeg.left(2)) == 2);
        QVERIFY(file.seek(64LL * 1024 * 1024 + 1000));
        QVERIFY(file.write(jpeg.mid(2)) == jpeg.size() - 2);
        file.close();
        QCOMPARE(media->isPictureReadable(path), readable);
        QFile::remove(path);
    }

    // A decode that is no longer wanted ends at once: a newer request is answered without
    // waiting for it, and a cancel leaves no decode running. The first picture alone would
    // keep the decoder busy for about a minute.
    void newerRequestEndsTheRunningDecode_data()
    {
        QTest::addColumn<bool>("cancelFirst");
        QTest::newRow("a newer request") << false;
        QTest::newRow("a cancel, then a request") << true;
    }

    void newerRequestEndsTheRunningDecode()
    {
        QFETCH(bool, cancelFirst);
        const QString slow = sdRoot() + "/0019_many_scans.jpg";
        const QString good = sdRoot() + "/0020_good.png";
        QVERIFY(makeFile(slow, jpegOfManyScans(50000)));
        QImage small(64, 40, QImage::Format_RGB32);
        small.fill(Qt::darkRed);
        QVERIFY(small.save(good));
        {
            const QMutexLocker lock(&g_decodeStartsMutex);
            g_decodeStarts.clear();
        }
        QLoggingCategory::setFilterRules(QStringLiteral("kx30.media.debug=true"));
        g_handlerBeforeStarts = qInstallMessageHandler(noteDecodeStarts);
        auto restore = qScopeGuard([] {
            qInstallMessageHandler(g_handlerBeforeStarts);
            QLoggingCategory::setFilterRules(QString());
        });
        QSignalSpy prepared(media, &MediaFilesController::picturePrepared);
        media->preparePicture(slow);
        QTRY_VERIFY(decodeStarted(slow));
        if (cancelFirst) {
            media->cancelPicture();
            QTRY_VERIFY_WITH_TIMEOUT(!media->isPictureDecoding(), 10000);
        }
        media->preparePicture(good);
        QTRY_COMPARE_WITH_TIMEOUT(prepared.count(), 1, 10000);
        QCOMPARE(prepared.at(0), (QVariantList { good, true }));
        QCOMPARE(media->pictureFrameCount(), 1);
        QTRY_VERIFY(!media->isPictureDecoding());
    }

    // A decode has an upper bound in time: past it the picture is refused.
    void decodeHasATimeLimit()
    {
        const QString slow = sdRoot() + "/0019_many_scans.jpg";
        QVERIFY(makeFile(slow, jpegOfManyScans(50000)));
        const PreparedPicture picture = MediaPicture::decode(slow, QSize(1280, 800), {}, 500);
        QVERIFY(picture.frames.isEmpty());
        QVERIFY(!picture.abandoned);
        QCOMPARE(picture.error, QStringLiteral("the decode took longer than 0.5 s"));
        // The same through the media library, which answers it as a picture that cannot be shown.
        QSignalSpy prepared(media, &MediaFilesController::picturePrepared);
        media->setPictureTimeLimitMs(500);
        auto restore = qScopeGuard([this] { media->setPictureTimeLimitMs(MediaPicture::DecodeTimeLimitMs); });
        media->preparePicture(slow);
        QTRY_COMPARE_WITH_TIMEOUT(prepared.count(), 1, 10000);
        QCOMPARE(prepared.at(0), (QVariantList { slow, false }));
    }

    void qmlSeesTheLibrary()
    {
        QQmlEngine engine;
        ApplicationController::getInstance()->init(&engine);
        QCOMPARE(engine.rootContext()->contextProperty("mediaFilesController").value<QObject *>(),
                 static_cast<QObject *>(media));
        QVERIFY(!media->parent());

        QVERIFY(makeFile(sdRoot() + "/0003x.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/1004_x.jpg"));
        media->updateMediaModels();
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.7
            QtObject {
                property int custom: mediaFilesController.mediaModelCustom.rowCount()
                property int orvane: mediaFilesController.mediaModelOrvane.rowCount()
                property bool system: mediaFilesController.isSystemContent("/x/de_de/1004_x.jpg")
                property string root: mediaFilesController.sdCardRootPath()
            })", QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("custom").toInt(), 1);
        QCOMPARE(probe->property("orvane").toInt(), 1);
        QVERIFY(probe->property("system").toBool());
        QCOMPARE(probe->property("root").toString(), sdRoot());
        probe.reset();
        // The engine did not take the models.
        QCOMPARE(media->mediaModelCustom()->rowCount(), 1);
    }
};

QTEST_MAIN(MediaLibraryTest)
#include "tst_medialibrary.moc"
