// Checks the style.ini that is installed with the library: every theme complete, every
// value usable, and the palettes readable on the displays.
#include "stylingcontroller.h"
#include "stylekeys.h"
#include "uitestsupport.h"
#include "wcagcontrast.h"

#include <QMetaProperty>
#include <QSet>
#include <QSettings>
#include <QtTest>


using Kx30Ui::StylingController;

namespace {

const QString kSourceFile = QStringLiteral(KX30_SOURCE_DIR "/ui/style.ini");
const char *const kThemes[] = {"TAVOLI_THEME", "PELLIX_THEME", "CALVERA_THEME", "DEFAULT_THEME"};

using WcagContrast::contrast;
using WcagContrast::luminance;

// Reads the file directly and not through the controller, so no fallback value can stand in for a
// key the file lacks.
QColor fileColour(const QString &theme, const QString &key)
{
    QSettings ini(kSourceFile, QSettings::IniFormat);
    return QColor(ini.value(theme + "/" + key).toString());
}

} // namespace

// Tests the file from two sides: the key and contrast tests read it directly, while
// everyPropertyUsable loads a copy of it through StylingController and looks at the resulting
// properties.
class TestStyleIni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupsHoldExactlyTheKeys_data();
    void groupsHoldExactlyTheKeys();
    void everyPropertyUsable_data();
    void everyPropertyUsable();
    void readable_data();
    void readable();
    void modelThemesLookDifferent();
    void farBelowTheSizeLimit();
};

void TestStyleIni::initTestCase()
{
    QVERIFY(QFileInfo::exists(kSourceFile));
    const QString root = qEnvironmentVariable("KX30_SYSROOT");
    // With an empty root the path below would be the machine's own /etc/xdg/kx30.
    QVERIFY(!root.isEmpty());
    QDir().mkpath(root + "/etc/xdg/kx30");
    // QFile::copy does not overwrite, so this fails if the root already holds a style.ini. The
    // copy must be in place before the controller loads a theme.
    QVERIFY(QFile::copy(kSourceFile, root + "/etc/xdg/kx30/style.ini"));
}

void TestStyleIni::groupsHoldExactlyTheKeys_data()
{
    QTest::addColumn<QString>("theme");
    for (const char *t : kThemes)
        QTest::newRow(t) << QString(t);
}

void TestStyleIni::groupsHoldExactlyTheKeys()
{
    QFETCH(QString, theme);
    QSettings ini(kSourceFile, QSettings::IniFormat);
    // A file that QSettings cannot parse is reported here, before the key comparison would blame
    // single keys.
    QCOMPARE(ini.status(), QSettings::NoError);
    QSet<QString> expected;
    for (const StyleKey &k : kStyleKeys)
        expected.insert(k.key);
    // Inside the group allKeys() returns names without the theme prefix, so they can be compared
    // with the table.
    ini.beginGroup(theme);
    const QStringList keys = ini.allKeys();
    const QSet<QString> actual(keys.begin(), keys.end());
    // The two differences are checked apart so that a failure tells a surplus key from an absent
    // one. A misspelt key shows up in both sets, but this check stops the test first.
    QCOMPARE(actual - expected, QSet<QString>()); // misspelt or unknown keys
    QCOMPARE(expected - actual, QSet<QString>()); // missing keys
}

void TestStyleIni::everyPropertyUsable_data()
{
    // Same rows as above: one for each theme.
    groupsHoldExactlyTheKeys_data();
}

void TestStyleIni::everyPropertyUsable()
{
    QFETCH(QString, theme);
    StylingController *sc = StylingController::getInstance();
    const QMetaEnum themes = StylingController::staticMetaObject.enumerator(
        StylingController::staticMetaObject.indexOfEnumerator("Theme"));
    // The group name doubles as the enumerator name; keyToValue gives -1 if the two ever differ.
    const int value = themes.keyToValue(qPrintable(theme));
    // Leave the theme first so the group is really loaded.
    sc->setTheme(value == StylingController::TAVOLI_THEME ? StylingController::PELLIX_THEME : StylingController::TAVOLI_THEME);
    sc->setTheme(StylingController::Theme(value));

    for (const StyleKey &k : kStyleKeys) {
        // Properties are read by name through the meta-object, the way QML reaches them.
        const QVariant v = sc->property(k.property);
        switch (k.kind) {
        case StyleKind::Colour: {
            const QColor c = v.value<QColor>();
            QVERIFY2(c.isValid(), k.key);
            // Only the shadow is translucent.
            if (qstrcmp(k.key, "Button_Shadow_Color") == 0)
                QVERIFY2(c.alpha() > 0 && c.alpha() < 255, k.key);
            else
                QVERIFY2(c.alpha() == 255, k.key);
            break;
        }
        case StyleKind::Integer: {
            const int i = v.toInt();
            // The key name decides the range: border widths must be 1 to 6, the other integers 0
            // to 60.
            const bool width = QByteArray(k.key).contains("Width");
            QVERIFY2(width ? (i >= 1 && i <= 6) : (i >= 0 && i <= 60), k.key);
            break;
        }
        case StyleKind::Text:
            QVERIFY2(v.toString().startsWith("Roboto"), k.key); // the fonts the GUI loads
            break;
        }
    }
    // The value is a folder prefix, so the closing slash is part of it.
    QVERIFY(sc->getIconSet().endsWith('/'));
    // The internal display's sliders are 84 pixels high: a radius above 42 breaks them.
    QVERIFY(sc->getSliderBackgroundRadiusIntern() <= 42);
}

void TestStyleIni::readable_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("minimum");

    // Body text needs 4.5:1; button captions are large text (3:1).
    struct Pair { const char *fg; const char *bg; double min; };
    // Each entry carries its own minimum, from 7.0 for main texts down to 2.0 for toggle controls.
    // The loops below append the button pairs to this list.
    QList<Pair> pairs = {
        {"Background_Font_Color_Intern", "Background_Color_Intern", 7.0},
        {"Background_Font_Color", "Background_Color_Extern", 7.0},
        {"Text_Color1", "Background_Color_Intern", 7.0},
        {"Text_Color1", "Background_Color_Extern", 7.0},
        {"Text_Color1", "Background_Color_Psm", 7.0},
        {"Text_Color3", "Background_Color_Intern", 4.5},
        {"Text_Color2", "Button_Color_Psm", 4.5},
        {"Text_Color2", "Button_Color", 4.5},
        {"Text_Color_Selected_List_Item_Psm", "List_Item_Background_Color_Psm", 4.5},
        {"Button_Text_Color", "Button_Color_Highlighted", 3.0},
        {"Slider_Font_Color", "Slider_Background_Start_Color", 4.5},
        {"Slider_Font_Color_Intern", "Slider_Background_Start_Color_Intern", 4.5},
        {"Slider_Control_Color", "Slider_Center_Color_Inactive", 3.0},
        {"Slider_Control_Color_Intern", "Slider_Center_Color_Inactive_Intern", 3.0},
        {"Toggle_Button_Control_Color_Active", "Toggle_Button_Background_Color_Active", 2.0},
        {"Toggle_Button_Control_Color_Inactive", "Toggle_Button_Background_Color_Inactive", 2.0},
        {"Toggle_Button_Control_Color_Active_Intern", "Toggle_Button_Background_Color_Active_Intern", 2.0},
        {"Toggle_Button_Control_Color_Inactive_Intern", "Toggle_Button_Background_Color_Inactive_Intern", 2.0},
    };
    // Pair stores bare pointers. When the list grows it moves the QByteArray objects but not their
    // character data, so pointers taken earlier stay valid.
    static QList<QByteArray> names; // keep the composed key names alive
    // Two families, two suffixes and four gradient ends make 16 pairs, and Border_Button adds 8
    // more with Button_Text_Color. With the 18 above that is 42 pairs, or 168 rows over four
    // themes.
    for (const char *family : {"Border_Button", "Center_Button"}) {
        for (const char *suffix : {"", "_Intern"}) {
            for (const char *state : {"_Active_Start_Color", "_Active_End_Color", "_Passive_Start_Color", "_Passive_End_Color"}) {
                // The font key goes in first and the face key second, so the next line finds them
                // at size - 2 and at the end. One such couple is Center_Button_Font_Color_Intern
                // and Center_Button_Passive_End_Color_Intern.
                names << QByteArray(family) + "_Font_Color" + suffix << QByteArray(family) + state + suffix;
                pairs.append({names.at(names.size() - 2).constData(), names.last().constData(), 3.0});
                if (qstrcmp(family, "Border_Button") == 0)
                    pairs.append({"Button_Text_Color", names.last().constData(), 3.0});
            }
        }
    }
    for (const char *t : kThemes)
        for (const Pair &p : qAsConst(pairs))
            QTest::addRow("%s %s on %s", t, p.fg, p.bg) << QString(t) << QString(p.fg) << QString(p.bg) << p.min;
}

void TestStyleIni::readable()
{
    QFETCH(QString, theme);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(double, minimum);
    // The order of the arguments does not matter for the ratio, since the lighter colour is always
    // the numerator.
    const double ratio = contrast(fileColour(theme, foreground), fileColour(theme, background));
    QVERIFY2(ratio >= minimum, qPrintable(QString("contrast %1").arg(ratio, 0, 'f', 2)));
}

void TestStyleIni::modelThemesLookDifferent()
{
    // Light on dark in every theme, and each model line with its own accent.
    QSet<QRgb> accents;
    for (const char *t : kThemes) {
        // The two luminance limits together guarantee at least (0.7 + 0.05) / (0.03 + 0.05) =
        // 9.4:1 for Text_Color1, more than the 7.0 asked for in readable_data.
        for (const char *bg : {"Background_Color_Intern", "Background_Color_Extern", "Background_Color_Psm"})
            QVERIFY2(luminance(fileColour(t, bg)) < 0.03, qPrintable(QString(t) + " " + bg));
        QVERIFY2(luminance(fileColour(t, "Text_Color1")) > 0.7, t);
        // The default theme is no model line and may share an accent with one, so it is left out
        // of the set.
        if (qstrcmp(t, "DEFAULT_THEME") != 0)
            accents.insert(fileColour(t, "Border_Button_Active_Start_Color").rgb());
    }
    // The set drops duplicates, so three entries for three themes mean that no two accents are
    // equal.
    QCOMPARE(accents.size(), 3);
}

// The controller refuses theme files above a size limit: the installed one stays far
// below it, with room to grow.
void TestStyleIni::farBelowTheSizeLimit()
{
    // size() is 0 for an absent file, which the check below rejects as well.
    const qint64 size = QFileInfo(kSourceFile).size();
    // The factor 8 is the room to grow: for a limit of 1048576 bytes the file must stay under
    // 131072.
    QVERIFY2(size > 0 && size * 8 < Kx30Ui::StylingController::MaxStyleFileBytes, qPrintable(QString::number(size)));
}

QTEST_MAIN(TestStyleIni)
#include "tst_styleini.moc"
