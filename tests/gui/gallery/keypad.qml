import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "qrc:/translations"

// The keypad page as the service menu opens it for the date, half filled.
Rectangle {
    width: 800
    height: 480
    color: StyleController.backgroundColorPsm

    CustomKeypadView {
        id: view
        isInStackView: false
        keypadHeaderText: TranslationStrings.enter_master_code
        // The date page's own text, so the sheet shows it in the sheet's language.
        infoText: translationController.emptyString + qsTranslate("ViewsAndOperationView", "Datum eingeben (Tag / Monat / Jahr)")
        inputMask: "99 99 9999;_"
        inputMaskSpecialCharVal: 2
        isDateField: true
        inputTextFieldWidth: 0.36875 * 800
        attributeKeyName: "date"
    }

    Component.onCompleted: {
        var keys = "290220"
        for (var i = 0; i < keys.length; ++i)
            view.textField.insertText(keys.charAt(i))
    }
}
