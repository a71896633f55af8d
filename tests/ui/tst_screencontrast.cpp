// The text colours the screens put on their backgrounds, computed from the style.ini that
// is installed: every pair reaches a contrast of 4.5:1 (WCAG 2, normal text) in every
// theme. The values are free to change; the pairs are what the screens draw.
#include "wcagcontrast.h"

#include <QColor>
#include <QSettings>
#include <QtTest>

namespace {

// KX30_SOURCE_DIR has to be a string literal, since the two parts are joined at compile time.
const QString kSourceFile = QStringLiteral(KX30_SOURCE_DIR "/ui/style.ini");
// These are the group names in style.ini, so a new theme is only tested once it is added here.
const char *const kThemes[] = {"TAVOLI_THEME", "PELLIX_THEME", "CALVERA_THEME", "DEFAULT_THEME"};
constexpr double kMinimum = 4.5;

using WcagContrast::contrast;

// A key of the theme's group, or a fixed colour written as "#rrggbb".
QColor colour(const QString &theme, const QString &keyOrColour)
{
    // The leading '#' tells a fixed colour from a key, so a fixed colour is the same in every
    // theme.
    if (keyOrColour.startsWith('#'))
        return QColor(keyOrColour);
    // The file is opened anew for each lookup. A key that is absent yields an invalid colour,
    // which readable() reports.
    QSettings ini(kSourceFile, QSettings::IniFormat);
    return QColor(ini.value(theme + "/" + keyOrColour).toString());
}

// One text colour with the backgrounds it is drawn on. Both sides take key names or "#rrggbb"; the
// first field only labels the test row.
struct Pair
{
    const char *where;
    QString text;
    QStringList backgrounds; // every colour the text can stand on (gradient stops, states)
};

// Builds the key names of a button's gradient ends. The family "Center_Button" with suffix
// "_Intern" and state "Active" gives Center_Button_Active_Start_Color_Intern and
// Center_Button_Active_End_Color_Intern, so each state adds two backgrounds.
QStringList buttonFaces(const QString &family, const QString &suffix, const QStringList &states)
{
    QStringList out;
    for (const QString &state : states)
        for (const char *end : {"_Start_Color", "_End_Color"})
            out << family + "_" + state + end + suffix;
    return out;
}

QList<Pair> pairs()
{
    // With both states a button family yields four backgrounds, and its text must be readable on
    // each of them.
    const QStringList both { "Active", "Passive" };
    return {
        // Internal display
        { "session, cool-down and start texts", "Background_Font_Color_Intern",
          { "Background_Color_Intern", "#000000" } },
        { "emergency headline", "Text_Color2", { "Background_Color_Intern" } },
        { "emergency panel", "Border_Button_Font_Color_Intern", { "Border_Button_Active_Start_Color_Intern" } },
        { "start and program buttons (ZvButton)", "Border_Button_Font_Color", buttonFaces("Border_Button", "", both) },
        { "chosen music folder", "Text_Color3", buttonFaces("Center_Button", "_Intern", { "Active" }) },
        { "other music folders", "Background_Font_Color_Intern", buttonFaces("Center_Button", "_Intern", { "Passive" }) },
        { "slider signs, internal", "Slider_Font_Color_Intern",
          { "Slider_Button_Start_Color_Intern", "Slider_Button_End_Color_Intern" } },
        { "notice button", "Background_Font_Color_Intern", { "Border_Button_Passive_Start_Color" } },
        { "Hestrel choosers", "Border_Button_Font_Color_Intern", buttonFaces("Border_Button", "_Intern", both) },
        { "fixed notice text", "#1c2630", { "#d8e0e8" } },
        { "fixed error code", "#000000", { "#d8e0e8" } },
        { "fixed update panel", "#174860", { "#fbbe32" } },
        // Shared components
        { "information button", "Text_Color2", { "Background_Color_Intern", "Background_Color_Extern", "#000000" } },
        { "comfort buttons (CustomButton)", "Button_Text_Color", buttonFaces("Border_Button", "", both) },
        { "keypad keys", "Text_Color2", { "Button_Color_Psm" } },
        { "report popups", "Text_Color1", { "Background_Color_Psm" } },
        { "report popup headings", "Text_Color3", { "Background_Color_Psm" } },
        // External display
        { "external screen texts", "Background_Font_Color", { "Background_Color_Extern" } },
        { "external centre and border buttons", "Border_Button_Font_Color", buttonFaces("Border_Button", "", both) },
        { "external special button", "Center_Button_Font_Color", buttonFaces("Center_Button", "", both) },
        { "slider signs, external", "Slider_Font_Color", { "Slider_Button_Start_Color", "Slider_Button_End_Color" } },
        // Service menu
        { "navigation, active", "Text_Color3", { "Button_Color_Highlighted" } },
        { "navigation, active (white)", "Text_Color2", { "Button_Color_Highlighted" } },
        { "navigation, passive", "Text_Color2", { "Navigation_Button_Color_Psm" } },
        { "navigation, passive (accent)", "Text_Color3", { "Navigation_Button_Color_Psm" } },
        { "keyboard keys", "Text_Color2", { "Button_Color_Psm", "Button_Color_Highlighted" } },
        { "chosen list entry", "Text_Color_Selected_List_Item_Psm", { "List_Item_Background_Color_Psm" } },
        { "list entries", "Text_Color1", { "List_Item_Background_Color_Psm" } },
    };
}

} // namespace

// QtTest pairs each test with the slot of the same name plus "_data", which supplies its rows. If
// initTestCase fails, the other tests are not run.
class TestScreenContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(kSourceFile));
    }

    // The arithmetic itself, on values worked out by hand.
    void contrastFormula_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("ratio");
        // Contrast is (lighter + 0.05) / (darker + 0.05) on relative luminance: white on black
        // gives 1.05 / 0.05 = 21, and equal colours give 1. White on #777777 gives about 4.48,
        // just under the 4.5 that the screens need, so an error in the formula near the limit
        // would show.
        QTest::newRow("black on white") << "#000000" << "#ffffff" << 21.0;
        QTest::newRow("same colour") << "#7f7f7f" << "#7f7f7f" << 1.0;
        // #777777: channel 0.46667 -> ((0.46667 + 0.055) / 1.055)^2.4 = 0.18447
        QTest::newRow("white on #777777") << "#ffffff" << "#777777" << 1.05 / 0.23447;
    }

    void contrastFormula()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, ratio);
        // The tolerance of 0.01 covers the rounding in the expected values; the computed ratio is
        // printed on failure.
        QVERIFY2(std::abs(contrast(QColor(a), QColor(b)) - ratio) < 0.01,
                 qPrintable(QString::number(contrast(QColor(a), QColor(b)))));
    }

    void readable_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        // Each theme, pair and background becomes a row of its own, so one unreadable gradient end
        // is reported by name, as in "TAVOLI_THEME emergency headline: Text_Color2 on
        // Background_Color_Intern".
        for (const char *theme : kThemes)
            for (const Pair &p : pairs())
                for (const QString &bg : p.backgrounds)
                    QTest::addRow("%s %s: %s on %s", theme, p.where, qPrintable(p.text), qPrintable(bg))
                        << QString(theme) << p.text << bg;
    }

    void readable()
    {
        QFETCH(QString, theme);
        QFETCH(QString, text);
        QFETCH(QString, background);
        const QColor fg = colour(theme, text);
        const QColor bg = colour(theme, background);
        // This has to come before the ratio: an invalid QColor has the components of black, so an
        // absent key could otherwise pass as a dark background.
        QVERIFY2(fg.isValid() && bg.isValid(), "colour missing");
        const double ratio = contrast(fg, bg);
        // The first arg() call fills %1 and %2 together and the second fills %3, giving text such
        // as "#ffffff on #777777: 4.48:1".
        QVERIFY2(ratio >= kMinimum, qPrintable(QString("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(ratio, 0, 'f', 2)));
    }
};

// QColor and QSettings work without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestScreenContrast)
#include "tst_screencontrast.moc"
