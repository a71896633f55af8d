/*
 * Holds a fixed table that ties a style key to a property name and a value kind, so that a test
 * can loop over the rows instead of spelling out each key. The row count is computed from the
 * table itself, and a compile-time check holds it at 97, so a row cannot be dropped or added
 * unnoticed. The data is constant and needs no set-up. Because it is static, each source file that
 * includes the header gets its own copy, and no linker conflict arises.
 */
#ifndef KX30_TESTS_UI_STYLEKEYS_H
#define KX30_TESTS_UI_STYLEKEYS_H

// The 97 keys of a theme group in style.ini and the property each one loads, written
// out by hand from the documented tables (not taken from the code under test).

enum class StyleKind { Colour, Integer, Text };

// One row of the table, filled by position: key, property, kind. The first two members have the
// same type, so a row with the two swapped would still compile; only the third is protected, as a
// scoped enum does not convert from a string or a number.
struct StyleKey
{
    // Spelled as in the INI file, with underscores and capitals. It is the bare key, without the
    // name of the theme group, so a user of the table has to add the group or enter it first.
    const char *key;
    // Written out for each row because it cannot always be derived from the key.
    // Border_Button_Radius becomes borderButtonRadius by dropping the underscores and lowering the
    // first letter, but Button_Color_Highlighted becomes buttonColorPressed,
    // Navigation_Button_Color_Psm becomes navButtonColorPsm, and Slider_Custom_Button_Color
    // becomes sliderButtonColor. The toggle background keys lose the word Background.
    const char *property;
    // Tells what sort of value to expect. The widths and radii are Integer, 14 rows; the two font
    // rows are Text; the remaining 81 are Colour, which makes 97 together. A row with the wrong
    // kind would still compile.
    StyleKind kind;
};

// The first four sections, with 18 border, 18 centre, 22 slider and 10 toggle rows, list a set
// without suffix and then the same set with _Intern, in key and property alike, so 68 rows form 34
// pairs. Keep both halves in step when a key is added there. The last two sections, with 2 and 27
// rows, have no such halves: Background_Font_Color has an _Intern partner, Button_Color a _Psm
// one, and others stand alone.
static const StyleKey kStyleKeys[] = {
    // Bordered buttons, external then internal
    {"Border_Button_Active_Start_Color", "borderButtonActiveStartColor", StyleKind::Colour},
    {"Border_Button_Active_End_Color", "borderButtonActiveEndColor", StyleKind::Colour},
    {"Border_Button_Passive_Start_Color", "borderButtonPassiveStartColor", StyleKind::Colour},
    {"Border_Button_Passive_End_Color", "borderButtonPassiveEndColor", StyleKind::Colour},
    {"Border_Button_Border_Start_Color", "borderButtonBorderStartColor", StyleKind::Colour},
    {"Border_Button_Border_End_Color", "borderButtonBorderEndColor", StyleKind::Colour},
    {"Border_Button_Border_Width", "borderButtonBorderWidth", StyleKind::Integer},
    {"Border_Button_Radius", "borderButtonRadius", StyleKind::Integer},
    {"Border_Button_Font_Color", "borderButtonFontColor", StyleKind::Colour},
    {"Border_Button_Active_Start_Color_Intern", "borderButtonActiveStartColorIntern", StyleKind::Colour},
    {"Border_Button_Active_End_Color_Intern", "borderButtonActiveEndColorIntern", StyleKind::Colour},
    {"Border_Button_Passive_Start_Color_Intern", "borderButtonPassiveStartColorIntern", StyleKind::Colour},
    {"Border_Button_Passive_End_Color_Intern", "borderButtonPassiveEndColorIntern", StyleKind::Colour},
    {"Border_Button_Border_Start_Color_Intern", "borderButtonBorderStartColorIntern", StyleKind::Colour},
    {"Border_Button_Border_End_Color_Intern", "borderButtonBorderEndColorIntern", StyleKind::Colour},
    {"Border_Button_Border_Width_Intern", "borderButtonBorderWidthIntern", StyleKind::Integer},
    {"Border_Button_Radius_Intern", "borderButtonRadiusIntern", StyleKind::Integer},
    {"Border_Button_Font_Color_Intern", "borderButtonFontColorIntern", StyleKind::Colour},
    // Centre buttons
    {"Center_Button_Active_Start_Color", "centerButtonActiveStartColor", StyleKind::Colour},
    {"Center_Button_Active_End_Color", "centerButtonActiveEndColor", StyleKind::Colour},
    {"Center_Button_Passive_Start_Color", "centerButtonPassiveStartColor", StyleKind::Colour},
    {"Center_Button_Passive_End_Color", "centerButtonPassiveEndColor", StyleKind::Colour},
    {"Center_Button_Border_Start_Color", "centerButtonBorderStartColor", StyleKind::Colour},
    {"Center_Button_Border_End_Color", "centerButtonBorderEndColor", StyleKind::Colour},
    {"Center_Button_Border_Width", "centerButtonBorderWidth", StyleKind::Integer},
    {"Center_Button_Radius", "centerButtonRadius", StyleKind::Integer},
    {"Center_Button_Font_Color", "centerButtonFontColor", StyleKind::Colour},
    {"Center_Button_Active_Start_Color_Intern", "centerButtonActiveStartColorIntern", StyleKind::Colour},
    {"Center_Button_Active_End_Color_Intern", "centerButtonActiveEndColorIntern", StyleKind::Colour},
    {"Center_Button_Passive_Start_Color_Intern", "centerButtonPassiveStartColorIntern", StyleKind::Colour},
    {"Center_Button_Passive_End_Color_Intern", "centerButtonPassiveEndColorIntern", StyleKind::Colour},
    {"Center_Button_Border_Start_Color_Intern", "centerButtonBorderStartColorIntern", StyleKind::Colour},
    {"Center_Button_Border_End_Color_Intern", "centerButtonBorderEndColorIntern", StyleKind::Colour},
    {"Center_Button_Border_Width_Intern", "centerButtonBorderWidthIntern", StyleKind::Integer},
    {"Center_Button_Radius_Intern", "centerButtonRadiusIntern", StyleKind::Integer},
    {"Center_Button_Font_Color_Intern", "centerButtonFontColorIntern", StyleKind::Colour},
    // Sliders
    {"Slider_Background_Start_Color", "sliderBackgroundStartColor", StyleKind::Colour},
    {"Slider_Background_End_Color", "sliderBackgroundEndColor", StyleKind::Colour},
    {"Slider_Background_Radius", "sliderBackgroundRadius", StyleKind::Integer},
    {"Slider_Button_Start_Color", "sliderButtonStartColor", StyleKind::Colour},
    {"Slider_Button_End_Color", "sliderButtonEndColor", StyleKind::Colour},
    {"Slider_Button_Radius", "sliderButtonRadius", StyleKind::Integer},
    {"Slider_Font_Color", "sliderFontColor", StyleKind::Colour},
    {"Slider_Center_Color_Active", "sliderCenterColorActive", StyleKind::Colour},
    {"Slider_Center_Color_Inactive", "sliderCenterColorInactive", StyleKind::Colour},
    {"Slider_Control_Color", "sliderControlColor", StyleKind::Colour},
    {"Slider_Border_Color", "sliderBorderColor", StyleKind::Colour},
    {"Slider_Background_Start_Color_Intern", "sliderBackgroundStartColorIntern", StyleKind::Colour},
    {"Slider_Background_End_Color_Intern", "sliderBackgroundEndColorIntern", StyleKind::Colour},
    {"Slider_Background_Radius_Intern", "sliderBackgroundRadiusIntern", StyleKind::Integer},
    {"Slider_Button_Start_Color_Intern", "sliderButtonStartColorIntern", StyleKind::Colour},
    {"Slider_Button_End_Color_Intern", "sliderButtonEndColorIntern", StyleKind::Colour},
    {"Slider_Button_Radius_Intern", "sliderButtonRadiusIntern", StyleKind::Integer},
    {"Slider_Font_Color_Intern", "sliderFontColorIntern", StyleKind::Colour},
    {"Slider_Center_Color_Active_Intern", "sliderCenterColorActiveIntern", StyleKind::Colour},
    {"Slider_Center_Color_Inactive_Intern", "sliderCenterColorInactiveIntern", StyleKind::Colour},
    {"Slider_Control_Color_Intern", "sliderControlColorIntern", StyleKind::Colour},
    {"Slider_Border_Color_Intern", "sliderBorderColorIntern", StyleKind::Colour},
    // Toggles
    {"Toggle_Button_Background_Color_Active", "toggleButtonColorActive", StyleKind::Colour},
    {"Toggle_Button_Background_Color_Inactive", "toggleButtonColorInactive", StyleKind::Colour},
    {"Toggle_Button_Control_Color_Active", "toggleButtonControlColorActive", StyleKind::Colour},
    {"Toggle_Button_Control_Color_Inactive", "toggleButtonControlColorInactive", StyleKind::Colour},
    {"Toggle_Button_Radius", "toggleButtonRadius", StyleKind::Integer},
    {"Toggle_Button_Background_Color_Active_Intern", "toggleButtonColorActiveIntern", StyleKind::Colour},
    {"Toggle_Button_Background_Color_Inactive_Intern", "toggleButtonColorInactiveIntern", StyleKind::Colour},
    {"Toggle_Button_Control_Color_Active_Intern", "toggleButtonControlColorActiveIntern", StyleKind::Colour},
    {"Toggle_Button_Control_Color_Inactive_Intern", "toggleButtonControlColorInactiveIntern", StyleKind::Colour},
    {"Toggle_Button_Radius_Intern", "toggleButtonRadiusIntern", StyleKind::Integer},
    // Comfort panel
    {"Comfort_Settings_Rect_Color", "comfortSettingsRectColor", StyleKind::Colour},
    {"Comfort_Settings_Rect_Border_Color", "comfortSettingsRectBorderColor", StyleKind::Colour},
    // Backgrounds, fonts, buttons, texts and the service menu
    {"Font_1", "font1", StyleKind::Text},
    {"Font_1_Light", "font1Light", StyleKind::Text},
    {"Background_Color_Intern", "backgroundColorIntern", StyleKind::Colour},
    {"Background_Color_Extern", "backgroundColorExtern", StyleKind::Colour},
    {"Background_Color_Psm", "backgroundColorPsm", StyleKind::Colour},
    {"Background_Font_Color", "backgroundFontColor", StyleKind::Colour},
    {"Background_Font_Color_Intern", "backgroundFontColorIntern", StyleKind::Colour},
    {"Back_Button_Color_Psm", "backButtonColorPsm", StyleKind::Colour},
    {"Button_Color", "buttonColor", StyleKind::Colour},
    {"Button_Color_Psm", "buttonColorPsm", StyleKind::Colour},
    {"Button_Color_Highlighted", "buttonColorPressed", StyleKind::Colour},
    {"Button_Text_Color", "buttonTextColor", StyleKind::Colour},
    {"Text_Color1", "textColor1", StyleKind::Colour},
    {"Text_Color2", "textColor2", StyleKind::Colour},
    {"Text_Color3", "textColor3", StyleKind::Colour},
    {"Text_Color_Selected_List_Item_Psm", "textColorSelectedListItemPsm", StyleKind::Colour},
    {"Button_Shadow_Color", "buttonShadowColor", StyleKind::Colour},
    {"Slider_Custom_Button_Color", "sliderButtonColor", StyleKind::Colour},
    {"Special_Button_Color", "specialButtonColor", StyleKind::Colour},
    {"TabBar_Color_Active_Psm", "tabBarColorActivePsm", StyleKind::Colour},
    {"TabBar_Color_Inactive_Psm", "tabBarColorInactivePsm", StyleKind::Colour},
    {"Top_Bar_Background_Color_Psm", "topBarBackgroundColorPsm", StyleKind::Colour},
    {"Navigation_Button_Color_Psm", "navButtonColorPsm", StyleKind::Colour},
    {"Vertical_Scrollbar_Slider_Color_Psm", "verticalScrollbarSliderColorPsm", StyleKind::Colour},
    {"List_Item_Background_Color_Psm", "listItemBackgroundColorPsm", StyleKind::Colour},
    {"Media_List_Item_Background_Color_Psm", "mediaListItemBackgroundColorPsm", StyleKind::Colour},
    {"Main_Menu_Button_Color", "mainMenuButtonColor", StyleKind::Colour},
};

// Bytes of the whole array divided by bytes of one row. On a usual 64-bit system a row takes 24
// bytes, two pointers of 8, an enum of 4 and 4 of padding, so the array has 2328 bytes and 2328 /
// 24 is 97. The padding is part of both sizes and cancels out. The cast from size_t lets a loop
// with an int index compare like with like.
static const int kStyleKeyCount = int(sizeof(kStyleKeys) / sizeof(kStyleKeys[0]));
// Checks the number of rows only, not their content: a row entered twice in place of another would
// still make 97. Whoever adds or removes a key has to change this number and its message too, or
// the files that include the header no longer compile.
static_assert(sizeof(kStyleKeys) / sizeof(kStyleKeys[0]) == 97, "a theme group has 97 keys");

#endif // KX30_TESTS_UI_STYLEKEYS_H
