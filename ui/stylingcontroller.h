/*
 * Keeps the current look of the GUI as stored values behind one shared object, which C++ reaches
 * through getInstance(). QML picks a theme by writing a number to the theme property; the colours,
 * sizes and names are read-only there. A value stored through its setter raises that value's
 * change signal when it differs, and QML bindings then call the getter again. A style value
 * usually spans five places that must agree in name and type: the Q_PROPERTY line, getter, setter,
 * signal and member. Since a setter handles one value, a listener can meet a mix of old and new
 * values while several are being replaced.
 */
#ifndef KX30UI_STYLINGCONTROLLER_H
#define KX30UI_STYLINGCONTROLLER_H

#include "kx30ui_global.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace Kx30Ui {

// The GUI's theme: colours, border widths, radii, font names and the icon folder of the
// current theme, read from the style settings (one group per theme) for QML to bind to.
class KX30UI_EXPORT StylingController : public QObject
{
    Q_OBJECT

    // Button families
    Q_PROPERTY(QColor borderButtonActiveStartColor READ getBorderButtonActiveStartColor NOTIFY borderButtonActiveStartColorChanged)
    Q_PROPERTY(QColor borderButtonActiveEndColor READ getBorderButtonActiveEndColor NOTIFY borderButtonActiveEndColorChanged)
    Q_PROPERTY(QColor borderButtonPassiveStartColor READ getBorderButtonPassiveStartColor NOTIFY borderButtonPassiveStartColorChanged)
    Q_PROPERTY(QColor borderButtonPassiveEndColor READ getBorderButtonPassiveEndColor NOTIFY borderButtonPassiveEndColorChanged)
    Q_PROPERTY(QColor borderButtonBorderStartColor READ getBorderButtonBorderStartColor NOTIFY borderButtonBorderStartColorChanged)
    Q_PROPERTY(QColor borderButtonBorderEndColor READ getBorderButtonBorderEndColor NOTIFY borderButtonBorderEndColorChanged)
    Q_PROPERTY(int borderButtonBorderWidth READ getBorderButtonBorderWidth NOTIFY borderButtonBorderWidthChanged)
    Q_PROPERTY(int borderButtonRadius READ getBorderButtonRadius NOTIFY borderButtonRadiusChanged)
    Q_PROPERTY(QColor borderButtonFontColor READ getBorderButtonFontColor NOTIFY borderButtonFontColorChanged)
    Q_PROPERTY(QColor borderButtonActiveStartColorIntern READ getBorderButtonActiveStartColorIntern NOTIFY borderButtonActiveStartColorInternChanged)
    Q_PROPERTY(QColor borderButtonActiveEndColorIntern READ getBorderButtonActiveEndColorIntern NOTIFY borderButtonActiveEndColorInternChanged)
    Q_PROPERTY(QColor borderButtonPassiveStartColorIntern READ getBorderButtonPassiveStartColorIntern NOTIFY borderButtonPassiveStartColorInternChanged)
    Q_PROPERTY(QColor borderButtonPassiveEndColorIntern READ getBorderButtonPassiveEndColorIntern NOTIFY borderButtonPassiveEndColorInternChanged)
    Q_PROPERTY(QColor borderButtonBorderStartColorIntern READ getBorderButtonBorderStartColorIntern NOTIFY borderButtonBorderStartColorInternChanged)
    Q_PROPERTY(QColor borderButtonBorderEndColorIntern READ getBorderButtonBorderEndColorIntern NOTIFY borderButtonBorderEndColorInternChanged)
    Q_PROPERTY(int borderButtonBorderWidthIntern READ getBorderButtonBorderWidthIntern NOTIFY borderButtonBorderWidthInternChanged)
    Q_PROPERTY(int borderButtonRadiusIntern READ getBorderButtonRadiusIntern NOTIFY borderButtonRadiusInternChanged)
    Q_PROPERTY(QColor borderButtonFontColorIntern READ getBorderButtonFontColorIntern NOTIFY borderButtonFontColorInternChanged)
    Q_PROPERTY(QColor centerButtonActiveStartColor READ getCenterButtonActiveStartColor NOTIFY centerButtonActiveStartColorChanged)
    Q_PROPERTY(QColor centerButtonActiveEndColor READ getCenterButtonActiveEndColor NOTIFY centerButtonActiveEndColorChanged)
    Q_PROPERTY(QColor centerButtonPassiveStartColor READ getCenterButtonPassiveStartColor NOTIFY centerButtonPassiveStartColorChanged)
    Q_PROPERTY(QColor centerButtonPassiveEndColor READ getCenterButtonPassiveEndColor NOTIFY centerButtonPassiveEndColorChanged)
    Q_PROPERTY(QColor centerButtonBorderStartColor READ getCenterButtonBorderStartColor NOTIFY centerButtonBorderStartColorChanged)
    Q_PROPERTY(QColor centerButtonBorderEndColor READ getCenterButtonBorderEndColor NOTIFY centerButtonBorderEndColorChanged)
    Q_PROPERTY(int centerButtonBorderWidth READ getCenterButtonBorderWidth NOTIFY centerButtonBorderWidthChanged)
    Q_PROPERTY(int centerButtonRadius READ getCenterButtonRadius NOTIFY centerButtonRadiusChanged)
    Q_PROPERTY(QColor centerButtonFontColor READ getCenterButtonFontColor NOTIFY centerButtonFontColorChanged)
    Q_PROPERTY(QColor centerButtonActiveStartColorIntern READ getCenterButtonActiveStartColorIntern NOTIFY centerButtonActiveStartColorInternChanged)
    Q_PROPERTY(QColor centerButtonActiveEndColorIntern READ getCenterButtonActiveEndColorIntern NOTIFY centerButtonActiveEndColorInternChanged)
    Q_PROPERTY(QColor centerButtonPassiveStartColorIntern READ getCenterButtonPassiveStartColorIntern NOTIFY centerButtonPassiveStartColorInternChanged)
    Q_PROPERTY(QColor centerButtonPassiveEndColorIntern READ getCenterButtonPassiveEndColorIntern NOTIFY centerButtonPassiveEndColorInternChanged)
    Q_PROPERTY(QColor centerButtonBorderStartColorIntern READ getCenterButtonBorderStartColorIntern NOTIFY centerButtonBorderStartColorInternChanged)
    Q_PROPERTY(QColor centerButtonBorderEndColorIntern READ getCenterButtonBorderEndColorIntern NOTIFY centerButtonBorderEndColorInternChanged)
    Q_PROPERTY(int centerButtonBorderWidthIntern READ getCenterButtonBorderWidthIntern NOTIFY centerButtonBorderWidthInternChanged)
    Q_PROPERTY(int centerButtonRadiusIntern READ getCenterButtonRadiusIntern NOTIFY centerButtonRadiusInternChanged)
    Q_PROPERTY(QColor centerButtonFontColorIntern READ getCenterButtonFontColorIntern NOTIFY centerButtonFontColorInternChanged)

    // Comfort panel
    Q_PROPERTY(QColor comfortSettingsRectColor READ getComfortSettingsRectColor NOTIFY comfortSettingsRectColorChanged)
    Q_PROPERTY(QColor comfortSettingsRectBorderColor READ getComfortSettingsRectBorderColor NOTIFY comfortSettingsRectBorderColorChanged)

    // Slider family
    Q_PROPERTY(QColor sliderBackgroundStartColor READ getSliderBackgroundStartColor NOTIFY sliderBackgroundStartColorChanged)
    Q_PROPERTY(QColor sliderBackgroundEndColor READ getSliderBackgroundEndColor NOTIFY sliderBackgroundEndColorChanged)
    Q_PROPERTY(int sliderBackgroundRadius READ getSliderBackgroundRadius NOTIFY sliderBackgroundRadiusChanged)
    Q_PROPERTY(QColor sliderButtonStartColor READ getSliderButtonStartColor NOTIFY sliderButtonStartColorChanged)
    Q_PROPERTY(QColor sliderButtonEndColor READ getSliderButtonEndColor NOTIFY sliderButtonEndColorChanged)
    Q_PROPERTY(int sliderButtonRadius READ getSliderButtonRadius NOTIFY sliderButtonRadiusChanged)
    Q_PROPERTY(QColor sliderFontColor READ getSliderFontColor NOTIFY sliderFontColorChanged)
    Q_PROPERTY(QColor sliderCenterColorActive READ getSliderCenterColorActive NOTIFY sliderCenterColorActiveChanged)
    Q_PROPERTY(QColor sliderCenterColorInactive READ getSliderCenterColorInactive NOTIFY sliderCenterColorInactiveChanged)
    Q_PROPERTY(QColor sliderControlColor READ getSliderControlColor NOTIFY sliderControlColorChanged)
    Q_PROPERTY(QColor sliderBorderColor READ getSliderBorderColor NOTIFY sliderBorderColorChanged)
    Q_PROPERTY(QColor sliderBackgroundStartColorIntern READ getSliderBackgroundStartColorIntern NOTIFY sliderBackgroundStartColorInternChanged)
    Q_PROPERTY(QColor sliderBackgroundEndColorIntern READ getSliderBackgroundEndColorIntern NOTIFY sliderBackgroundEndColorInternChanged)
    Q_PROPERTY(int sliderBackgroundRadiusIntern READ getSliderBackgroundRadiusIntern NOTIFY sliderBackgroundRadiusInternChanged)
    Q_PROPERTY(QColor sliderButtonStartColorIntern READ getSliderButtonStartColorIntern NOTIFY sliderButtonStartColorInternChanged)
    Q_PROPERTY(QColor sliderButtonEndColorIntern READ getSliderButtonEndColorIntern NOTIFY sliderButtonEndColorInternChanged)
    Q_PROPERTY(int sliderButtonRadiusIntern READ getSliderButtonRadiusIntern NOTIFY sliderButtonRadiusInternChanged)
    Q_PROPERTY(QColor sliderFontColorIntern READ getSliderFontColorIntern NOTIFY sliderFontColorInternChanged)
    Q_PROPERTY(QColor sliderCenterColorActiveIntern READ getSliderCenterColorActiveIntern NOTIFY sliderCenterColorActiveInternChanged)
    Q_PROPERTY(QColor sliderCenterColorInactiveIntern READ getSliderCenterColorInactiveIntern NOTIFY sliderCenterColorInactiveInternChanged)
    Q_PROPERTY(QColor sliderControlColorIntern READ getSliderControlColorIntern NOTIFY sliderControlColorInternChanged)
    Q_PROPERTY(QColor sliderBorderColorIntern READ getSliderBorderColorIntern NOTIFY sliderBorderColorInternChanged)

    // Toggle family
    Q_PROPERTY(QColor toggleButtonColorActive READ getToggleButtonColorActive NOTIFY toggleButtonColorActiveChanged)
    Q_PROPERTY(QColor toggleButtonColorInactive READ getToggleButtonColorInactive NOTIFY toggleButtonColorInactiveChanged)
    Q_PROPERTY(QColor toggleButtonControlColorActive READ getToggleButtonControlColorActive NOTIFY toggleButtonControlColorActiveChanged)
    Q_PROPERTY(QColor toggleButtonControlColorInactive READ getToggleButtonControlColorInactive NOTIFY toggleButtonControlColorInactiveChanged)
    Q_PROPERTY(int toggleButtonRadius READ getToggleButtonRadius NOTIFY toggleButtonRadiusChanged)
    Q_PROPERTY(QColor toggleButtonColorActiveIntern READ getToggleButtonColorActiveIntern NOTIFY toggleButtonColorActiveInternChanged)
    Q_PROPERTY(QColor toggleButtonColorInactiveIntern READ getToggleButtonColorInactiveIntern NOTIFY toggleButtonColorInactiveInternChanged)
    Q_PROPERTY(QColor toggleButtonControlColorActiveIntern READ getToggleButtonControlColorActiveIntern NOTIFY toggleButtonControlColorActiveInternChanged)
    Q_PROPERTY(QColor toggleButtonControlColorInactiveIntern READ getToggleButtonControlColorInactiveIntern NOTIFY toggleButtonControlColorInactiveInternChanged)
    Q_PROPERTY(int toggleButtonRadiusIntern READ getToggleButtonRadiusIntern NOTIFY toggleButtonRadiusInternChanged)

    // Backgrounds, buttons, texts, the service menu, fonts and the icon folder
    Q_PROPERTY(QString iconSet READ getIconSet NOTIFY iconSetChanged)
    Q_PROPERTY(QString font1 READ getFont1 NOTIFY font1Changed)
    Q_PROPERTY(QString font1Light READ getFont1Light NOTIFY font1LightChanged)
    Q_PROPERTY(QColor backgroundColorIntern READ backgroundColorIntern NOTIFY backgroundColorInternChanged)
    Q_PROPERTY(QColor backgroundColorExtern READ getBackgroundColorExtern NOTIFY backgroundColorExternChanged)
    Q_PROPERTY(QColor backgroundColorPsm READ getBackgroundColorPsm NOTIFY backgroundColorPsmChanged)
    Q_PROPERTY(QColor backgroundFontColor READ getBackgroundFontColor NOTIFY backgroundFontColorChanged)
    Q_PROPERTY(QColor backgroundFontColorIntern READ getBackgroundFontColorIntern NOTIFY backgroundFontColorInternChanged)
    Q_PROPERTY(QColor backButtonColorPsm READ backButtonColorPsm NOTIFY backButtonColorPsmChanged)
    Q_PROPERTY(QColor buttonColor READ buttonColor NOTIFY buttonColorChanged)
    Q_PROPERTY(QColor buttonColorPsm READ buttonColorPsm NOTIFY buttonColorPsmChanged)
    Q_PROPERTY(QColor buttonColorPressed READ buttonColorPressed NOTIFY buttonColorPressedChanged)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor NOTIFY buttonTextColorChanged)
    Q_PROPERTY(QColor textColor1 READ textColor1 NOTIFY textColor1Changed)
    Q_PROPERTY(QColor textColor2 READ textColor2 NOTIFY textColor2Changed)
    Q_PROPERTY(QColor textColor3 READ textColor3 NOTIFY textColor3Changed)
    Q_PROPERTY(QColor textColorSelectedListItemPsm READ textColorSelectedListItemPsm NOTIFY textColorSelectedListItemPsmChanged)
    Q_PROPERTY(QColor buttonShadowColor READ buttonShadowColor NOTIFY buttonShadowColorChanged)
    Q_PROPERTY(QColor sliderButtonColor READ sliderButtonColor NOTIFY sliderButtonColorChanged)
    Q_PROPERTY(QColor specialButtonColor READ specialButtonColor NOTIFY specialButtonColorChanged)
    Q_PROPERTY(QColor tabBarColorActivePsm READ tabBarColorActivePsm NOTIFY tabBarColorActivePsmChanged)
    Q_PROPERTY(QColor tabBarColorInactivePsm READ tabBarColorInactivePsm NOTIFY tabBarColorInactivePsmChanged)
    Q_PROPERTY(QColor topBarBackgroundColorPsm READ topBarBackgroundColorPsm NOTIFY topBarBackgroundColorPsmChanged)
    Q_PROPERTY(QColor navButtonColorPsm READ navButtonColorPsm NOTIFY navButtonColorPsmChanged)
    Q_PROPERTY(QColor verticalScrollbarSliderColorPsm READ verticalScrollbarSliderColorPsm NOTIFY verticalScrollbarSliderColorPsmChanged)
    Q_PROPERTY(QColor listItemBackgroundColorPsm READ listItemBackgroundColorPsm NOTIFY listItemBackgroundColorPsmChanged)
    Q_PROPERTY(QColor mediaListItemBackgroundColorPsm READ mediaListItemBackgroundColorPsm NOTIFY mediaListItemBackgroundColorPsmChanged)
    Q_PROPERTY(QColor mainMenuButtonColor READ mainMenuButtonColor NOTIFY mainMenubuttonColorChanged)

    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    // The text of Background_Color_Intern, read as a colour name; it never notifies.
    Q_PROPERTY(QColor backgroundColorInternDefaultVal READ getBackgroundColorInternDefaultVal)
    // No key feeds these two; they stay invalid.
    Q_PROPERTY(QColor sliderTickerColor READ sliderTickerColor NOTIFY sliderTickerColorChanged)
    Q_PROPERTY(QColor sliderButtonColorPressed READ sliderButtonPressedColor NOTIFY sliderButtonColorPressedChanged)

public:
    // Fixed underlying type: QML may write any number, which setTheme() then rejects.
    enum Theme : int {
        // Zero is a real theme and not a "none" value. A Theme that is value-initialised, or
        // converted from a number that failed to parse to 0, therefore selects this one and not
        // DEFAULT_THEME.
        TAVOLI_THEME = 0,
        PELLIX_THEME = 1,
        CALVERA_THEME = 2,
        // The default sits at the top of the range, so the valid numbers run from 0 to 3 without a
        // gap; -1 and 4 are the nearest ones outside. A theme added after it moves that upper end,
        // and the range that setTheme() accepts has to move with it.
        DEFAULT_THEME = 3
    };
    // Publishes the enumerator names to the meta-object, so that QML and QMetaEnum can use them by
    // name once the type is registered. It has to stand after the enum, and QML can reach the
    // names only because they begin with a capital letter.
    Q_ENUM(Theme)

    // A theme file above this size is not read (the one installed is a few KiB): one
    // warning, and the built-in values are used.
    static constexpr qint64 MaxStyleFileBytes = 1024 * 1024;

    // The private constructor makes this the way for outside code to obtain the object. A QObject
    // belongs to the thread that constructs it, and QML reads these properties on the GUI thread,
    // so the instance has to come into being there. The raw pointer passes no ownership by itself.
    static StylingController *getInstance();
    ~StylingController() override;

    // Plain C++ method, neither a slot nor Q_INVOKABLE, so QML cannot call it. QML changes the
    // theme through the theme property, which leads to setTheme() instead.
    void Initialize(Theme theme);
    // WRITE accessor of the theme property, so an assignment in QML such as theme = 2 arrives here
    // as CALVERA_THEME. The argument may hold a number that matches no enumerator, for instance 7,
    // because the enum's fixed int type allows any int; it must be checked before it serves as an
    // index or picks a settings group.
    void setTheme(Theme theme);
    // READ accessor of the theme property. A listener on themeChanged gets the theme as an
    // argument as well and need not call back here.
    Theme theme() const;
    // Takes the theme as an argument and does not rely on the caller having set the property
    // first. It is public for C++ but, like Initialize(), hidden from QML.
    void initializeValues(Theme theme);

    // Returns text although its property is declared as QColor, so the generated property code
    // converts it through QColor's string constructor. With the text "#202020" C++ gets that
    // string while QML gets the colour 32, 32, 32. Text that names no colour gives QML an invalid
    // colour, and the C++ caller still sees the original text. Changing the return type affects
    // both readers.
    QString getBackgroundColorInternDefaultVal() const;
    // The colour is invalid as long as nothing has been stored: isValid() is false, although its
    // components read as opaque black. C++ callers that need to tell "not set" from black have to
    // test isValid().
    QColor sliderTickerColor() const;
    // The words are in a different order here than in the property: QML says
    // sliderButtonColorPressed, C++ says sliderButtonPressedColor. The READ entry ties the two
    // together, so a rename on either side has to be carried into that line.
    QColor sliderButtonPressedColor() const;
    // The second pair of slider centre colours (see setSliderBackgroundColorActive); the
    // properties sliderCenterColorActive/Inactive read the loaded pair instead.
    QColor sliderCenterColorActive() const;
    // Differs from getSliderCenterColorInactive() by more than the prefix, since the two return
    // different colours. Dropping or adding "get" at a call site still compiles and silently
    // switches to the other pair.
    QColor sliderCenterColorInactive() const;

    // Getters
    QColor getBorderButtonActiveStartColor() const;
    // Start and end colours come as separate values and no gradient object is built here. A flat
    // surface is expressed by giving both ends the same colour. The getters return copies, so C++
    // that keeps a result must listen to the matching signal to learn of a theme change.
    QColor getBorderButtonActiveEndColor() const;
    QColor getBorderButtonPassiveStartColor() const;
    QColor getBorderButtonPassiveEndColor() const;
    QColor getBorderButtonBorderStartColor() const;
    QColor getBorderButtonBorderEndColor() const;
    // Widths and radii are whole numbers, so a theme cannot express 1.5. A width of 0 is a usable
    // value: bound to the border width of a QML Rectangle it draws no border.
    int getBorderButtonBorderWidth() const;
    int getBorderButtonRadius() const;
    QColor getBorderButtonFontColor() const;
    // The Intern getters mirror the plain ones, yet each reads its own member. Nothing in these
    // declarations makes one fall back to the other, so a theme that should look the same in both
    // has to supply both values.
    QColor getBorderButtonActiveStartColorIntern() const;
    QColor getBorderButtonActiveEndColorIntern() const;
    QColor getBorderButtonPassiveStartColorIntern() const;
    QColor getBorderButtonPassiveEndColorIntern() const;
    QColor getBorderButtonBorderStartColorIntern() const;
    QColor getBorderButtonBorderEndColorIntern() const;
    int getBorderButtonBorderWidthIntern() const;
    int getBorderButtonRadiusIntern() const;
    QColor getBorderButtonFontColorIntern() const;
    QColor getCenterButtonActiveStartColor() const;
    QColor getCenterButtonActiveEndColor() const;
    QColor getCenterButtonPassiveStartColor() const;
    QColor getCenterButtonPassiveEndColor() const;
    QColor getCenterButtonBorderStartColor() const;
    QColor getCenterButtonBorderEndColor() const;
    int getCenterButtonBorderWidth() const;
    int getCenterButtonRadius() const;
    QColor getCenterButtonFontColor() const;
    // The center button repeats the nine values of the border button, again in a plain and an
    // Intern set. A value added to one family usually needs its counterpart in the other three
    // sets to keep them parallel.
    QColor getCenterButtonActiveStartColorIntern() const;
    QColor getCenterButtonActiveEndColorIntern() const;
    QColor getCenterButtonPassiveStartColorIntern() const;
    QColor getCenterButtonPassiveEndColorIntern() const;
    QColor getCenterButtonBorderStartColorIntern() const;
    QColor getCenterButtonBorderEndColorIntern() const;
    int getCenterButtonBorderWidthIntern() const;
    int getCenterButtonRadiusIntern() const;
    QColor getCenterButtonFontColorIntern() const;
    // The comfort panel has a fill and a border colour but no width, no radius and no Intern
    // counterpart, so QML has to take those dimensions from elsewhere.
    QColor getComfortSettingsRectColor() const;
    QColor getComfortSettingsRectBorderColor() const;
    QColor getSliderBackgroundStartColor() const;
    QColor getSliderBackgroundEndColor() const;
    // The slider has two radii, this one for the background and getSliderButtonRadius() for the
    // button, so the two shapes can be rounded independently.
    int getSliderBackgroundRadius() const;
    QColor getSliderButtonStartColor() const;
    QColor getSliderButtonEndColor() const;
    int getSliderButtonRadius() const;
    QColor getSliderFontColor() const;
    // This is the getter behind the QML property sliderCenterColorActive. The C++ method with
    // exactly the property's name returns the other pair, so the READ entry must keep the "get"
    // prefix or QML would change colour without a compile error.
    QColor getSliderCenterColorActive() const;
    QColor getSliderCenterColorInactive() const;
    QColor getSliderControlColor() const;
    QColor getSliderBorderColor() const;
    QColor getSliderBackgroundStartColorIntern() const;
    QColor getSliderBackgroundEndColorIntern() const;
    int getSliderBackgroundRadiusIntern() const;
    QColor getSliderButtonStartColorIntern() const;
    QColor getSliderButtonEndColorIntern() const;
    int getSliderButtonRadiusIntern() const;
    QColor getSliderFontColorIntern() const;
    QColor getSliderCenterColorActiveIntern() const;
    QColor getSliderCenterColorInactiveIntern() const;
    QColor getSliderControlColorIntern() const;
    QColor getSliderBorderColorIntern() const;
    // The toggle's colours are flat, one per state, with a second pair for its control. Unlike the
    // button families it has no start and end colours, so a gradient would need new properties.
    QColor getToggleButtonColorActive() const;
    QColor getToggleButtonColorInactive() const;
    QColor getToggleButtonControlColorActive() const;
    QColor getToggleButtonControlColorInactive() const;
    int getToggleButtonRadius() const;
    QColor getToggleButtonColorActiveIntern() const;
    QColor getToggleButtonColorInactiveIntern() const;
    QColor getToggleButtonControlColorActiveIntern() const;
    QColor getToggleButtonControlColorInactiveIntern() const;
    int getToggleButtonRadiusIntern() const;
    // QML bindings that build an image source from this string are evaluated again on
    // iconSetChanged, which is how icons follow a theme switch. A C++ caller that has already
    // joined the string into a path keeps the old folder.
    QString getIconSet() const;
    // A font name is only a request: if the family is not available, Qt substitutes another one,
    // so a misspelt name shows up as a different typeface and not as an error.
    QString getFont1() const;
    QString getFont1Light() const;
    // Getter names follow two patterns, with "get" as in getBackgroundColorExtern() and without it
    // as here. The READ entries repeat these exact spellings, so making the names uniform means
    // changing the property lines and the C++ callers together.
    QColor backgroundColorIntern() const;
    QColor getBackgroundColorExtern() const;
    QColor getBackgroundColorPsm() const;
    QColor getBackgroundFontColor() const;
    QColor getBackgroundFontColorIntern() const;
    QColor backButtonColorPsm() const;
    QColor buttonColor() const;
    QColor buttonColorPsm() const;
    QColor buttonColorPressed() const;
    QColor buttonTextColor() const;
    // The three text colours are told apart only by number and are independent values. Renumbering
    // them would leave QML that still uses the old names valid but differently coloured.
    QColor textColor1() const;
    QColor textColor2() const;
    QColor textColor3() const;
    QColor textColorSelectedListItemPsm() const;
    QColor buttonShadowColor() const;
    // One flat colour, held apart from the sliderButtonStartColor and sliderButtonEndColor pair.
    // Setting it leaves the gradient untouched, and the reverse holds too.
    QColor sliderButtonColor() const;
    QColor specialButtonColor() const;
    QColor tabBarColorActivePsm() const;
    QColor tabBarColorInactivePsm() const;
    QColor topBarBackgroundColorPsm() const;
    QColor navButtonColorPsm() const;
    QColor verticalScrollbarSliderColorPsm() const;
    QColor listItemBackgroundColorPsm() const;
    QColor mediaListItemBackgroundColorPsm() const;
    QColor mainMenuButtonColor() const;

    // Setters: store, and notify when the value changed
    void setBorderButtonActiveStartColor(const QColor &value);
    // These setters are ordinary C++ methods and no property names them as WRITE, so QML cannot
    // overwrite a theme colour. "Changed" is a matter of colour value and not of spelling: "red"
    // and "#ff0000" are equal as QColor, whereas "#80ff0000" differs because its first two digits
    // are the alpha.
    void setBorderButtonActiveEndColor(const QColor &value);
    void setBorderButtonPassiveStartColor(const QColor &value);
    void setBorderButtonPassiveEndColor(const QColor &value);
    void setBorderButtonBorderStartColor(const QColor &value);
    void setBorderButtonBorderEndColor(const QColor &value);
    // Takes int by reference to const where the slider and toggle setters take it by value;
    // callers see no difference. The type alone does not exclude negative numbers, so a lower
    // limit has to be enforced in code.
    void setBorderButtonBorderWidth(const int &value);
    void setBorderButtonRadius(const int &value);
    void setBorderButtonFontColor(const QColor &value);
    // Stores the Intern value and leaves the plain one alone. Code that replaces a whole look
    // therefore has to call both setters.
    void setBorderButtonActiveStartColorIntern(const QColor &value);
    void setBorderButtonActiveEndColorIntern(const QColor &value);
    void setBorderButtonPassiveStartColorIntern(const QColor &value);
    void setBorderButtonPassiveEndColorIntern(const QColor &value);
    void setBorderButtonBorderStartColorIntern(const QColor &value);
    void setBorderButtonBorderEndColorIntern(const QColor &value);
    void setBorderButtonBorderWidthIntern(const int &value);
    void setBorderButtonRadiusIntern(const int &value);
    void setBorderButtonFontColorIntern(const QColor &value);
    void setCenterButtonActiveStartColor(const QColor &value);
    void setCenterButtonActiveEndColor(const QColor &value);
    void setCenterButtonPassiveStartColor(const QColor &value);
    void setCenterButtonPassiveEndColor(const QColor &value);
    void setCenterButtonBorderStartColor(const QColor &value);
    void setCenterButtonBorderEndColor(const QColor &value);
    void setCenterButtonBorderWidth(const int &value);
    void setCenterButtonRadius(const int &value);
    void setCenterButtonFontColor(const QColor &value);
    void setCenterButtonActiveStartColorIntern(const QColor &value);
    void setCenterButtonActiveEndColorIntern(const QColor &value);
    void setCenterButtonPassiveStartColorIntern(const QColor &value);
    void setCenterButtonPassiveEndColorIntern(const QColor &value);
    void setCenterButtonBorderStartColorIntern(const QColor &value);
    void setCenterButtonBorderEndColorIntern(const QColor &value);
    void setCenterButtonBorderWidthIntern(const int &value);
    void setCenterButtonRadiusIntern(const int &value);
    void setCenterButtonFontColorIntern(const QColor &value);
    // The fill and its border are set by separate calls with separate signals, so between the two
    // calls the panel can combine a new fill with an old border.
    void setComfortSettingsRectColor(const QColor &value);
    void setComfortSettingsRectBorderColor(const QColor &value);
    void setSliderBackgroundStartColor(const QColor &value);
    void setSliderBackgroundEndColor(const QColor &value);
    void setSliderBackgroundRadius(int value);
    void setSliderButtonStartColor(const QColor &value);
    void setSliderButtonEndColor(const QColor &value);
    void setSliderButtonRadius(int value);
    void setSliderFontColor(const QColor &value);
    // Sets the colour that QML reads as sliderCenterColorActive. The near namesake
    // setSliderBackgroundColorActive() belongs to the second pair and does not replace this call.
    void setSliderCenterColorActive(const QColor &value);
    void setSliderCenterColorInactive(const QColor &value);
    void setSliderControlColor(const QColor &value);
    void setSliderBorderColor(const QColor &value);
    void setSliderBackgroundStartColorIntern(const QColor &value);
    void setSliderBackgroundEndColorIntern(const QColor &value);
    void setSliderBackgroundRadiusIntern(int value);
    void setSliderButtonStartColorIntern(const QColor &value);
    void setSliderButtonEndColorIntern(const QColor &value);
    void setSliderButtonRadiusIntern(int value);
    void setSliderFontColorIntern(const QColor &value);
    void setSliderCenterColorActiveIntern(const QColor &value);
    void setSliderCenterColorInactiveIntern(const QColor &value);
    void setSliderControlColorIntern(const QColor &value);
    void setSliderBorderColorIntern(const QColor &value);
    void setToggleButtonColorActive(const QColor &value);
    void setToggleButtonColorInactive(const QColor &value);
    void setToggleButtonControlColorActive(const QColor &value);
    void setToggleButtonControlColorInactive(const QColor &value);
    void setToggleButtonRadius(int value);
    void setToggleButtonColorActiveIntern(const QColor &value);
    void setToggleButtonColorInactiveIntern(const QColor &value);
    void setToggleButtonControlColorActiveIntern(const QColor &value);
    void setToggleButtonControlColorInactiveIntern(const QColor &value);
    void setToggleButtonRadiusIntern(int value);
    // QString compares case-sensitively, so two folder names that differ only in case count as a
    // change and raise the signal, even where the file system would open the same folder.
    void setIconSet(const QString &value);
    void setFont1(const QString &value);
    void setFont1Light(const QString &value);
    // Sets the colour that QML binds to as backgroundColorIntern. The text behind
    // backgroundColorInternDefaultVal is a separate string with no setter, so C++ that overrides
    // the colour here can make the two differ.
    void setBackgroundColorIntern(const QColor &value);
    void setBackgroundColorExtern(const QColor &value);
    void setBackgroundColorPsm(const QColor &value);
    void setBackgroundFontColor(const QColor &value);
    void setBackgroundFontColorIntern(const QColor &value);
    void setBackButtonColorPsm(const QColor &value);
    void setButtonColor(const QColor &value);
    void setButtonColorPsm(const QColor &value);
    void setButtonColorPressed(const QColor &value);
    void setButtonTextColor(const QColor &value);
    void setTextColor1(const QColor &value);
    void setTextColor2(const QColor &value);
    void setTextColor3(const QColor &value);
    void setTextColorSelectedListItemPsm(const QColor &value);
    void setButtonShadowColor(const QColor &value);
    void setSliderButtonColor(const QColor &value);
    void setSpecialButtonColor(const QColor &value);
    void setTabBarColorActivePsm(const QColor &value);
    void setTabBarColorInactivePsm(const QColor &value);
    void setTopBarBackgroundColorPsm(const QColor &value);
    void setNavButtonColorPsm(const QColor &value);
    void setVerticalScrollbarSliderColorPsm(const QColor &value);
    void setListItemBackgroundColorPsm(const QColor &value);
    void setMediaListItemBackgroundColorPsm(const QColor &value);
    void setMainMenuButtonColor(const QColor &value);

    // No style key supplies this colour, so for outside code this setter is the way to give it a
    // value. A valid colour stored over the initial invalid one counts as a change.
    void setSliderTickerColor(const QColor &value);
    void setSliderButtonPressedColor(const QColor &value);
    // Sets the active half of the second pair, which sliderCenterColorActive() returns. It is
    // unrelated to the sliderBackgroundStartColor and sliderBackgroundEndColor gradient, and
    // neither a property nor a signal carries this name.
    void setSliderBackgroundColorActive(const QColor &value);
    void setSliderBackgroundColorInactive(const QColor &value);

signals:
    // The value signals carry no argument, so a receiver calls the getter to learn the new value.
    // Each Q_PROPERTY names its signal after NOTIFY, and moc rejects a name that is not declared
    // in the class, which catches a signal renamed on one side only.
    void borderButtonActiveStartColorChanged();
    void borderButtonActiveEndColorChanged();
    void borderButtonPassiveStartColorChanged();
    void borderButtonPassiveEndColorChanged();
    void borderButtonBorderStartColorChanged();
    void borderButtonBorderEndColorChanged();
    void borderButtonBorderWidthChanged();
    void borderButtonRadiusChanged();
    void borderButtonFontColorChanged();
    void borderButtonActiveStartColorInternChanged();
    void borderButtonActiveEndColorInternChanged();
    void borderButtonPassiveStartColorInternChanged();
    void borderButtonPassiveEndColorInternChanged();
    void borderButtonBorderStartColorInternChanged();
    void borderButtonBorderEndColorInternChanged();
    void borderButtonBorderWidthInternChanged();
    void borderButtonRadiusInternChanged();
    void borderButtonFontColorInternChanged();
    void centerButtonActiveStartColorChanged();
    void centerButtonActiveEndColorChanged();
    void centerButtonPassiveStartColorChanged();
    void centerButtonPassiveEndColorChanged();
    void centerButtonBorderStartColorChanged();
    void centerButtonBorderEndColorChanged();
    void centerButtonBorderWidthChanged();
    void centerButtonRadiusChanged();
    void centerButtonFontColorChanged();
    void centerButtonActiveStartColorInternChanged();
    void centerButtonActiveEndColorInternChanged();
    void centerButtonPassiveStartColorInternChanged();
    void centerButtonPassiveEndColorInternChanged();
    void centerButtonBorderStartColorInternChanged();
    void centerButtonBorderEndColorInternChanged();
    void centerButtonBorderWidthInternChanged();
    void centerButtonRadiusInternChanged();
    void centerButtonFontColorInternChanged();
    void comfortSettingsRectColorChanged();
    void comfortSettingsRectBorderColorChanged();
    void sliderBackgroundStartColorChanged();
    void sliderBackgroundEndColorChanged();
    void sliderBackgroundRadiusChanged();
    void sliderButtonStartColorChanged();
    void sliderButtonEndColorChanged();
    void sliderButtonRadiusChanged();
    void sliderFontColorChanged();
    // Belongs to the property that reads getSliderCenterColorActive(). A C++ listener should read
    // that getter, because sliderCenterColorActive() returns a colour from the other pair.
    void sliderCenterColorActiveChanged();
    void sliderCenterColorInactiveChanged();
    void sliderControlColorChanged();
    void sliderBorderColorChanged();
    void sliderBackgroundStartColorInternChanged();
    void sliderBackgroundEndColorInternChanged();
    void sliderBackgroundRadiusInternChanged();
    void sliderButtonStartColorInternChanged();
    void sliderButtonEndColorInternChanged();
    void sliderButtonRadiusInternChanged();
    void sliderFontColorInternChanged();
    void sliderCenterColorActiveInternChanged();
    void sliderCenterColorInactiveInternChanged();
    void sliderControlColorInternChanged();
    void sliderBorderColorInternChanged();
    void toggleButtonColorActiveChanged();
    void toggleButtonColorInactiveChanged();
    void toggleButtonControlColorActiveChanged();
    void toggleButtonControlColorInactiveChanged();
    void toggleButtonRadiusChanged();
    void toggleButtonColorActiveInternChanged();
    void toggleButtonColorInactiveInternChanged();
    void toggleButtonControlColorActiveInternChanged();
    void toggleButtonControlColorInactiveInternChanged();
    void toggleButtonRadiusInternChanged();
    void iconSetChanged();
    void font1Changed();
    void font1LightChanged();
    void backgroundColorInternChanged();
    void backgroundColorExternChanged();
    void backgroundColorPsmChanged();
    void backgroundFontColorChanged();
    void backgroundFontColorInternChanged();
    void backButtonColorPsmChanged();
    void buttonColorChanged();
    void buttonColorPsmChanged();
    void buttonColorPressedChanged();
    void buttonTextColorChanged();
    void textColor1Changed();
    void textColor2Changed();
    void textColor3Changed();
    void textColorSelectedListItemPsmChanged();
    void buttonShadowColorChanged();
    void sliderButtonColorChanged();
    void specialButtonColorChanged();
    void tabBarColorActivePsmChanged();
    void tabBarColorInactivePsmChanged();
    void topBarBackgroundColorPsmChanged();
    void navButtonColorPsmChanged();
    void verticalScrollbarSliderColorPsmChanged();
    void listItemBackgroundColorPsmChanged();
    void mediaListItemBackgroundColorPsmChanged();
    // The "b" in "button" is lower-case, unlike in the property mainMenuButtonColor. The NOTIFY
    // entry uses this same spelling, and C++ connections must copy it; correcting the case means
    // changing them all at once.
    void mainMenubuttonColorChanged();
    // The argument type is written out in full because moc stores it as text, and string-based
    // connections match that text literally. Shortening it to Theme still compiles, yet
    // connections that spell out the full name would then fail at run time. The parameter name
    // also matters, since QML handlers can use it.
    void themeChanged(Kx30Ui::StylingController::Theme theme);
    void sliderTickerColorChanged();
    void sliderButtonColorPressedChanged();
    // No property names this signal, so it refreshes no QML binding by itself. It is there for
    // handlers and C++ slots that want one notice for the style as a whole and not one for each
    // value.
    void styleChanged();

private:
    // Private, so other classes can neither create a second controller nor derive a constructible
    // one without friendship. QML cannot instantiate the type either and has to be handed the
    // existing object.
    StylingController();

    // Starts at the default theme, so the getter has a valid answer before a theme is chosen. This
    // start value says nothing about whether the style values below have been loaded, so "theme
    // equals the requested one" is not proof of a completed load.
    Theme m_theme = DEFAULT_THEME;
    // Kept as the text and not as a QColor, so that C++ gets the original spelling back; the
    // conversion happens when the property is read.
    QString m_backgroundColorInternDefaultVal;
    QColor m_sliderTickerColor;
    QColor m_sliderButtonPressedColor;
    // The second slider centre pair lives here under a background name, while
    // m_sliderCenterColorActive holds the loaded one. Merging them because of their similar roles
    // would change what one of the two getters returns.
    QColor m_sliderBackgroundColorActive;
    QColor m_sliderBackgroundColorInactive;

    // A default-constructed QColor is invalid, so these colours need no initialiser to have a
    // defined start. The first valid colour stored therefore differs from the start value and
    // raises its signal, even when it is black.
    QColor m_borderButtonActiveStartColor;
    QColor m_borderButtonActiveEndColor;
    QColor m_borderButtonPassiveStartColor;
    QColor m_borderButtonPassiveEndColor;
    QColor m_borderButtonBorderStartColor;
    QColor m_borderButtonBorderEndColor;
    // An int member has no default of its own and would hold an undefined value without this
    // initialiser. It also decides the first notification: storing 2 over the initial 0 is a
    // change and signals, storing 0 is not, and bindings that already read 0 stay correct.
    int m_borderButtonBorderWidth = 0;
    int m_borderButtonRadius = 0;
    QColor m_borderButtonFontColor;
    QColor m_borderButtonActiveStartColorIntern;
    QColor m_borderButtonActiveEndColorIntern;
    QColor m_borderButtonPassiveStartColorIntern;
    QColor m_borderButtonPassiveEndColorIntern;
    QColor m_borderButtonBorderStartColorIntern;
    QColor m_borderButtonBorderEndColorIntern;
    int m_borderButtonBorderWidthIntern = 0;
    int m_borderButtonRadiusIntern = 0;
    QColor m_borderButtonFontColorIntern;
    QColor m_centerButtonActiveStartColor;
    QColor m_centerButtonActiveEndColor;
    QColor m_centerButtonPassiveStartColor;
    QColor m_centerButtonPassiveEndColor;
    QColor m_centerButtonBorderStartColor;
    QColor m_centerButtonBorderEndColor;
    int m_centerButtonBorderWidth = 0;
    int m_centerButtonRadius = 0;
    QColor m_centerButtonFontColor;
    QColor m_centerButtonActiveStartColorIntern;
    QColor m_centerButtonActiveEndColorIntern;
    QColor m_centerButtonPassiveStartColorIntern;
    QColor m_centerButtonPassiveEndColorIntern;
    QColor m_centerButtonBorderStartColorIntern;
    QColor m_centerButtonBorderEndColorIntern;
    int m_centerButtonBorderWidthIntern = 0;
    int m_centerButtonRadiusIntern = 0;
    QColor m_centerButtonFontColorIntern;
    QColor m_comfortSettingsRectColor;
    QColor m_comfortSettingsRectBorderColor;
    QColor m_sliderBackgroundStartColor;
    QColor m_sliderBackgroundEndColor;
    int m_sliderBackgroundRadius = 0;
    QColor m_sliderButtonStartColor;
    QColor m_sliderButtonEndColor;
    int m_sliderButtonRadius = 0;
    QColor m_sliderFontColor;
    // Source of the QML property sliderCenterColorActive, separate from
    // m_sliderBackgroundColorActive above.
    QColor m_sliderCenterColorActive;
    QColor m_sliderCenterColorInactive;
    QColor m_sliderControlColor;
    QColor m_sliderBorderColor;
    QColor m_sliderBackgroundStartColorIntern;
    QColor m_sliderBackgroundEndColorIntern;
    int m_sliderBackgroundRadiusIntern = 0;
    QColor m_sliderButtonStartColorIntern;
    QColor m_sliderButtonEndColorIntern;
    int m_sliderButtonRadiusIntern = 0;
    QColor m_sliderFontColorIntern;
    QColor m_sliderCenterColorActiveIntern;
    QColor m_sliderCenterColorInactiveIntern;
    QColor m_sliderControlColorIntern;
    QColor m_sliderBorderColorIntern;
    QColor m_toggleButtonColorActive;
    QColor m_toggleButtonColorInactive;
    QColor m_toggleButtonControlColorActive;
    QColor m_toggleButtonControlColorInactive;
    int m_toggleButtonRadius = 0;
    QColor m_toggleButtonColorActiveIntern;
    QColor m_toggleButtonColorInactiveIntern;
    QColor m_toggleButtonControlColorActiveIntern;
    QColor m_toggleButtonControlColorInactiveIntern;
    int m_toggleButtonRadiusIntern = 0;
    // Empty until a value is stored, like the two font names below. A path that QML builds from it
    // before then lacks its folder part and is corrected when iconSetChanged arrives.
    QString m_iconSet;
    QString m_font1;
    QString m_font1Light;
    QColor m_backgroundColorIntern;
    QColor m_backgroundColorExtern;
    QColor m_backgroundColorPsm;
    QColor m_backgroundFontColor;
    QColor m_backgroundFontColorIntern;
    QColor m_backButtonColorPsm;
    QColor m_buttonColor;
    QColor m_buttonColorPsm;
    QColor m_buttonColorPressed;
    QColor m_buttonTextColor;
    QColor m_textColor1;
    QColor m_textColor2;
    QColor m_textColor3;
    QColor m_textColorSelectedListItemPsm;
    QColor m_buttonShadowColor;
    QColor m_sliderButtonColor;
    QColor m_specialButtonColor;
    QColor m_tabBarColorActivePsm;
    QColor m_tabBarColorInactivePsm;
    QColor m_topBarBackgroundColorPsm;
    QColor m_navButtonColorPsm;
    QColor m_verticalScrollbarSliderColorPsm;
    QColor m_listItemBackgroundColorPsm;
    QColor m_mediaListItemBackgroundColorPsm;
    // The members follow the same order as the properties, getters, setters and signals, from the
    // border button to this one. Adding a value at the same position in all five lists makes a
    // forgotten entry easy to spot.
    QColor m_mainMenuButtonColor;
};

} // namespace Kx30Ui

#endif // KX30UI_STYLINGCONTROLLER_H
