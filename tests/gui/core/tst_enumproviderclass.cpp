// The shared enumerations as QML and queued signals see them.
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "enumproviderclass.h"

// Guards the names and numbers that QML and queued signals depend on. Renaming, renumbering or
// reordering an enumeration has to be matched here.
class TestEnumProviderClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerEnumProviderClass();
        registerEnumProviderClass(); // a second call does no harm
    }

    // Each row gives a name as written after "EnumProviderClass." in QML and the number it must
    // yield. The rows concentrate on values that are easy to get wrong: two names for one number,
    // odd spellings, and numbers that do not follow from the name.
    void qmlReadsTheNames_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("value");

        QTest::newRow("branded program shares its number") << "PROGRAM_ROSALEN" << 1;
        QTest::newRow("plain program") << "PROGRAM_SENSITIVE" << 1;
        QTest::newRow("fourth branded program") << "PROGRAM_BELMORA" << 4;
        QTest::newRow("skin level 0 is 4") << "SKIN_LEVEL_0" << 4;
        QTest::newRow("Orvane is 65535, not -1") << "CUSTOMER_VARIANT_ORVANE" << 65535;
        QTest::newRow("Doroka session is the letter I") << "DOROKA_SESSION_STATUS" << int('I');
        QTest::newRow("status typo kept") << "UNDFINED_STATUS" << 0;
        QTest::newRow("update typo kept") << "UPDATE_APPLICATION_SUCCEDED" << 1;
        QTest::newRow("language typo kept") << "PORTOGUESE" << 13;
        QTest::newRow("no language") << "NONE" << 63;
        QTest::newRow("mixed-case track") << "Music_Source_1" << 1009;
        QTest::newRow("mixed-case device type") << "DEVICE_TYPE_Torvi" << 1;
        QTest::newRow("valid Velnix is 0") << "VELNIX_IS_VALID" << 0;
        QTest::newRow("Brumix comfort full") << "COMFORTBRUMIXFULL" << 0x8B;
        QTest::newRow("undefined profile is 0") << "PROFILE_UNDEFINED" << 0;
        QTest::newRow("undefined Brumix") << "UNDEFINED" << -1;
        QTest::newRow("online address of the display") << "DISPLAY_ADDRESS" << 201;
        QTest::newRow("last error info code") << "COMFORT_SETTINGS_DISCARDED" << 1000;
        QTest::newRow("Kesta video track") << "START_KESTA_VIDEO" << 2100;
    }

    // Reads each name through a real QML binding rather than the meta-object, so the import name
    // and version registered in initTestCase() are tested along with the value.
    void qmlReadsTheNames()
    {
        QFETCH(QString, expression);
        QFETCH(int, value);

        // Declared before the component and the object, so that it is destroyed after both of
        // them.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml 2.0\n"
                                         "import Zv.Controller.EnumProvider 1.0\n"
                                         "QtObject { property int value: EnumProviderClass.%1 }\n")
                              .arg(expression)
                              .toUtf8(),
                          QUrl());
        QScopedPointer<QObject> object(component.create());
        // create() returns null when the text does not compile, for instance because the import is
        // not registered; errorString() then gives the reason.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("value").toInt(), value);
    }

    // The lists are compared element by element, so a new, missing or moved enumeration fails, not
    // just a renamed one.
    void enumerationsByName()
    {
        const QStringList expected{
            "ApplicationUpdateState", "TanningIntensity", "TanningProgram", "DefaultSessionProgram",
            "VelnixValid", "Velnix", "TanningStatus", "BrumixIntensity", "AudioSource", "ProfileValue",
            "OperatingHoursPsmValue", "UsageCounterPsmValue", "LanguagePsmValue", "AudioSourcePsmValue",
            "StudioChannelControlPsmValue", "DeviceInfoDeviceAddress", "VoiceGuideTrack", "VoiceGuideTrackPsm",
            "DesiredRemoteAccessModePsm", "UnitStatusValue", "DeviceType", "CustomerVariant",
            "GuiDeviceTypeFromGeraetePass", "ErrorInfoCode"};
        // enumeratorOffset() skips enumerations inherited from base classes; only those of
        // EnumProviderClass itself are collected.
        const QMetaObject &mo = EnumProviderClass::staticMetaObject;
        QStringList names;
        for (int i = mo.enumeratorOffset(); i < mo.enumeratorCount(); ++i)
            names << QString::fromLatin1(mo.enumerator(i).name());
        QCOMPARE(names, expected);

        // Every information code of the error texts is there.
        const QMetaEnum codes = QMetaEnum::fromType<EnumProviderClass::ErrorInfoCode>();
        // keyCount() counts names, not distinct numbers, so two names for one code count twice.
        // Adding a code means raising this figure.
        QCOMPARE(codes.keyCount(), 96);
        // keyToValue() returns -1 for a name it does not know, so a renamed code fails here even
        // if the total is still 96.
        QCOMPARE(codes.keyToValue("GB_FAN_BLOCKED"), 220);
        QCOMPARE(codes.keyToValue("BLIND_BODY_TEMPERATURE_SENSOR"), 702);
        // The online list has 29 nodes.
        QCOMPARE(QMetaEnum::fromType<EnumProviderClass::DeviceInfoDeviceAddress>().keyCount(), 29);
    }

    // A queued connection copies its arguments and finds their types by name at run time. An
    // enumeration unknown under its full name could not be delivered that way, though direct calls
    // would still work.
    void queuedSignalsCarryTheTypes()
    {
        // The three types the application controller sends queued are known by full name.
        for (const char *name : {"EnumProviderClass::VelnixValid", "EnumProviderClass::GuiDeviceTypeFromGeraetePass",
                                 "EnumProviderClass::CustomerVariant", "EnumProviderClass::AudioSource"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }
};

// Plain QML objects without a window need no GUI application, so this program runs without a
// display.
QTEST_GUILESS_MAIN(TestEnumProviderClass)
#include "tst_enumproviderclass.moc"
