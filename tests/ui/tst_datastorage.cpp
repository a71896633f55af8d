/*
 * Tests the application's shared storage object and the settings class it hands out, against files
 * below a private root named by KX30_SYSROOT. Qt Test runs the slots in declaration order, and
 * several depend on it: the storage is one object for the whole program, so the slot on its first
 * state comes before those that change it, and the last slot looks at what the others left on
 * disk. The tests of SettingsBase use INI files of their own in a separate folder, written anew by
 * the test that reads them.
 */
#include "datastorage.h"
#include "settingsbase.h"
#include "uitestsupport.h"

#include <QCoreApplication>
#include <QtTest>

using Kx30Ui::DataStorage;
using Kx30Ui::SettingsBase;

class TestDataStorage : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    // Has to lie outside m_root: the INI files written here are not removed, and
    // nothingOutsideTheRoot() would list them.
    QString m_fixtureDir;

private slots:
    void initTestCase();
    void freshStorage();
    void settingsObjectsUnderRoot();
    void sameSettingsObjectTwice();
    void softwareVersionsFromRoot();
    void displayType_data();
    void displayType();
    void settingsBaseReads_data();
    void settingsBaseReads();
    void childValueWithoutGroups();
    void settingsBaseWrites();
    void nothingOutsideTheRoot();
};

// If a check fails here, Qt Test runs none of the test slots, so a missing root stops the program
// before the storage object is asked for any settings file.
void TestDataStorage::initTestCase()
{
    m_root = qEnvironmentVariable("KX30_SYSROOT");
    QVERIFY2(!m_root.isEmpty() && QFileInfo(m_root).isDir(), "runs below a private root");
    QVERIFY(UiTest::writeFile(m_root + "/etc/sw_versions",
                              "[versions]\nuboot=2018.03\nuboot_environment=1.4\nlinux=4.14\ndevice-tree=2.07\n"));
    m_fixtureDir = UiTest::freshDir("fixtures");
}

// Has to run before displayType() and before anything sets the counter, as both keep their state
// for the life of the process.
void TestDataStorage::freshStorage()
{
    DataStorage *storage = DataStorage::getInstance();
    QVERIFY(storage);
    QCOMPARE(DataStorage::getInstance(), storage);
    QCOMPARE(int(storage->getZvDisplayType()), 0);
    QCOMPARE(storage->isInternalDisplay(), false);
    QCOMPARE(int(storage->displaySenderVal()), 148);

    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("config"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("kx30"));

    // The shared counter is one byte that starts at 0 and wraps.
    QCOMPARE(int(telegram_id_counter), 0);
    QCOMPARE(sizeof(telegram_id_counter), size_t(1));
    // 255 is the largest value of one byte, so the next step gives 0 and not 256. The counter is
    // back at its first value afterwards.
    telegram_id_counter = 255;
    ++telegram_id_counter;
    QCOMPARE(int(telegram_id_counter), 0);
}

// The getters must not have been called earlier in this process: the messages come only on
// creation, and Qt Test reports an announced message that never arrives as a failure.
void TestDataStorage::settingsObjectsUnderRoot()
{
    const QString kx30 = m_root + "/etc/xdg/kx30/";
    // Each object logs its file once, when it is created.
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Settings file path: " + kx30 + "style.ini"));
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Settings file path: " + kx30 + "touch_settings.ini"));
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Settings file path: " + kx30 + "mediaFilesList.conf"));
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Settings file path without scope: " + m_root + "/etc/sw_versions"));

    DataStorage *storage = DataStorage::getInstance();
    QCOMPARE(storage->getStyleSettings()->fileName(), kx30 + "style.ini");
    QCOMPARE(storage->getTouchSettings()->fileName(), kx30 + "touch_settings.ini");
    QCOMPARE(storage->getMediaFilesListTable()->fileName(), kx30 + "mediaFilesList.conf");
    QCOMPARE(storage->getSoftwareInfoSettings()->fileName(), m_root + "/etc/sw_versions");
}

void TestDataStorage::sameSettingsObjectTwice()
{
    DataStorage *storage = DataStorage::getInstance();
    // Rules out null first, because two null pointers would also compare equal below.
    QVERIFY(storage->getStyleSettings());
    QCOMPARE(storage->getStyleSettings(), storage->getStyleSettings());
    QCOMPARE(storage->getSoftwareInfoSettings(), storage->getSoftwareInfoSettings());
    QCOMPARE(storage->getTouchSettings(), storage->getTouchSettings());
    QCOMPARE(storage->getMediaFilesListTable(), storage->getMediaFilesListTable());
}

void TestDataStorage::softwareVersionsFromRoot()
{
    SettingsBase *versions = DataStorage::getInstance()->getSoftwareInfoSettings();
    QCOMPARE(versions->value("versions/uboot", QVariant()).toString(), QStringLiteral("2018.03"));
    QCOMPARE(versions->value("versions/uboot_environment", QVariant()).toString(), QStringLiteral("1.4"));
    QCOMPARE(versions->value("versions/linux", QVariant()).toString(), QStringLiteral("4.14"));
    QCOMPARE(versions->value("versions/device-tree", QVariant()).toString(), QStringLiteral("2.07"));
}

void TestDataStorage::displayType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<int>("sender");
    // Only type 1 counts as internal and gives 200; 2 and 0 both give 148, so an unset type
    // behaves like an external display in these two calls.
    QTest::newRow("internal") << 1 << true << 200;
    QTest::newRow("external") << 2 << false << 148;
    QTest::newRow("not set") << 0 << false << 148;
}

void TestDataStorage::displayType()
{
    QFETCH(int, type);
    QFETCH(bool, internal);
    QFETCH(int, sender);
    DataStorage *storage = DataStorage::getInstance();
    storage->setZvDisplayType(DataStorage::DisplayType(type));
    QCOMPARE(int(storage->getZvDisplayType()), type);
    QCOMPARE(storage->isInternalDisplay(), internal);
    QCOMPARE(int(storage->displaySenderVal()), sender);
}

namespace {
// The rows carry it as int, a type that QTest columns know without registration, and
// settingsBaseReads() casts it back.
enum Op { Value, Contains, ChildValue, Keys, AllKeys, ChildGroups, ChildKeys };

// No key occurs in both groups, so a child value shows which group answered. Keys under [General]
// are read without a prefix, and empty is present with an empty text, unlike a missing key.
const QByteArray kFixture = "[General]\n"
                            "top=1\n"
                            "empty=\n"
                            "[A]\n"
                            "only_a=a\n"
                            "[B]\n"
                            "shared=b\n"
                            "only_b=bb\n";
} // namespace

void TestDataStorage::settingsBaseReads_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    const QVariant none;
    QTest::newRow("value of a key in a group") << int(Value) << "A/only_a" << QVariant("x") << QVariant("a");
    QTest::newRow("value of a top-level key") << int(Value) << "top" << none << QVariant("1");
    QTest::newRow("missing key gives the default") << int(Value) << "missing" << QVariant("dflt") << QVariant("dflt");
    QTest::newRow("missing key without default") << int(Value) << "missing" << none << none;
    QTest::newRow("contains an empty text") << int(Contains) << "empty" << none << QVariant(true);
    QTest::newRow("contains a missing key") << int(Contains) << "missing" << none << QVariant(false);
    QTest::newRow("contains a group name") << int(Contains) << "A" << none << QVariant(false);
    // With no default, group A answers with an invalid value and the search goes on to B, which
    // holds bb.
    QTest::newRow("child value from the second group") << int(ChildValue) << "only_b" << none << QVariant("bb");
    // With a default, A returns d for the key it lacks. That is a valid answer, so the search ends
    // there and bb in B is not reached.
    QTest::newRow("child value: first group answers with the default")
        << int(ChildValue) << "only_b" << QVariant("d") << QVariant("d");
    QTest::newRow("child value nowhere") << int(ChildValue) << "nowhere" << none << none;
    QTest::newRow("keys of a group") << int(Keys) << "B" << none << QVariant(QStringList{"only_b", "shared"});
    // An empty list is still a valid QVariant, so this differs from the none expected for a
    // missing value.
    QTest::newRow("keys of a missing group") << int(Keys) << "C" << none << QVariant(QStringList{});
    QTest::newRow("all keys") << int(AllKeys) << "" << none
                              << QVariant(QStringList{"A/only_a", "B/only_b", "B/shared", "empty", "top"});
    QTest::newRow("child groups") << int(ChildGroups) << "" << none << QVariant(QStringList{"A", "B"});
    QTest::newRow("child keys") << int(ChildKeys) << "" << none << QVariant(QStringList{"empty", "top"});
}

void TestDataStorage::settingsBaseReads()
{
    QFETCH(int, op);
    QFETCH(QString, arg);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);

    const QString file = m_fixtureDir + "/reads.ini";
    QVERIFY(UiTest::writeFile(file, kFixture));
    SettingsBase settings(file, QSettings::IniFormat);

    QVariant actual;
    switch (Op(op)) {
    case Value: actual = settings.value(arg, defaultValue); break;
    case Contains: actual = settings.contains(arg); break;
    case ChildValue: actual = settings.childValue(arg, defaultValue); break;
    case Keys: actual = settings.getKeys(arg); break;
    case AllKeys: actual = settings.getAllKeys(); break;
    case ChildGroups: actual = settings.getChildGroups(); break;
    case ChildKeys: actual = settings.getChildKeys(); break;
    }
    // The order of the lists is not part of the test, so they are sorted; the expected lists in
    // the rows are written in sorted order.
    if (actual.type() == QVariant::StringList) {
        QStringList sorted = actual.toStringList();
        sorted.sort();
        actual = sorted;
    }
    QCOMPARE(actual.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(actual, expected);
}

// childValue() looks in groups only. Without one it gives an invalid value: neither the existing
// top-level key top nor the default is returned.
void TestDataStorage::childValueWithoutGroups()
{
    const QString file = m_fixtureDir + "/flat.ini";
    QVERIFY(UiTest::writeFile(file, "top=1\nother=2\n"));
    SettingsBase settings(file, QSettings::IniFormat);
    QVERIFY(settings.getChildGroups().isEmpty());
    QVERIFY(!settings.childValue("top", QVariant("dflt")).isValid());
    QVERIFY(!settings.childValue("missing", QVariant("dflt")).isValid());
}

void TestDataStorage::settingsBaseWrites()
{
    const QString file = m_fixtureDir + "/writes.ini";
    QVERIFY(UiTest::writeFile(file, kFixture));
    SettingsBase settings(file, QSettings::IniFormat);

    settings.setValue("A/added", 42);
    settings.removeValue("B/shared");
    settings.sync();
    {
        QSettings check(file, QSettings::IniFormat);
        QCOMPARE(check.value("A/added").toInt(), 42);
        QVERIFY(!check.contains("B/shared"));
        QCOMPARE(check.value("B/only_b").toString(), QStringLiteral("bb"));
    }

    // Groups are entered and left again.
    settings.beginGroup("A");
    // Inside a group the keys are relative: only_a, not A/only_a. The key added above is among
    // them.
    QStringList keys = settings.getChildKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"added", "only_a"}));
    QCOMPARE(settings.value("only_a", QVariant()).toString(), QStringLiteral("a"));
    settings.endGroup();
    QCOMPARE(settings.value("A/only_a", QVariant()).toString(), QStringLiteral("a"));

    // sync() also picks up changes made to the file by someone else.
    QVERIFY(UiTest::writeFile(file, "[General]\ntop=changed\n"));
    // No change made through this object is pending at this point, so the file wins and top goes
    // from 1 to changed.
    settings.sync();
    QCOMPARE(settings.value("top", QVariant()).toString(), QStringLiteral("changed"));

    settings.clear();
    settings.sync();
    QVERIFY(settings.getAllKeys().isEmpty());
    QVERIFY(QSettings(file, QSettings::IniFormat).allKeys().isEmpty());
}

// Must stay the last slot. The paths of style.ini, touch_settings.ini and mediaFilesList.conf were
// asked for earlier, yet none of these files may exist now.
void TestDataStorage::nothingOutsideTheRoot()
{
    // Reading settings creates nothing: the root holds only the fixture, and the
    // user-scope folders stay empty (no fallback to per-user files).
    QCOMPARE(UiTest::filesUnder(m_root), QStringList{"etc/sw_versions"});
    QCOMPARE(UiTest::filesUnder(qEnvironmentVariable("HOME")), QStringList{});
    QCOMPARE(UiTest::filesUnder(qEnvironmentVariable("XDG_CONFIG_HOME")), QStringList{});
}

QTEST_GUILESS_MAIN(TestDataStorage)
#include "tst_datastorage.moc"
