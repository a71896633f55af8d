// The customer controllers as QML sees them after the application controller has built
// the controller graph: context properties, fixed-width and enumeration properties,
// invokables and the registered types.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include "customertestsupport.h"
#include "datastorage.h"
#include "enumproviderclass.h"

// Builds the real controller graph once for an internal display and then looks at it through small
// inline QML documents. Reports go into the ApplicationController and are read back through
// bindings; calls and assignments made in QML are compared with the telegrams they cause. A last
// test imports the registered modules and creates controllers from QML. Engine and cache are
// shared by all tests, so initTestCase() must succeed before the others can run, and values set in
// one test are still there in the next.
class TstCustomerQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsReportedValues();
    void invokablesAndWritesSend();
    void registeredTypes();
    void cleanupTestCase();

private:
    // Gives back null if the document does not compile or cannot be created, so callers check the
    // result before they use it.
    QObject *create(const QByteArray &qml);

    QQmlEngine *m_engine = nullptr;
    // Keeps the created root objects alive until cleanupTestCase(), so their bindings stay active
    // through the tests that follow.
    QList<QObject *> m_objects;
};

void TstCustomerQml::initTestCase()
{
    // The display type must be set before init(), which decides from it which controllers the
    // graph gets. With this type there is no comfort controller, as checked below.
    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL);
    // The engine is a child of the test object and so outlives cleanupTestCase(), where the
    // objects created in it are deleted.
    m_engine = new QQmlEngine(this);
    // As the program does before it builds the graph: the screens name the enumerators.
    registerEnumProviderClass();
    ApplicationController::getInstance()->init(m_engine);
    // A context property that was not set reads as an invalid QVariant, and the name is passed
    // along as the failure message.
    for (const char *name : {"fanSetupController", "lampsSetupController", "startViewController",
                             "speakerSetupController", "audioSourceController", "audioListModel",
                             "voiceGuideController", "airConditionController", "zvPlayer",
                             "defaultTanningController", "deviceMaintenanceController"})
        QVERIFY2(m_engine->rootContext()->contextProperty(QLatin1String(name)).isValid(), name);
    // The comfort controller belongs to the external display.
    QVERIFY(!m_engine->rootContext()->contextProperty(QStringLiteral("comfortSetupController")).isValid());
}

QObject *TstCustomerQml::create(const QByteArray &qml)
{
    QQmlComponent component(m_engine);
    // The text is compiled from memory. The URL only gives the document a base address and a name
    // for error messages; nothing is loaded from it.
    component.setData(qml, QUrl(QStringLiteral("qrc:/tst_customerqml.qml")));
    // Without a context argument the object is created in the engine's root context, which is
    // where the controllers were registered as properties.
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errorString();
    else
        m_objects.append(object);
    return object;
}

// Fills the cache first and creates the QML object afterwards, so the first evaluation of each
// binding already sees the reports. The second half changes the cache while the object exists.
void TstCustomerQml::readsReportedValues()
{
    ApplicationController *ac = ApplicationController::getInstance();
    ac->setFaceFanLevel(3);
    // One word carries two levels: the lowest hex digit is the tanning level and the next one the
    // skin level. 0x0021 therefore reads as tanning 1 and skin 2, and 0x0013 further down as 3 and
    // 1.
    ac->setVelnix(0x0021);
    ac->setAudioSource(EnumProviderClass::SDCARD);
    // The reported volume is on a different scale from the one QML sees: 50 here is read back as
    // 7.
    ac->setAudioVolume(50);
    // Seconds are shown as minutes and seconds without an hour part, so 3600 becomes "60:00" and
    // not "1:00:00".
    ac->setCurrentSessionTime(3600);
    ac->setAudioDir(QStringLiteral("Rock"));
    ac->setAudioArtist(QStringLiteral("Interpret"));
    ac->setAudioSong(QStringLiteral("Titel"));
    ac->addAudioFolder(QStringLiteral("Rock"), 3);

    QObject *object = create(R"(
        import QtQml 2.15
        QtObject {
            property int faceFan: fanSetupController.faceFanLevel
            property int faceFanMax: fanSetupController.faceFanMaxValue
            property int tan: startViewController.tanningLevel
            property int skin: startViewController.skinLevel
            property int program: startViewController.intensityMode
            property int source: audioSourceController.audioSource
            property int volume: speakerSetupController.volume
            property string time: defaultTanningController.timerTime
            property bool lampsValid: lampsSetupController.bodyLampValid
            property string folder: audioListModel.selectedAudioFolder
            property string dir: defaultTanningController.audioDir
            property string interpreter: defaultTanningController.musicInterpreter
            property string title: defaultTanningController.musicTitel
            property int folderRows: audioListModel.rowCount()
        }
    )");
    QVERIFY(object);
    QCOMPARE(object->property("faceFan").toInt(), 3);
    // No report above sets the fan maximum or the program, so both still read 255.
    QCOMPARE(object->property("faceFanMax").toInt(), 255);
    QCOMPARE(object->property("tan").toInt(), 1);
    QCOMPARE(object->property("skin").toInt(), 2);
    QCOMPARE(object->property("program").toInt(), 255);
    QCOMPARE(object->property("source").toInt(), int(EnumProviderClass::SDCARD));
    QCOMPARE(object->property("volume").toInt(), 7);
    QCOMPARE(object->property("time").toString(), QStringLiteral("60:00"));
    QCOMPARE(object->property("lampsValid").toBool(), false);
    QCOMPARE(object->property("folder").toString(), QStringLiteral("Rock"));
    QCOMPARE(object->property("dir").toString(), QStringLiteral("Rock"));
    QCOMPARE(object->property("interpreter").toString(), QStringLiteral("Interpret"));
    QCOMPARE(object->property("title").toString(), QStringLiteral("Titel"));
    QCOMPARE(object->property("folderRows").toInt(), 1);

    // Bindings follow the reports.
    ac->setFaceFanLevel(4);
    ac->setVelnix(0x0013);
    QCOMPARE(object->property("faceFan").toInt(), 4);
    QCOMPARE(object->property("tan").toInt(), 3);
    QCOMPARE(object->property("skin").toInt(), 1);
}

void TstCustomerQml::invokablesAndWritesSend()
{
    // Fixes both levels first, because the previous test left 0x0013 behind. Writing tanning level
    // 3 in QML must keep skin level 2 and so send 0x23; from the old state the skin digit would be
    // 1.
    ApplicationController::getInstance()->setVelnix(0x0021);
    QObject *object = create(R"(
        import QtQml 2.15
        QtObject {
            function run() {
                fanSetupController.sendIncreaseFootFan()
                lampsSetupController.sendBodyLampsOff()
                speakerSetupController.setVolume(7)
                audioListModel.setCurrentFolder(2)
                startViewController.tanningLevel = 3
                startViewController.intensityMode = 2
                audioSourceController.audioSource = 0
                voiceGuideController.voiceGuideState = true
            }
        }
    )");
    QVERIFY(object);
    // Starts recording only after the object exists, and the calls sit in a function instead of in
    // bindings, so they run just once, when invoked below.
    TelegramRecorder recorder;
    QVERIFY(QMetaObject::invokeMethod(object, "run"));

    // Listed in the order of the statements in run(). Choosing a folder is the exception among
    // them: it goes to receiver 0xF2 with a single byte, while the others go to 0x08 with a
    // function byte and a value byte.
    const QList<QPair<int, QByteArray>> expected = {
        {0x08, bytes({0x0F, 0x82})}, {0x08, bytes({0x0C, 0x8A})}, {0x08, bytes({0x10, 0x36})},
        {0xF2, bytes({0x02})},       {0x08, bytes({0x14, 0x23})}, {0x08, bytes({0x17, 0x02})},
        {0x08, bytes({0x1E, 0xA1})}, {0x08, bytes({0x0D, 0x81})},
    };
    // The sizes are compared first, so the loop cannot index past the end of the recorded list.
    QCOMPARE(recorder.sent.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(int(recorder.sent.at(i).receiver), expected.at(i).first);
        QCOMPARE(int(recorder.sent.at(i).command), 0xB1);
        QCOMPARE(recorder.sent.at(i).data.toHex(' '), expected.at(i).second.toHex(' '));
    }
}

void TstCustomerQml::registeredTypes()
{
    // Here QML creates its own controller instances from the registered modules instead of using
    // the context properties. Their calls must lead to the same kind of telegrams.
    QObject *object = create(R"(
        import QtQml 2.15
        import Zv.Controller.KalvorSetupController 1.0
        import Zv.Controller.AudioModel 1.0
        import Zv.Controller.BrumixSetupController 1.0
        import Zv.Controller.EnumProvider 1.0
        QtObject {
            property KalvorSetupController kalvor: KalvorSetupController {}
            property AudioModel folders: AudioModel {}
            property BrumixSetupController mist: BrumixSetupController {}
            function run() {
                kalvor.sendIncreaseKalvor()
                folders.setCurrentFolder(255)
                mist.setBrumixIntensity(EnumProviderClass.BRUMIXOFF)
                mist.setBrumixIntensity(EnumProviderClass.BRUMIXBODY)
            }
        }
    )");
    QVERIFY(object);
    TelegramRecorder recorder;
    QVERIFY(QMetaObject::invokeMethod(object, "run"));
    QCOMPARE(recorder.sent.size(), 4);
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), bytes({0x06, 0x82}).toHex(' '));
    QCOMPARE(int(recorder.sent.at(1).receiver), 0xF2);
    QCOMPARE(recorder.sent.at(1).data.toHex(' '), bytes({0xFF}).toHex(' '));
    // Enumeration parameters, called with the enumerators the screens use.
    QCOMPARE(recorder.sent.at(2).data.toHex(' '), bytes({0x08, 0x80}).toHex(' '));
    QCOMPARE(recorder.sent.at(3).data.toHex(' '), bytes({0x08, 0x02}).toHex(' '));

    // The start view's own module is readable but cannot create instances.
    QQmlComponent component(m_engine);
    component.setData(R"(
        import QtQml 2.15
        import StartViewController 1.0
        StartViewController {}
    )", QUrl(QStringLiteral("qrc:/tst_uncreatable.qml")));
    // Has to be announced before create() is called. The test fails if this warning does not
    // appear, and the text must match exactly.
    QTest::ignoreMessage(QtWarningMsg, "QQmlComponent: Component is not ready");
    // The scoped pointer deletes the object should one be created after all, so the failing case
    // does not leak.
    QScopedPointer<QObject> refused(component.create());
    QVERIFY(!refused);
    QVERIFY2(component.errorString().contains(QStringLiteral("This item cannot be created in QML.")),
             qPrintable(component.errorString()));
}

void TstCustomerQml::cleanupTestCase()
{
    // Deletes the QML objects while their engine still exists. Clearing the list afterwards leaves
    // no dangling pointers in it.
    qDeleteAll(m_objects);
    m_objects.clear();
}

// Unlike the guiless tests next to it, this one uses the full application macro, as it works with
// the GUI application type included above.
QTEST_MAIN(TstCustomerQml)
#include "tst_customerqml.moc"
