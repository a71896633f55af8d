import QtQuick 2.15

StartScreen {
    variant: "hestrel"
    error2: true
}
