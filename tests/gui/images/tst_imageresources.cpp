// Every image a screen or component can compose is in the resources: each name of
// the image table under every icon set and variant folder the program can choose,
// readable and of the size the table gives; every image path the QML documents
// compose; and the four Roboto fonts the windows load.
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include "applicationcontroller.h"
#include "datastorage.h"
#include "deviceinfocontroller.h"
#include "enumproviderclass.h"
#include "imagetable.h"
#include "kx30telegrammanager.h"
#include "qmlimagescan.h"
#include "stylingcontroller.h"

namespace {

// Points into the source tree, not the resources, so the table is read as it stands on disk.
const QString tablePath = QStringLiteral(KX30_SOURCE_DIR "/gui/images/images.table");

// Serves as the scanner's lookup. The scanner also asks for bare folders, such as
// ":/media-intern/icons/", when a literal ends there, so trailing slashes are cut before the
// check. The size limit keeps the root ":/" whole.
bool resourceExists(const QString& path)
{
    QString p = path;
    while (p.size() > 2 && p.endsWith('/'))
        p.chop(1);
    return QFileInfo::exists(p);
}

} // namespace

// All tests share the one table that initTestCase() fills. Qt Test runs that slot before the
// others and skips them if it fails, so they can rely on a table with sets and images. Each slot
// ending in _data builds the rows for the slot of the same name without the ending.
class ImageResourcesTest : public QObject
{
    Q_OBJECT

    ImageTable table;

private slots:
    void initTestCase()
    {
        table = ImageTable::read(tablePath);
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QVERIFY(!table.sets.isEmpty());
        QVERIFY(!table.images.isEmpty());
    }

    // The table's icon sets are exactly the folders the themes choose.
    void iconSetsAreTheThemesFolders()
    {
        auto* style = Kx30Ui::StylingController::getInstance();
        const QMetaEnum themes = QMetaEnum::fromType<Kx30Ui::StylingController::Theme>();
        QSet<QString> chosen;
        // DEFAULT_THEME loads only after another theme: go through the list twice.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < themes.keyCount(); ++i) {
                // The style controller is a singleton, so the theme set last stays in force for
                // the tests that follow.
                style->setTheme(Kx30Ui::StylingController::Theme(themes.value(i)));
                chosen.insert(style->getIconSet());
            }
        }
        QSet<QString> listed;
        // getIconSet() is compared with its closing slash, which the table leaves out: "tavoli"
        // becomes "tavoli/".
        for (const QString& s : table.sets)
            listed.insert(s + "/");
        // Comparing sets fails both ways: for a theme folder the table lacks and for a table entry
        // no theme chooses.
        QCOMPARE(chosen, listed);
    }

    // The table's variant folders are exactly those the customer variants give.
    void variantFoldersAreTheCustomerVariants()
    {
        registerEnumProviderClass();
        Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DisplayType(1));
        Kx30TelegramManager::getInstance();
        // findChildren() also searches nested children, but it stops only timers that exist by
        // now, so the manager is created just before.
        for (QTimer* timer : Kx30TelegramManager::getInstance()->findChildren<QTimer*>())
            timer->stop();
        QQmlEngine engine;
        ApplicationController::getInstance()->init(&engine);
        // The controller is fetched from the QML context under the same name the scanner looks for
        // in documents. The cast gives null if the property is absent or of another type, hence
        // the check before use.
        auto* info = qobject_cast<DeviceInfoController*>(
            engine.rootContext()->contextProperty("deviceInfoController").value<QObject*>());
        QVERIFY(info);
        const QMetaEnum variants = QMetaEnum::fromType<EnumProviderClass::CustomerVariant>();
        QSet<QString> given;
        for (int i = 0; i < variants.keyCount(); ++i) {
            ApplicationController::getInstance()->setCustomerVariant(
                EnumProviderClass::CustomerVariant(variants.value(i)));
            // A customer variant with no folder gives an empty string. It is left out because the
            // table does not list it; expand() adds that case itself.
            if (!info->customerVariantString().isEmpty())
                given.insert(info->customerVariantString());
        }
        const QSet<QString> listed(table.variants.cbegin(), table.variants.cend());
        QCOMPARE(given, listed);
    }

    void everyTableImageResolves_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QSize>("size");
        for (const TableImage& image : table.images) {
            // Without this check an unknown family would expand to one empty folder and yield a
            // misleading row for "qrc:/" plus the name.
            QVERIFY2(table.folders.contains(image.family), qPrintable(image.family));
            for (const QString& folder : table.expand(image.family)) {
                const QString url = "qrc:/" + folder + image.name;
                // One row per folder, named by its URL, so a failure points at the exact picture.
                QTest::newRow(qPrintable(url)) << url << image.size;
            }
        }
    }

    void everyTableImageResolves()
    {
        QFETCH(QString, url);
        QFETCH(QSize, size);
        // QFile-style access needs ":/media-intern/..." where QML writes "qrc:/media-intern/...",
        // so the scheme is dropped and a colon put in front.
        const QString path = ":" + QUrl(url).path();
        QVERIFY2(QFileInfo::exists(path), qPrintable(url + " is not in the resources"));
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(url + ": " + reader.errorString()));
        // canRead() looks only at whether the format is recognised; damaged picture data shows up
        // here, as a null image.
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(url + ": " + reader.errorString()));
        // Icon rows carry both measures; logo rows have width -1 and are compared by height alone.
        if (size.width() > 0)
            QCOMPARE(image.size(), size);
        else
            QCOMPARE(image.height(), size.height());
        // Not an empty picture: some pixel is drawn.
        bool drawn = false;
        // In this format a picture without transparency has alpha 255 everywhere, so it passes at
        // its first pixel. Both loops end as soon as one visible pixel is found.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !drawn; ++y)
            for (int x = 0; x < argb.width() && !drawn; ++x)
                drawn = qAlpha(argb.pixel(x, y)) > 0;
        QVERIFY2(drawn, qPrintable(url + " is blank"));
    }

    // The scan finds a missing picture in every form a screen writes it.
    void scanReportsMissingImages()
    {
        const QString qml = R"(
            Image { source: "qrc:/media-intern/icons/" + StyleController.iconSet + "fan_active.png" }
            Image { source: "qrc:/media-intern/icons/" + StyleController.iconSet + "fan_missing.png" }
            Image { source: "qrc:/media-extern/icons/" + StyleController.iconSet
                            + (on ? "checkmark.png" : "tick_missing.png") }
            ZvBorderButton { imageSource: active ? "fan_active.png" : "fan_gone.png" }
            CustomLogo { imageSource: "zerbit/Logo1.svg" }
            CustomLogo { imageSource: "zorbit/Logo1.svg" }
            Image { source: "qrc:/media-extern/logos/" + StyleController.iconSet
                            + deviceInfoController.customerVariantString + "Logo2.svg" }
            Image { source: "qrc:/media-extern/logos/" + StyleController.iconSet
                            + deviceInfoController.customerVariantString + "Logo3.svg" }
            Image { source: "qrc:/media-custom-helper/icons/forbidden.svg" }
            // source: "commented_out.png"
            Image { source: "qrc:/media-intern/icons/" + StyleController.iconSet + imageSource }
            FolderListModel { nameFilters: ["*.png", "*.jpg"] }
            FontLoader { source: "qrc:/fonts/Roboto-Thin.ttf" }
            FontLoader { source: "qrc:/fonts/Roboto-Hairline.ttf" }
            property string icon: StyleController.iconSet + "fan_active.png"
        )";
        // The scanner keeps a reference to the table, so the table must outlive it; here it is a
        // member of the test class.
        qmlscan::Scanner scanner(table, resourceExists);
        const QStringList found = scanner.missing(qml, "t.qml");
        const QStringList expected{
            "t.qml:3: qrc:/media-intern/icons/tavoli/fan_missing.png",
            "t.qml:3: qrc:/media-intern/icons/pellix/fan_missing.png",
            "t.qml:3: qrc:/media-intern/icons/calvera/fan_missing.png",
            "t.qml:4: qrc:/media-extern/icons/tavoli/tick_missing.png",
            "t.qml:4: qrc:/media-extern/icons/pellix/tick_missing.png",
            "t.qml:4: qrc:/media-extern/icons/calvera/tick_missing.png",
            "t.qml:6: fan_gone.png",
            "t.qml:8: zorbit/Logo1.svg",
            "t.qml:11: qrc:/media-extern/logos/tavoli/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/tavoli/hestrel/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/tavoli/quillo/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/pellix/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/pellix/hestrel/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/pellix/quillo/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/calvera/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/calvera/hestrel/Logo3.svg",
            "t.qml:11: qrc:/media-extern/logos/calvera/quillo/Logo3.svg",
            "t.qml:18: qrc:/fonts/Roboto-Hairline.ttf",
        };
        QCOMPARE(found, expected);
    }

    void qmlDocumentsComposeOnlyExistingImages_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(KX30_SOURCE_DIR "/gui", { "*.qml" }, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // The directory iterator promises no order; sorting keeps the rows the same from run to
        // run.
        files.sort();
        for (const QString& f : files)
            QTest::newRow(qPrintable(QDir(KX30_SOURCE_DIR).relativeFilePath(f))) << f;
    }

    void qmlDocumentsComposeOnlyExistingImages()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        qmlscan::Scanner scanner(table, resourceExists);
        // The relative path goes in front of each reported line, matching the row's name.
        const QStringList missing = scanner.missing(QString::fromUtf8(f.readAll()),
                                                    QDir(KX30_SOURCE_DIR).relativeFilePath(file));
        QVERIFY2(missing.isEmpty(), qPrintable("not in the resources (add a line to gui/images/images.table):\n"
                                               + missing.join('\n')));
    }

    void fontsLoad_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* style : { "Regular", "Bold", "Light", "Thin" })
            QTest::newRow(style) << QString(style);
    }

    void fontsLoad()
    {
        QFETCH(QString, style);
        // The call returns -1 when the file is missing or is not a usable font.
        const int id = QFontDatabase::addApplicationFont(":/fonts/Roboto-" + style + ".ttf");
        QVERIFY2(id >= 0, qPrintable("qrc:/fonts/Roboto-" + style + ".ttf does not load"));
        QVERIFY(QFontDatabase::applicationFontFamilies(id).contains("Roboto"));
        // Loading alone does not prove that the font answers to the right name, so family and
        // style are also looked up by name. The failure message lists the styles that were found.
        const QStringList styles = QFontDatabase().styles("Roboto");
        QVERIFY2(styles.contains(style), qPrintable(styles.join(", ")));
    }
};

// Creates the application object before any slot runs, which the font database needs. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ImageResourcesTest)
#include "tst_imageresources.moc"
