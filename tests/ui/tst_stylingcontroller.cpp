/*
 * Tests StylingController, the shared object that turns a theme into the property values QML binds
 * to. initTestCase writes a style.ini below KX30_SYSROOT with full Tavoli and Calvera groups, a
 * partial Pellix group and no Default group; fixtureValue computes what each key must read as, and
 * projectValue gives the fallback. The tests share one controller and one file, so the untouched
 * controller is tested first, tests that depend on a loaded theme switch to a known one, and the
 * test that alters the file restores it. One test restarts this program as an unprivileged child.
 */
#include "datastorage.h"
#include "settingsbase.h"
#include "stylingcontroller.h"
#include "stylekeys.h"
#include "uitestsupport.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using Kx30Ui::StylingController;

namespace {

// Kept as plain int so that themes fit into test columns and into the arithmetic of fixtureValue.
const int kTavoli = StylingController::TAVOLI_THEME;
const int kPellix = StylingController::PELLIX_THEME;
const int kCalvera = StylingController::CALVERA_THEME;
const int kDefault = StylingController::DEFAULT_THEME;

// Keys whose value is the same in the Tavoli and Calvera fixtures.
const QSet<QString> kSharedKeys = {"Button_Color", "Center_Button_Radius", "Font_1"};

// Fixture value of key number i of a theme; distinct for every key of a theme.
QVariant fixtureValue(int theme, int i)
{
    // The index must lie within kStyleKeys; it is not checked here.
    const StyleKey &k = kStyleKeys[i];
    // For the shared keys Calvera borrows Tavoli's value, so switching between the two leaves them
    // unchanged and must send no change signal for them.
    if (theme == kCalvera && kSharedKeys.contains(QLatin1String(k.key)))
        theme = kTavoli;
    switch (k.kind) {
    // Red numbers the key and green the theme: key 0 is (1, 100, 0) in Tavoli and (1, 180, 6) in
    // Calvera. Red has to stay within 255, which limits the table to 255 keys; blue wraps around
    // by itself.
    case StyleKind::Colour: return QColor(i + 1, 100 + theme * 40, (i * 7 + theme * 3) % 256);
    // Key 4 is 5 in Tavoli and 2005 in Calvera. Themes cannot collide while the table has fewer
    // than 1000 keys.
    case StyleKind::Integer: return 1000 * theme + i + 1;
    case StyleKind::Text: return QStringLiteral("Family %1-%2").arg(theme).arg(i);
    }
    return QVariant();
}

// The text that goes into the file for a value. name() writes #rrggbb without alpha, which loses
// nothing because the fixture colours are opaque.
QString fixtureText(const QVariant &v)
{
    return v.userType() == QMetaType::QColor ? v.value<QColor>().name() : v.toString();
}

// Gives -1 for an unknown key. The callers use the result as an index straight away, so they must
// pass a key that is in the table.
int keyIndex(const char *key)
{
    for (int i = 0; i < kStyleKeyCount; ++i)
        if (qstrcmp(kStyleKeys[i].key, key) == 0)
            return i;
    return -1;
}

// Writes a complete group in table order, one key=value line for each entry, so a key added to
// kStyleKeys enters the fixture without further work.
QByteArray fullGroup(const char *name, int theme)
{
    QByteArray out = QByteArray("[") + name + "]\n";
    for (int i = 0; i < kStyleKeyCount; ++i)
        out += QByteArray(kStyleKeys[i].key) + '=' + fixtureText(fixtureValue(theme, i)).toUtf8() + '\n';
    return out;
}

// Pellix holds only some keys, several of them unusable; there is no Default group.
const QByteArray kPellixGroup = "[PELLIX_THEME]\n"
                                "Background_Color_Intern=darkslateblue\n"
                                "Button_Color=#80112233\n"
                                "Border_Button_Radius=7\n"
                                "Font_1=Pellix Sans\n"
                                "Text_Color1=notacolour\n"
                                "Text_Color2=#12345\n"
                                "Text_Color3=red\n"
                                "Text_Color_Selected_List_Item_Psm=10, 20, 30\n"
                                "Center_Button_Radius=12px\n"
                                "Slider_Background_Radius=abc\n"
                                "Toggle_Button_Radius=  9  \n";

// What the program falls back to: the project's own style.ini, read here from the source
// tree (the program carries a built-in copy of that very file).
QVariant projectValue(const char *group, const char *key, StyleKind kind)
{
    // Opened on each call and independent of the controller, so the expected value does not come
    // from the code under test.
    QSettings ini(QStringLiteral(KX30_SOURCE_DIR "/ui/style.ini"), QSettings::IniFormat);
    const QVariant v = ini.value(QLatin1String(group) + "/" + QLatin1String(key));
    // The text is converted to the type the property has. Colours and integers are trimmed first,
    // fonts are taken as they stand.
    switch (kind) {
    case StyleKind::Colour: return QColor(v.toString().trimmed());
    case StyleKind::Integer: return v.toString().trimmed().toInt();
    case StyleKind::Text: return v.toString();
    }
    return QVariant();
}

// Goes from a property name back to its key. The result is invalid for a property that no key
// feeds, which the calling test checks before it compares.
QVariant projectValueOf(const char *group, const char *property)
{
    for (int i = 0; i < kStyleKeyCount; ++i)
        if (qstrcmp(kStyleKeys[i].property, property) == 0)
            return projectValue(group, kStyleKeys[i].key, kStyleKeys[i].kind);
    return QVariant();
}

// Builds a spy from a bare signal name, because the test rows hold only names. The caller owns the
// result; it is null if the class has no such signal.
QSignalSpy *spyFor(QObject *object, const QByteArray &signalName)
{
    const QMetaObject *mo = object->metaObject();
    // Starting at methodOffset() leaves out the signals inherited from QObject.
    for (int m = mo->methodOffset(); m < mo->methodCount(); ++m) {
        const QMetaMethod method = mo->method(m);
        // The "2" is the mark that the SIGNAL() macro puts before a signature; QSignalSpy does not
        // accept the text without it.
        if (method.methodType() == QMetaMethod::Signal && method.name() == signalName)
            return new QSignalSpy(object, QByteArray("2" + method.methodSignature()).constData());
    }
    return nullptr;
}

// Child side: one theme loaded in a fresh process, run as another user; the warnings go
// to standard error, one loaded colour to standard output.
int childMain(int argc, char **argv)
{
    // argv[2] is not read: "load" is passed only because main asks for more than two arguments.
    QCoreApplication app(argc, argv);
    StylingController::getInstance()->setTheme(StylingController::CALVERA_THEME);
    // The parent compares this colour with the project's value, which shows that the fallback took
    // effect in a process that could not read the file.
    std::printf("Text_Color2=%s\n", qPrintable(StylingController::getInstance()->textColor2().name()));
    return 0;
}

} // namespace

// QtTest runs the slots in the order they are declared, and that order matters here:
// freshObjectIgnoresDefaultTheme needs a controller that has loaded nothing, and
// nothingOutsideTheRoot looks at the files after all other tests have run.
class TestStylingController : public QObject
{
    Q_OBJECT

private:
    StylingController *sc() { return StylingController::getInstance(); }
    // The cast lets tests pass the int constants. Switching to the theme already in force loads
    // nothing, so tests that need a load go through another theme first.
    void switchTo(int theme) { sc()->setTheme(StylingController::Theme(theme)); }

private slots:
    void initTestCase();
    void freshObjectIgnoresDefaultTheme();
    void metaObjectContract();
    void loadsEveryKey_data();
    void loadsEveryKey();
    void loadedExtras();
    void partialThemeTakesProjectValues_data();
    void partialThemeTakesProjectValues();
    void fallbackWarnsOnce_data();
    void fallbackWarnsOnce();
    void unreadableFileSaysSo();
    void iconSetPerTheme_data();
    void iconSetPerTheme();
    void signalsOnThemeChange_data();
    void signalsOnThemeChange();
    void reloadWithoutThemeChange();
    void unknownThemeIgnored();
    void qmlBindingsFollowTheme();
    void nothingOutsideTheRoot();
};

void TestStylingController::initTestCase()
{
    const QString root = qEnvironmentVariable("KX30_SYSROOT");
    // An empty root would turn the path below into the machine's own /etc/xdg/kx30/style.ini.
    QVERIFY(!root.isEmpty());
    // Two full groups around the partial one. DEFAULT_THEME is left out on purpose, so that its
    // values have to come from the fallback.
    const QByteArray ini = fullGroup("TAVOLI_THEME", kTavoli) + "\n" + kPellixGroup + "\n"
        + fullGroup("CALVERA_THEME", kCalvera);
    QVERIFY(UiTest::writeFile(root + "/etc/xdg/kx30/style.ini", ini));
}

void TestStylingController::freshObjectIgnoresDefaultTheme()
{
    // A new controller already reports the default theme although nothing has been loaded.
    QCOMPARE(int(sc()->theme()), kDefault);
    QSignalSpy style(sc(), &StylingController::styleChanged);
    QSignalSpy theme(sc(), &StylingController::themeChanged);
    QSignalSpy icons(sc(), &StylingController::iconSetChanged);
    // Asking for the theme already in force is no change: no signal is sent and the values keep
    // their initial state, namely an empty icon folder, an invalid colour and a radius of 0.
    sc()->Initialize(StylingController::DEFAULT_THEME);
    QCOMPARE(style.count(), 0);
    QCOMPARE(theme.count(), 0);
    QCOMPARE(icons.count(), 0);
    QCOMPARE(sc()->getIconSet(), QString());
    QVERIFY(!sc()->buttonColor().isValid());
    QCOMPARE(sc()->getBorderButtonRadius(), 0);
}

// Pins the interface that QML sees: property names, types and notify signals, and the numbers of
// the Theme enumerators. The expected tables are built from kStyleKeys, then the exceptions to the
// naming rule are put in by hand.
void TestStylingController::metaObjectContract()
{
    const QMetaObject *mo = &StylingController::staticMetaObject;

    QHash<QString, QString> expectedNotify; // property -> notify signal ("" for none)
    QHash<QString, int> expectedType;
    for (const StyleKey &k : kStyleKeys) {
        expectedNotify.insert(k.property, QString(k.property) + "Changed");
        expectedType.insert(k.property, k.kind == StyleKind::Colour    ? QMetaType::QColor
                                            : k.kind == StyleKind::Integer ? QMetaType::Int
                                                                           : QMetaType::QString);
    }
    // This signal has a lower-case b, so the name made by the rule is replaced. QML finds the
    // signal through the property, but C++ code and the spies use this exact spelling.
    expectedNotify["mainMenuButtonColor"] = "mainMenubuttonColorChanged";
    expectedNotify.insert("iconSet", "iconSetChanged");
    expectedNotify.insert("theme", "themeChanged");
    // An empty name stands for a property without a notify signal.
    expectedNotify.insert("backgroundColorInternDefaultVal", "");
    expectedNotify.insert("sliderTickerColor", "sliderTickerColorChanged");
    expectedNotify.insert("sliderButtonColorPressed", "sliderButtonColorPressedChanged");
    // theme gets no entry here, because its type is checked with isEnumType() below.
    expectedType.insert("iconSet", QMetaType::QString);
    expectedType.insert("backgroundColorInternDefaultVal", QMetaType::QColor);
    expectedType.insert("sliderTickerColor", QMetaType::QColor);
    expectedType.insert("sliderButtonColorPressed", QMetaType::QColor);

    QSet<QString> names;
    // Starting at propertyOffset() leaves out objectName, which comes from QObject.
    for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p) {
        const QMetaProperty prop = mo->property(p);
        const QString name = QString::fromLatin1(prop.name());
        names.insert(name);
        // This check comes before the operator[] lookups, which would otherwise insert an empty
        // entry for an unknown name and spoil the comparison of the sets at the end.
        QVERIFY2(expectedNotify.contains(name), qPrintable("unexpected property " + name));
        QCOMPARE(prop.isWritable(), name == "theme");
        QCOMPARE(prop.hasNotifySignal(), !expectedNotify[name].isEmpty());
        if (prop.hasNotifySignal())
            QCOMPARE(QString::fromLatin1(prop.notifySignal().name()), expectedNotify[name]);
        if (name == "theme")
            QVERIFY(prop.isEnumType());
        else
            QCOMPARE(prop.userType(), expectedType[name]);
    }
    // The five properties added by hand leave 97 that are fed by style keys. A new key changes
    // this count.
    QCOMPARE(names.size(), 102);
    QCOMPARE(names, QSet<QString>(expectedNotify.keyBegin(), expectedNotify.keyEnd()));

    // Signals: one per notifying property plus styleChanged; only themeChanged has an
    // argument; no slots or invokables of its own.
    QSet<QString> expectedSignals{"styleChanged"};
    for (const QString &n : qAsConst(expectedNotify))
        if (!n.isEmpty())
            expectedSignals.insert(n);
    QSet<QString> signalNames;
    // A slot or invokable method added to the class would appear in this range and fail the type
    // check.
    for (int m = mo->methodOffset(); m < mo->methodCount(); ++m) {
        const QMetaMethod method = mo->method(m);
        QCOMPARE(method.methodType(), QMetaMethod::Signal);
        signalNames.insert(QString::fromLatin1(method.name()));
        QCOMPARE(method.parameterCount(), method.name() == "themeChanged" ? 1 : 0);
    }
    // 102 properties less the one without a notify signal, plus styleChanged, make 102 again.
    QCOMPARE(signalNames.size(), 102);
    QCOMPARE(signalNames, expectedSignals);

    const int e = mo->indexOfEnumerator("Theme");
    QVERIFY(e >= 0);
    const QMetaEnum themeEnum = mo->enumerator(e);
    // The fixture arithmetic and the int columns of this suite rely on these numbers, so
    // reordering the enumerators fails here first.
    QCOMPARE(themeEnum.keyCount(), 4);
    QCOMPARE(themeEnum.keyToValue("TAVOLI_THEME"), 0);
    QCOMPARE(themeEnum.keyToValue("PELLIX_THEME"), 1);
    QCOMPARE(themeEnum.keyToValue("CALVERA_THEME"), 2);
    QCOMPARE(themeEnum.keyToValue("DEFAULT_THEME"), 3);
}

void TestStylingController::loadsEveryKey_data()
{
    QTest::addColumn<int>("index");
    // One row for each key, named after it, so a failure points to the key that was not loaded.
    for (int i = 0; i < kStyleKeyCount; ++i)
        QTest::newRow(kStyleKeys[i].key) << i;
}

void TestStylingController::loadsEveryKey()
{
    QFETCH(int, index);
    // Only the first row causes a load; for the others Tavoli is already in force and the call
    // does nothing.
    switchTo(kTavoli);
    const StyleKey &k = kStyleKeys[index];
    const QVariant expected = fixtureValue(kTavoli, index);
    const QVariant actual = sc()->property(k.property);
    QVERIFY2(actual.isValid(), k.property);
    // QVariant comparison may convert between types, so a number held as text could equal an int.
    // The types are therefore compared first.
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

void TestStylingController::loadedExtras()
{
    switchTo(kTavoli);
    QCOMPARE(sc()->property("iconSet").toString(), QStringLiteral("tavoli/"));

    // The default value is the text of Background_Color_Intern, read as a colour name.
    const QVariant background = fixtureValue(kTavoli, keyIndex("Background_Color_Intern"));
    // The getter returns text while the property of the same name is a colour, so both are
    // checked.
    QCOMPARE(sc()->getBackgroundColorInternDefaultVal(), background.value<QColor>().name());
    QCOMPARE(sc()->property("backgroundColorInternDefaultVal").value<QColor>(), background.value<QColor>());

    // Never loaded from any key.
    QVERIFY(!sc()->property("sliderTickerColor").value<QColor>().isValid());
    QVERIFY(!sc()->property("sliderButtonColorPressed").value<QColor>().isValid());

    // The exported sliderCenterColor*() getters read the unused second pair, not the
    // loaded properties of the same names.
    QCOMPARE(sc()->getSliderCenterColorActive(), fixtureValue(kTavoli, keyIndex("Slider_Center_Color_Active")).value<QColor>());
    QVERIFY(sc()->getSliderCenterColorInactive().isValid());
    QVERIFY(!sc()->sliderCenterColorActive().isValid());
    QVERIFY(!sc()->sliderCenterColorInactive().isValid());
    QSignalSpy centre(sc(), &StylingController::sliderCenterColorActiveChanged);
    // This setter changes the second pair and sends the signal named after the loaded property.
    // The property must still hold the value from the file afterwards.
    sc()->setSliderBackgroundColorActive(QColor(Qt::green));
    QCOMPARE(centre.count(), 1);
    QCOMPARE(sc()->sliderCenterColorActive(), QColor(Qt::green));
    QCOMPARE(sc()->property("sliderCenterColorActive").value<QColor>(),
             fixtureValue(kTavoli, keyIndex("Slider_Center_Color_Active")).value<QColor>());

    // READ accessors whose names differ from the get-prefix rule.
    QCOMPARE(QVariant(sc()->backgroundColorIntern()), sc()->property("backgroundColorIntern"));
    QCOMPARE(QVariant(sc()->getBackgroundColorExtern()), sc()->property("backgroundColorExtern"));
    QCOMPARE(QVariant(sc()->backButtonColorPsm()), sc()->property("backButtonColorPsm"));
    QCOMPARE(QVariant(sc()->buttonColorPressed()), sc()->property("buttonColorPressed"));
    QCOMPARE(QVariant(sc()->navButtonColorPsm()), sc()->property("navButtonColorPsm"));
    QCOMPARE(QVariant(sc()->mainMenuButtonColor()), sc()->property("mainMenuButtonColor"));
    QCOMPARE(QVariant(sc()->getFont1Light()), sc()->property("font1Light"));
    QCOMPARE(QVariant(sc()->sliderButtonPressedColor()), sc()->property("sliderButtonColorPressed"));
    QCOMPARE(QVariant(sc()->getToggleButtonColorActiveIntern()), sc()->property("toggleButtonColorActiveIntern"));
}

void TestStylingController::partialThemeTakesProjectValues_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");   // invalid: the project's Pellix value
    // An invalid QVariant marks the rows whose expected value the test looks up itself with
    // projectValueOf.
    const QVariant project;
    QTest::newRow("colour name") << QByteArray("backgroundColorIntern") << QVariant(QColor(72, 61, 139));
    // The text has alpha first, as in #80112233, while the QColor constructor takes alpha last.
    QTest::newRow("#AARRGGBB") << QByteArray("buttonColor") << QVariant(QColor(0x11, 0x22, 0x33, 0x80));
    QTest::newRow("integer") << QByteArray("borderButtonRadius") << QVariant(7);
    QTest::newRow("spaces around an integer") << QByteArray("toggleButtonRadius") << QVariant(9);
    QTest::newRow("font") << QByteArray("font1") << QVariant(QStringLiteral("Pellix Sans"));
    QTest::newRow("named colour") << QByteArray("textColor3") << QVariant(QColor(Qt::red));
    // Unusable or missing: the value of the style.ini the project installs.
    QTest::newRow("unknown colour name") << QByteArray("textColor1") << project;
    QTest::newRow("five hex digits") << QByteArray("textColor2") << project;
    // QSettings splits an unquoted value at its commas into a string list, so "10, 20, 30" does
    // not arrive as one text that names a colour.
    QTest::newRow("comma list") << QByteArray("textColorSelectedListItemPsm") << project;
    // The whole text has to be a number: "12px" is rejected and not read as 12.
    QTest::newRow("integer with unit") << QByteArray("centerButtonRadius") << project;
    QTest::newRow("not a number") << QByteArray("sliderBackgroundRadius") << project;
    QTest::newRow("missing colour, family") << QByteArray("borderButtonActiveStartColor") << project;
    QTest::newRow("missing colour, intern") << QByteArray("sliderCenterColorActiveIntern") << project;
    QTest::newRow("missing integer") << QByteArray("borderButtonBorderWidthIntern") << project;
    QTest::newRow("missing font") << QByteArray("font1Light") << project;
    QTest::newRow("missing colour, plain") << QByteArray("mainMenuButtonColor") << project;
    QTest::newRow("missing comfort colour") << QByteArray("comfortSettingsRectColor") << project;
}

void TestStylingController::partialThemeTakesProjectValues()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // Resolved here from the property name, so those rows follow the project's style.ini when its
    // values change.
    if (!expected.isValid())
        expected = projectValueOf("PELLIX_THEME", property.constData());
    QVERIFY2(expected.isValid(), property.constData());
    if (expected.userType() == QMetaType::QColor)
        QVERIFY2(expected.value<QColor>().isValid(), "the project's style.ini has a usable value");
    // Every value was set by the full theme first.
    switchTo(kTavoli);
    QVERIFY(sc()->property(property).isValid());
    // Coming from the full Tavoli group matters: a key that Pellix lacks would show Tavoli's value
    // if the controller merely kept what it had.
    switchTo(kPellix);
    const QVariant actual = sc()->property(property);
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
    // This getter keeps the text as the file spells it, so it gives "darkslateblue" and not
    // "#483d8b".
    QCOMPARE(sc()->getBackgroundColorInternDefaultVal(), QStringLiteral("darkslateblue"));
}

// A missing, empty or incomplete style.ini: one warning naming the file and what it
// lacks, then the project's values, so nothing is drawn invisible.
void TestStylingController::fallbackWarnsOnce_data()
{
    QTest::addColumn<QByteArray>("content");    // null: no file at all
    QTest::addColumn<QString>("finding");
    // A null byte array and an empty one mean different things here: null creates no file, ""
    // creates a file of zero bytes.
    QTest::newRow("missing file") << QByteArray() << "is missing";
    QTest::newRow("empty file") << QByteArray("") << "is empty";
    // A pipe (or a device) is never opened: reading it would block or never end. (The
    // warning comes once per file and finding in a process: one such case only.)
    QTest::newRow("named pipe") << QByteArray("fifo") << "is not a regular file";
    QTest::newRow("no group") << QByteArray("[TAVOLI_THEME]\nFont_1=X\n") << "has no group [CALVERA_THEME]";
    // Renaming two keys makes them unknown to the controller while the rest of the group stays
    // usable. The '=' in each pattern ties the match to the end of the key name.
    QTest::newRow("keys missing")
        << QByteArray(fullGroup("CALVERA_THEME", kCalvera)).replace("Text_Color2=", "Text_Colour2=")
               .replace("Button_Text_Color=", "Button_Text_Colour=")
        << "lacks usable values for 2 of the keys of [CALVERA_THEME]: Button_Text_Color, Text_Color2";
    // Complete, but above 1 MiB (1048576 bytes) with comment lines: not read at all.
    const QByteArray large = fullGroup("CALVERA_THEME", kCalvera) + "\n" + QByteArray("; padding\n").repeated(110000);
    // A padding line is 10 bytes long, so 110000 of them add 1100000 bytes and exceed the limit
    // whatever the size of the group.
    QTest::newRow("too large") << large
        << QStringLiteral("is larger than 1048576 bytes (%1 bytes) and is not read").arg(large.size());
}

void TestStylingController::fallbackWarnsOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, finding);
    const QString file = qEnvironmentVariable("KX30_SYSROOT") + "/etc/xdg/kx30/style.ini";
    // The suite's fixture comes back whatever this case finds.
    struct Restore
    {
        // A copy of the path, so the destructor does not depend on the other locals of the test.
        QString file;
        // Done in a destructor because a failing QVERIFY or QCOMPARE returns from the test at
        // once; the tests that follow still need the fixture.
        ~Restore()
        {
            QFile::remove(file);  // a pipe put there by the case goes first
            UiTest::writeFile(file, fullGroup("TAVOLI_THEME", kTavoli) + "\n" + kPellixGroup + "\n"
                                        + fullGroup("CALVERA_THEME", kCalvera));
            // The settings object is shared and may hold the content of this case, so it is synced
            // before the theme is loaded again.
            Kx30Ui::DataStorage::getInstance()->getStyleSettings()->sync();
            // The test ends in Calvera, so this is a real change and loads the restored file.
            StylingController::getInstance()->setTheme(StylingController::TAVOLI_THEME);
        }
    } restore{file};
    QFile::remove(file);
    // The row is recognised by its tag, so the tag must stay the same here and in the data slot.
    const bool special = QTest::currentDataTag() == QLatin1String("named pipe");
    if (special)
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
    else if (!content.isNull())
        QVERIFY(UiTest::writeFile(file, content));
    // Syncing the settings object would read the file: not for a pipe.
    if (!special)
        Kx30Ui::DataStorage::getInstance()->getStyleSettings()->sync();

    // Static because the message handler is a plain function pointer: a lambda that captures
    // cannot be converted to one, but it can use a static. It outlives the row, hence the clear().
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg)
            messages << m;
    });
    // Two rounds load Calvera twice, with Pellix in between so that each switch is a change. The
    // second load meets the same finding and must not repeat the warning.
    for (int round = 0; round < 2; ++round) {
        switchTo(kPellix);
        switchTo(kCalvera);
    }
    // Nothing between installing the handler and this line can return early, so the previous
    // handler always comes back. A check placed inside the loop would break that.
    qInstallMessageHandler(previous);

    // Both arguments are filled in by one call, so a percent sign in the path is not taken for a
    // place marker.
    const QString expected = QStringLiteral("Style file %1 %2; the built-in values are used instead").arg(file, finding);
    // Only this exact text is counted, so a warning about the Pellix group during the same
    // switches does not disturb the result.
    QCOMPARE(messages.count(expected), 1);
    // Readable text: the project's values where the file had none.
    QCOMPARE(QVariant(sc()->textColor2()), projectValue("CALVERA_THEME", "Text_Color2", StyleKind::Colour));
    QCOMPARE(QVariant(sc()->buttonTextColor()), projectValue("CALVERA_THEME", "Button_Text_Color", StyleKind::Colour));
    // In this case the file is read and only two keys fail, so the other keys must keep the file's
    // values: the fallback works key by key.
    if (finding.startsWith(QLatin1String("lacks")))
        QCOMPARE(sc()->textColor1(), fixtureValue(kCalvera, keyIndex("Text_Color1")).value<QColor>());
}

// A style.ini that is there but may not be read says so, not that it lacks the theme's
// group; the built-in values are used.
void TestStylingController::unreadableFileSaysSo()
{
    if (!UiTest::canDropPrivileges())
        QSKIP("setpriv is needed to drop root privileges");
    // Uses a root of its own, so the fixture and the file check in nothingOutsideTheRoot are not
    // touched.
    const QString root = UiTest::freshDir("unreadable/root");
    const QString home = UiTest::freshDir("unreadable/home");
    const QString file = root + "/etc/xdg/kx30/style.ini";
    QVERIFY(UiTest::writeFile(file, fullGroup("CALVERA_THEME", kCalvera)));
    // Write permission alone makes opening for reading fail with "Permission denied" for any user
    // but root, hence the switch of user below.
    QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));

    // A new process also starts with no warnings given so far, so the once-only rule cannot hide
    // the message.
    const UiTest::ChildResult r = UiTest::runChild({QStringLiteral("load")}, UiTest::childEnvironment(root, home),
                                                   UiTest::User::Unprivileged);
    QVERIFY2(r.exitCode == 0 && !r.crashed, r.err.constData());
    QStringList warnings;
    // Only lines that start with "warning: " count; mid(9) cuts off those nine characters.
    // Comparing the whole list shows that no second warning was given.
    for (const QByteArray &l : r.err.split('\n'))
        if (l.startsWith("warning: "))
            warnings << QString::fromLocal8Bit(l.mid(9));
    QCOMPARE(warnings, QStringList{"Style file " + file + " cannot be read (Permission denied); the built-in values are used instead"});
    const QVariant builtIn = projectValue("CALVERA_THEME", "Text_Color2", StyleKind::Colour);
    QCOMPARE(QString::fromLocal8Bit(r.out).trimmed(), "Text_Color2=" + builtIn.value<QColor>().name());
}

void TestStylingController::iconSetPerTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("iconSet");
    QTest::newRow("tavoli") << kTavoli << "tavoli/";
    QTest::newRow("pellix") << kPellix << "pellix/";
    QTest::newRow("calvera") << kCalvera << "calvera/";
    QTest::newRow("default, without a group in the file") << kDefault << "tavoli/";
}

void TestStylingController::iconSetPerTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, iconSet);
    // Starts from a different theme so that the switch under test is a change: Pellix is reached
    // from Calvera, the others from Pellix.
    switchTo(theme == kPellix ? kCalvera : kPellix);
    QSignalSpy themeSpy(sc(), &StylingController::themeChanged);
    switchTo(theme);
    QCOMPARE(int(sc()->theme()), theme);
    QCOMPARE(sc()->getIconSet(), iconSet);
    QCOMPARE(sc()->property("iconSet").toString(), iconSet);
    QCOMPARE(themeSpy.count(), 1);
    // The signal carries the new theme as its one argument.
    QCOMPARE(themeSpy.at(0).at(0).toInt(), theme);
    if (theme == kDefault) {
        // No group in the file: the project's values of the theme.
        QCOMPARE(QVariant(sc()->buttonColor()), projectValue("DEFAULT_THEME", "Button_Color", StyleKind::Colour));
        QCOMPARE(QVariant(sc()->getCenterButtonRadius()),
                 projectValue("DEFAULT_THEME", "Center_Button_Radius", StyleKind::Integer));
        QCOMPARE(QVariant(sc()->getFont1()), projectValue("DEFAULT_THEME", "Font_1", StyleKind::Text));
    }
}

void TestStylingController::signalsOnThemeChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("count");
    // Each row names a signal and how often it must come when the theme goes from one to the
    // other. Tavoli and Calvera differ in every key except the shared ones, so Button_Color,
    // Font_1 and Center_Button_Radius are the rows that expect 0.
    QTest::newRow("theme") << kTavoli << kCalvera << QByteArray("themeChanged") << 1;
    QTest::newRow("style after a load") << kTavoli << kCalvera << QByteArray("styleChanged") << 1;
    QTest::newRow("plain colour changed") << kTavoli << kCalvera << QByteArray("textColor1Changed") << 1;
    QTest::newRow("plain colour unchanged") << kTavoli << kCalvera << QByteArray("buttonColorChanged") << 0;
    QTest::newRow("font unchanged") << kTavoli << kCalvera << QByteArray("font1Changed") << 0;
    QTest::newRow("lower-case b signal") << kTavoli << kCalvera << QByteArray("mainMenubuttonColorChanged") << 1;
    QTest::newRow("button family changed") << kTavoli << kCalvera << QByteArray("borderButtonRadiusChanged") << 1;
    QTest::newRow("button family unchanged") << kTavoli << kCalvera << QByteArray("centerButtonRadiusChanged") << 0;
    QTest::newRow("slider family changed") << kTavoli << kCalvera << QByteArray("sliderCenterColorActiveChanged") << 1;
    QTest::newRow("toggle family changed") << kTavoli << kCalvera << QByteArray("toggleButtonRadiusInternChanged") << 1;
    QTest::newRow("comfort panel changed") << kTavoli << kCalvera << QByteArray("comfortSettingsRectBorderColorChanged") << 1;
    QTest::newRow("never loaded") << kTavoli << kCalvera << QByteArray("sliderTickerColorChanged") << 0;
    QTest::newRow("never loaded, pressed") << kTavoli << kCalvera << QByteArray("sliderButtonColorPressedChanged") << 0;
    // Both themes use "tavoli/", so the folder does not change although the theme does.
    QTest::newRow("same icon folder") << kTavoli << kDefault << QByteArray("iconSetChanged") << 0;
    QTest::newRow("new icon folder") << kTavoli << kPellix << QByteArray("iconSetChanged") << 1;
    // Pellix has no such key in the fixture, so the new value is the project's one, which differs
    // from Tavoli's fixture colour.
    QTest::newRow("valid to missing") << kTavoli << kPellix << QByteArray("borderButtonActiveStartColorChanged") << 1;
    // Both missing in the file: the signal follows the project's values of the two themes.
    QTest::newRow("missing to missing")
        << kPellix << kDefault << QByteArray("borderButtonActiveStartColorChanged")
        << int(projectValue("PELLIX_THEME", "Border_Button_Active_Start_Color", StyleKind::Colour)
               != projectValue("DEFAULT_THEME", "Border_Button_Active_Start_Color", StyleKind::Colour));
    QTest::newRow("same theme: no theme signal") << kCalvera << kCalvera << QByteArray("themeChanged") << 0;
    QTest::newRow("same theme: no load") << kCalvera << kCalvera << QByteArray("styleChanged") << 0;
}

void TestStylingController::signalsOnThemeChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QByteArray, signal);
    QFETCH(int, count);
    // The detour makes the switch to the starting theme a real one, whatever theme the row before
    // left behind.
    switchTo(from == kTavoli ? kPellix : kTavoli);
    switchTo(from);
    // Created after the starting theme is in place, so only signals of the last switch are
    // counted.
    QScopedPointer<QSignalSpy> spy(spyFor(sc(), signal));
    // Null means that the row names a signal the class does not have; without this check the next
    // lines would use a null pointer.
    QVERIFY2(spy, signal.constData());
    switchTo(to);
    QCOMPARE(spy->count(), count);
}

void TestStylingController::reloadWithoutThemeChange()
{
    switchTo(kCalvera);
    QSignalSpy style(sc(), &StylingController::styleChanged);
    QSignalSpy theme(sc(), &StylingController::themeChanged);
    QSignalSpy text(sc(), &StylingController::textColor1Changed);
    // Unlike setTheme, this loads even when the theme is in force. styleChanged reports the load
    // itself, while a property signal needs a changed value, so reading equal values sends none.
    sc()->initializeValues(StylingController::CALVERA_THEME);
    QCOMPARE(style.count(), 1);
    QCOMPARE(theme.count(), 0);
    QCOMPARE(text.count(), 0);
}

void TestStylingController::unknownThemeIgnored()
{
    switchTo(kCalvera);
    QSignalSpy style(sc(), &StylingController::styleChanged);
    QSignalSpy theme(sc(), &StylingController::themeChanged);
    // Has to be announced before the call. The test also fails if the warning does not come, so
    // this checks the message as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, "Unknown theme 7 ignored");
    // Goes through the property system as a write from QML would; the Initialize call below covers
    // the direct way in with a value under the range.
    sc()->setProperty("theme", 7);
    QTest::ignoreMessage(QtWarningMsg, "Unknown theme -1 ignored");
    sc()->Initialize(StylingController::Theme(-1));
    // A rejected value must leave theme, values and icon folder exactly as they were, without any
    // signal.
    QCOMPARE(int(sc()->theme()), kCalvera);
    QCOMPARE(style.count(), 0);
    QCOMPARE(theme.count(), 0);
    QCOMPARE(sc()->getIconSet(), QStringLiteral("calvera/"));
}

void TestStylingController::qmlBindingsFollowTheme()
{
    switchTo(kTavoli);
    QQmlEngine engine;
    // Set before the component is created, because its bindings look up StyleController as soon as
    // they are evaluated.
    engine.rootContext()->setContextProperty("StyleController", sc());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "QtObject {\n"
                      "    property color family: StyleController.borderButtonActiveStartColor\n"
                      "    property int radius: StyleController.centerButtonRadiusIntern\n"
                      "    property color comfort: StyleController.comfortSettingsRectColor\n"
                      "    property color slider: StyleController.sliderCenterColorActive\n"
                      "    property color plain: StyleController.textColor1\n"
                      "    property string icons: StyleController.iconSet\n"
                      "    property int theme: StyleController.theme\n"
                      "    function pick(t) { StyleController.theme = t }\n"
                      "}\n",
                      QUrl("qrc:/binding.qml"));
    QScopedPointer<QObject> object(component.create());
    // create() returns null when the QML text has an error, and errorString() then says where.
    QVERIFY2(object, qPrintable(component.errorString()));

    // Returns an empty byte array on success and otherwise the name of the stale binding. QCOMPARE
    // cannot be used inside, because on failure it returns without a value.
    const auto expect = [&object](int theme) {
        // None of these keys is in kSharedKeys, so each has a different value in Tavoli and
        // Calvera and a binding that missed its signal is noticed.
        const struct { const char *qml; const char *key; } bindings[] = {
            {"family", "Border_Button_Active_Start_Color"},
            {"radius", "Center_Button_Radius_Intern"},
            {"comfort", "Comfort_Settings_Rect_Color"},
            {"slider", "Slider_Center_Color_Active"},
            {"plain", "Text_Color1"},
        };
        for (const auto &b : bindings) {
            if (object->property(b.qml) != fixtureValue(theme, keyIndex(b.key)))
                return QByteArray(b.qml) + " not updated for theme " + QByteArray::number(theme);
        }
        if (object->property("theme").toInt() != theme)
            return QByteArray("theme binding not updated");
        return QByteArray();
    };
    QCOMPARE(expect(kTavoli), QByteArray());
    QCOMPARE(object->property("icons").toString(), QStringLiteral("tavoli/"));

    // The object is not created again: the new values can only arrive through the notify signals.
    switchTo(kCalvera);
    QCOMPARE(expect(kCalvera), QByteArray());
    QCOMPARE(object->property("icons").toString(), QStringLiteral("calvera/"));

    // QML may write the theme too.
    QVERIFY(QMetaObject::invokeMethod(object.data(), "pick", Q_ARG(QVariant, QVariant(kTavoli))));
    // The write from QML has to reach the controller and come back through the bindings, including
    // the one on theme itself.
    QCOMPARE(int(sc()->theme()), kTavoli);
    QCOMPARE(expect(kTavoli), QByteArray());
}

void TestStylingController::nothingOutsideTheRoot()
{
    // Loading themes only reads: the root still holds just the fixture.
    QCOMPARE(UiTest::filesUnder(qEnvironmentVariable("KX30_SYSROOT")), QStringList{"etc/xdg/kx30/style.ini"});
    // The user's configuration directory must stay empty too: reading settings may not leave a
    // file behind.
    QCOMPARE(UiTest::filesUnder(qEnvironmentVariable("XDG_CONFIG_HOME")), QStringList{});
}

int main(int argc, char **argv)
{
    // Decided before QGuiApplication is built, since the child creates its own QCoreApplication
    // and needs no display.
    if (argc > 2 && std::strcmp(argv[1], "child") == 0)
        return childMain(argc, argv);
    QGuiApplication app(argc, argv);
    // This and the lines below do what QTEST_MAIN would do; the macro cannot be used because the
    // child branch has to come first.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStylingController test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stylingcontroller.moc"
