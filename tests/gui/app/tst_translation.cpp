// Language switching: catalogue per language number, folder codes and names, the
// no-language flag, failed loads, the QML texts that follow the language, and the
// catalogue sources themselves.
#include "applicationcontroller.h"
#include "translationcontroller.h"
#include "../../liveobjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

using Kx30Test::liveObjectCount;

const QStringList kCatalogues = {
    "de_de", "en_gb", "dk_dk", "se_se", "no_no", "ee_ee", "lv_lv", "lt_lt", "nl_nl", "fr_fr", "it_it",
    "es_es", "pt_pt", "ru_ru", "pl_pl", "cz_cz", "hu_hu", "hr_hr", "ro_ro", "gr_gr", "us_us"};

// A language's catalogue is compiled from its sources in every translations folder.
QStringList tsPaths(const QString &code)
{
    QStringList paths;
    QDirIterator it(KX30_SOURCE_DIR "/gui", {code + ".ts"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/translations/")))
            paths << path;
    }
    paths.sort();
    return paths;
}

struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<TsMessage> readTsFile(const QString &path, QString *error)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = TsMessage{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value("type").toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return messages;
}

QList<TsMessage> readTs(const QStringList &paths, QString *error)
{
    QList<TsMessage> messages;
    for (const QString &path : paths) {
        messages += readTsFile(path, error);
        if (!error->isEmpty())
            break;
    }
    return messages;
}

// The texts of the shared QML singleton, taken from its document.
QStringList singletonSourceTexts()
{
    QFile file(KX30_SOURCE_DIR "/gui/customer/qml-custom-helper/TranslationStrings.qml");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList sources;
    QRegularExpression re(QStringLiteral("qsTr\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        sources << it.next().captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return sources;
}

// Every "context|source" the GUI marks for translation (C++ and QML), taken from the sources, so
// a text added to the code without a catalogue entry is caught even where lupdate never ran.
QSet<QString> codeSourceKeys()
{
    QSet<QString> keys;
    const QRegularExpression re(QStringLiteral(
        "(?:QT_TRANSLATE_NOOP|translate)\\(\\s*\"([^\"]+)\"\\s*,\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\)"));
    const QRegularExpression qsTr(QStringLiteral("\\bqsTr\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*[,)]"));
    QDirIterator it(KX30_SOURCE_DIR "/gui", {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // A QML document's qsTr texts belong to the context named after the document.
        if (file.fileName().endsWith(QLatin1String(".qml"))) {
            const QString context = QFileInfo(file.fileName()).completeBaseName();
            for (auto m = qsTr.globalMatch(text); m.hasNext();) {
                QString source = m.next().captured(1);
                source.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
                keys.insert(context + "|" + source);
            }
        }
        for (auto m = re.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            QString source = match.captured(2);
            source.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            keys.insert(match.captured(1) + "|" + source);
        }
    }
    return keys;
}

QString translated(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsGermanWithoutCatalogue();
    void languageTable_data();
    void languageTable();
    void noLanguageFlagSignals();
    void followsTheCachedLanguage();
    void burstOfLanguageReportsAppliesTheNewestOnce();
    void failedLoadKeepsTextsAndOldCatalogueIsRemoved();
    void qmlTextsFollowTheLanguage();
    void everyCatalogueLoadsAndIsComplete_data();
    void everyCatalogueLoadsAndIsComplete();

private:
    TranslationController *controller = nullptr;
};

void TranslationTest::initTestCase()
{
    // Counting from here on.
    liveObjectCount();
    controller = TranslationController::getInstance();
    QVERIFY(controller);
    QCOMPARE(controller->catalogueDirectory(), QStringLiteral(":/translations"));
}

void TranslationTest::startsGermanWithoutCatalogue()
{
    QCOMPARE(int(controller->language()), 0);
    QCOMPARE(controller->noLanguage(), false);
    QCOMPARE(controller->getFullLanguageString(), QStringLiteral("Deutsch"));
    QCOMPARE(controller->languageCode(), QStringLiteral("de_de"));
    QCOMPARE(translated("TranslationStrings", "Herzlich Willkommen!"), QStringLiteral("Herzlich Willkommen!"));
}

void TranslationTest::languageTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folderCode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("knownText"); // translation of "Besonnungsprogramm mit geringer UV-Dosis"
    QTest::addColumn<bool>("noLanguage");

    const QString gb = "Tanning programme with a low UV dose";
    QTest::newRow("1 English") << 1 << "en_gb" << "English" << gb << false;
    QTest::newRow("0 German") << 0 << "de_de" << "Deutsch" << "Besonnungsprogramm mit geringer UV-Dosis" << false;
    QTest::newRow("5 Finnish uses en_gb") << 5 << "fi_fi" << "Finnish" << gb << false;
    QTest::newRow("6 Estonian: ee_ee, folder et_et") << 6 << "et_et" << "Eesti" << "Madala UV-doosiga päevitusprogramm" << false;
    QTest::newRow("18 Slovenian") << 18 << "sl_sl" << "Slovenian" << gb << false;
    QTest::newRow("20 Serbian") << 20 << "rs_rs" << "Serbian" << gb << false;
    QTest::newRow("23 Turkish") << 23 << "tr_tr" << "Turkish" << gb << false;
    QTest::newRow("24 American") << 24 << "us_us" << "American English" << "Tanning program with a low UV dose" << false;
    QTest::newRow("28 Catalan") << 28 << "ca_ca" << "Catalan" << gb << false;
    QTest::newRow("14 Russian") << 14 << "ru_ru" << "Русский" << "Программа загара с низкой дозой УФ" << false;
    QTest::newRow("29 unnamed") << 29 << "de_de" << "" << gb << false;
    QTest::newRow("63 none") << 63 << "" << "None" << gb << true;
    QTest::newRow("40 unnamed") << 40 << "de_de" << "" << gb << false;
    QTest::newRow("62 unnamed") << 62 << "de_de" << "" << gb << false;
    QTest::newRow("22 Greek") << 22 << "gr_gr" << "Ελληνικά" << "Πρόγραμμα μαυρίσματος με χαμηλή δόση UV" << false;
    QTest::newRow("64 unnamed") << 64 << "de_de" << "" << gb << false;
    QTest::newRow("255 unnamed") << 255 << "de_de" << "" << gb << false;
}

void TranslationTest::languageTable()
{
    QFETCH(int, language);
    QFETCH(QString, folderCode);
    QFETCH(QString, name);
    QFETCH(QString, knownText);
    QFETCH(bool, noLanguage);

    QSignalSpy changed(controller, &TranslationController::languageChanged);
    controller->onSetLanguage(uint8_t(language));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(controller->language()), language);
    QCOMPARE(translated("TranslationStrings", "Besonnungsprogramm mit geringer UV-Dosis"), knownText);
    QCOMPARE(controller->languageCode(), folderCode);
    QCOMPARE(controller->getFullLanguageString(), name);
    QCOMPARE(controller->noLanguage(), noLanguage);
    QCOMPARE(controller->emptyString(), QString());
}

void TranslationTest::noLanguageFlagSignals()
{
    controller->onSetLanguage(0);
    QSignalSpy spy(controller, &TranslationController::noLanguageChanged);

    controller->onSetLanguage(63);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);

    controller->onSetLanguage(63);
    QCOMPARE(spy.count(), 0);

    controller->onSetLanguage(0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
}

void TranslationTest::followsTheCachedLanguage()
{
    controller->onSetLanguage(0);
    ApplicationController *cache = ApplicationController::getInstance();
    QSignalSpy changed(controller, &TranslationController::languageChanged);

    cache->setLanguage(10);
    // Applied once the event loop is free.
    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(controller->language()), 10);
    QCOMPARE(translated("TranslationStrings", "Herzlich Willkommen!"), QStringLiteral("Bienvenue !"));
    QCOMPARE(controller->getFullLanguageString(), QStringLiteral("Français"));

    // The same number reported again changes nothing.
    cache->setLanguage(10);
    QVERIFY(!controller->languageChangePending());
    QCOMPARE(changed.count(), 1);
}

// Language reports back to back (a main control in trouble): nothing is applied before the
// event loop is free, then only the newest, once; a burst that ends on the language in
// effect applies nothing. A screen rebuilt on every change, as the displays' main windows
// do, is built once, and no object of the burst is left over.
void TranslationTest::burstOfLanguageReportsAppliesTheNewestOnce()
{
    ApplicationController *cache = ApplicationController::getInstance();
    cache->setLanguage(0);
    QTRY_VERIFY(!controller->languageChangePending());
    controller->onSetLanguage(0);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("translationController", controller);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.7
        Item {
            property int builds: 0
            Component {
                id: screen
                Item {
                    Repeater {
                        model: 20
                        Text { text: translationController.emptyString + qsTranslate("TranslationStrings", "Home") }
                    }
                    Component.onCompleted: ++builds
                }
            }
            Loader { id: loader; sourceComponent: screen }
            Connections {
                target: translationController
                function onLanguageChanged() { loader.sourceComponent = null; loader.sourceComponent = screen }
            }
        })", QUrl(QStringLiteral("qrc:/probe/Rebuilt.qml")));
    std::unique_ptr<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    // Two changes applied directly, so that whatever the engine creates once for a
    // rebuild exists before the count starts.
    controller->onSetLanguage(1);
    controller->onSetLanguage(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->property("builds").toInt(), 3);

    QSignalSpy changed(controller, &TranslationController::languageChanged);
    QSignalSpy noLanguage(controller, &TranslationController::noLanguageChanged);
    const int before = liveObjectCount();
    for (int i = 0; i < 300; ++i)
        cache->setLanguage(i % 2 ? 10 : 63); // ends on French
    // Nothing yet: not a catalogue, not a screen, not an object.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(window->property("builds").toInt(), 3);
    QCOMPARE(liveObjectCount(), before);

    QVERIFY(changed.wait(5000));
    QTRY_VERIFY(!controller->languageChangePending());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(noLanguage.count(), 0);
    QCOMPARE(int(controller->language()), 10);
    QCOMPARE(translated("TranslationStrings", "Herzlich Willkommen!"), QStringLiteral("Bienvenue !"));
    QCOMPARE(window->property("builds").toInt(), 4);
    // The old screen is gone once its deferred deletion ran: less than one screen's
    // objects (49: item, repeater, its model with two groups, 20 texts with their model
    // data, contexts, component) more than before, whatever the burst's length.
    QTRY_VERIFY2(liveObjectCount() < before + 49, qPrintable(QString::number(liveObjectCount() - before)));

    // Ending on the language in effect: nothing happens at all.
    for (int i = 0; i < 300; ++i)
        cache->setLanguage(i % 2 ? 10 : 1);
    QTRY_VERIFY(!controller->languageChangePending());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window->property("builds").toInt(), 4);
    QCOMPARE(int(controller->language()), 10);
}

void TranslationTest::failedLoadKeepsTextsAndOldCatalogueIsRemoved()
{
    controller->setCatalogueDirectory(QStringLiteral(KX30_FIXTURE_CATALOGUES));
    auto restore = qScopeGuard([this] { controller->setCatalogueDirectory(":/translations"); });

    controller->onSetLanguage(1);
    QCOMPARE(translated("TranslationStrings", "Beenden"), QStringLiteral("Finish (fixture en)"));

    // No German catalogue in the fixture: the English texts stay, the number still changes.
    QSignalSpy changed(controller, &TranslationController::languageChanged);
    QTest::ignoreMessage(QtWarningMsg, "Could not set language");
    controller->onSetLanguage(0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(controller->language()), 0);
    QCOMPARE(translated("TranslationStrings", "Beenden"), QStringLiteral("Finish (fixture en)"));
    QCOMPARE(translated("TranslationStrings", "Home"), QStringLiteral("Home (fixture en)"));

    // The Danish fixture lacks "Beenden": once it replaces the English catalogue the text
    // falls back to its source instead of the English leftover.
    controller->onSetLanguage(2);
    QCOMPARE(translated("TranslationStrings", "Home"), QStringLiteral("Hjem (fixture dk)"));
    QCOMPARE(translated("TranslationStrings", "Beenden"), QStringLiteral("Beenden"));

    // Many changes back and forth leave exactly one catalogue in effect.
    for (int i = 0; i < 50; ++i)
        controller->onSetLanguage(i % 2 ? 2 : 1);
    QCOMPARE(translated("TranslationStrings", "Beenden"), QStringLiteral("Beenden"));
}

void TranslationTest::qmlTextsFollowTheLanguage()
{
    controller->onSetLanguage(0);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("translationController", controller);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.7
        import "qrc:/translations"
        QtObject {
            property string shared: TranslationStrings.welcome
            property string multiLine: TranslationStrings.rosalen_level_0
            property string bound: translationController.emptyString + qsTranslate("TranslationStrings", "Beenden")
            property string plain: qsTranslate("TranslationStrings", "Beenden")
            property string name: translationController.getFullLanguageString
        })", QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));

    QCOMPARE(probe->property("shared").toString(), QStringLiteral("Herzlich Willkommen!"));
    QCOMPARE(probe->property("multiLine").toString(),
             QStringLiteral("UV-freie Hautpflege mit purem Beauty Light.<br>Für alle Hauttypen geeignet."));
    QCOMPARE(probe->property("bound").toString(), QStringLiteral("Beenden"));
    QCOMPARE(probe->property("name").toString(), QStringLiteral("Deutsch"));

    controller->onSetLanguage(1);
    QCOMPARE(probe->property("shared").toString(), QStringLiteral("Welcome!"));
    QCOMPARE(probe->property("multiLine").toString(),
             QStringLiteral("UV-free skin care with pure Beauty Light.<br>Suitable for all skin types."));
    QCOMPARE(probe->property("bound").toString(), QStringLiteral("Finish"));
    QCOMPARE(probe->property("name").toString(), QStringLiteral("English"));
    // Without the prefix the binding has nothing that tells it the language changed.
    QCOMPARE(probe->property("plain").toString(), QStringLiteral("Beenden"));

    controller->onSetLanguage(11);
    QCOMPARE(probe->property("shared").toString(), QStringLiteral("Benvenuti!"));
    QCOMPARE(probe->property("name").toString(), QStringLiteral("Italiano"));
}

void TranslationTest::everyCatalogueLoadsAndIsComplete_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCatalogues)
        QTest::newRow(qPrintable(code)) << code;
}

void TranslationTest::everyCatalogueLoadsAndIsComplete()
{
    QFETCH(QString, code);

    // Exactly the 21 catalogues are compiled in.
    QStringList compiled = QDir(":/translations").entryList({"*.qm"}, QDir::Files);
    QCOMPARE(compiled.size(), kCatalogues.size());
    QVERIFY(compiled.contains(code + ".qm"));

    QTranslator translator;
    QVERIFY(translator.load(code, ":/translations", QString(), ".qm"));
    QVERIFY(!translator.isEmpty());

    QString error;
    const QList<TsMessage> messages = readTs(tsPaths(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QSet<QString> keys;
    for (const TsMessage &m : messages) {
        const QString key = m.context + "|" + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(code + ": " + m.type + " " + key));
        QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(code + ": empty " + key));
        QVERIFY2(!keys.contains(key), qPrintable(code + ": twice " + key));
        keys.insert(key);
        // The compiled catalogue gives the same text as its source.
        QCOMPARE(translator.translate(m.context.toUtf8(), m.source.toUtf8()), m.translation);
    }

    // Every catalogue translates the same texts as the German one.
    QString germanError;
    QSet<QString> germanKeys;
    for (const TsMessage &m : readTs(tsPaths("de_de"), &germanError))
        germanKeys.insert(m.context + "|" + m.source);
    QCOMPARE(keys, germanKeys);

    // ... and these are at least the singleton's texts, every language name and the
    // command-line texts.
    const QStringList singleton = singletonSourceTexts();
    QCOMPARE(singleton.size(), 45);
    for (const QString &source : singleton)
        QVERIFY2(keys.contains("TranslationStrings|" + source), qPrintable(code + ": missing " + source));
    const QStringList names = {"Deutsch", "Englisch", "Dänisch", "Schwedisch", "Norwegisch", "Finnisch",
                               "Estnisch", "Lettisch", "Litauisch", "Niederländisch", "Französisch",
                               "Italienisch", "Spanisch", "Portugiesisch", "Russisch", "Polnisch",
                               "Tschechisch", "Ungarisch", "Slowenisch", "Kroatisch", "Serbisch",
                               "Rumänisch", "Griechisch", "Türkisch", "Amerikanisches Englisch",
                               "Bulgarisch", "Bosnisch", "Albanisch", "Katalanisch", "Keine"};
    for (const QString &name : names)
        QVERIFY2(keys.contains("TranslationController|" + name), qPrintable(code + ": missing " + name));
    QVERIFY(keys.contains("main|Specify the role of the program"));
    QVERIFY(keys.contains("main|\"internal\" or \"external\""));

    // ... and every text the C++ code marks, the error and device-state texts among them.
    const QSet<QString> fromCode = codeSourceKeys();
    QVERIFY(fromCode.contains("ErrorController|Bitte den Kundendienst kontaktieren."));
    QVERIFY(fromCode.contains("main|\"internal\" or \"external\""));
    for (const QString &key : fromCode)
        QVERIFY2(keys.contains(key), qPrintable(code + ": missing " + key));
}

QTEST_MAIN(TranslationTest)
#include "tst_translation.moc"
