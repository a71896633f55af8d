/*
 * Loads the colours, sizes, fonts and icon folder of one theme and announces them through change
 * signals. setTheme checks the theme and hands it to initializeValues, which reads the keys
 * through a StyleSource: the installed style.ini where its value can be used, the built-in copy
 * elsewhere. The values, one text excepted, then pass through setters that store them and emit a
 * signal only on a real change. A load ends with styleChanged, followed by themeChanged. The
 * constructor loads nothing, so the getters give theme values only after Initialize or setTheme
 * has loaded a theme.
 */
#include "stylingcontroller.h"

#include "datastorage.h"
#include "settingsbase.h"
#include "systemconfigdir.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QVariant>

namespace Kx30Ui {

namespace {

// The style.ini installed with the program, built in so the two cannot differ. Keys that
// the installed file lacks, or holds in a form that cannot be used, are taken from here.
const char kBuiltInStyle[] = ":/kx30ui/style.ini";

// What a key must hold. The kind decides in usable() whether the installed value is accepted, so
// it has to match the converter applied afterwards: a key read as Integer but converted with
// toColor would pass the check with "12" and then give an invalid colour.
enum class Kind { Colour, Integer, Text };

// Colour names and the hexadecimal forms QColor accepts; anything else is invalid.
QColor toColor(const QVariant &value)
{
    // A variant that already carries a QColor is passed through as it is. Values typed into an INI
    // file arrive as strings or, with unquoted commas, as string lists.
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    // A list is refused here: the unquoted entry 255, 0, 0 is read by QSettings as a list of three
    // strings, so it gives an invalid colour and the built-in value takes its place.
    if (value.type() != QVariant::String)
        return QColor();
    // Blanks around the text are dropped before the check. With eight hexadecimal digits the first
    // two are the alpha value, so #80ff0000 is red at alpha 128.
    const QString text = value.toString().trimmed();
    if (!QColor::isValidColor(text))
        return QColor();
    return QColor(text);
}

// Decimal integers; missing or not a number gives 0.
int toInt(const QVariant &value, bool *ok = nullptr)
{
    // An invalid variant, a list or a text that is no int leaves good at false, and the result is
    // then 0.
    bool good = false;
    int v = 0;
    if (value.type() != QVariant::String) {
        v = value.toInt(&good);
    } else {
        // The base is fixed at 10: " 12 " gives 12 and 010 gives 10, while 0x10, 12px and 12.5
        // fail. A value beyond the range of int fails too, rather than being cut off.
        v = value.toString().trimmed().toInt(&good, 10);
    }
    // Callers that pass no pointer cannot tell a missing number from a real 0; usable() asks for
    // the flag for this reason.
    if (ok)
        *ok = good;
    return good ? v : 0;
}

// Rebuilds a text that QSettings split at its commas. A font entry read as the list Foo and Bar
// becomes "Foo, Bar" again, with one blank after the comma however the file spaced it.
QString toText(const QVariant &value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Decides between the installed and the built-in value by trying the conversion that the caller
// will make later. Only the form counts, not the range: -3 passes as an Integer. A text of blanks
// alone fails.
bool usable(const QVariant &value, Kind kind)
{
    if (!value.isValid())
        return false;
    switch (kind) {
    case Kind::Colour: return toColor(value).isValid();
    case Kind::Integer: { bool ok = false; toInt(value, &ok); return ok; }
    case Kind::Text: return !toText(value).trimmed().isEmpty();
    }
    // Reached only by a number outside the three kinds; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return false;
}

// One theme's values: the installed file where it has a usable value, the built-in file
// elsewhere. Records what the installed file lacked, for one warning per theme.
class StyleSource
{
public:
    // Runs its checks in order and stops at the first that fails, leaving the reason in m_problem.
    // A non-empty m_problem turns the whole installed file off for this object, so value() then
    // reads from the built-in file alone. The object lives for one theme load, while the
    // StyleSettings object behind it stays in DataStorage for the next theme.
    explicit StyleSource(const QString &group)
        : m_group(group), m_builtIn(QLatin1String(kBuiltInStyle), QSettings::IniFormat)
    {
        // The size is looked at before the settings object exists: creating it reads
        // the whole file.
        m_file = systemConfigDirectory() + QStringLiteral("/kx30/style.ini");
        // The path above has to name the file that StyleSettings opens: the system folder, the
        // organization kx30 and the application style give kx30/style.ini. QFileInfo follows
        // symbolic links, so a link to a regular file passes and a link to nothing counts as
        // missing.
        const QFileInfo info(m_file);
        if (!info.exists()) {
            m_problem = QStringLiteral("is missing");
        } else if (!info.isFile()) {
            // A pipe or device reports no size and could be read without end.
            m_problem = QStringLiteral("is not a regular file");
        } else if (info.size() == 0) {
            // An empty file gets a message of its own; without this step it would be reported as
            // one that lacks the group.
            m_problem = QStringLiteral("is empty");
        } else if (info.size() > StylingController::MaxStyleFileBytes) {
            // The limit itself is still allowed: a file of exactly MaxStyleFileBytes goes on to
            // the next check, one byte more is refused.
            m_problem = QStringLiteral("is larger than %1 bytes (%2 bytes) and is not read")
                            .arg(StylingController::MaxStyleFileBytes)
                            .arg(info.size());
        } else if (QFile file(m_file); !file.open(QIODevice::ReadOnly)) {
            // The settings object would read nothing, as if the file lacked the group.
            m_problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        } else {
            // The settings object is created here if nobody asked for it before, after the checks
            // on the file itself have passed. It is shared, so the group list and the paths used
            // in value() are right only while no caller has a group open on it.
            SettingsBase *installed = DataStorage::getInstance()->getStyleSettings();
            // From here on messages name the path QSettings really uses.
            m_file = installed->fileName();
            if (!installed->getChildGroups().contains(group))
                m_problem = QStringLiteral("has no group [%1]").arg(group);
        }
    }

    // Returns the raw variant, not a converted one; the caller converts it with the function for
    // the same kind. Each key is decided on its own, so one theme can mix installed and built-in
    // values.
    QVariant value(const char *key, Kind kind)
    {
        // Full path, for example PELLIX_THEME/Font_1; the same path is looked up in both files.
        const QString path = QStringLiteral("%1/%2").arg(m_group, QLatin1String(key));
        if (m_problem.isEmpty()) {
            const QVariant v = DataStorage::getInstance()->getStyleSettings()->value(path, QVariant());
            if (usable(v, kind))
                return v;
            // A key can be asked for more than once: initializeValues reads
            // Background_Color_Intern twice. Without this test it would appear twice in the
            // warning and raise the count by one.
            if (!m_lacking.contains(QLatin1String(key)))
                m_lacking << QLatin1String(key);
        }
        // The built-in value is not checked. If that file has no such key either, the variant is
        // invalid, and the converters give an invalid colour, 0 or an empty text.
        return m_builtIn.value(path);
    }

    // "what is missing", empty when the installed file had everything.
    QString problem() const
    {
        // A problem with the whole file or group comes first; m_lacking is empty in that case,
        // since value() records keys only while m_problem is empty. The list grows with the reads,
        // so the result is complete only after the last value() call.
        if (!m_problem.isEmpty())
            return m_problem;
        if (m_lacking.isEmpty())
            return QString();
        // Keeps the log line short. With 11 lacking keys the first 8 are named, followed by "and 3
        // more"; with exactly 8 all are named and nothing is added.
        const int shown = 8;
        QString keys = QStringList(m_lacking.mid(0, shown)).join(QStringLiteral(", "));
        if (m_lacking.size() > shown)
            keys += QStringLiteral(" and %1 more").arg(m_lacking.size() - shown);
        // The count is filled in first; the two texts then go in together, so a percent sign
        // inside one of them is not taken for a place marker.
        return QStringLiteral("lacks usable values for %1 of the keys of [%2]: %3")
            .arg(m_lacking.size())
            .arg(m_group, keys);
    }
    QString file() const { return m_file; }

private:
    QString m_group;
    // Opened from the resources compiled into the program. It is a separate object, so a group
    // opened on the shared StyleSettings does not affect it.
    QSettings m_builtIn;
    QString m_file;
    // Empty means that the installed file may be asked.
    QString m_problem;
    // Names of the refused keys in the order of first request, without duplicates.
    QStringList m_lacking;
};

} // namespace

StylingController *StylingController::getInstance()
{
    // Created on the first call and destroyed at process exit; callers must not delete it. As a
    // QObject it belongs to the thread that makes that first call.
    static StylingController instance;
    return &instance;
}

StylingController::StylingController()
    : QObject(nullptr)
{
    // Queued connections and signal spies need the theme's type by its full name.
    qRegisterMetaType<Kx30Ui::StylingController::Theme>("Kx30Ui::StylingController::Theme");
}

StylingController::~StylingController() = default;

// The same path as setTheme, with the same two early returns: an unknown theme or the one already
// stored loads nothing.
void StylingController::Initialize(Theme theme)
{
    setTheme(theme);
}

// The range check relies on TAVOLI_THEME being the lowest and DEFAULT_THEME the highest
// enumerator. A new theme belongs between them and needs a case in initializeValues, or it would
// get the values of DEFAULT_THEME.
void StylingController::setTheme(Theme theme)
{
    // QML may write any number; only the four themes exist.
    if (theme < TAVOLI_THEME || theme > DEFAULT_THEME) {
        // An unknown number changes nothing: the current theme and its values stay and no signal
        // is sent.
        qWarning("Unknown theme %d ignored", int(theme));
        return;
    }
    // Asking for the current theme does not load it again, so it neither picks up an edited
    // style.ini nor undoes values changed through the setters.
    if (theme == m_theme)
        return;
    // Stored before the load, because initializeValues sends many signals and a slot that asks
    // theme() during them must already get the new one. It also makes a nested call with the same
    // theme return at once.
    m_theme = theme;
    initializeValues(theme);
    // Sent after the load, so a slot here finds the values of the new theme in place.
    emit themeChanged(theme);
}

StylingController::Theme StylingController::theme() const
{
    return m_theme;
}

// Loads the whole theme in one pass; the argument alone picks the group, m_theme is not read.
// During the pass old and new values are mixed, so a slot that needs several of them together
// should wait for styleChanged or themeChanged.
void StylingController::initializeValues(Theme theme)
{
    QString group;
    QString icons;
    // Each theme has a group in the INI file with the same name as its enumerator, and an icon
    // folder. The icon folder is fixed here and cannot be set in the file.
    switch (theme) {
    case TAVOLI_THEME:
        group = QStringLiteral("TAVOLI_THEME");
        icons = QStringLiteral("tavoli");
        break;
    case PELLIX_THEME:
        group = QStringLiteral("PELLIX_THEME");
        icons = QStringLiteral("pellix");
        break;
    case CALVERA_THEME:
        group = QStringLiteral("CALVERA_THEME");
        icons = QStringLiteral("calvera");
        break;
    case DEFAULT_THEME:
    // Shares the branch with DEFAULT_THEME, which uses the icons of TAVOLI_THEME. A change between
    // these two themes therefore leaves the icon set equal, and iconSetChanged is not sent.
    default:
        group = QStringLiteral("DEFAULT_THEME");
        icons = QStringLiteral("tavoli");
        break;
    }
    // The separator is part of the value: on Linux the result is "pellix/", for example, ready for
    // a file name to be appended.
    setIconSet(icons + QDir::separator());

    // Lives for this call only, so its list of lacking keys starts empty for each load.
    StyleSource source(group);
    // Each helper joins one kind with its converter, so the check in usable() and the final
    // conversion cannot drift apart. They hold source by reference, which works because none of
    // them outlives this method, and through it they add to the list of lacking keys.
    const auto color = [&source](const char *key) { return toColor(source.value(key, Kind::Colour)); };
    const auto integer = [&source](const char *key) { return toInt(source.value(key, Kind::Integer)); };
    const auto text = [&source](const char *key) { return toText(source.value(key, Kind::Text)); };

    // The order of the calls below is also the order of the signals and of the key names in the
    // warning.
    setBackgroundColorIntern(color("Background_Color_Intern"));
    // Keeps the colour as text, in the notation of the file: red stays "red", while the QColor
    // above would give #ff0000 as its name. It is requested as a Colour, so it comes from the same
    // file as the value above. It has no signal of its own.
    m_backgroundColorInternDefaultVal = toText(source.value("Background_Color_Intern", Kind::Colour));
    setBackgroundColorExtern(color("Background_Color_Extern"));
    setBackgroundColorPsm(color("Background_Color_Psm"));
    setBackgroundFontColor(color("Background_Font_Color"));
    setBackgroundFontColorIntern(color("Background_Font_Color_Intern"));
    // Fonts are read as Text, so an entry with commas is put together again and a blank entry is
    // replaced by the built-in one.
    setFont1(text("Font_1"));
    setFont1Light(text("Font_1_Light"));
    setBackButtonColorPsm(color("Back_Button_Color_Psm"));
    setBorderButtonActiveStartColor(color("Border_Button_Active_Start_Color"));
    setBorderButtonActiveEndColor(color("Border_Button_Active_End_Color"));
    setBorderButtonPassiveStartColor(color("Border_Button_Passive_Start_Color"));
    setBorderButtonPassiveEndColor(color("Border_Button_Passive_End_Color"));
    setBorderButtonBorderStartColor(color("Border_Button_Border_Start_Color"));
    setBorderButtonBorderEndColor(color("Border_Button_Border_End_Color"));
    // An explicit 0 is a usable width and is kept; the built-in width is taken only when the entry
    // is absent or no decimal integer.
    setBorderButtonBorderWidth(integer("Border_Button_Border_Width"));
    setBorderButtonRadius(integer("Border_Button_Radius"));
    setBorderButtonFontColor(color("Border_Button_Font_Color"));
    // Keys ending in _Intern are separate entries. When one is lacking, its own built-in value is
    // used, not the installed value of the key without the suffix.
    setBorderButtonActiveStartColorIntern(color("Border_Button_Active_Start_Color_Intern"));
    setBorderButtonActiveEndColorIntern(color("Border_Button_Active_End_Color_Intern"));
    setBorderButtonPassiveStartColorIntern(color("Border_Button_Passive_Start_Color_Intern"));
    setBorderButtonPassiveEndColorIntern(color("Border_Button_Passive_End_Color_Intern"));
    setBorderButtonBorderStartColorIntern(color("Border_Button_Border_Start_Color_Intern"));
    setBorderButtonBorderEndColorIntern(color("Border_Button_Border_End_Color_Intern"));
    setBorderButtonBorderWidthIntern(integer("Border_Button_Border_Width_Intern"));
    setBorderButtonRadiusIntern(integer("Border_Button_Radius_Intern"));
    setBorderButtonFontColorIntern(color("Border_Button_Font_Color_Intern"));
    setCenterButtonActiveStartColor(color("Center_Button_Active_Start_Color"));
    setCenterButtonActiveEndColor(color("Center_Button_Active_End_Color"));
    setCenterButtonPassiveStartColor(color("Center_Button_Passive_Start_Color"));
    setCenterButtonPassiveEndColor(color("Center_Button_Passive_End_Color"));
    setCenterButtonBorderStartColor(color("Center_Button_Border_Start_Color"));
    setCenterButtonBorderEndColor(color("Center_Button_Border_End_Color"));
    setCenterButtonBorderWidth(integer("Center_Button_Border_Width"));
    setCenterButtonRadius(integer("Center_Button_Radius"));
    setCenterButtonFontColor(color("Center_Button_Font_Color"));
    setCenterButtonActiveStartColorIntern(color("Center_Button_Active_Start_Color_Intern"));
    setCenterButtonActiveEndColorIntern(color("Center_Button_Active_End_Color_Intern"));
    setCenterButtonPassiveStartColorIntern(color("Center_Button_Passive_Start_Color_Intern"));
    setCenterButtonPassiveEndColorIntern(color("Center_Button_Passive_End_Color_Intern"));
    setCenterButtonBorderStartColorIntern(color("Center_Button_Border_Start_Color_Intern"));
    setCenterButtonBorderEndColorIntern(color("Center_Button_Border_End_Color_Intern"));
    setCenterButtonBorderWidthIntern(integer("Center_Button_Border_Width_Intern"));
    setCenterButtonRadiusIntern(integer("Center_Button_Radius_Intern"));
    setCenterButtonFontColorIntern(color("Center_Button_Font_Color_Intern"));
    setComfortSettingsRectColor(color("Comfort_Settings_Rect_Color"));
    setComfortSettingsRectBorderColor(color("Comfort_Settings_Rect_Border_Color"));
    setSliderBackgroundStartColor(color("Slider_Background_Start_Color"));
    setSliderBackgroundEndColor(color("Slider_Background_End_Color"));
    setSliderBackgroundRadius(integer("Slider_Background_Radius"));
    setSliderButtonStartColor(color("Slider_Button_Start_Color"));
    setSliderButtonEndColor(color("Slider_Button_End_Color"));
    setSliderButtonRadius(integer("Slider_Button_Radius"));
    setSliderFontColor(color("Slider_Font_Color"));
    setSliderCenterColorActive(color("Slider_Center_Color_Active"));
    setSliderCenterColorInactive(color("Slider_Center_Color_Inactive"));
    setSliderControlColor(color("Slider_Control_Color"));
    setSliderBorderColor(color("Slider_Border_Color"));
    setSliderBackgroundStartColorIntern(color("Slider_Background_Start_Color_Intern"));
    setSliderBackgroundEndColorIntern(color("Slider_Background_End_Color_Intern"));
    setSliderBackgroundRadiusIntern(integer("Slider_Background_Radius_Intern"));
    setSliderButtonStartColorIntern(color("Slider_Button_Start_Color_Intern"));
    setSliderButtonEndColorIntern(color("Slider_Button_End_Color_Intern"));
    setSliderButtonRadiusIntern(integer("Slider_Button_Radius_Intern"));
    setSliderFontColorIntern(color("Slider_Font_Color_Intern"));
    setSliderCenterColorActiveIntern(color("Slider_Center_Color_Active_Intern"));
    setSliderCenterColorInactiveIntern(color("Slider_Center_Color_Inactive_Intern"));
    setSliderControlColorIntern(color("Slider_Control_Color_Intern"));
    setSliderBorderColorIntern(color("Slider_Border_Color_Intern"));
    // The key has Background in its name, the setter and the field do not. A key misspelt here
    // would be missing in both files, so it would appear in the warning and give an invalid
    // colour.
    setToggleButtonColorActive(color("Toggle_Button_Background_Color_Active"));
    setToggleButtonColorInactive(color("Toggle_Button_Background_Color_Inactive"));
    setToggleButtonControlColorActive(color("Toggle_Button_Control_Color_Active"));
    setToggleButtonControlColorInactive(color("Toggle_Button_Control_Color_Inactive"));
    setToggleButtonRadius(integer("Toggle_Button_Radius"));
    setToggleButtonColorActiveIntern(color("Toggle_Button_Background_Color_Active_Intern"));
    setToggleButtonColorInactiveIntern(color("Toggle_Button_Background_Color_Inactive_Intern"));
    setToggleButtonControlColorActiveIntern(color("Toggle_Button_Control_Color_Active_Intern"));
    setToggleButtonControlColorInactiveIntern(color("Toggle_Button_Control_Color_Inactive_Intern"));
    setToggleButtonRadiusIntern(integer("Toggle_Button_Radius_Intern"));
    setButtonColor(color("Button_Color"));
    setButtonColorPsm(color("Button_Color_Psm"));
    // Button_Color_Highlighted in the file is the pressed colour in the code.
    setButtonColorPressed(color("Button_Color_Highlighted"));
    setButtonTextColor(color("Button_Text_Color"));
    setTextColor1(color("Text_Color1"));
    setTextColor2(color("Text_Color2"));
    setTextColor3(color("Text_Color3"));
    setTextColorSelectedListItemPsm(color("Text_Color_Selected_List_Item_Psm"));
    setButtonShadowColor(color("Button_Shadow_Color"));
    // Slider_Custom_Button_Color feeds the single slider button colour; the start and end colours
    // set further up have keys of their own.
    setSliderButtonColor(color("Slider_Custom_Button_Color"));
    setSpecialButtonColor(color("Special_Button_Color"));
    setTabBarColorActivePsm(color("TabBar_Color_Active_Psm"));
    setTabBarColorInactivePsm(color("TabBar_Color_Inactive_Psm"));
    setTopBarBackgroundColorPsm(color("Top_Bar_Background_Color_Psm"));
    setNavButtonColorPsm(color("Navigation_Button_Color_Psm"));
    setVerticalScrollbarSliderColorPsm(color("Vertical_Scrollbar_Slider_Color_Psm"));
    setListItemBackgroundColorPsm(color("List_Item_Background_Color_Psm"));
    setMediaListItemBackgroundColorPsm(color("Media_List_Item_Background_Color_Psm"));
    setMainMenuButtonColor(color("Main_Menu_Button_Color"));

    // Without a readable style the screens would show invisible text; the built-in values
    // keep them readable, and the warning says which file to mend (once per theme).
    const QString problem = source.problem();
    // Remembers the messages already logged, for the life of the process. The text is part of the
    // key: "is missing" names no theme, so a missing file is reported once however often the theme
    // changes, whereas "has no group [PELLIX_THEME]" and "has no group [CALVERA_THEME]" are two
    // messages.
    static QSet<QString> reported;
    if (!problem.isEmpty() && !reported.contains(source.file() + problem)) {
        reported.insert(source.file() + problem);
        qWarning().noquote() << QStringLiteral("Style file %1 %2; the built-in values are used instead")
                                    .arg(source.file(), problem);
    }

    // Sent on each load, even if no single value differed from the old one.
    emit styleChanged();
}

QString StylingController::getBackgroundColorInternDefaultVal() const
{
    // The text stored by the last theme load. setBackgroundColorIntern does not touch it, so it
    // still gives the theme's own colour after the colour in use was changed.
    return m_backgroundColorInternDefaultVal;
}

QColor StylingController::sliderTickerColor() const
{
    // Not part of a theme: initializeValues does not write this field or the pressed colour below,
    // so values given to their setters survive a change of theme.
    return m_sliderTickerColor;
}

QColor StylingController::sliderButtonPressedColor() const
{
    return m_sliderButtonPressedColor;
}

QColor StylingController::sliderCenterColorActive() const
{
    // Reads the field written by setSliderBackgroundColorActive. The colour loaded from
    // Slider_Center_Color_Active is in m_sliderCenterColorActive and is returned by
    // getSliderCenterColorActive, so the two getters can give different colours.
    return m_sliderBackgroundColorActive;
}

QColor StylingController::sliderCenterColorInactive() const
{
    return m_sliderBackgroundColorInactive;
}

// The setters from here to the end of the file work in one order: leave when the value is equal,
// store it, then emit. The early return keeps a slot or binding that writes the same value back
// from starting an endless round of signals. The store has to come before the emit, because a
// directly connected slot reads the getter at once and would get the old value otherwise.
void StylingController::setSliderTickerColor(const QColor &value)
{
    if (m_sliderTickerColor == value)
        return;
    m_sliderTickerColor = value;
    emit sliderTickerColorChanged();
}

void StylingController::setSliderButtonPressedColor(const QColor &value)
{
    if (m_sliderButtonPressedColor == value)
        return;
    m_sliderButtonPressedColor = value;
    // The signal's name puts Pressed after Color, unlike the setter and the getter; connections
    // need this spelling.
    emit sliderButtonColorPressedChanged();
}

void StylingController::setSliderBackgroundColorActive(const QColor &value)
{
    if (m_sliderBackgroundColorActive == value)
        return;
    m_sliderBackgroundColorActive = value;
    // The same signal is sent by setSliderCenterColorActive, which stores to another field, so a
    // slot has to read the getter it needs rather than infer which field changed.
    emit sliderCenterColorActiveChanged();
}

void StylingController::setSliderBackgroundColorInactive(const QColor &value)
{
    if (m_sliderBackgroundColorInactive == value)
        return;
    m_sliderBackgroundColorInactive = value;
    emit sliderCenterColorInactiveChanged();
}

// The getters below return copies of single fields and do no file access. Plain and Intern values
// are separate fields, and choosing between them is left to the caller; none of these getters
// looks at the display type.
QColor StylingController::getBorderButtonActiveStartColor() const
{
    return m_borderButtonActiveStartColor;
}

QColor StylingController::getBorderButtonActiveEndColor() const
{
    return m_borderButtonActiveEndColor;
}

QColor StylingController::getBorderButtonPassiveStartColor() const
{
    return m_borderButtonPassiveStartColor;
}

QColor StylingController::getBorderButtonPassiveEndColor() const
{
    return m_borderButtonPassiveEndColor;
}

QColor StylingController::getBorderButtonBorderStartColor() const
{
    return m_borderButtonBorderStartColor;
}

QColor StylingController::getBorderButtonBorderEndColor() const
{
    return m_borderButtonBorderEndColor;
}

// The number is passed on without scaling or limits. After a theme load, 0 can stand for an
// explicit 0 or for an entry that is lacking in both files.
int StylingController::getBorderButtonBorderWidth() const
{
    return m_borderButtonBorderWidth;
}

int StylingController::getBorderButtonRadius() const
{
    return m_borderButtonRadius;
}

QColor StylingController::getBorderButtonFontColor() const
{
    return m_borderButtonFontColor;
}

QColor StylingController::getBorderButtonActiveStartColorIntern() const
{
    return m_borderButtonActiveStartColorIntern;
}

QColor StylingController::getBorderButtonActiveEndColorIntern() const
{
    return m_borderButtonActiveEndColorIntern;
}

QColor StylingController::getBorderButtonPassiveStartColorIntern() const
{
    return m_borderButtonPassiveStartColorIntern;
}

QColor StylingController::getBorderButtonPassiveEndColorIntern() const
{
    return m_borderButtonPassiveEndColorIntern;
}

QColor StylingController::getBorderButtonBorderStartColorIntern() const
{
    return m_borderButtonBorderStartColorIntern;
}

QColor StylingController::getBorderButtonBorderEndColorIntern() const
{
    return m_borderButtonBorderEndColorIntern;
}

int StylingController::getBorderButtonBorderWidthIntern() const
{
    return m_borderButtonBorderWidthIntern;
}

int StylingController::getBorderButtonRadiusIntern() const
{
    return m_borderButtonRadiusIntern;
}

QColor StylingController::getBorderButtonFontColorIntern() const
{
    return m_borderButtonFontColorIntern;
}

// The centre button has the same nine values as the border button, again in both variants, but
// nothing is shared: changing one family leaves the other alone.
QColor StylingController::getCenterButtonActiveStartColor() const
{
    return m_centerButtonActiveStartColor;
}

QColor StylingController::getCenterButtonActiveEndColor() const
{
    return m_centerButtonActiveEndColor;
}

QColor StylingController::getCenterButtonPassiveStartColor() const
{
    return m_centerButtonPassiveStartColor;
}

QColor StylingController::getCenterButtonPassiveEndColor() const
{
    return m_centerButtonPassiveEndColor;
}

QColor StylingController::getCenterButtonBorderStartColor() const
{
    return m_centerButtonBorderStartColor;
}

QColor StylingController::getCenterButtonBorderEndColor() const
{
    return m_centerButtonBorderEndColor;
}

int StylingController::getCenterButtonBorderWidth() const
{
    return m_centerButtonBorderWidth;
}

int StylingController::getCenterButtonRadius() const
{
    return m_centerButtonRadius;
}

QColor StylingController::getCenterButtonFontColor() const
{
    return m_centerButtonFontColor;
}

QColor StylingController::getCenterButtonActiveStartColorIntern() const
{
    return m_centerButtonActiveStartColorIntern;
}

QColor StylingController::getCenterButtonActiveEndColorIntern() const
{
    return m_centerButtonActiveEndColorIntern;
}

QColor StylingController::getCenterButtonPassiveStartColorIntern() const
{
    return m_centerButtonPassiveStartColorIntern;
}

QColor StylingController::getCenterButtonPassiveEndColorIntern() const
{
    return m_centerButtonPassiveEndColorIntern;
}

QColor StylingController::getCenterButtonBorderStartColorIntern() const
{
    return m_centerButtonBorderStartColorIntern;
}

QColor StylingController::getCenterButtonBorderEndColorIntern() const
{
    return m_centerButtonBorderEndColorIntern;
}

int StylingController::getCenterButtonBorderWidthIntern() const
{
    return m_centerButtonBorderWidthIntern;
}

int StylingController::getCenterButtonRadiusIntern() const
{
    return m_centerButtonRadiusIntern;
}

QColor StylingController::getCenterButtonFontColorIntern() const
{
    return m_centerButtonFontColorIntern;
}

QColor StylingController::getComfortSettingsRectColor() const
{
    return m_comfortSettingsRectColor;
}

QColor StylingController::getComfortSettingsRectBorderColor() const
{
    return m_comfortSettingsRectBorderColor;
}

QColor StylingController::getSliderBackgroundStartColor() const
{
    return m_sliderBackgroundStartColor;
}

QColor StylingController::getSliderBackgroundEndColor() const
{
    return m_sliderBackgroundEndColor;
}

int StylingController::getSliderBackgroundRadius() const
{
    return m_sliderBackgroundRadius;
}

QColor StylingController::getSliderButtonStartColor() const
{
    return m_sliderButtonStartColor;
}

QColor StylingController::getSliderButtonEndColor() const
{
    return m_sliderButtonEndColor;
}

int StylingController::getSliderButtonRadius() const
{
    return m_sliderButtonRadius;
}

QColor StylingController::getSliderFontColor() const
{
    return m_sliderFontColor;
}

QColor StylingController::getSliderCenterColorActive() const
{
    return m_sliderCenterColorActive;
}

QColor StylingController::getSliderCenterColorInactive() const
{
    return m_sliderCenterColorInactive;
}

QColor StylingController::getSliderControlColor() const
{
    return m_sliderControlColor;
}

QColor StylingController::getSliderBorderColor() const
{
    return m_sliderBorderColor;
}

QColor StylingController::getSliderBackgroundStartColorIntern() const
{
    return m_sliderBackgroundStartColorIntern;
}

QColor StylingController::getSliderBackgroundEndColorIntern() const
{
    return m_sliderBackgroundEndColorIntern;
}

int StylingController::getSliderBackgroundRadiusIntern() const
{
    return m_sliderBackgroundRadiusIntern;
}

QColor StylingController::getSliderButtonStartColorIntern() const
{
    return m_sliderButtonStartColorIntern;
}

QColor StylingController::getSliderButtonEndColorIntern() const
{
    return m_sliderButtonEndColorIntern;
}

int StylingController::getSliderButtonRadiusIntern() const
{
    return m_sliderButtonRadiusIntern;
}

QColor StylingController::getSliderFontColorIntern() const
{
    return m_sliderFontColorIntern;
}

QColor StylingController::getSliderCenterColorActiveIntern() const
{
    return m_sliderCenterColorActiveIntern;
}

QColor StylingController::getSliderCenterColorInactiveIntern() const
{
    return m_sliderCenterColorInactiveIntern;
}

QColor StylingController::getSliderControlColorIntern() const
{
    return m_sliderControlColorIntern;
}

QColor StylingController::getSliderBorderColorIntern() const
{
    return m_sliderBorderColorIntern;
}

QColor StylingController::getToggleButtonColorActive() const
{
    // Loaded from Toggle_Button_Background_Color_Active; the control colours are separate fields.
    return m_toggleButtonColorActive;
}

QColor StylingController::getToggleButtonColorInactive() const
{
    return m_toggleButtonColorInactive;
}

QColor StylingController::getToggleButtonControlColorActive() const
{
    return m_toggleButtonControlColorActive;
}

QColor StylingController::getToggleButtonControlColorInactive() const
{
    return m_toggleButtonControlColorInactive;
}

int StylingController::getToggleButtonRadius() const
{
    return m_toggleButtonRadius;
}

QColor StylingController::getToggleButtonColorActiveIntern() const
{
    return m_toggleButtonColorActiveIntern;
}

QColor StylingController::getToggleButtonColorInactiveIntern() const
{
    return m_toggleButtonColorInactiveIntern;
}

QColor StylingController::getToggleButtonControlColorActiveIntern() const
{
    return m_toggleButtonControlColorActiveIntern;
}

QColor StylingController::getToggleButtonControlColorInactiveIntern() const
{
    return m_toggleButtonControlColorInactiveIntern;
}

int StylingController::getToggleButtonRadiusIntern() const
{
    return m_toggleButtonRadiusIntern;
}

// After a theme load this is "tavoli/", "pellix/" or "calvera/" on Linux, with the separator at
// the end. It comes from the switch in initializeValues, not from the style file.
QString StylingController::getIconSet() const
{
    return m_iconSet;
}

// May hold several names separated by commas, since toText joins a list again; split it before
// using it as a single family name.
QString StylingController::getFont1() const
{
    return m_font1;
}

QString StylingController::getFont1Light() const
{
    return m_font1Light;
}

QColor StylingController::backgroundColorIntern() const
{
    // The colour in use, which a setter call can change; getBackgroundColorInternDefaultVal keeps
    // the text from the theme.
    return m_backgroundColorIntern;
}

QColor StylingController::getBackgroundColorExtern() const
{
    return m_backgroundColorExtern;
}

QColor StylingController::getBackgroundColorPsm() const
{
    return m_backgroundColorPsm;
}

QColor StylingController::getBackgroundFontColor() const
{
    return m_backgroundFontColor;
}

QColor StylingController::getBackgroundFontColorIntern() const
{
    return m_backgroundFontColorIntern;
}

QColor StylingController::backButtonColorPsm() const
{
    return m_backButtonColorPsm;
}

QColor StylingController::buttonColor() const
{
    return m_buttonColor;
}

QColor StylingController::buttonColorPsm() const
{
    return m_buttonColorPsm;
}

QColor StylingController::buttonColorPressed() const
{
    return m_buttonColorPressed;
}

QColor StylingController::buttonTextColor() const
{
    return m_buttonTextColor;
}

// The three text colours are independent fields from the keys Text_Color1 to Text_Color3, written
// without an underscore before the digit.
QColor StylingController::textColor1() const
{
    return m_textColor1;
}

QColor StylingController::textColor2() const
{
    return m_textColor2;
}

QColor StylingController::textColor3() const
{
    return m_textColor3;
}

QColor StylingController::textColorSelectedListItemPsm() const
{
    return m_textColorSelectedListItemPsm;
}

QColor StylingController::buttonShadowColor() const
{
    return m_buttonShadowColor;
}

// A single colour from Slider_Custom_Button_Color, not derived from the start and end colours of
// the slider button.
QColor StylingController::sliderButtonColor() const
{
    return m_sliderButtonColor;
}

QColor StylingController::specialButtonColor() const
{
    return m_specialButtonColor;
}

QColor StylingController::tabBarColorActivePsm() const
{
    return m_tabBarColorActivePsm;
}

QColor StylingController::tabBarColorInactivePsm() const
{
    return m_tabBarColorInactivePsm;
}

QColor StylingController::topBarBackgroundColorPsm() const
{
    return m_topBarBackgroundColorPsm;
}

// Loaded from Navigation_Button_Color_Psm; the code shortens the first word.
QColor StylingController::navButtonColorPsm() const
{
    return m_navButtonColorPsm;
}

QColor StylingController::verticalScrollbarSliderColorPsm() const
{
    return m_verticalScrollbarSliderColorPsm;
}

QColor StylingController::listItemBackgroundColorPsm() const
{
    return m_listItemBackgroundColorPsm;
}

QColor StylingController::mediaListItemBackgroundColorPsm() const
{
    return m_mediaListItemBackgroundColorPsm;
}

QColor StylingController::mainMenuButtonColor() const
{
    return m_mainMenuButtonColor;
}

void StylingController::setBorderButtonActiveStartColor(const QColor &value)
{
    // QColor equality covers alpha and colour model as well. red and #ff0000 are equal once
    // parsed, so no signal follows; #80ff0000 differs in alpha, and an HSV colour differs from the
    // same shade given as RGB.
    if (m_borderButtonActiveStartColor == value)
        return;
    m_borderButtonActiveStartColor = value;
    emit borderButtonActiveStartColorChanged();
}

void StylingController::setBorderButtonActiveEndColor(const QColor &value)
{
    if (m_borderButtonActiveEndColor == value)
        return;
    m_borderButtonActiveEndColor = value;
    emit borderButtonActiveEndColorChanged();
}

void StylingController::setBorderButtonPassiveStartColor(const QColor &value)
{
    if (m_borderButtonPassiveStartColor == value)
        return;
    m_borderButtonPassiveStartColor = value;
    emit borderButtonPassiveStartColorChanged();
}

void StylingController::setBorderButtonPassiveEndColor(const QColor &value)
{
    if (m_borderButtonPassiveEndColor == value)
        return;
    m_borderButtonPassiveEndColor = value;
    emit borderButtonPassiveEndColorChanged();
}

// Start and end colour have separate signals, so during a theme load a slot can run with the new
// start colour and the old end colour.
void StylingController::setBorderButtonBorderStartColor(const QColor &value)
{
    if (m_borderButtonBorderStartColor == value)
        return;
    m_borderButtonBorderStartColor = value;
    emit borderButtonBorderStartColorChanged();
}

void StylingController::setBorderButtonBorderEndColor(const QColor &value)
{
    if (m_borderButtonBorderEndColor == value)
        return;
    m_borderButtonBorderEndColor = value;
    emit borderButtonBorderEndColorChanged();
}

// There is no range check: whatever is passed is stored, a negative width included.
void StylingController::setBorderButtonBorderWidth(const int &value)
{
    if (m_borderButtonBorderWidth == value)
        return;
    m_borderButtonBorderWidth = value;
    emit borderButtonBorderWidthChanged();
}

void StylingController::setBorderButtonRadius(const int &value)
{
    if (m_borderButtonRadius == value)
        return;
    m_borderButtonRadius = value;
    emit borderButtonRadiusChanged();
}

void StylingController::setBorderButtonFontColor(const QColor &value)
{
    if (m_borderButtonFontColor == value)
        return;
    m_borderButtonFontColor = value;
    emit borderButtonFontColorChanged();
}

// Affects the Intern field alone; a change that is meant for both variants takes two calls.
void StylingController::setBorderButtonActiveStartColorIntern(const QColor &value)
{
    if (m_borderButtonActiveStartColorIntern == value)
        return;
    m_borderButtonActiveStartColorIntern = value;
    emit borderButtonActiveStartColorInternChanged();
}

void StylingController::setBorderButtonActiveEndColorIntern(const QColor &value)
{
    if (m_borderButtonActiveEndColorIntern == value)
        return;
    m_borderButtonActiveEndColorIntern = value;
    emit borderButtonActiveEndColorInternChanged();
}

void StylingController::setBorderButtonPassiveStartColorIntern(const QColor &value)
{
    if (m_borderButtonPassiveStartColorIntern == value)
        return;
    m_borderButtonPassiveStartColorIntern = value;
    emit borderButtonPassiveStartColorInternChanged();
}

void StylingController::setBorderButtonPassiveEndColorIntern(const QColor &value)
{
    if (m_borderButtonPassiveEndColorIntern == value)
        return;
    m_borderButtonPassiveEndColorIntern = value;
    emit borderButtonPassiveEndColorInternChanged();
}

void StylingController::setBorderButtonBorderStartColorIntern(const QColor &value)
{
    if (m_borderButtonBorderStartColorIntern == value)
        return;
    m_borderButtonBorderStartColorIntern = value;
    emit borderButtonBorderStartColorInternChanged();
}

void StylingController::setBorderButtonBorderEndColorIntern(const QColor &value)
{
    if (m_borderButtonBorderEndColorIntern == value)
        return;
    m_borderButtonBorderEndColorIntern = value;
    emit borderButtonBorderEndColorInternChanged();
}

void StylingController::setBorderButtonBorderWidthIntern(const int &value)
{
    if (m_borderButtonBorderWidthIntern == value)
        return;
    m_borderButtonBorderWidthIntern = value;
    emit borderButtonBorderWidthInternChanged();
}

void StylingController::setBorderButtonRadiusIntern(const int &value)
{
    if (m_borderButtonRadiusIntern == value)
        return;
    m_borderButtonRadiusIntern = value;
    emit borderButtonRadiusInternChanged();
}

void StylingController::setBorderButtonFontColorIntern(const QColor &value)
{
    if (m_borderButtonFontColorIntern == value)
        return;
    m_borderButtonFontColorIntern = value;
    emit borderButtonFontColorInternChanged();
}

// If two themes give the same colour here, switching between them sends nothing for this field;
// styleChanged is still sent.
void StylingController::setCenterButtonActiveStartColor(const QColor &value)
{
    if (m_centerButtonActiveStartColor == value)
        return;
    m_centerButtonActiveStartColor = value;
    emit centerButtonActiveStartColorChanged();
}

void StylingController::setCenterButtonActiveEndColor(const QColor &value)
{
    if (m_centerButtonActiveEndColor == value)
        return;
    m_centerButtonActiveEndColor = value;
    emit centerButtonActiveEndColorChanged();
}

void StylingController::setCenterButtonPassiveStartColor(const QColor &value)
{
    if (m_centerButtonPassiveStartColor == value)
        return;
    m_centerButtonPassiveStartColor = value;
    emit centerButtonPassiveStartColorChanged();
}

void StylingController::setCenterButtonPassiveEndColor(const QColor &value)
{
    if (m_centerButtonPassiveEndColor == value)
        return;
    m_centerButtonPassiveEndColor = value;
    emit centerButtonPassiveEndColorChanged();
}

void StylingController::setCenterButtonBorderStartColor(const QColor &value)
{
    if (m_centerButtonBorderStartColor == value)
        return;
    m_centerButtonBorderStartColor = value;
    emit centerButtonBorderStartColorChanged();
}

void StylingController::setCenterButtonBorderEndColor(const QColor &value)
{
    if (m_centerButtonBorderEndColor == value)
        return;
    m_centerButtonBorderEndColor = value;
    emit centerButtonBorderEndColorChanged();
}

void StylingController::setCenterButtonBorderWidth(const int &value)
{
    if (m_centerButtonBorderWidth == value)
        return;
    m_centerButtonBorderWidth = value;
    emit centerButtonBorderWidthChanged();
}

void StylingController::setCenterButtonRadius(const int &value)
{
    if (m_centerButtonRadius == value)
        return;
    m_centerButtonRadius = value;
    emit centerButtonRadiusChanged();
}

void StylingController::setCenterButtonFontColor(const QColor &value)
{
    if (m_centerButtonFontColor == value)
        return;
    m_centerButtonFontColor = value;
    emit centerButtonFontColorChanged();
}

// A value set outside a theme load holds until the next load, which overwrites it with the new
// theme's entry.
void StylingController::setCenterButtonActiveStartColorIntern(const QColor &value)
{
    if (m_centerButtonActiveStartColorIntern == value)
        return;
    m_centerButtonActiveStartColorIntern = value;
    emit centerButtonActiveStartColorInternChanged();
}

void StylingController::setCenterButtonActiveEndColorIntern(const QColor &value)
{
    if (m_centerButtonActiveEndColorIntern == value)
        return;
    m_centerButtonActiveEndColorIntern = value;
    emit centerButtonActiveEndColorInternChanged();
}

void StylingController::setCenterButtonPassiveStartColorIntern(const QColor &value)
{
    if (m_centerButtonPassiveStartColorIntern == value)
        return;
    m_centerButtonPassiveStartColorIntern = value;
    emit centerButtonPassiveStartColorInternChanged();
}

void StylingController::setCenterButtonPassiveEndColorIntern(const QColor &value)
{
    if (m_centerButtonPassiveEndColorIntern == value)
        return;
    m_centerButtonPassiveEndColorIntern = value;
    emit centerButtonPassiveEndColorInternChanged();
}

void StylingController::setCenterButtonBorderStartColorIntern(const QColor &value)
{
    if (m_centerButtonBorderStartColorIntern == value)
        return;
    m_centerButtonBorderStartColorIntern = value;
    emit centerButtonBorderStartColorInternChanged();
}

void StylingController::setCenterButtonBorderEndColorIntern(const QColor &value)
{
    if (m_centerButtonBorderEndColorIntern == value)
        return;
    m_centerButtonBorderEndColorIntern = value;
    emit centerButtonBorderEndColorInternChanged();
}

void StylingController::setCenterButtonBorderWidthIntern(const int &value)
{
    if (m_centerButtonBorderWidthIntern == value)
        return;
    m_centerButtonBorderWidthIntern = value;
    emit centerButtonBorderWidthInternChanged();
}

void StylingController::setCenterButtonRadiusIntern(const int &value)
{
    if (m_centerButtonRadiusIntern == value)
        return;
    m_centerButtonRadiusIntern = value;
    emit centerButtonRadiusInternChanged();
}

void StylingController::setCenterButtonFontColorIntern(const QColor &value)
{
    if (m_centerButtonFontColorIntern == value)
        return;
    m_centerButtonFontColorIntern = value;
    emit centerButtonFontColorInternChanged();
}

void StylingController::setComfortSettingsRectColor(const QColor &value)
{
    if (m_comfortSettingsRectColor == value)
        return;
    m_comfortSettingsRectColor = value;
    emit comfortSettingsRectColorChanged();
}

void StylingController::setComfortSettingsRectBorderColor(const QColor &value)
{
    if (m_comfortSettingsRectBorderColor == value)
        return;
    m_comfortSettingsRectBorderColor = value;
    emit comfortSettingsRectBorderColorChanged();
}

void StylingController::setSliderBackgroundStartColor(const QColor &value)
{
    if (m_sliderBackgroundStartColor == value)
        return;
    m_sliderBackgroundStartColor = value;
    emit sliderBackgroundStartColorChanged();
}

void StylingController::setSliderBackgroundEndColor(const QColor &value)
{
    if (m_sliderBackgroundEndColor == value)
        return;
    m_sliderBackgroundEndColor = value;
    emit sliderBackgroundEndColorChanged();
}

// An entry such as "8px" fails the Integer check in usable(), so a theme load passes the built-in
// number here instead, or 0 if there is none.
void StylingController::setSliderBackgroundRadius(int value)
{
    if (m_sliderBackgroundRadius == value)
        return;
    m_sliderBackgroundRadius = value;
    emit sliderBackgroundRadiusChanged();
}

void StylingController::setSliderButtonStartColor(const QColor &value)
{
    if (m_sliderButtonStartColor == value)
        return;
    m_sliderButtonStartColor = value;
    emit sliderButtonStartColorChanged();
}

void StylingController::setSliderButtonEndColor(const QColor &value)
{
    if (m_sliderButtonEndColor == value)
        return;
    m_sliderButtonEndColor = value;
    emit sliderButtonEndColorChanged();
}

void StylingController::setSliderButtonRadius(int value)
{
    if (m_sliderButtonRadius == value)
        return;
    m_sliderButtonRadius = value;
    emit sliderButtonRadiusChanged();
}

void StylingController::setSliderFontColor(const QColor &value)
{
    if (m_sliderFontColor == value)
        return;
    m_sliderFontColor = value;
    emit sliderFontColorChanged();
}

void StylingController::setSliderCenterColorActive(const QColor &value)
{
    if (m_sliderCenterColorActive == value)
        return;
    m_sliderCenterColorActive = value;
    emit sliderCenterColorActiveChanged();
}

void StylingController::setSliderCenterColorInactive(const QColor &value)
{
    if (m_sliderCenterColorInactive == value)
        return;
    m_sliderCenterColorInactive = value;
    emit sliderCenterColorInactiveChanged();
}

void StylingController::setSliderControlColor(const QColor &value)
{
    if (m_sliderControlColor == value)
        return;
    m_sliderControlColor = value;
    emit sliderControlColorChanged();
}

void StylingController::setSliderBorderColor(const QColor &value)
{
    if (m_sliderBorderColor == value)
        return;
    m_sliderBorderColor = value;
    emit sliderBorderColorChanged();
}

void StylingController::setSliderBackgroundStartColorIntern(const QColor &value)
{
    if (m_sliderBackgroundStartColorIntern == value)
        return;
    m_sliderBackgroundStartColorIntern = value;
    emit sliderBackgroundStartColorInternChanged();
}

void StylingController::setSliderBackgroundEndColorIntern(const QColor &value)
{
    if (m_sliderBackgroundEndColorIntern == value)
        return;
    m_sliderBackgroundEndColorIntern = value;
    emit sliderBackgroundEndColorInternChanged();
}

void StylingController::setSliderBackgroundRadiusIntern(int value)
{
    if (m_sliderBackgroundRadiusIntern == value)
        return;
    m_sliderBackgroundRadiusIntern = value;
    emit sliderBackgroundRadiusInternChanged();
}

void StylingController::setSliderButtonStartColorIntern(const QColor &value)
{
    if (m_sliderButtonStartColorIntern == value)
        return;
    m_sliderButtonStartColorIntern = value;
    emit sliderButtonStartColorInternChanged();
}

void StylingController::setSliderButtonEndColorIntern(const QColor &value)
{
    if (m_sliderButtonEndColorIntern == value)
        return;
    m_sliderButtonEndColorIntern = value;
    emit sliderButtonEndColorInternChanged();
}

void StylingController::setSliderButtonRadiusIntern(int value)
{
    if (m_sliderButtonRadiusIntern == value)
        return;
    m_sliderButtonRadiusIntern = value;
    emit sliderButtonRadiusInternChanged();
}

void StylingController::setSliderFontColorIntern(const QColor &value)
{
    if (m_sliderFontColorIntern == value)
        return;
    m_sliderFontColorIntern = value;
    emit sliderFontColorInternChanged();
}

void StylingController::setSliderCenterColorActiveIntern(const QColor &value)
{
    if (m_sliderCenterColorActiveIntern == value)
        return;
    m_sliderCenterColorActiveIntern = value;
    // The Intern variant has a signal to itself, unlike the plain one.
    emit sliderCenterColorActiveInternChanged();
}

void StylingController::setSliderCenterColorInactiveIntern(const QColor &value)
{
    if (m_sliderCenterColorInactiveIntern == value)
        return;
    m_sliderCenterColorInactiveIntern = value;
    emit sliderCenterColorInactiveInternChanged();
}

void StylingController::setSliderControlColorIntern(const QColor &value)
{
    if (m_sliderControlColorIntern == value)
        return;
    m_sliderControlColorIntern = value;
    emit sliderControlColorInternChanged();
}

void StylingController::setSliderBorderColorIntern(const QColor &value)
{
    if (m_sliderBorderColorIntern == value)
        return;
    m_sliderBorderColorIntern = value;
    emit sliderBorderColorInternChanged();
}

// Active and inactive are two stored colours; this object does not hold the state of a toggle, so
// switching one sends nothing from here.
void StylingController::setToggleButtonColorActive(const QColor &value)
{
    if (m_toggleButtonColorActive == value)
        return;
    m_toggleButtonColorActive = value;
    emit toggleButtonColorActiveChanged();
}

void StylingController::setToggleButtonColorInactive(const QColor &value)
{
    if (m_toggleButtonColorInactive == value)
        return;
    m_toggleButtonColorInactive = value;
    emit toggleButtonColorInactiveChanged();
}

void StylingController::setToggleButtonControlColorActive(const QColor &value)
{
    if (m_toggleButtonControlColorActive == value)
        return;
    m_toggleButtonControlColorActive = value;
    emit toggleButtonControlColorActiveChanged();
}

void StylingController::setToggleButtonControlColorInactive(const QColor &value)
{
    if (m_toggleButtonControlColorInactive == value)
        return;
    m_toggleButtonControlColorInactive = value;
    emit toggleButtonControlColorInactiveChanged();
}

void StylingController::setToggleButtonRadius(int value)
{
    if (m_toggleButtonRadius == value)
        return;
    m_toggleButtonRadius = value;
    emit toggleButtonRadiusChanged();
}

void StylingController::setToggleButtonColorActiveIntern(const QColor &value)
{
    if (m_toggleButtonColorActiveIntern == value)
        return;
    m_toggleButtonColorActiveIntern = value;
    emit toggleButtonColorActiveInternChanged();
}

void StylingController::setToggleButtonColorInactiveIntern(const QColor &value)
{
    if (m_toggleButtonColorInactiveIntern == value)
        return;
    m_toggleButtonColorInactiveIntern = value;
    emit toggleButtonColorInactiveInternChanged();
}

void StylingController::setToggleButtonControlColorActiveIntern(const QColor &value)
{
    if (m_toggleButtonControlColorActiveIntern == value)
        return;
    m_toggleButtonControlColorActiveIntern = value;
    emit toggleButtonControlColorActiveInternChanged();
}

void StylingController::setToggleButtonControlColorInactiveIntern(const QColor &value)
{
    if (m_toggleButtonControlColorInactiveIntern == value)
        return;
    m_toggleButtonControlColorInactiveIntern = value;
    emit toggleButtonControlColorInactiveInternChanged();
}

void StylingController::setToggleButtonRadiusIntern(int value)
{
    if (m_toggleButtonRadiusIntern == value)
        return;
    m_toggleButtonRadiusIntern = value;
    emit toggleButtonRadiusInternChanged();
}

void StylingController::setIconSet(const QString &value)
{
    // TAVOLI_THEME and DEFAULT_THEME both arrive with the tavoli folder, the case in which this
    // return is taken although the theme changed.
    if (m_iconSet == value)
        return;
    m_iconSet = value;
    emit iconSetChanged();
}

void StylingController::setFont1(const QString &value)
{
    // The comparison is case-sensitive and counts blanks: "Foo" and "foo" are different values and
    // send a signal.
    if (m_font1 == value)
        return;
    m_font1 = value;
    emit font1Changed();
}

// The light font is not derived from the normal one, so a caller that changes the font has to set
// both.
void StylingController::setFont1Light(const QString &value)
{
    if (m_font1Light == value)
        return;
    m_font1Light = value;
    emit font1LightChanged();
}

void StylingController::setBackgroundColorIntern(const QColor &value)
{
    if (m_backgroundColorIntern == value)
        return;
    // Leaves m_backgroundColorInternDefaultVal alone, which lets a caller return to the theme's
    // colour later.
    m_backgroundColorIntern = value;
    emit backgroundColorInternChanged();
}

void StylingController::setBackgroundColorExtern(const QColor &value)
{
    if (m_backgroundColorExtern == value)
        return;
    m_backgroundColorExtern = value;
    emit backgroundColorExternChanged();
}

void StylingController::setBackgroundColorPsm(const QColor &value)
{
    if (m_backgroundColorPsm == value)
        return;
    m_backgroundColorPsm = value;
    emit backgroundColorPsmChanged();
}

// Not adjusted to the background colour: the two are stored independently, so readable contrast
// depends on setting both.
void StylingController::setBackgroundFontColor(const QColor &value)
{
    if (m_backgroundFontColor == value)
        return;
    m_backgroundFontColor = value;
    emit backgroundFontColorChanged();
}

void StylingController::setBackgroundFontColorIntern(const QColor &value)
{
    if (m_backgroundFontColorIntern == value)
        return;
    m_backgroundFontColorIntern = value;
    emit backgroundFontColorInternChanged();
}

void StylingController::setBackButtonColorPsm(const QColor &value)
{
    if (m_backButtonColorPsm == value)
        return;
    m_backButtonColorPsm = value;
    emit backButtonColorPsmChanged();
}

void StylingController::setButtonColor(const QColor &value)
{
    if (m_buttonColor == value)
        return;
    m_buttonColor = value;
    emit buttonColorChanged();
}

void StylingController::setButtonColorPsm(const QColor &value)
{
    if (m_buttonColorPsm == value)
        return;
    m_buttonColorPsm = value;
    emit buttonColorPsmChanged();
}

void StylingController::setButtonColorPressed(const QColor &value)
{
    if (m_buttonColorPressed == value)
        return;
    m_buttonColorPressed = value;
    emit buttonColorPressedChanged();
}

void StylingController::setButtonTextColor(const QColor &value)
{
    if (m_buttonTextColor == value)
        return;
    m_buttonTextColor = value;
    emit buttonTextColorChanged();
}

void StylingController::setTextColor1(const QColor &value)
{
    if (m_textColor1 == value)
        return;
    m_textColor1 = value;
    emit textColor1Changed();
}

void StylingController::setTextColor2(const QColor &value)
{
    if (m_textColor2 == value)
        return;
    m_textColor2 = value;
    emit textColor2Changed();
}

void StylingController::setTextColor3(const QColor &value)
{
    if (m_textColor3 == value)
        return;
    m_textColor3 = value;
    emit textColor3Changed();
}

void StylingController::setTextColorSelectedListItemPsm(const QColor &value)
{
    if (m_textColorSelectedListItemPsm == value)
        return;
    m_textColorSelectedListItemPsm = value;
    emit textColorSelectedListItemPsmChanged();
}

void StylingController::setButtonShadowColor(const QColor &value)
{
    if (m_buttonShadowColor == value)
        return;
    m_buttonShadowColor = value;
    emit buttonShadowColorChanged();
}

void StylingController::setSliderButtonColor(const QColor &value)
{
    if (m_sliderButtonColor == value)
        return;
    m_sliderButtonColor = value;
    emit sliderButtonColorChanged();
}

void StylingController::setSpecialButtonColor(const QColor &value)
{
    if (m_specialButtonColor == value)
        return;
    m_specialButtonColor = value;
    emit specialButtonColorChanged();
}

void StylingController::setTabBarColorActivePsm(const QColor &value)
{
    if (m_tabBarColorActivePsm == value)
        return;
    m_tabBarColorActivePsm = value;
    emit tabBarColorActivePsmChanged();
}

void StylingController::setTabBarColorInactivePsm(const QColor &value)
{
    if (m_tabBarColorInactivePsm == value)
        return;
    m_tabBarColorInactivePsm = value;
    emit tabBarColorInactivePsmChanged();
}

void StylingController::setTopBarBackgroundColorPsm(const QColor &value)
{
    if (m_topBarBackgroundColorPsm == value)
        return;
    m_topBarBackgroundColorPsm = value;
    emit topBarBackgroundColorPsmChanged();
}

void StylingController::setNavButtonColorPsm(const QColor &value)
{
    if (m_navButtonColorPsm == value)
        return;
    m_navButtonColorPsm = value;
    emit navButtonColorPsmChanged();
}

void StylingController::setVerticalScrollbarSliderColorPsm(const QColor &value)
{
    if (m_verticalScrollbarSliderColorPsm == value)
        return;
    m_verticalScrollbarSliderColorPsm = value;
    emit verticalScrollbarSliderColorPsmChanged();
}

void StylingController::setListItemBackgroundColorPsm(const QColor &value)
{
    if (m_listItemBackgroundColorPsm == value)
        return;
    m_listItemBackgroundColorPsm = value;
    emit listItemBackgroundColorPsmChanged();
}

void StylingController::setMediaListItemBackgroundColorPsm(const QColor &value)
{
    if (m_mediaListItemBackgroundColorPsm == value)
        return;
    m_mediaListItemBackgroundColorPsm = value;
    emit mediaListItemBackgroundColorPsmChanged();
}

void StylingController::setMainMenuButtonColor(const QColor &value)
{
    if (m_mainMenuButtonColor == value)
        return;
    m_mainMenuButtonColor = value;
    // The signal is spelled with a small b in button, and connections need exactly this name.
    // During a theme load this setter is the last one called, with styleChanged still to come.
    emit mainMenubuttonColorChanged();
}

} // namespace Kx30Ui
